#include "svgdocument.h"

#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgbasicshapes.h"
#include "svgcss.h"
#include "svgdictionary.h"
#include "svgfiletext.h"
#include "svggroup.h"
#include "svgimage.h"
#include "svglimits.h"
#include "svgpaintserver.h"
#include "drawingfile.h"
#include "svgpath.h"
#include "svgroot.h"
#include "svgstructural.h"
#include "svgtext.h"
#include "svgxmltext.h"
#include "wholefilewriter.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <climits>

const wchar_t *const CSVGDocument::XmlDeclaration =
    L"<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>";
const wchar_t *const CSVGDocument::SVGNamespace = L"http://www.w3.org/2000/svg";
const wchar_t *const CSVGDocument::XlinkNamespace = L"http://www.w3.org/1999/xlink";

CSVGDocument::CSVGDocument()
    : CSVGElement(this, L"document", SVGTag::Document),
      m_marks(std::make_unique<CSelectionMarkList>()),
      m_handleHit(std::make_unique<CHandlePoint>()),
      m_history(std::make_unique<CActionHistory>())
{
    NewDocument();
}

CSVGDocument::~CSVGDocument()
{
    Clear();
}

void CSVGDocument::Clear()
{
    // Nothing may keep pointing at the elements about to go: the history
    // (whose records hold removed elements) and the selection go first.
    m_history->clear();
    ClearSelection();
    m_ids.clear();
    m_root = nullptr;
    m_rootMade = false;
    DropGrid();
    DeleteAllChildren();
    m_modified = false;
}

void CSVGDocument::NewDocument()
{
    // A drawing the program makes carries the program's own canvas attributes.
    CSVGElementSVG *root = MakeRoot();
    root->SetAttribute(L"xmlns", SVGNamespace, false);
    root->SetAttribute(L"xmlns:xlink", XlinkNamespace, false);
    root->SetAttribute(L"version", L"1.1", false);
    root->SetAttributeFloat(L"width", float(m_documentWidth), false);
    root->SetAttributeFloat(L"height", float(m_documentHeight), false);
    root->SetAttributeFloat(L"pixPmm", 10, false);
}

CSVGElementSVG *CSVGDocument::MakeRoot()
{
    auto *root = static_cast<CSVGElementSVG *>(CreateElement(L"svg"));
    m_root = root;
    root->SetAttribute(L"viewBox", L"0 0 " + std::to_wstring(m_documentWidth) + L" "
                                       + std::to_wstring(m_documentHeight),
                       false);
    AddChild(root, true, false);
    root->UpdateCTM(nullptr);
    return root;
}

bool CSVGDocument::Refuse(const QString &reason)
{
    m_lastError = reason;
    return false;
}

bool CSVGDocument::LoadFromFile(const QString &path)
{
    if (path.isEmpty())
        return Refuse(QCoreApplication::translate("CSVGDocument", "No file was given."));
    QFile file;
    QString error;
    // Opened as bytes: the encoding, compression and line ends are the text's own.
    // Opened as every drawing is: a regular file within the text the model reads.
    if (!DrawingFile::open(file, path, SVGLimits::MaxTextBytes, &error))
        return Refuse(error);
    QByteArray bytes = file.read(qint64(SVGLimits::MaxTextBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return Refuse(QCoreApplication::translate("CSVGDocument", "Cannot read %1: %2")
                          .arg(path, file.errorString()));
    file.close();
    return LoadFromBytes(std::move(bytes));
}

bool CSVGDocument::LoadFromBytes(QByteArray bytes)
{
    std::wstring text;
    QString error;
    const bool decoded = SVGFileText::Decode(bytes, text, error);
    bytes.clear();
    // A file that cannot be read whole leaves the open drawing as it was.
    if (!decoded)
        return Refuse(error);
    if (!LoadFromBuff(text))
        return false;
    m_viewDirty = m_overlayDirty = true;
    return true;
}

bool CSVGDocument::WriteFileText(const QString &path, QByteArray &bytes)
{
    bool encodable = true;
    {
        // Room for a few hundred bytes an element (every element has an id),
        // up to the largest text the program reads back.
        const size_t expected = std::min(m_ids.size() * 256 + 65536, size_t(SVGLimits::MaxTextBytes) + 1);
        SVGXmlText::Output out(bytes, expected);
        out += XmlDeclaration;
        out += L'\n';
        WriteDrawing(out);
        encodable = out.Encodable();
    }
    // A value set in code may hold a character without a UTF-8 form; such a
    // text is encoded as Qt encodes it.
    if (!encodable)
        bytes = SVGFileText::Encode(std::wstring(XmlDeclaration) + L"\n" + SaveToBuff());
    // Markup kept as it was read (a foreign element whose name or attribute
    // list holds a "<") may not read again, and edits may take a drawing
    // past the limits of opening (a path grown too long, uses nested too
    // deep): such a text is never written, and the user learns why.
    if (ReadsBack(bytes))
        return true;
    bytes = QByteArray();
    QString message = QCoreApplication::translate("CSVGDocument",
                                                  "The drawing cannot be written as a file the program reads "
                                                  "back; %1 was not changed.")
                          .arg(path);
    if (!m_lastError.isEmpty())
        message += QLatin1Char(' ') + m_lastError;
    return Refuse(message);
}

bool CSVGDocument::SaveToFile(const QString &path)
{
    QByteArray bytes;
    if (!WriteFileText(path, bytes))
        return false;
    // The old file is replaced only once the new one is written whole: a
    // short write (a full disk) is a failure with the system's reason.
    QString reason;
    if (!WholeFileWriter::write(path, bytes, &reason))
        return Refuse(QCoreApplication::translate("CSVGDocument", "Cannot write %1: %2").arg(path, reason));
    SetModified(false);
    return true;
}

CSVGElement *CSVGDocument::CreateElement(const std::wstring &name)
{
    if (name.empty())
        return nullptr;
    m_renumberNeeded = true;
    switch (CSVGDictionary::TagId(name)) {
    case SVGTag::TextNode: return new CSVGElementCharacters(this);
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

namespace {

// The number an id has after "from", as ToInt reads it: the few digits that
// most ids end in are read in place, without making a string of them.
int IdNumber(const std::wstring &id, size_t from)
{
    const auto digits = id.cbegin() + long(from);
    const bool plain = id.size() - from <= 9
                       && std::all_of(digits, id.cend(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    if (!plain)
        return CSVGDictionary::ToInt(id.substr(from));
    int number = 0;
    for (auto it = digits; it != id.cend(); ++it)
        number = number * 10 + int(*it - L'0');
    return number;
}

} // namespace

SVGIdEntry *CSVGDocument::RegisterId(CSVGElement *element, const std::wstring &id)
{
    if (!m_idRegistration)
        return nullptr;
    CountIdNumber(id);
    SVGIdEntry &entry = *m_ids.try_emplace(id).first;
    entry.second = element;
    StructureChanged();
    return &entry;
}

void CSVGDocument::EnterId(SVGIdEntry *entry, CSVGElement *element)
{
    if (!m_idRegistration || !entry)
        return;
    entry->second = element;
    StructureChanged();
}

void CSVGDocument::VacateId(SVGIdEntry *entry)
{
    if (entry)
        entry->second = nullptr;
    StructureChanged();
}

void CSVGDocument::UnregisterId(CSVGElement *element)
{
    if (element)
        Vacate(element->GetId());
    StructureChanged();
}

CSVGElement *CSVGDocument::GetElementById(const std::wstring &id) const
{
    if (id.empty())
        return nullptr;
    const auto it = m_ids.find(id);
    return it == m_ids.end() ? nullptr : it->second;
}

void CSVGDocument::Vacate(const std::wstring &id)
{
    const auto it = m_ids.find(id);
    if (it != m_ids.end())
        it->second = nullptr;
}

void CSVGDocument::CountIdNumber(const std::wstring &id)
{
    const size_t underscore = id.find(L'_');
    if (underscore == std::wstring::npos || underscore + 1 >= id.size())
        return;
    const int number = IdNumber(id, underscore + 1);
    // Kept below the largest int, so that the next number never wraps round.
    if (number >= m_nextIdNumber)
        m_nextIdNumber = number == INT_MAX ? INT_MAX : number + 1;
}

std::wstring CSVGDocument::MakeUniqueId(const std::wstring &tagName)
{
    std::wstring id = tagName + L"_" + std::to_wstring(m_nextIdNumber);
    // Entered as it is tried: a free id is looked for once, not twice.
    while (!m_ids.try_emplace(id, nullptr).second) {
        if (m_nextIdNumber == INT_MAX) {
            // Every numbered id is taken: fall back on the time stamp.
            id = tagName + L"_" + CSVGDictionary::IdStamp();
            continue;
        }
        ++m_nextIdNumber;
        id = tagName + L"_" + std::to_wstring(m_nextIdNumber);
    }
    return id;
}

void CSVGDocument::AddStyleSheet(CSVGElement *style)
{
    auto *sheet = dynamic_cast<CSVGElementStyle *>(style);
    if (sheet && std::find(m_styleSheets.begin(), m_styleSheets.end(), sheet) == m_styleSheets.end()) {
        m_styleSheets.push_back(sheet);
        StyleSheetsChanged();
    }
}

bool CSVGDocument::RemoveStyleSheet(CSVGElement *style)
{
    const auto it = std::find(m_styleSheets.begin(), m_styleSheets.end(), style);
    if (it == m_styleSheets.end())
        return false;
    m_styleSheets.erase(it);
    StyleSheetsChanged();
    return true;
}

CSVGCssRule *CSVGDocument::FindCssClass(const std::wstring &name)
{
    const std::vector<CSVGCssRule *> &rules = ClassRules(name);
    return rules.empty() ? nullptr : rules.front();
}

const std::vector<CSVGCssRule *> &CSVGDocument::ClassRules(const std::wstring &name)
{
    static const std::vector<CSVGCssRule *> none;
    if (!m_cssIndexValid)
        IndexClassRules();
    const auto it = m_cssIndex.find(name);
    return it == m_cssIndex.end() ? none : it->second;
}

void CSVGDocument::IndexClassRules()
{
    m_cssIndex.clear();
    int order = 0;
    for (const CSVGElementStyle *sheet : m_styleSheets) {
        for (CSVGCssRule *rule : sheet->GetRules()) {
            rule->SetOrder(order++);
            if (!rule->GetName().empty())
                m_cssIndex[rule->GetName()].push_back(rule);
        }
    }
    m_cssIndexValid = true;
}

void CSVGDocument::ForgetElement(CSVGElement *element)
{
    // No virtual call here: the element is being destroyed.
    m_selection.Remove(element);
    if (m_focusedChild == element)
        m_focusedChild = nullptr;
    if (m_continued == element)
        m_continued = nullptr;
    if (m_root == element)
        m_root = nullptr;
    const auto it = m_ids.find(element->GetId());
    if (it != m_ids.end() && it->second == element)
        it->second = nullptr;
    StructureChanged();
}

void CSVGDocument::ForgetShape(CSVGElementShape *shape)
{
    m_grid.Remove(shape);
    m_marks->remove(shape);
    if (m_handleHit->shape == shape)
        *m_handleHit = CHandlePoint();
    m_overlayDirty = true;
}
