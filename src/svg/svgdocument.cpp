#include "svgdocument.h"

#include "svgbasicshapes.h"
#include "svgcss.h"
#include "svgdictionary.h"
#include "svggroup.h"
#include "svgimage.h"
#include "svgpaintserver.h"
#include "svgpath.h"
#include "svgroot.h"
#include "svgstructural.h"
#include "svgstyleable.h"
#include "svgtext.h"

#include <algorithm>
#include <climits>

CSVGDocument::CSVGDocument()
    : CSVGElement(this, L"document", SVGTag::Document)
{
}

CSVGDocument::~CSVGDocument()
{
    DeleteAllChildren();
}

CSVGElement *CSVGDocument::CreateElement(const std::wstring &name)
{
    if (name.empty())
        return nullptr;
    m_renumberNeeded = true;
    switch (CSVGDictionary::TagId(name)) {
    case SVGTag::DataSection: return new CSVGElementDataSection(this);
    case SVGTag::Comment: return new CSVGElementComment(this);
    case SVGTag::Doctype: return new CSVGElementDoctype(this);
    case SVGTag::A: return new CSVGElementA(this);
    case SVGTag::Circle: return new CSVGElementCircle(this);
    case SVGTag::ClipPath: return new CSVGElementClipPath(this);
    case SVGTag::Defs: return new CSVGElementDefs(this);
    case SVGTag::Ellipse: return new CSVGElementEllipse(this);
    case SVGTag::G: return new CSVGElementG(this);
    case SVGTag::Image: return new CSVGElementImage(this);
    case SVGTag::Line: return new CSVGElementLine(this);
    case SVGTag::LinearGradient: return new CSVGElementLinearGradient(this);
    case SVGTag::Path: return new CSVGElementPath(this);
    case SVGTag::Pattern: return new CSVGElementPattern(this);
    case SVGTag::Polygon: return new CSVGElementPolygon(this);
    case SVGTag::Polyline: return new CSVGElementPolyline(this);
    case SVGTag::RadialGradient: return new CSVGElementRadialGradient(this);
    case SVGTag::Rect: return new CSVGElementRect(this);
    case SVGTag::Script: return new CSVGElementScript(this);
    case SVGTag::Stop: return new CSVGElementStop(this);
    case SVGTag::Style: return new CSVGElementStyle(this);
    case SVGTag::Svg: return new CSVGElementSVG(this);
    case SVGTag::Switch: return new CSVGElementSwitch(this);
    case SVGTag::Symbol: return new CSVGElementSymbol(this);
    case SVGTag::Text: return new CSVGElementText(this);
    case SVGTag::Tspan: return new CSVGElementTspan(this);
    case SVGTag::Use: return new CSVGElementUse(this);
    case SVGTag::TextContent: return new CSVGElementTextContent(this);
    default: return new CSVGElement(this, name, 0);
    }
}

void CSVGDocument::RegisterId(CSVGElement *element, const std::wstring &id)
{
    if (!m_idRegistration)
        return;
    const size_t underscore = id.find(L'_');
    if (underscore != std::wstring::npos && underscore + 1 < id.size()) {
        const int number = CSVGDictionary::ToInt(id.substr(underscore + 1));
        // Kept below the largest int, so that the next number never wraps round.
        if (number >= m_nextIdNumber)
            m_nextIdNumber = number == INT_MAX ? INT_MAX : number + 1;
    }
    m_idMap[id] = element;
    m_usedIds.insert(id);
}

void CSVGDocument::UnregisterId(CSVGElement *element)
{
    if (element)
        m_idMap.erase(element->GetId());
}

CSVGElement *CSVGDocument::GetElementById(const std::wstring &id) const
{
    if (id.empty())
        return nullptr;
    const auto it = m_idMap.find(id);
    return it == m_idMap.end() ? nullptr : it->second;
}

std::wstring CSVGDocument::MakeUniqueId(const std::wstring &tagName)
{
    std::wstring id = tagName + L"_" + std::to_wstring(m_nextIdNumber);
    while (m_usedIds.count(id)) {
        if (m_nextIdNumber == INT_MAX) {
            // Every numbered id is taken: fall back on the time stamp.
            id = tagName + L"_" + CSVGDictionary::IdStamp();
            continue;
        }
        ++m_nextIdNumber;
        id = tagName + L"_" + std::to_wstring(m_nextIdNumber);
    }
    m_usedIds.insert(id);
    return id;
}

void CSVGDocument::AddStyleSheet(CSVGElement *style)
{
    auto *sheet = dynamic_cast<CSVGElementStyle *>(style);
    if (sheet && std::find(m_styleSheets.begin(), m_styleSheets.end(), sheet) == m_styleSheets.end())
        m_styleSheets.push_back(sheet);
}

bool CSVGDocument::RemoveStyleSheet(CSVGElement *style)
{
    const auto it = std::find(m_styleSheets.begin(), m_styleSheets.end(), style);
    if (it == m_styleSheets.end())
        return false;
    m_styleSheets.erase(it);
    return true;
}

CSVGCssRule *CSVGDocument::FindCssClass(const std::wstring &name) const
{
    for (const CSVGElementStyle *sheet : m_styleSheets) {
        if (CSVGCssRule *rule = sheet->FindRule(name))
            return rule;
    }
    return nullptr;
}

void CSVGDocument::ForgetElement(CSVGElement *element)
{
    const auto it = m_idMap.find(element->GetId());
    if (it != m_idMap.end() && it->second == element)
        m_idMap.erase(it);
}
