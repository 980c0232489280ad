/*
 * Gathers an element's style properties from attributes, style text and class rules, and works out
 * the values that apply once inheritance and defaults are added. SetAttribute writes to the own
 * map and, when notifying, marks the element and its shape descendants dirty. The next read
 * through GetComputedStyle or GetOwnStyle then runs a rebuild, which refreshes the own map, copies
 * it to the computed map and completes that from the parent and the defaults. Since the parent is
 * asked for its own computed style, one read can rebuild a chain of dirty ancestors. FlattenStyle
 * turns style text and class rules into plain own values for a whole subtree.
 */
#include "svgstyleable.h"

#include "svgcss.h"
#include "svgdictionary.h"
#include "svgdocument.h"

#include <algorithm>

// The ids are looked up once, on the first call, and shared by reference afterwards, so the
// dictionary must be able to answer by then.
const CSVGStyleIds &CSVGStyleIds::Get()
{
    static const CSVGStyleIds ids;
    return ids;
}

namespace {

const CSVGStyleIds &Ids()
{
    return CSVGStyleIds::Get();
}

bool IsBlank(wchar_t c)
{
    return CSVGDictionary::IsSpace(c);
}

// A value of a style map; an absent one reads as empty and is not created,
// so that maps hold only what is set.
const std::wstring &Value(const CSVGStyleMap &map, int id)
{
    static const std::wstring none;
    const auto it = map.find(id);
    return it == map.end() ? none : it->second;
}

// Works on the half-open range from..to, which must lie inside the text. A range of blanks alone
// gives an empty string. For " red ;" with from 0 and to 5 the result is "red".
std::wstring TrimmedBlanks(const std::wstring &text, size_t from, size_t to)
{
    while (from < to && IsBlank(text[from]))
        ++from;
    while (to > from && IsBlank(text[to - 1]))
        --to;
    return text.substr(from, to - from);
}

} // namespace

CSVGElementStyleable::CSVGElementStyleable(CSVGDocument *document, const std::wstring &tagName,
                                           int tagId)
    : CSVGElement(document, tagName, tagId)
{
}

CSVGElement *CSVGElementStyleable::Clone(bool deep)
{
    CSVGElement *copy = CSVGElement::Clone(deep);
    // The cast also lets a null or unrelated copy pass through unchanged. The maps are copied as
    // they stand, without a rebuild first.
    if (auto *styleable = dynamic_cast<CSVGElementStyleable *>(copy)) {
        styleable->m_ownStyle = m_ownStyle;
        styleable->m_computedStyle = m_computedStyle;
    }
    return copy;
}

// Names that are not style properties go straight to StoreAttribute. A style property is kept in
// the own map as well; without notify, nothing is marked dirty and the style text is not edited.
void CSVGElementStyleable::SetAttribute(const std::wstring &name, const std::wstring &value,
                                        bool notify)
{
    const int id = CSVGDictionary::AttrId(name);
    if (!CSVGDictionary::IsStyleProperty(id)) {
        StoreAttribute(name, value, notify);
        return;
    }
    m_ownStyle[id] = value;
    if (notify)
        SetStyleDirty(true);
    // An edit of a property that the style text already holds goes into that
    // text, where the file keeps it.
    const std::wstring styleText = Value(m_ownStyle, Ids().style);
    if (notify && !styleText.empty()) {
        const std::wstring newText = ReplaceStyleValue(styleText, name, value);
        if (!newText.empty()) {
            // The own entry is emptied because the text now carries the value; the rebuild that
            // the dirty mark calls for parses it back in. With the style "fill:red" and a new fill
            // of blue, the text becomes "fill:blue".
            m_ownStyle[id].clear();
            m_ownStyle[Ids().style] = newText;
            StoreAttribute(L"style", newText, notify);
            return;
        }
    }
    StoreAttribute(name, value, notify);
}

std::wstring CSVGElementStyleable::GetAttribute(const std::wstring &name)
{
    const int id = CSVGDictionary::AttrId(name);
    // Answers from the own map without a rebuild and without inherited values or defaults;
    // GetComputedValue is the call that includes those.
    if (CSVGDictionary::IsStyleProperty(id))
        return Value(m_ownStyle, id);
    return CSVGElement::GetAttribute(name);
}

void CSVGElementStyleable::GetAttributeNames(std::set<std::wstring> &names)
{
    CSVGElement::GetAttributeNames(names);
    for (const auto &entry : m_ownStyle)
        names.insert(CSVGDictionary::AttrName(entry.first));
    // These four are listed even when nothing sets them; the set drops duplicates.
    names.insert({L"fill", L"fill-opacity", L"stroke", L"stroke-opacity"});
}

const CSVGStyleMap &CSVGElementStyleable::GetComputedStyle()
{
    if (m_styleDirty)
        RebuildStyle();
    return m_computedStyle;
}

const CSVGStyleMap &CSVGElementStyleable::GetOwnStyle()
{
    if (m_styleDirty)
        RebuildStyle();
    return m_ownStyle;
}

std::wstring CSVGElementStyleable::GetComputedValue(const std::wstring &name)
{
    return ComputedValue(CSVGDictionary::AttrId(name));
}

// GetComputedStyle is called for its rebuild. The result refers into the computed map, or to a
// shared empty string when the property is absent, so it should be used before the next rebuild
// refills the map.
const std::wstring &CSVGElementStyleable::ComputedValue(int id)
{
    GetComputedStyle();
    return Value(m_computedStyle, id);
}

// Clearing touches this element alone, while marking goes down the tree because descendants
// inherit. A child that is already dirty is skipped on the footing that its subtree was marked
// with it, which saves repeated edits from walking the tree again.
void CSVGElementStyleable::SetStyleDirty(bool dirty)
{
    m_styleDirty = dirty;
    if (!dirty)
        return;
    for (CSVGElement *child : Children()) {
        if (!child->IsShape())
            continue;
        // IsShape is what makes this cast valid, so an element that answers true must derive from
        // CSVGElementStyleable.
        auto *styleable = static_cast<CSVGElementStyleable *>(child);
        if (!styleable->m_styleDirty)
            styleable->SetStyleDirty(true);
    }
}

void CSVGElementStyleable::RebuildStyle()
{
    RebuildStyleFrom(GetParent());
}

void CSVGElementStyleable::RebuildStyleFrom(CSVGElement *styleParent)
{
    // The flag drops first, so that a read of this element's style during the rebuild gets the
    // maps as they are instead of starting a second rebuild.
    m_styleDirty = false;
    // Precedence, re-applied at every rebuild: class rule over style text over
    // presentation attribute.
    const std::wstring styleText = Value(m_ownStyle, Ids().style);
    // The parser writes into the map the text came from, so styleText has to be a copy and not a
    // reference into that map.
    if (!styleText.empty())
        ParseStyleText(styleText, m_ownStyle);
    const std::wstring classText = Value(m_ownStyle, Ids().cssClass);
    if (!classText.empty())
        ApplyClassRules(classText);
    // Starting afresh from the own values drops whatever an earlier parent or default had put in
    // the computed map.
    m_computedStyle = m_ownStyle;
    if (styleParent && styleParent != this && styleParent->IsStyleable())
        InheritFrom(static_cast<CSVGElementStyleable *>(styleParent));
    // Defaults come after inheritance: a default black fill set earlier would count as the
    // element's own and block an inherited colour.
    ApplyDefaults();
    // HasPlainFill returns this flag without a rebuild, so it is current only after the style has
    // been read.
    m_plainFill = !CSVGDictionary::IsUrlReference(Value(m_computedStyle, Ids().fill));
}

// Empty values count as unset on both sides: one from the parent is skipped, and one held here is
// filled from the parent.
void CSVGElementStyleable::InheritFrom(CSVGElementStyleable *parent)
{
    const CSVGStyleMap &inherited = parent->GetComputedStyle();
    for (const auto &entry : inherited) {
        if (entry.second.empty())
            continue;
        const auto it = m_computedStyle.find(entry.first);
        if (it == m_computedStyle.end()) {
            m_computedStyle.emplace(entry.first, entry.second);
            continue;
        }
        std::wstring &mine = it->second;
        // A hidden or undisplayed ancestor hides its descendants whatever they say.
        if (entry.first == Ids().display && mine != L"none")
            mine.clear();
        if (entry.first == Ids().visibility && mine != L"hidden")
            mine.clear();
        // This also refills what the two checks above emptied. Under a parent with display none,
        // an own "inline" is cleared and becomes "none"; an own "none" is never cleared, so it
        // stays under a parent with "inline".
        if (mine.empty())
            mine = entry.second;
    }
}

void CSVGElementStyleable::ApplyDefaults()
{
    CSVGStyleMap &m = m_computedStyle;
    const auto get = [&m](int id) -> const std::wstring & { return Value(m, id); };
    // A text that inherits no size is set at 12 points; it is not written
    // into the file, so an inherited size keeps applying.
    if (GetTagId() == SVGTag::Text && get(Ids().fontSize).empty())
        m[Ids().fontSize] = L"12pt";
    std::wstring fill = get(Ids().fill);
    std::wstring fillOpacity = get(Ids().fillOpacity);
    if (fill.empty() && fillOpacity.empty()) {
        fill = L"#000000";
        fillOpacity = L"1";
    }
    // Only a childless element gets opacity 0 here. Children inherit the computed fill-opacity, so
    // a 0 on a group with fill none would also hide a child that sets just its own fill.
    if (fill == L"none") {
        if (ChildCount() == 0)
            fillOpacity = L"0";
    } else if (!fill.empty() && fillOpacity.empty()) {
        fillOpacity = L"1";
    }
    const std::wstring &stroke = get(Ids().stroke);
    std::wstring strokeOpacity = get(Ids().strokeOpacity);
    if (!stroke.empty() && stroke != L"none" && strokeOpacity.empty())
        strokeOpacity = L"1";
    const std::wstring &opacityText = get(Ids().opacity);
    // Opacity acts as a ceiling on the other two: with opacity 0.5, a fill-opacity of 1 becomes
    // 0.5, while one of 0.3 stays.
    if (!opacityText.empty()) {
        const float opacity = CSVGDictionary::ToFloat(opacityText);
        if (CSVGDictionary::ToFloat(fillOpacity) > opacity)
            fillOpacity = opacityText;
        if (CSVGDictionary::ToFloat(strokeOpacity) > opacity)
            strokeOpacity = opacityText;
    }
    const std::wstring &widthText = get(Ids().strokeWidth);
    if (!widthText.empty()) {
        // A stroke thinner than one unit shows proportionally fainter.
        const float width = CSVGDictionary::ToLength(widthText);
        // A stroke opacity of 1 with a width of 0.5 gives 0.5. Widths up to 0.001, zero among
        // them, and widths from 1 up leave the opacity alone.
        if (width > 0.001f && width < 1.0f)
            strokeOpacity =
                CSVGDictionary::FloatToString(CSVGDictionary::ToFloat(strokeOpacity) * width);
    }
    for (const auto &value : {std::make_pair(Ids().fill, &fill),
                              std::make_pair(Ids().fillOpacity, &fillOpacity),
                              std::make_pair(Ids().strokeOpacity, &strokeOpacity)}) {
        if (!value.second->empty())
            m[value.first] = *value.second;
    }
}

// Calls use from the weakest matching rule to the strongest, so a callback that simply assigns
// ends up with the strongest value. Empty names and values are not passed on, and without a
// document no rule applies.
void CSVGElementStyleable::ForEachClassRule(
    const std::wstring &classText,
    const std::function<void(const std::wstring &, const std::wstring &)> &use)
{
    CSVGDocument *document = GetDocument();
    if (!document)
        return;
    // Every rule whose selector matches counts, the weightier and the later
    // one winning where two set the same property, as CSS cascades.
    std::vector<const CSVGCssRule *> matching;
    for (const std::wstring &name : CSVGDictionary::Split(classText, L" ,;\t\r\n")) {
        for (const CSVGCssRule *rule : document->ClassRules(name)) {
            if (rule->Applies(this))
                matching.push_back(rule);
        }
    }
    std::sort(matching.begin(), matching.end(), [](const CSVGCssRule *a, const CSVGCssRule *b) {
        return a->Specificity() != b->Specificity() ? a->Specificity() < b->Specificity()
                                                     : a->Order() < b->Order();
    });
    // A rule can be collected twice, for instance when a class name is repeated. unique removes
    // only neighbours, so this relies on the sort, and on Order differing from rule to rule, to
    // bring equal pointers together.
    matching.erase(std::unique(matching.begin(), matching.end()), matching.end());
    for (const CSVGCssRule *rule : matching) {
        for (const auto &property : rule->GetProperties()) {
            if (!property.first.empty() && !property.second.empty())
                use(property.first, property.second);
        }
    }
}

void CSVGElementStyleable::ApplyClassRules(const std::wstring &classText)
{
    ForEachClassRule(classText, [this](const std::wstring &name, const std::wstring &value) {
        const int id = CSVGDictionary::AttrId(name);
        if (id >= 0)
            m_ownStyle[id] = value;
    });
}

void CSVGElementStyleable::FlattenStyle()
{
    const std::wstring styleText = m_ownStyle[Ids().style];
    if (!styleText.empty()) {
        // Parsed into a separate map because each value has to go into both the own and the
        // computed map, which are written directly without a dirty mark.
        CSVGStyleMap parsed;
        ParseStyleText(styleText, parsed);
        for (const auto &entry : parsed) {
            m_ownStyle[entry.first] = entry.second;
            m_computedStyle[entry.first] = entry.second;
        }
        // With the text emptied, a later rebuild finds these values as own entries and has nothing
        // left to parse.
        m_ownStyle[Ids().style].clear();
    }
    const std::wstring classText = m_ownStyle[Ids().cssClass];
    if (!classText.empty()) {
        ForEachClassRule(classText, [this](const std::wstring &name, const std::wstring &value) {
            const int id = CSVGDictionary::AttrId(name);
            if (id >= 0 && Value(m_ownStyle, id).empty()) {
                m_ownStyle[id] = value;
                m_computedStyle[id] = value;
            }
        });
        m_ownStyle[Ids().cssClass].clear();
    }
    for (CSVGElement *child : Children()) {
        if (child->IsShape())
            static_cast<CSVGElementStyleable *>(child)->FlattenStyle();
    }
}

// Each pass reads one declaration and stops at its semicolon or at the end. For "fill : red;
// stroke:blue" the first pass stores "red" under fill and the second "blue" under stroke. A
// property set twice keeps the later value, and entries the text does not mention stay in the map.
void CSVGElementStyleable::ParseStyleText(const std::wstring &text, CSVGStyleMap &map)
{
    size_t pos = 0;
    const size_t n = text.size();
    while (true) {
        while (pos < n && (IsBlank(text[pos]) || text[pos] == L';'))
            ++pos;
        if (pos >= n)
            return;
        size_t nameEnd = text.find_first_of(L":;", pos);
        if (nameEnd == std::wstring::npos)
            nameEnd = n;
        const std::wstring name = TrimmedBlanks(text, pos, nameEnd);
        std::wstring value;
        pos = nameEnd;
        // Only the first colon run separates name from value, so a later colon, as in a URL,
        // belongs to the value. A name without a colon is stored with an empty value.
        if (pos < n && text[pos] == L':') {
            while (pos < n && (text[pos] == L':' || IsBlank(text[pos])))
                ++pos;
            size_t valueEnd = text.find(L';', pos);
            if (valueEnd == std::wstring::npos)
                valueEnd = n;
            value = TrimmedBlanks(text, pos, valueEnd);
            pos = valueEnd;
        }
        // Properties the model does not know stay in the style text only.
        const int id = CSVGDictionary::AttrId(name);
        if (id >= 0)
            map[id] = value;
    }
}

std::wstring CSVGElementStyleable::ReplaceStyleValue(const std::wstring &text, const std::wstring &name,
                                                     const std::wstring &value)
{
    // The last declaration of the property is the one that counts; its value
    // changes, and every other declaration stays as written.
    size_t valueStart = std::wstring::npos, valueEnd = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(L';', pos);
        if (end == std::wstring::npos)
            end = text.size();
        const size_t colon = text.find(L':', pos);
        // Without any further colon, find returns npos, which is never below end, so a part
        // without a colon is passed over.
        if (colon < end && TrimmedBlanks(text, pos, colon) == name) {
            valueStart = colon + 1;
            valueEnd = end;
        }
        pos = end + 1;
    }
    // An empty result can only mean that nothing was replaced, since a replacement keeps at least
    // the colon. For "fill:red;stroke:blue" and a new fill of green, valueStart is 5 and valueEnd
    // 8, which gives "fill:green;stroke:blue".
    if (valueStart == std::wstring::npos || TrimmedBlanks(text, valueStart, valueEnd).empty())
        return std::wstring();
    return text.substr(0, valueStart) + value + text.substr(valueEnd);
}

// Writes a form that ParseStyleText can read back, such as "fill:red;stroke:blue;". Ids without a
// name are left out.
std::wstring CSVGElementStyleable::StyleMapToString(const CSVGStyleMap &map)
{
    std::wstring text;
    for (const auto &entry : map) {
        const std::wstring name = CSVGDictionary::AttrName(entry.first);
        if (!name.empty())
            text += name + L":" + entry.second + L";";
    }
    return text;
}
