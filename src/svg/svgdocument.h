#pragma once

#include "svgelement.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class CSVGCssRule;
class CSVGElementStyle;

// The SVG document: the top of the element tree, its id map, its style sheets
// and the editing state of the one view that shows it.
class CSVGDocument : public CSVGElement
{
public:
    CSVGDocument();
    ~CSVGDocument() override;

    // Element factory: the class that belongs to the tag name, or a plain
    // element that keeps an unknown name; none for the empty name.
    CSVGElement *CreateElement(const std::wstring &name);

    // Ids
    void RegisterId(CSVGElement *element, const std::wstring &id);
    void UnregisterId(CSVGElement *element);
    CSVGElement *GetElementById(const std::wstring &id) const;
    std::wstring MakeUniqueId(const std::wstring &tagName);
    int NextIdNumber() const { return m_nextIdNumber; }

    // Style sheets
    void AddStyleSheet(CSVGElement *style);
    bool RemoveStyleSheet(CSVGElement *style);
    CSVGCssRule *FindCssClass(const std::wstring &name) const;
    const std::vector<CSVGElementStyle *> &StyleSheets() const { return m_styleSheets; }

    void SetModified(bool modified) { m_modified = modified; }
    bool IsModified() const { return m_modified; }

    // Called by every element as it is destroyed, so that nothing of the
    // document keeps pointing at it.
    void ForgetElement(CSVGElement *element);

private:
    std::vector<CSVGElementStyle *> m_styleSheets;
    std::map<std::wstring, CSVGElement *> m_idMap;
    std::set<std::wstring> m_usedIds;
    int m_nextIdNumber = 0;
    bool m_idRegistration = true;
    bool m_renumberNeeded = false;
    bool m_modified = false;
};
