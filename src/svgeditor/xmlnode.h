#pragma once

#include <QVector>

#include <string>
#include <vector>

// One element of a small SVG fragment being built, written with every
// element closed by its own end tag so the text can be parsed on its own.
class CXmlNode
{
public:
    CXmlNode() = default;
    explicit CXmlNode(const std::wstring &tag);

    void SetTag(const std::wstring &tag);
    // A re-set attribute moves to the end with its new value.
    void SetAttribute(const std::wstring &name, const std::wstring &value);
    void AddChild(const CXmlNode &child);
    std::wstring ToString() const;

private:
    std::wstring m_tag;
    std::vector<std::wstring> m_names;
    std::vector<std::wstring> m_values;
    QVector<CXmlNode> m_children;
};
