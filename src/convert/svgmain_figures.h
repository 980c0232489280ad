#pragma once

#include "svgmain.h"
#include "svgshapewalk.h"

// The figures of one walk of the drawing, every one a polygon with its
// transforms applied, into the converter's polygon list.
class SvgMain::FigureReader : public SVGShapeVisitor
{
public:
    FigureReader(SvgMain &converter, const Target *target) : m_converter(converter), m_target(target) {}

    void EnterGroup(const std::vector<SVGTransformFunction> &transform) override;
    void LeaveGroup() override { m_groups.removeLast(); }
    void VisitShape(const SVGWalkShape &shape) override;
    // Counts the SVG elements the converter passes over, for its messages.
    void PassOver(const CSVGElement &element) override;

private:
    void readPolyPoints(const SVGWalkShape &shape, bool closed, const TransformStack &stack);
    void readPath(const std::wstring &data, const TransformStack &stack);
    void addPolygon(BasicPolygon *polygon, const TransformStack &stack);

    SvgMain &m_converter;
    const Target *m_target;
    TransformStack m_groups;
};
