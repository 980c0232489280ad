/*
 * Stores the attributes of gradients, stops and patterns and writes gradients and patterns back as
 * markup. Setting an attribute listed as geometry, or a stop's offset, with notify on marks the
 * outline stale before the value is stored. Writing first asks the owning document whether the
 * element's id is in use.
 */
#include "svgpaintserver.h"

#include "svgdocument.h"

#include <algorithm>

namespace {

// Being a namespace-scope object set from braces, the list keeps its backing array alive for the
// whole program.
const std::initializer_list<const wchar_t *> kPatternGeometry = {
    L"x", L"y", L"width", L"height", L"patternContentUnits"};

bool Contains(std::initializer_list<const wchar_t *> names, const std::wstring &name)
{
    // With a std::wstring on the left, == compares the characters, not the pointers.
    return std::find_if(names.begin(), names.end(), [&name](const wchar_t *n) { return name == n; })
           != names.end();
}

// Paint servers are written only when a fill, a stroke, a reference or a
// style rule names them.
bool IsReferenced(const CSVGElement *element)
{
    // An element without a document counts as unreferenced, so it is not written.
    const CSVGDocument *document = element->GetDocument();
    return document && document->IsReferenced(element->GetId());
}

} // namespace


CSVGElementGradient::CSVGElementGradient(CSVGDocument *document, const std::wstring &tagName,
                                         int tagId, std::initializer_list<const wchar_t *> geometryNames)
    : CSVGElement(document, tagName, tagId)
{
    SetRendered(false);
    for (const wchar_t *name : {L"gradientUnits", L"xlink:href", L"href", L"gradientTransform"})
        m_geometryNames.emplace_back(name);
    // The names are copied into strings because the caller's braced list is a temporary that ends
    // with the constructor call.
    for (const wchar_t *name : geometryNames)
        m_geometryNames.emplace_back(name);
}

void CSVGElementGradient::SetAttribute(const std::wstring &name, const std::wstring &value,
                                       bool notify)
{
    // With notify off the search is skipped, yet the value is still stored below.
    if (notify && std::find(m_geometryNames.begin(), m_geometryNames.end(), name) != m_geometryNames.end())
        MarkOutlineStale();
    StoreAttribute(name, value, notify);
}

bool CSVGElementGradient::WriteMarkup(SVGXmlText::Output &out, int depth)
{
    // For an unreferenced gradient this returns false and leaves the output untouched.
    return IsReferenced(this) && WriteElementXml(out, depth);
}

CSVGElementLinearGradient::CSVGElementLinearGradient(CSVGDocument *document)
    : CSVGElementGradient(document, L"linearGradient", SVGTag::LinearGradient,
                          {L"x1", L"y1", L"x2", L"y2"})
{
}

CSVGElementRadialGradient::CSVGElementRadialGradient(CSVGDocument *document)
    : CSVGElementGradient(document, L"radialGradient", SVGTag::RadialGradient,
                          {L"cx", L"cy", L"r", L"fx", L"fy"})
{
}

CSVGElementStop::CSVGElementStop(CSVGDocument *document)
    : CSVGElementStyleable(document, L"stop", SVGTag::Stop)
{
}

void CSVGElementStop::SetAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    // Only the offset is held in a member of its own; GetAttribute must make the same split, or it
    // would look for the offset in the wrong place.
    if (name != L"offset") {
        CSVGElementStyleable::SetAttribute(name, value, notify);
        return;
    }
    m_offset = value;
    if (notify)
        MarkOutlineStale();
    StoreAttribute(name, value, notify);
}

std::wstring CSVGElementStop::GetAttribute(const std::wstring &name)
{
    return name == L"offset" ? m_offset : CSVGElementStyleable::GetAttribute(name);
}

CSVGElementPattern::CSVGElementPattern(CSVGDocument *document)
    : CSVGElementStyleable(document, L"pattern", SVGTag::Pattern)
{
    SetRendered(false);
}

void CSVGElementPattern::SetAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    // Names outside the list take the styleable base's route, which then handles notify itself.
    if (!Contains(kPatternGeometry, name)) {
        CSVGElementStyleable::SetAttribute(name, value, notify);
        return;
    }
    if (notify)
        MarkOutlineStale();
    StoreAttribute(name, value, notify);
}

bool CSVGElementPattern::WriteMarkup(SVGXmlText::Output &out, int depth)
{
    return IsReferenced(this) && WriteElementXml(out, depth);
}
