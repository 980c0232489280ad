/*
 * Reads the text of a style element into rules, matches their selectors against elements and
 * writes the sheet back with its unedited blocks as they were. EndElement gathers the text and
 * ParseCss cuts it into blocks, making one CSVGCssRule for each selector of a comma list and
 * noting the block's place in m_source. Changes such as SetName and ParseText go through Edited,
 * which marks the rule and tells its sheet, which tells the document. When WriteMarkup finds an
 * edited rule, CurrentCss merges new text into old and ReplaceContent parses the result, so that
 * places and text agree.
 */
#include "svgcss.h"

#include "svgdictionary.h"
#include "svgdocument.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

namespace {

// Compounds in one selector, and steps of matching one element against a
// selector: far beyond real style sheets, they keep crafted ones cheap.
constexpr size_t kMaxCompounds = 16;
constexpr int kMatchBudget = 4096;

bool IsBlank(wchar_t c)
{
    return CSVGDictionary::IsSpace(c);
}

std::wstring Trimmed(std::wstring_view text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return std::wstring(text.substr(begin, end - begin));
}

// The value without a trailing "!important" (in any case): the model keeps
// to the order of the rules.
std::wstring WithoutImportant(const std::wstring &value)
{
    // The last "!" decides: "red ! IMPORTANT" becomes "red", while "url(a!b)" is kept because "b)"
    // is not the word.
    const size_t bang = value.rfind(L'!');
    if (bang == std::wstring::npos)
        return value;
    std::wstring word = Trimmed(std::wstring_view(value).substr(bang + 1));
    std::transform(word.begin(), word.end(), word.begin(),
                   [](wchar_t c) { return wchar_t(std::towlower(wint_t(c))); });
    return word == L"important" ? Trimmed(std::wstring_view(value).substr(0, bang)) : value;
}

// The end of the comment or string that starts at pos, or pos when none does.
size_t SkipCommentOrString(const std::wstring &css, size_t pos)
{
    if (css.compare(pos, 2, L"/*") == 0) {
        const size_t close = css.find(L"*/", pos + 2);
        return close == std::wstring::npos ? css.size() : close + 2;
    }
    if (css[pos] == L'"' || css[pos] == L'\'') {
        for (size_t i = pos + 1; i < css.size(); ++i) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string.
            if (css[i] == L'\\')
                ++i;
            else if (css[i] == css[pos])
                return i + 1;
        }
        return css.size();
    }
    return pos;
}

// The first of "chars" at or after pos outside comments and strings.
size_t FindOutside(const std::wstring &css, size_t pos, const wchar_t *chars)
{
    while (pos < css.size()) {
        const size_t skipped = SkipCommentOrString(css, pos);
        if (skipped != pos) {
            pos = skipped;
        } else if (std::wcschr(chars, css[pos])) {
            return pos;
        } else {
            ++pos;
        }
    }
    return std::wstring::npos;
}

size_t SkipBlanksAndComments(const std::wstring &css, size_t pos)
{
    while (pos < css.size()) {
        if (IsBlank(css[pos]))
            ++pos;
        else if (css.compare(pos, 2, L"/*") == 0)
            pos = SkipCommentOrString(css, pos);
        else
            break;
    }
    return pos;
}

// The index of the "}" that closes the block opened at "open", blocks nested.
size_t MatchingBrace(const std::wstring &css, size_t open)
{
    // The first brace found is the one at "open", which brings the depth to 1. In "a{b{c}d}" with
    // open 1 the depth goes 1, 2, 1, 0 and the result is 7.
    int depth = 0;
    for (size_t pos = open; (pos = FindOutside(css, pos, L"{}")) != std::wstring::npos; ++pos) {
        if (css[pos] == L'{')
            ++depth;
        else if (--depth == 0)
            return pos;
    }
    return std::wstring::npos;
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

// Splits at the separator where no bracket, parenthesis or string is open.
std::vector<std::wstring> SplitOutside(const std::wstring &text, wchar_t separator)
{
    // One piece exists from the start, so even an empty text gives one, empty, piece.
    // "fill:url(a;b);stroke:red" split at ";" gives two, since the first ";" stands inside a
    // parenthesis.
    std::vector<std::wstring> pieces(1);
    int depth = 0;
    wchar_t quote = 0;
    for (wchar_t c : text) {
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == L'"' || c == L'\'') {
            quote = c;
        } else if (c == L'(' || c == L'[') {
            ++depth;
        } else if ((c == L')' || c == L']') && depth > 0) {
            --depth;
        } else if (c == separator && depth == 0) {
            pieces.emplace_back();
            continue;
        }
        pieces.back() += c;
    }
    return pieces;
}

bool IsNameChar(wchar_t c)
{
    // Characters from 0x80 up count as name characters, so accented and non-Latin class names are
    // read whole.
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9')
           || c == L'-' || c == L'_' || c >= 0x80;
}

std::wstring ReadName(const std::wstring &text, size_t &pos)
{
    // When no name starts at pos, it stays put and the result is empty, which Parse takes as an
    // error after "." or "#".
    const size_t start = pos;
    while (pos < text.size() && IsNameChar(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

CSVGElement *ParentElement(const CSVGElement *element)
{
    // The document node is not matched as an ancestor, so walks up the tree end below it with
    // null.
    CSVGElement *parent = element->GetParent();
    return parent && parent->GetTagId() != SVGTag::Document ? parent : nullptr;
}

std::vector<std::wstring> ClassNames(CSVGElement *element)
{
    return CSVGDictionary::Split(element->GetAttribute(L"class"), L" ,;\t\r\n");
}

// "]]>" would end the section early; it is split across two sections.
std::wstring AsDataSection(const std::wstring &css)
{
    return L"<![CDATA[" + CSVGDictionary::ReplaceAll(css, L"]]>", L"]]]]><![CDATA[>") + L"]]>";
}

std::wstring DataSectionContent(const std::wstring &raw)
{
    const size_t open = 9, close = 3;   // "<![CDATA[" and "]]>"
    // Text shorter than both markers together, 12 characters, gives an empty string; the
    // subtraction would wrap round otherwise.
    return raw.size() >= open + close ? raw.substr(open, raw.size() - open - close) : std::wstring();
}

} // namespace

// Selector

bool CSVGCssSelector::Parse(const std::wstring &selector)
{
    // A failed parse can leave compounds behind, so its result has to be checked before Matches is
    // used; CSVGCssRule keeps it in m_applies.
    m_compounds.clear();
    m_subjectClass.clear();
    m_specificity = 0;
    const std::wstring text = Trimmed(WithoutComments(selector));
    size_t pos = 0;
    bool child = false;
    while (pos < text.size()) {
        Compound compound;
        // In "g > .a" this is true on ".a", and MatchesFrom then looks for "g" only in the direct
        // parent.
        compound.childOfNext = child;
        bool any = false;
        if (text[pos] == L'*') {
            ++pos;
            any = true;
        } else if (IsNameChar(text[pos])) {
            compound.type = ReadName(text, pos);
            any = true;
        }
        while (pos < text.size() && (text[pos] == L'.' || text[pos] == L'#')) {
            const wchar_t kind = text[pos++];
            const std::wstring name = ReadName(text, pos);
            if (name.empty())
                return false;
            if (kind == L'.')
                compound.classes.push_back(name);
            else
                compound.id = name;
            any = true;
        }
        if (!any || m_compounds.size() >= kMaxCompounds)
            return false;
        // An id weighs 10000, a class 100 and a type 1: "g.a.b#c" gives 10000 + 200 + 1 = 10201.
        m_specificity += (compound.id.empty() ? 0 : 10000) + 100 * int(compound.classes.size())
                         + (compound.type.empty() ? 0 : 1);
        m_compounds.push_back(compound);
        // Comparing with this position tells a blank, which is a descendant combinator, from a
        // character stuck to the compound: after the ".a" of ".a:hover" pos does not move, and the
        // selector is refused.
        const size_t compoundEnd = pos;
        while (pos < text.size() && IsBlank(text[pos]))
            ++pos;
        child = pos < text.size() && text[pos] == L'>';
        if (child) {
            ++pos;
            while (pos < text.size() && IsBlank(text[pos]))
                ++pos;
        } else if (pos < text.size() && pos == compoundEnd) {
            return false;   // an attribute, a pseudo-class or a sibling: not applied
        }
    }
    // Only a selector whose last compound has a class is applied, so "rect" and ".a rect" are
    // refused, as is one that ends in ">".
    if (m_compounds.empty() || child || m_compounds.back().classes.empty())
        return false;
    // The last class of the last compound, "c" for ".a .b.c"; it becomes the rule's name.
    m_subjectClass = m_compounds.back().classes.back();
    return true;
}

bool CSVGCssSelector::MatchesCompound(const Compound &compound, CSVGElement *element)
{
    if (!compound.type.empty() && element->GetTagName() != compound.type)
        return false;
    if (!compound.id.empty() && element->GetId() != compound.id)
        return false;
    if (compound.classes.empty())
        return true;
    const std::vector<std::wstring> names = ClassNames(element);
    return std::all_of(compound.classes.begin(), compound.classes.end(), [&](const std::wstring &c) {
        return std::find(names.begin(), names.end(), c) != names.end();
    });
}

bool CSVGCssSelector::Matches(CSVGElement *element) const
{
    return !m_compounds.empty() && MatchesFrom(m_compounds.size() - 1, element);
}

bool CSVGCssSelector::MatchesFrom(size_t index, CSVGElement *element) const
{
    // Right to left, trying the ancestors in turn for a descendant
    // combinator; a budget bounds the tries of a crafted selector.
    int budget = kMatchBudget;
    // Each entry is a compound index with the element to try it on; this stack takes the place of
    // recursion. For ".a .b" the subject is tried with index 1, then its ancestors with index 0,
    // and the first match there ends the search.
    std::vector<std::pair<size_t, CSVGElement *>> tries{{index, element}};
    while (!tries.empty() && budget-- > 0) {
        // The pair is copied, since pop_back destroys the entry.
        const auto [i, e] = tries.back();
        tries.pop_back();
        if (!e || !MatchesCompound(m_compounds[i], e))
            continue;
        if (i == 0)
            return true;
        if (m_compounds[i].childOfNext) {
            tries.emplace_back(i - 1, ParentElement(e));
            continue;
        }
        // The nearest ancestor is tried first: it is pushed last.
        std::vector<CSVGElement *> ancestors;
        for (CSVGElement *a = ParentElement(e); a; a = ParentElement(a))
            ancestors.push_back(a);
        for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
            tries.emplace_back(i - 1, *it);
    }
    // Also reached when the 4096 tries are used up, so such a selector counts as not matching.
    return false;
}

// Rule

CSVGCssRule::CSVGCssRule()
{
    m_properties[L"noused"] = std::wstring();
}

void CSVGCssRule::SetSelector(const std::wstring &selector)
{
    m_selectorText = selector;
    // A selector that cannot be applied keeps its text for writing, but the rule then has no name.
    m_applies = m_selector.Parse(selector);
    m_name = m_applies ? m_selector.SubjectClass() : std::wstring();
}

void CSVGCssRule::SetName(const std::wstring &name)
{
    // The subject's class is the last one, so the search runs from the end: "g .a" renamed to "b"
    // becomes "g .b". A rule without a name gets the whole selector ".b" instead.
    const size_t dot = m_name.empty() ? std::wstring::npos : m_selectorText.rfind(L"." + m_name);
    if (dot == std::wstring::npos)
        SetSelector(L"." + name);
    else
        SetSelector(m_selectorText.substr(0, dot + 1) + name
                    + m_selectorText.substr(dot + 1 + m_name.size()));
    // SetSelector clears m_name when the new selector cannot be applied; this line keeps the asked
    // name even then.
    m_name = name;
    Edited();
}

void CSVGCssRule::Edited()
{
    // The mark makes CurrentCss write the rule's block anew. Without an owner, as in a fresh
    // clone, no sheet is told.
    m_edited = true;
    if (m_owner)
        m_owner->RulesChanged();
}

void CSVGCssRule::ParseText(const std::wstring &body)
{
    // The body is kept with its comments, because it is what gets written back; the properties
    // come from a copy without them.
    m_text = body;
    m_properties.clear();
    // Declarations are separated by ";" only; a value may continue on the next line.
    for (const std::wstring &declaration : SplitOutside(WithoutComments(body), L';')) {
        // The first colon ends the name, so the value may hold more of them. A piece without one,
        // such as the empty piece after a last ";", is passed over.
        const size_t colon = declaration.find(L':');
        if (colon == std::wstring::npos)
            continue;
        const std::wstring name = Trimmed(std::wstring_view(declaration).substr(0, colon));
        const std::wstring value =
            WithoutImportant(Trimmed(std::wstring_view(declaration).substr(colon + 1)));
        if (!name.empty())
            m_properties[name] = value;
    }
    Edited();
}

CSVGCssRule *CSVGCssRule::Clone() const
{
    auto *copy = new CSVGCssRule(*this);
    // The copy belongs to the caller. Clearing m_owner keeps its edits from being reported to the
    // original's sheet until Adopt gives it one.
    copy->m_owner = nullptr;
    return copy;
}

void CSVGCssRule::RenameWithStamp(std::map<std::wstring, std::wstring> &renames)
{
    const std::wstring newName = L"st" + CSVGDictionary::IdStamp();
    renames[m_name] = newName;
    SetName(newName);
}

void CSVGCssRule::ReplaceUrlRef(const std::wstring &oldId, const std::wstring &newId)
{
    // The closing bracket is part of the match, so renaming "g1" leaves "g10" alone.
    ParseText(CSVGDictionary::ReplaceAll(m_text, L"url(#" + oldId + L")", L"url(#" + newId + L")"));
}

void CSVGCssRule::RenameSelectorNames(const std::map<std::wstring, std::wstring> &classes,
                                      const std::map<std::wstring, std::wstring> &ids)
{
    // A selector that is applied holds nothing but names, combinators and
    // blanks; any other is kept as written.
    if (!m_applies)
        return;
    std::wstring renamed;
    size_t pos = 0;
    while (pos < m_selectorText.size()) {
        const wchar_t c = m_selectorText[pos++];
        renamed += c;
        if (c != L'.' && c != L'#')
            continue;
        const std::wstring name = ReadName(m_selectorText, pos);
        // Classes and ids have separate maps: with "a" mapped to "st1" among the classes only,
        // "g.a > #a" becomes "g.st1 > #a".
        const std::map<std::wstring, std::wstring> &names = c == L'.' ? classes : ids;
        const auto it = name.empty() ? names.end() : names.find(name);
        renamed += it == names.end() ? name : it->second;
    }
    // Without a change the rule is not marked as edited, and its block keeps its source text.
    if (renamed == m_selectorText)
        return;
    SetSelector(renamed);
    Edited();
}

std::vector<std::wstring> CSVGCssRule::GetFillUrlIds() const
{
    const auto it = m_properties.find(L"fill");
    if (it == m_properties.end() || it->second.find(L"url(") == std::wstring::npos)
        return {};
    return {CSVGDictionary::UrlId(it->second)};
}

// Style element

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

void CSVGElementStyle::Adopt(CSVGCssRule *rule)
{
    // From here on the sheet owns the rule and deletes it. Adopt reports no change itself, so
    // ParseCss and Duplicate call RulesChanged once after their loops.
    rule->m_owner = this;
    m_rules.push_back(rule);
}

void CSVGElementStyle::RulesChanged()
{
    if (GetDocument())
        GetDocument()->StyleSheetsChanged();
}

CSVGElement *CSVGElementStyle::Duplicate(bool deep)
{
    auto *copy = static_cast<CSVGElementStyle *>(CSVGElement::Duplicate(deep));
    if (copy && copy->GetTagId() == SVGTag::Style) {
        // The cloned rules keep their block places and edit marks, and those places fit only the
        // same m_source.
        copy->m_source = m_source;
        // Without its children the copy writes its text anew.
        copy->m_contentIsSource = deep && m_contentIsSource;
        for (const CSVGCssRule *rule : m_rules)
            copy->Adopt(rule->Clone());
        copy->RulesChanged();
    }
    return copy;
}

void CSVGElementStyle::EndElement()
{
    // The text between the tags, in and out of character-data sections.
    std::wstring css = GetText();
    for (CSVGElement *child : Children()) {
        if (child->GetTagId() == SVGTag::DataSection)
            css += DataSectionContent(child->GetText());
        else if (child->GetTagId() == SVGTag::TextNode)
            css += child->GetText();
    }
    ParseCss(css);
    // Set after ParseCss, which clears it: the children already hold this text, so WriteMarkup
    // need not rebuild them.
    m_contentIsSource = true;
}

void CSVGElementStyle::ParseCss(const std::wstring &text)
{
    for (CSVGCssRule *rule : m_rules)
        delete rule;
    m_rules.clear();
    m_source = text;
    m_contentIsSource = false;
    const std::wstring &css = m_source;
    size_t pos = 0;
    while ((pos = SkipBlanksAndComments(css, pos)) < css.size()) {
        const size_t open = FindOutside(css, pos, L"{;}");
        if (open == std::wstring::npos)
            break;
        if (css[open] != L'{') {
            pos = open + 1;   // a statement such as @import, or a stray brace
            continue;
        }
        const size_t close = MatchingBrace(css, open);
        // An unclosed block ends the reading; the rules found before it stay.
        if (close == std::wstring::npos)
            break;
        // pos is past blanks and comments here, so an at-rule shows its "@" as the first
        // character.
        const std::wstring selectors = css.substr(pos, open - pos);
        // At-rules (@media, @font-face) hold no rules of the drawing itself.
        if (!selectors.empty() && selectors[0] != L'@') {
            const std::wstring body = css.substr(open + 1, close - open - 1);
            // ".a, g .b {fill:red}" makes two rules with the same body and the same block place.
            for (const std::wstring &selector : SplitOutside(selectors, L',')) {
                auto *rule = new CSVGCssRule;
                rule->SetSelector(Trimmed(selector));
                rule->ParseText(body);
                // ParseText has just marked the rule as edited; without this reset CurrentCss
                // would write each block anew instead of returning the source.
                rule->m_edited = false;
                rule->m_blockStart = pos;
                // The block runs from the selector's first character to just behind the "}": 0 to
                // 12 for ".a{fill:red}" at the start of the text.
                rule->m_blockEnd = close + 1;
                Adopt(rule);
            }
        }
        pos = close + 1;
    }
    RulesChanged();
}

CSVGCssRule *CSVGElementStyle::FindRule(const std::wstring &name) const
{
    // Searching backwards makes the last rule of a name win, as a later rule of equal weight does
    // in CSS.
    for (auto it = m_rules.rbegin(); it != m_rules.rend(); ++it) {
        if ((*it)->GetName() == name)
            return *it;
    }
    return nullptr;
}

std::wstring CSVGElementStyle::CurrentCss() const
{
    const auto edited = [](const CSVGCssRule *rule) { return rule->IsEdited(); };
    if (std::none_of(m_rules.begin(), m_rules.end(), edited))
        return m_source;
    const auto written = [](const CSVGCssRule *rule) {
        return rule->GetSelector() + L" {" + rule->GetText() + L"}";
    };
    std::wstring css, added;
    size_t copied = 0;
    for (size_t i = 0; i < m_rules.size();) {
        const CSVGCssRule *rule = m_rules[i];
        size_t next = i + 1;
        // Here npos marks a rule with no place in m_source; it is written behind the rest.
        if (rule->m_blockStart == std::wstring::npos) {
            added += L"\r\n" + written(rule);
            i = next;
            continue;
        }
        // The rules of one block ("a, .b {…}") are written again together.
        while (next < m_rules.size() && m_rules[next]->m_blockStart == rule->m_blockStart)
            ++next;
        // One edited rule is enough to write its whole block again, since the rules of a block
        // share one stretch of source.
        if (std::any_of(m_rules.begin() + long(i), m_rules.begin() + long(next), edited)) {
            // Copies the source between the last rewritten block and this one. With ".b" edited to
            // x:3 in ".a{x:1} .b{x:2}", the first 8 characters are copied and ".b {x:3}" follows.
            // This needs the placed rules in source order, as ParseCss adopts them.
            css.append(m_source, copied, rule->m_blockStart - copied);
            for (size_t k = i; k < next; ++k)
                css += (k > i ? L"\r\n" : L"") + written(m_rules[k]);
            copied = rule->m_blockEnd;
        }
        i = next;
    }
    return css.append(m_source, copied, std::wstring::npos) + added;
}

void CSVGElementStyle::ReplaceContent(const std::wstring &css)
{
    DeleteAllChildren();
    StoreText(std::wstring(), true);
    if (CSVGDocument *document = GetDocument()) {
        CSVGElement *section = document->CreateElement(L"[CDATA[");
        AddChild(section, true, true);
        section->SetText(AsDataSection(css), true);
    }
    // Replaces the rules by new ones whose places fit css and which are not marked as edited.
    ParseCss(css);
    m_contentIsSource = true;
}

bool CSVGElementStyle::WriteMarkup(SVGXmlText::Output &out, int depth)
{
    const bool edited = std::any_of(m_rules.begin(), m_rules.end(),
                                    [](const CSVGCssRule *rule) { return rule->IsEdited(); });
    // The second case is a sheet whose children do not hold its text, such as a shallow duplicate.
    // ReplaceContent deletes the old rules, so rule pointers taken before writing must not be used
    // after it.
    if (edited || (!m_contentIsSource && !m_source.empty()))
        ReplaceContent(CurrentCss());
    return WriteElementXml(out, depth);
}
