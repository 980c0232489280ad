#pragma once

#include "svgelement.h"

#include <map>
#include <string>
#include <vector>

class CSVGElementStyle;

// The selectors the model applies: compounds of a type (or "*"), an id and
// classes, joined by descendant (blank) or child (">") combinators, whose
// last compound names a class. Anything else (attributes, pseudo-classes,
// siblings) is kept in the style sheet's text but not applied.
class CSVGCssSelector
{
public:
    bool Parse(const std::wstring &text);
    bool Matches(CSVGElement *element) const;
    // The class of the last compound, by which the rule is looked up.
    const std::wstring &SubjectClass() const { return m_subjectClass; }
    // Ids, classes and types counted as CSS weighs them, in one number.
    int Specificity() const { return m_specificity; }

private:
    struct Compound
    {
        std::wstring type;
        std::wstring id;
        std::vector<std::wstring> classes;
        bool childOfNext = false;   // joined to the compound before it by ">"
    };

    static bool MatchesCompound(const Compound &compound, CSVGElement *element);
    bool MatchesFrom(size_t index, CSVGElement *element) const;

    std::vector<Compound> m_compounds;
    std::wstring m_subjectClass;
    int m_specificity = 0;
};

// One rule of a style element for one selector: "a, .b {…}" gives two rules
// that share their block of the style sheet's text.
class CSVGCssRule
{
public:
    CSVGCssRule();

    // Renames the class the rule applies to, in its selector too.
    void SetName(const std::wstring &name);
    const std::wstring &GetName() const { return m_name; }
    const std::wstring &GetSelector() const { return m_selectorText; }
    std::wstring GetText() const { return m_text; }
    const std::map<std::wstring, std::wstring> &GetProperties() const { return m_properties; }

    void ParseText(const std::wstring &body);
    CSVGCssRule *Clone() const;
    void RenameWithStamp(std::map<std::wstring, std::wstring> &renames);
    void ReplaceUrlRef(const std::wstring &oldId, const std::wstring &newId);
    // Renames the classes and ids that the selector names anywhere, as an
    // imported style sheet follows the new names of its elements.
    void RenameSelectorNames(const std::map<std::wstring, std::wstring> &classes,
                             const std::map<std::wstring, std::wstring> &ids);
    std::vector<std::wstring> GetFillUrlIds() const;

    bool Applies(CSVGElement *element) const { return m_applies && m_selector.Matches(element); }
    int Specificity() const { return m_selector.Specificity(); }
    // Whether the rule changed since its style sheet's text was read.
    bool IsEdited() const { return m_edited; }
    // The rule's place among all rules of its document, for the cascade.
    int Order() const { return m_order; }
    void SetOrder(int order) { m_order = order; }

private:
    friend class CSVGElementStyle;
    void SetSelector(const std::wstring &selector);
    void Edited();

    std::map<std::wstring, std::wstring> m_properties;
    std::wstring m_name;
    std::wstring m_text;
    std::wstring m_selectorText;
    CSVGCssSelector m_selector;
    bool m_applies = false;
    CSVGElementStyle *m_owner = nullptr;
    // The block "selectors { body }" of the owner's text that defines the rule.
    size_t m_blockStart = std::wstring::npos;
    size_t m_blockEnd = std::wstring::npos;
    bool m_edited = false;
    int m_order = 0;
};

// The "style" element. Its CSS text is kept as the file has it and written
// back unchanged; the rules read from it feed the style of the elements.
// Only when a rule is edited is the text rewritten, and then only the block
// of that rule.
class CSVGElementStyle : public CSVGElement
{
public:
    explicit CSVGElementStyle(CSVGDocument *document);
    ~CSVGElementStyle() override;

    CSVGElement *Duplicate(bool deep) override;
    bool WriteMarkup(SVGXmlText::Output &out, int depth) override;
    void EndElement() override;

    // Reads the CSS text of the style sheet; its rules replace the old ones.
    void ParseCss(const std::wstring &text);
    std::vector<CSVGCssRule *> GetRules() const { return m_rules; }
    // The last rule for the class.
    CSVGCssRule *FindRule(const std::wstring &name) const;
    // The CSS text as it is written: the text read, with edited rules in it.
    std::wstring CurrentCss() const;
    void RulesChanged();

private:
    void Adopt(CSVGCssRule *rule);
    void ReplaceContent(const std::wstring &css);

    std::vector<CSVGCssRule *> m_rules;
    std::wstring m_source;
    // Whether the element's own content is the text m_source was read from.
    bool m_contentIsSource = false;
};
