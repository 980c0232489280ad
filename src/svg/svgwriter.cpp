#include "svgdocument.h"

#include "svgcss.h"
#include "svgdictionary.h"
#include "svgroot.h"
#include "svgshape.h"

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

void AddUrlIds(const std::wstring &value, std::set<std::wstring> &ids)
{
    if (value.find(L"url(") != std::wstring::npos)
        ids.insert(CSVGDictionary::UrlId(value));
}

} // namespace

std::wstring CSVGDocument::SaveToBuff()
{
    CollectReferences();
    WriteNamespaces();
    m_idRegistration = false;
    std::wstring output;
    if (m_root) {
        // What is saved is always text that the reader has just accepted.
        std::wstring first;
        WriteTopLevel(first);
        CSVGDocument reread;
        if (reread.LoadFromBuff(first) && reread.m_root) {
            reread.CollectReferences();
            reread.WriteNamespaces();
            reread.WriteTopLevel(output);
        } else {
            output = first;
        }
    }
    m_idRegistration = true;
    return output;
}

void CSVGDocument::WriteTopLevel(std::wstring &out)
{
    // Comments, processing instructions and the document type around the
    // root (licence notices among them) stay where they were. The file's own
    // XML declaration gives way to the one the saved text starts with.
    for (CSVGElement *node : Children()) {
        if (node == m_root) {
            m_root->WriteXml(out, 0);
        } else if (IsKeptBesideRoot(node)) {
            node->WriteXml(out, 0);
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
    // The root keeps what the file had; only a prefix that its names use
    // without a declaration gets one.
    if (!m_root)
        return;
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
            m_root->SetAttribute(declaration, name, true);
    }
}

void CSVGDocument::CollectDescendants(std::vector<CSVGElement *> &elements)
{
    if (m_root)
        m_root->CollectElements(elements, true);
}

void CSVGDocument::CollectReferences()
{
    m_references.clear();
    std::vector<CSVGElement *> elements;
    CollectDescendants(elements);
    for (CSVGElement *element : elements) {
        if (element->IsShape()) {
            auto *shape = static_cast<CSVGElementShape *>(element);
            AddUrlIds(shape->GetComputedValue(L"fill"), m_references);
            AddUrlIds(shape->GetComputedValue(L"stroke"), m_references);
        }
        const std::wstring href = element->GetHref();
        if (!href.empty() && href.compare(0, 5, L"data:") != 0)
            m_references.insert(CSVGDictionary::UrlId(href));
    }
    // Every reference in a style sheet counts, whatever rule holds it: the
    // sheet is written as it stands.
    for (const CSVGElementStyle *sheet : m_styleSheets) {
        const std::wstring css = sheet->CurrentCss();
        for (size_t url = css.find(L"url("); url != std::wstring::npos; url = css.find(L"url(", url + 4))
            m_references.insert(CSVGDictionary::UrlId(css.substr(url, css.find(L')', url) - url + 1)));
    }
}

std::wstring CSVGDocument::CopySelection()
{
    std::stable_sort(m_selection.begin(), m_selection.end(), CompareDocumentOrder);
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
