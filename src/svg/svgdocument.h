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

    // Paint servers that something refers to: collected before every write.
    bool IsReferenced(const std::wstring &id) const { return m_references.count(id) != 0; }

    void SetBaseDir(const std::wstring &folder) { m_baseDir = folder; }
    std::wstring GetBaseDir() const { return m_baseDir; }
    // The font family that texts without one of their own are set in.
    std::wstring GetFontFamily() const { return m_fontFamily; }

    void SetModified(bool modified) { m_modified = modified; }
    bool IsModified() const { return m_modified; }

    // Called by every element as it is destroyed, so that nothing of the
    // document keeps pointing at it.
    void ForgetElement(CSVGElement *element);

private:
    std::vector<CSVGElementStyle *> m_styleSheets;
    std::set<std::wstring> m_references;
    std::wstring m_baseDir;
    std::wstring m_fontFamily = L"SIMSUN";
    std::map<std::wstring, CSVGElement *> m_idMap;
    std::set<std::wstring> m_usedIds;
    int m_nextIdNumber = 0;
    bool m_idRegistration = true;
    bool m_renumberNeeded = false;
    bool m_modified = false;
};
