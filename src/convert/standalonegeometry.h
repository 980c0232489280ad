#pragma once

#include "standalonetransforms.h"

#include <QPointF>
#include <QPolygonF>
#include <QVector>

// One figure, or one piece of a path, of the stand-alone SVG converter: its
// points in drawing order. The kinds below only sample; they add no data.
class BasicPolygon
{
public:
    // With closed, the first point is repeated at the end.
    BasicPolygon(const QVector<QPointF> &points, bool closed);
    virtual ~BasicPolygon() = default;

    void applyRotation(const RotationTransform &rotation);
    void applyTransforms(const TransformList &transforms);
    void applyTransformStack(const TransformStack &stack);

    QPolygonF polygon;

protected:
    BasicPolygon() = default;
};

// A Bezier curve of any number of control points (at most 13: the binomial
// coefficients are integer factorials), steps + 1 samples from the first
// control point to the last.
class Bezier : public BasicPolygon
{
public:
    Bezier(const QVector<QPointF> &controlPoints, int steps);

    static int factorial(int n);
};

// An axis-aligned ellipse sampled with count points, the last equal to the
// first, starting at (cx + rx, cy) and running with y decreasing.
class Ellipse : public BasicPolygon
{
public:
    Ellipse(const QPointF &centre, int count, double rx, double ry);
};

// An SVG elliptical arc from start to end, in the parameter order of the SVG
// arc command. About one point per unit of arc length, at least two.
class SvgArc : public BasicPolygon
{
public:
    SvgArc(const QPointF &radii, double rotation, int largeArc, int sweep, const QPointF &end,
           const QPointF &start);

    // Appends the samples of the unrotated arc; angles in radians.
    void constructPolygon(const QPointF &centre, const QPointF &radii, double startAngle,
                          double sweepAngle);

    // A huge radius would otherwise ask for millions of points.
    static constexpr int MaximumPoints = 10000;
};
