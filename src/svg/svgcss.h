#pragma once

#include "svgelement.h"

#include <map>
#include <string>
#include <vector>

// One CSS class rule of a style element: the class name and its declarations.
class CSVGCssRule
{
public:
    CSVGCssRule();

    void SetName(const std::wstring &name) { m_name = name; }
    const std::wstring &GetName() const { return m_name; }
    std::wstring GetText() const { return m_text; }
    const std::map<std::wstring, std::wstring> &GetProperties() const { return m_properties; }

    void ParseText(const std::wstring &body);
    CSVGCssRule *Clone() const;
    void RenameWithStamp(std::map<std::wstring, std::wstring> &renames);
    void ReplaceUrlRef(const std::wstring &oldId, const std::wstring &newId);
    std::vector<std::wstring> GetFillUrlIds() const;

private:
    std::map<std::wstring, std::wstring> m_properties;
    std::wstring m_name;
    std::wstring m_text;
};

// The "style" element: its CSS text compiled into class rules when the reader
// reaches its end tag, and written back as one character-data block.
class CSVGElementStyle : public CSVGElement
{
public:
    explicit CSVGElementStyle(CSVGDocument *document);
    ~CSVGElementStyle() override;

    CSVGElement *Duplicate(bool deep) override;
    bool WriteXml(std::wstring &out, int depth) override;
    void EndElement() override;

    void ParseCss(const std::wstring &text);
    std::vector<CSVGCssRule *> GetRules() const { return m_rules; }
    CSVGCssRule *FindRule(const std::wstring &name) const;

private:
    void DefineRule(const std::wstring &className, const std::wstring &body);
    std::wstring RulesAsCData() const;

    std::vector<CSVGCssRule *> m_rules;
};
