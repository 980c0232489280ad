#include "svgcss.h"

#include "svgdictionary.h"
#include "svgdocument.h"

#include <QString>

namespace {

const wchar_t *const kBlanks = L" \t\r\n";

std::wstring Trimmed(const std::wstring &text)
{
    return QString::fromStdWString(text).trimmed().toStdWString();
}

std::wstring WithoutComments(const std::wstring &css)
{
    std::wstring result;
    size_t pos = 0;
    for (size_t open = css.find(L"/*"); open != std::wstring::npos; open = css.find(L"/*", pos)) {
        result.append(css, pos, open - pos);
        const size_t close = css.find(L"*/", open + 2);
        if (close == std::wstring::npos)
            return result;
        pos = close + 2;
    }
    return result.append(css, pos, std::wstring::npos);
}

// The index of the "}" that closes the block opened at "open", blocks nested.
size_t MatchingBrace(const std::wstring &css, size_t open)
{
    int depth = 0;
    for (size_t i = open; i < css.size(); ++i) {
        if (css[i] == L'{')
            ++depth;
        else if (css[i] == L'}' && --depth == 0)
            return i;
    }
    return std::wstring::npos;
}

// The class that a selector such as ".st0", "rect.st1" or ".a .b" gives its
// rule to: the name after its last ".", or none for element and id selectors.
std::wstring ClassOfSelector(const std::wstring &selector)
{
    const size_t dot = selector.rfind(L'.');
    if (dot == std::wstring::npos)
        return std::wstring();
    const size_t end = selector.find_first_of(kBlanks, dot);
    return selector.substr(dot + 1, end == std::wstring::npos ? std::wstring::npos : end - dot - 1);
}

} // namespace

CSVGCssRule::CSVGCssRule()
{
    m_properties[L"noused"] = std::wstring();
}

void CSVGCssRule::ParseText(const std::wstring &body)
{
    m_text = body;
    m_properties.clear();
    // Declarations are separated by ";" only; a value may continue on the next line.
    for (const std::wstring &declaration : CSVGDictionary::Split(body, L";")) {
        const size_t colon = declaration.find(L':');
        if (colon == std::wstring::npos)
            continue;
        const std::wstring name = Trimmed(declaration.substr(0, colon));
        if (!name.empty())
            m_properties[name] = Trimmed(declaration.substr(colon + 1));
    }
}

CSVGCssRule *CSVGCssRule::Clone() const
{
    auto *copy = new CSVGCssRule;
    copy->m_properties = m_properties;
    copy->m_name = m_name;
    copy->m_text = m_text;
    return copy;
}

void CSVGCssRule::RenameWithStamp(std::map<std::wstring, std::wstring> &renames)
{
    const std::wstring newName = L"st" + CSVGDictionary::IdStamp();
    renames[m_name] = newName;
    m_name = newName;
}

void CSVGCssRule::ReplaceUrlRef(const std::wstring &oldId, const std::wstring &newId)
{
    // The closing bracket is part of the match, so renaming "g1" leaves "g10" alone.
    ParseText(CSVGDictionary::ReplaceAll(m_text, L"url(#" + oldId + L")", L"url(#" + newId + L")"));
}

std::vector<std::wstring> CSVGCssRule::GetFillUrlIds() const
{
    const auto it = m_properties.find(L"fill");
    if (it == m_properties.end() || it->second.find(L"url(") == std::wstring::npos)
        return {};
    return {CSVGDictionary::UrlId(it->second)};
}

CSVGElementStyle::CSVGElementStyle(CSVGDocument *document)
    : CSVGElement(document, L"style", SVGTag::Style)
{
    if (document)
        document->AddStyleSheet(this);
}

CSVGElementStyle::~CSVGElementStyle()
{
    if (GetDocument())
        GetDocument()->RemoveStyleSheet(this);
    for (CSVGCssRule *rule : m_rules)
        delete rule;
}

CSVGElement *CSVGElementStyle::Duplicate(bool deep)
{
    auto *copy = static_cast<CSVGElementStyle *>(CSVGElement::Duplicate(deep));
    if (copy && copy->GetTagId() == SVGTag::Style) {
        for (const CSVGCssRule *rule : m_rules)
            copy->m_rules.push_back(rule->Clone());
    }
    return copy;
}

void CSVGElementStyle::EndElement()
{
    std::wstring css = GetText();
    for (CSVGElement *child : Children()) {
        if (child->GetTagId() != SVGTag::DataSection)
            continue;
        std::wstring section = CSVGDictionary::ReplaceAll(child->GetText(), L"<![CDATA[", L"");
        css += CSVGDictionary::ReplaceAll(section, L"]]>", L"");
    }
    ParseCss(css);
}

void CSVGElementStyle::ParseCss(const std::wstring &text)
{
    const std::wstring css = WithoutComments(text);
    size_t pos = 0;
    while (pos < css.size()) {
        const size_t open = css.find(L'{', pos);
        if (open == std::wstring::npos)
            return;
        const size_t close = MatchingBrace(css, open);
        if (close == std::wstring::npos)
            return;
        const std::wstring selectors = css.substr(pos, open - pos);
        // At-rules (@media, @font-face) and their nested blocks hold no class rules of ours.
        if (Trimmed(selectors).compare(0, 1, L"@") != 0) {
            const std::wstring body = css.substr(open + 1, close - open - 1);
            for (const std::wstring &selector : CSVGDictionary::Split(selectors, L",")) {
                const std::wstring className = ClassOfSelector(Trimmed(selector));
                if (!className.empty())
                    DefineRule(className, body);
            }
        }
        pos = close + 1;
    }
}

void CSVGElementStyle::DefineRule(const std::wstring &className, const std::wstring &body)
{
    // A class defined again replaces its earlier definition, wherever that lives.
    CSVGCssRule *rule = GetDocument() ? GetDocument()->FindCssClass(className) : FindRule(className);
    if (!rule) {
        rule = new CSVGCssRule;
        rule->SetName(className);
        m_rules.push_back(rule);
    }
    rule->ParseText(body);
}

CSVGCssRule *CSVGElementStyle::FindRule(const std::wstring &name) const
{
    for (auto it = m_rules.rbegin(); it != m_rules.rend(); ++it) {
        if ((*it)->GetName() == name)
            return *it;
    }
    return nullptr;
}

std::wstring CSVGElementStyle::RulesAsCData() const
{
    // A "]]>" inside a value would end the block early and turn the rest into markup.
    const auto safe = [](const std::wstring &text) {
        return CSVGDictionary::ReplaceAll(text, L"]]>", L"]] >");
    };
    std::wstring text = L"<![CDATA[\r\n";
    for (const CSVGCssRule *rule : m_rules) {
        text += L"." + safe(rule->GetName()) + L" {";
        for (const auto &property : rule->GetProperties()) {
            if (!property.second.empty())
                text += safe(property.first) + L":" + safe(property.second) + L";";
        }
        text += L"}\r\n";
    }
    return text + L"]]>\r\n";
}

bool CSVGElementStyle::WriteXml(std::wstring &out, int depth)
{
    if (ChildCount() == 0 && GetDocument()) {
        CSVGElement *section = GetDocument()->CreateElement(L"[CDATA[");
        AddChild(section, true, true);
    }
    if (ChildCount() == 1 && ChildAt(0)->GetTagId() == SVGTag::DataSection) {
        ChildAt(0)->SetText(RulesAsCData(), true);
        StoreText(std::wstring(), false);
    }
    return WriteElementXml(out, depth);
}
