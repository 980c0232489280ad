#pragma once

#include "svgtransformlist.h"

#include <string>
#include <vector>

class CSVGDocument;
class CSVGElement;

// One shape of a drawing as the converters take it from the model: its kind,
// its element (the id, the paint and every attribute), its own transform
// functions, and its geometry as the file gives it, in the shape's own user
// units. Placing it in the document is the transforms' work: the shape's own
// and those of the groups around it, which the walk hands on as it enters
// them. How a converter samples the geometry and which transform functions
// it takes are the converter's rules.
class SVGWalkShape
{
public:
    enum Kind { Line, Polyline, Polygon, Circle, Ellipse, Rect, Path };

    SVGWalkShape(Kind kind, const CSVGElement &element);

    Kind GetKind() const { return m_kind; }
    const CSVGElement &Element() const { return m_element; }
    // The functions of its "transform"; none without one.
    const std::vector<SVGTransformFunction> &Transform() const { return m_transform; }
    bool Has(const wchar_t *attribute) const;
    // A one-number attribute ("x1", "r", "width"): its whole text in double
    // precision (CSVGDictionary::ToDouble), so "10mm" or "50%" reads 0; 0
    // when the shape has none.
    double Number(const wchar_t *attribute) const;
    // The numbers of "points", by the SVG grammar, up to the first error.
    std::vector<double> Points() const;
    // The path data "d" as written, for CSVGPathDataReader: every segment
    // with its command letter, relative ones as they are.
    const std::wstring &PathData() const;

private:
    const std::wstring *Value(const wchar_t *attribute) const;

    Kind m_kind;
    const CSVGElement &m_element;
    std::vector<SVGTransformFunction> m_transform;
};

// What a walk hands on, in document order.
class SVGShapeVisitor
{
public:
    virtual ~SVGShapeVisitor() = default;
    // A "g" begins, with its own transform functions: every shape up to its
    // LeaveGroup lies inside it.
    virtual void EnterGroup(const std::vector<SVGTransformFunction> &transform) = 0;
    virtual void LeaveGroup() = 0;
    virtual void VisitShape(const SVGWalkShape &shape) = 0;
    // An element that is neither a shape nor a group (a text, a use, a
    // picture, a title); its children are walked all the same.
    virtual void PassOver(const CSVGElement &) {}
};

// Walks the elements below the document's root in document order. What SVG
// draws only where something refers to it (the content of defs, clipPath,
// mask, marker, pattern and symbol) is left out: on its own it cuts nothing.
// The children of every other element are walked, so that shapes inside a
// link, a switch or a nested svg count.
void WalkShapes(const CSVGDocument &document, SVGShapeVisitor &visitor);
