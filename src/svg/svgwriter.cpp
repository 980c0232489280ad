#include "svgdocument.h"

#include "svgcss.h"
#include "svgdictionary.h"
#include "svgroot.h"
#include "svgshape.h"
#include "svgxmltext.h"

#include <algorithm>

namespace {

// Declared for prefixes that no table below knows (left by other programs).
const wchar_t *const kForeignNamespace = L"urn:fenlow:svg:foreign";

std::wstring NamespaceOf(const std::wstring &prefix)
{
    static const std::map<std::wstring, std::wstring> known = {
        {L"dc", L"http://purl.org/dc/elements/1.1/"},
        {L"cc", L"http://creativecommons.org/ns#"},
        {L"rdf", L"http://www.w3.org/1999/02/22-rdf-syntax-ns#"},
        {L"svg", CSVGDocument::SVGNamespace},
        {L"xlink", CSVGDocument::XlinkNamespace},
        {L"sodipodi", L"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"},
        {L"inkscape", L"http://www.inkscape.org/namespaces/inkscape"},
        {L"xmlns", L""},
        {L"xml", L""},
    };
    const auto it = known.find(prefix);
    return it == known.end() ? kForeignNamespace : it->second;
}

// Every "url(…)" of a text names an element.
void AddUrlIds(const std::wstring &text, std::vector<std::wstring> &ids)
{
    for (size_t url = text.find(L"url("); url != std::wstring::npos; url = text.find(L"url(", url + 4)) {
        const size_t close = text.find(L')', url);
        const size_t length = close == std::wstring::npos ? close : close - url + 1;
        ids.push_back(CSVGDictionary::UrlId(text.substr(url, length)));
    }
}

bool IsPaintServer(const CSVGElement *element)
{
    const int tag = element->GetTagId();
    return tag == SVGTag::LinearGradient || tag == SVGTag::RadialGradient || tag == SVGTag::Pattern;
}

// What the elements of a subtree name, paint servers inside it left out:
// those count only once something names them.
void AddReferencesWithin(CSVGElement *top, std::vector<std::wstring> &ids)
{
    std::vector<CSVGElement *> work{top};
    while (!work.empty()) {
        CSVGElement *element = work.back();
        work.pop_back();
        if (element != top && IsPaintServer(element))
            continue;
        for (const auto &attribute : element->Attributes())
            AddUrlIds(attribute.second, ids);
        for (const auto &attribute : element->OtherAttributes())
            AddUrlIds(attribute.second, ids);
        const std::wstring href = element->GetHref();
        if (!href.empty() && href.compare(0, 5, L"data:") != 0)
            ids.push_back(CSVGDictionary::UrlId(href));
        work.insert(work.end(), element->Children().begin(), element->Children().end());
    }
}

} // namespace

std::wstring CSVGDocument::SaveToBuff()
{
    std::wstring text;
    SVGXmlText::Output out(text);
    WriteDrawing(out);
    return text;
}

void CSVGDocument::WriteDrawing(SVGXmlText::Output &out)
{
    CollectReferences();
    if (!m_root)
        return;
    // The declarations a prefix needs go into the text only: saving leaves
    // the drawing, and what undo gives back, as they were.
    const auto declarations = MissingNamespaces();
    for (const auto &declaration : declarations)
        m_root->SetAttribute(declaration.first, declaration.second, false);
    m_idRegistration = false;
    WriteTopLevel(out);
    m_idRegistration = true;
    for (const auto &declaration : declarations)
        m_root->RemoveAttribute(declaration.first);
}

void CSVGDocument::WriteTopLevel(SVGXmlText::Output &out)
{
    // Comments, processing instructions and the document type around the
    // root (licence notices among them) stay where they were. The file's own
    // XML declaration gives way to the one the saved text starts with.
    for (CSVGElement *node : Children()) {
        if (node == m_root) {
            m_root->WriteMarkup(out, 0);
        } else if (IsKeptBesideRoot(node)) {
            node->WriteMarkup(out, 0);
            out += L'\n';
        }
    }
}

bool CSVGDocument::IsKeptBesideRoot(CSVGElement *node)
{
    if (node->GetTagId() == SVGTag::Doctype)
        return true;
    if (node->GetTagId() != SVGTag::Comment)
        return false;
    const std::wstring &text = node->GetText();
    return !(text.compare(0, 5, L"<?xml") == 0 && text.size() > 5
             && (CSVGDictionary::IsSpace(text[5]) || text[5] == L'?'));
}

std::wstring CSVGDocument::SaveToBuffWithHeader()
{
    return XmlDeclaration + SaveToBuff();
}

void CSVGDocument::WriteNamespaces()
{
    for (const auto &declaration : MissingNamespaces())
        m_root->SetAttribute(declaration.first, declaration.second, true);
}

std::vector<std::pair<std::wstring, std::wstring>> CSVGDocument::MissingNamespaces()
{
    // The root keeps what the file had; only a prefix that its names use
    // without a declaration gets one.
    std::vector<std::pair<std::wstring, std::wstring>> missing;
    if (!m_root)
        return missing;
    std::set<std::wstring> names;
    m_root->CollectNames(names);
    std::set<std::wstring> prefixes;
    for (const std::wstring &name : names) {
        const size_t colon = name.find(L':');
        if (colon != std::wstring::npos && colon > 0)
            prefixes.insert(name.substr(0, colon));
    }
    for (const std::wstring &prefix : prefixes) {
        const std::wstring declaration = L"xmlns:" + prefix;
        if (!m_root->GetAttribute(declaration).empty())
            continue;
        const std::wstring name = NamespaceOf(prefix);
        if (!name.empty())
            missing.emplace_back(declaration, name);
    }
    return missing;
}

void CSVGDocument::CollectDescendants(std::vector<CSVGElement *> &elements)
{
    if (m_root)
        m_root->CollectElements(elements, true);
}

void CSVGDocument::CollectReferences()
{
    // A paint server is written when something written names it: a value of
    // an element outside every paint server, a style sheet (written as it
    // stands, whatever rule holds the name), or a paint server so named.
    m_references.clear();
    std::vector<std::wstring> named;
    if (m_root)
        AddReferencesWithin(m_root, named);
    for (const CSVGElementStyle *sheet : m_styleSheets)
        AddUrlIds(sheet->CurrentCss(), named);
    while (!named.empty()) {
        const std::wstring id = named.back();
        named.pop_back();
        if (!m_references.insert(id).second)
            continue;
        CSVGElement *element = GetElementById(id);
        if (element && IsPaintServer(element))
            AddReferencesWithin(element, named);
    }
}

std::wstring CSVGDocument::CopySelection()
{
    m_selection.Sort(CompareDocumentOrder);
    std::wstring out;
    for (CSVGElement *element : m_selection) {
        WriteCss(element, out);
        element->WriteXml(out, 0);
        out += L"\n";
    }
    return out;
}

void CSVGDocument::WriteCss(CSVGElement *element, std::wstring &out)
{
    CollectReferences();
    // The fill a class rule gives counts as the element's own.
    if (element->IsStyleable())
        static_cast<CSVGElementStyleable *>(element)->GetOwnStyle();
    if (CSVGElement *server = GetElementById(CSVGDictionary::UrlId(element->GetAttribute(L"fill"))))
        server->WriteXml(out, 0);
    const std::wstring className = element->GetAttribute(L"class");
    const std::vector<CSVGCssRule *> &rules = ClassRules(className);
    if (!rules.empty()) {
        out += L"<style type=\"text/css\">\n";
        for (const CSVGCssRule *rule : rules)
            out += rule->GetSelector() + L"{" + rule->GetText() + L"}\n";
        out += L"</style>\n";
        for (const CSVGCssRule *rule : rules) {
            for (const std::wstring &id : rule->GetFillUrlIds()) {
                CSVGElement *server = GetElementById(id);
                if (server && out.find(L"id=\"" + id) == std::wstring::npos)
                    server->WriteXml(out, 0);
            }
        }
    }
    for (CSVGElement *child : element->Children()) {
        if (child->IsShape())
            WriteCss(child, out);
    }
}
