#include "svgshapewalk.h"

#include "svgdictionary.h"
#include "svgdocument.h"
#include "svgpathdata.h"
#include "svgroot.h"

namespace {

bool IsNeverDrawn(const CSVGElement &element)
{
    switch (element.GetTagId()) {
    case SVGTag::Defs:
    case SVGTag::ClipPath:
    case SVGTag::Pattern:
    case SVGTag::Symbol:
        return true;
    default:
        // Masks and markers are elements of no class of their own.
        return element.GetTagName() == L"mask" || element.GetTagName() == L"marker";
    }
}

// The reader's nodes of characters, comments and declarations: no elements.
bool IsTextNode(int tag)
{
    switch (tag) {
    case SVGTag::TextNode:
    case SVGTag::DataSection:
    case SVGTag::Comment:
    case SVGTag::Doctype:
    case SVGTag::TextContent:
        return true;
    default:
        return false;
    }
}

bool ShapeKindOf(int tag, SVGWalkShape::Kind &kind)
{
    switch (tag) {
    case SVGTag::Line:
        kind = SVGWalkShape::Line;
        return true;
    case SVGTag::Polyline:
        kind = SVGWalkShape::Polyline;
        return true;
    case SVGTag::Polygon:
        kind = SVGWalkShape::Polygon;
        return true;
    case SVGTag::Circle:
        kind = SVGWalkShape::Circle;
        return true;
    case SVGTag::Ellipse:
        kind = SVGWalkShape::Ellipse;
        return true;
    case SVGTag::Rect:
        kind = SVGWalkShape::Rect;
        return true;
    case SVGTag::Path:
        kind = SVGWalkShape::Path;
        return true;
    default:
        return false;
    }
}

const std::wstring *AttributeValue(const CSVGElement &element, const wchar_t *name)
{
    const int id = CSVGDictionary::AttrId(name);
    if (id < 0) {
        const auto &others = element.OtherAttributes();
        const auto it = others.find(name);
        return it == others.end() ? nullptr : &it->second;
    }
    const auto &attributes = element.Attributes();
    const auto it = attributes.find(uint16_t(id));
    return it == attributes.end() ? nullptr : &it->second;
}

std::vector<SVGTransformFunction> OwnTransform(const CSVGElement &element)
{
    const std::wstring *text = AttributeValue(element, L"transform");
    return text ? ParseTransformFunctions(*text) : std::vector<SVGTransformFunction>();
}

void WalkChildren(const CSVGElement &parent, SVGShapeVisitor &visitor)
{
    for (const CSVGElement *child : parent.Children()) {
        const int tag = child->GetTagId();
        if (IsTextNode(tag) || IsNeverDrawn(*child))
            continue;
        SVGWalkShape::Kind kind;
        if (tag == SVGTag::G) {
            visitor.EnterGroup(OwnTransform(*child));
            WalkChildren(*child, visitor);
            visitor.LeaveGroup();
            continue;
        }
        if (ShapeKindOf(tag, kind))
            visitor.VisitShape(SVGWalkShape(kind, *child));
        else
            visitor.PassOver(*child);
        WalkChildren(*child, visitor);
    }
}

} // namespace

SVGWalkShape::SVGWalkShape(Kind kind, const CSVGElement &element)
    : m_kind(kind), m_element(element), m_transform(OwnTransform(element))
{
}

const std::wstring *SVGWalkShape::Value(const wchar_t *attribute) const
{
    return AttributeValue(m_element, attribute);
}

bool SVGWalkShape::Has(const wchar_t *attribute) const
{
    return Value(attribute) != nullptr;
}

double SVGWalkShape::Number(const wchar_t *attribute) const
{
    const std::wstring *text = Value(attribute);
    return text ? CSVGDictionary::ToDouble(*text) : 0.0;
}

std::vector<double> SVGWalkShape::Points() const
{
    const std::wstring *text = Value(L"points");
    return text ? CSVGPathDataReader::ReadNumberList(*text) : std::vector<double>();
}

const std::wstring &SVGWalkShape::PathData() const
{
    static const std::wstring none;
    const std::wstring *text = Value(L"d");
    return text ? *text : none;
}

void WalkShapes(const CSVGDocument &document, SVGShapeVisitor &visitor)
{
    if (const CSVGElement *root = document.GetRoot())
        WalkChildren(*root, visitor);
}
