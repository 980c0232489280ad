/*
 * Turns the element tree into a depth-first run of visitor calls. WalkShapes starts at the root's
 * children, and WalkChildren calls itself to skip, bracket, visit or pass over each child. A
 * SVGWalkShape is a temporary that lasts only for its VisitShape call: it parses its transform
 * when built, but reads other attributes from the element on demand, so a visitor must copy what
 * it wants to keep.
 */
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

// Leaves kind unset when it returns false, so the caller may read it only after true.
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

std::vector<SVGTransformFunction> OwnTransform(const CSVGElement &element)
{
    const std::wstring *text = element.FindAttribute(L"transform");
    return text ? ParseTransformFunctions(*text) : std::vector<SVGTransformFunction>();
}

void WalkChildren(const CSVGElement &parent, SVGShapeVisitor &visitor)
{
    for (const CSVGElement *child : parent.Children()) {
        // Skipping here, before any recursion, drops the whole subtree: a path inside defs never
        // reaches the visitor.
        if (child->IsTextNode() || IsNeverDrawn(*child))
            continue;
        const int tag = child->GetTagId();
        SVGWalkShape::Kind kind;
        if (tag == SVGTag::G) {
            // Enter and leave stay paired even for an empty group, so a visitor can keep a stack
            // of transforms: a rect two groups deep arrives after two enters and before two
            // leaves.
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
    return m_element.FindAttribute(attribute);
}

bool SVGWalkShape::Has(const wchar_t *attribute) const
{
    return Value(attribute) != nullptr;
}

double SVGWalkShape::Number(const wchar_t *attribute) const
{
    // A missing attribute and a written "0" both give 0; Has tells them apart.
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
    // Static because a reference is returned, which must outlive the call.
    static const std::wstring none;
    const std::wstring *text = Value(L"d");
    return text ? *text : none;
}

void WalkShapes(const CSVGDocument &document, SVGShapeVisitor &visitor)
{
    if (const CSVGElement *root = document.GetRoot())
        WalkChildren(*root, visitor);
}
