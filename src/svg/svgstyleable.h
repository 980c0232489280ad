#pragma once

#include "svgdictionary.h"
#include "svgelement.h"

#include <functional>
#include <map>
#include <string>

// The dictionary's ids of the properties that styles, boxes and painting
// read for every element.
struct CSVGStyleIds
{
    static const CSVGStyleIds &Get();

    int fill = CSVGDictionary::AttrId(L"fill");
    int fillOpacity = CSVGDictionary::AttrId(L"fill-opacity");
    int stroke = CSVGDictionary::AttrId(L"stroke");
    int strokeOpacity = CSVGDictionary::AttrId(L"stroke-opacity");
    int strokeWidth = CSVGDictionary::AttrId(L"stroke-width");
    int opacity = CSVGDictionary::AttrId(L"opacity");
    int style = CSVGDictionary::AttrId(L"style");
    int cssClass = CSVGDictionary::AttrId(L"class");
    int display = CSVGDictionary::AttrId(L"display");
    int visibility = CSVGDictionary::AttrId(L"visibility");
    int qvvisibility = CSVGDictionary::AttrId(L"qvvisibility");
    int clipPath = CSVGDictionary::AttrId(L"clip-path");
    int fontSize = CSVGDictionary::AttrId(L"font-size");
};

// Style map keyed by the dictionary's attribute ids, so that every walk over
// it follows the order of the attribute table.
using CSVGStyleMap = std::map<int, std::wstring>;

// Base of every element that carries style properties. The own map collects
// what the element says itself (presentation attributes, its style text, its
// CSS classes); the computed map completes it with inherited values and
// defaults. Both are rebuilt lazily on the next read after a change.
class CSVGElementStyleable : public CSVGElement
{
public:
    CSVGElementStyleable(CSVGDocument *document, const std::wstring &tagName, int tagId);

    CSVGElement *Clone(bool deep) override;
    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    std::wstring GetAttribute(const std::wstring &name) override;
    bool IsStyleable() const override { return true; }
    void GetAttributeNames(std::set<std::wstring> &names) override;

    const CSVGStyleMap &GetComputedStyle();
    const CSVGStyleMap &GetOwnStyle();
    std::wstring GetComputedValue(const std::wstring &name);
    // The same by the dictionary's id, without copying: for the painter and
    // the boxes, which ask for every shape.
    const std::wstring &ComputedValue(int id);
    bool HasPlainFill() const { return m_plainFill; }
    bool IsStyleDirty() const { return m_styleDirty; }
    void SetStyleDirty(bool dirty);
    void RebuildStyle();
    // Rebuilds with another element as the source of inherited values: a use
    // element lends its style to the element it shows.
    void RebuildStyleFrom(CSVGElement *styleParent);
    void ApplyClassRules(const std::wstring &classText);
    void FlattenStyle();

    static void ParseStyleText(const std::wstring &text, CSVGStyleMap &map);
    static std::wstring StyleMapToString(const CSVGStyleMap &map);
    // The style text with the property's value replaced; empty when the text
    // does not set the property.
    static std::wstring ReplaceStyleValue(const std::wstring &text, const std::wstring &name,
                                          const std::wstring &value);

private:
    void InheritFrom(CSVGElementStyleable *parent);
    void ApplyDefaults();
    void ForEachClassRule(const std::wstring &classText,
                          const std::function<void(const std::wstring &, const std::wstring &)> &use);

    CSVGStyleMap m_ownStyle;
    CSVGStyleMap m_computedStyle;
    bool m_styleDirty = true;
    bool m_plainFill = false;
};
