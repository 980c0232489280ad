/*
 * Builds a small SVG fragment as a tree of elements and writes it out recursively. Attributes sit
 * in two parallel vectors, in the order they will be written, and children are held by value, so a
 * node changed after AddChild does not change its parent.
 */
#include "xmlnode.h"

namespace {

// Editing helpers carried by some elements; they are not part of the SVG text.
bool IsEditorOnly(const std::wstring &name)
{
    return name == L"boxx" || name == L"boxy" || name == L"boxwidth" || name == L"boxheight";
}

} // namespace

CXmlNode::CXmlNode(const std::wstring &tag)
    : m_tag(tag)
{
}

void CXmlNode::SetTag(const std::wstring &tag)
{
    m_tag = tag;
}

void CXmlNode::SetAttribute(const std::wstring &name, const std::wstring &value)
{
    for (size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i] == name) {
            // Name and value are erased at the same index to keep the pairs matched. Setting x, y
            // and then x again writes y before x.
            m_names.erase(m_names.begin() + long(i));
            m_values.erase(m_values.begin() + long(i));
            break;
        }
    }
    m_names.push_back(name);
    m_values.push_back(value);
}

void CXmlNode::AddChild(const CXmlNode &child)
{
    m_children.append(child);
}

std::wstring CXmlNode::ToString() const
{
    std::wstring text = L"<" + m_tag;
    // Values are written as they are, so they must already be escaped for XML.
    for (size_t i = 0; i < m_names.size(); ++i) {
        if (!IsEditorOnly(m_names[i]))
            text += L" " + m_names[i] + L"=\"" + m_values[i] + L"\"";
    }
    text += L">\n";
    for (const CXmlNode &child : m_children)
        text += child.ToString();
    text += L"</" + m_tag + L">\n";
    return text;
}
