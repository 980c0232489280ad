#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QTransform>
#include <QVector>

#include <memory>

// Geometry of both SVG converters: the point lists they read a drawing into,
// the sampling of arcs, ellipses and Bezier curves, and the SVG transforms,
// all in the drawing's user units with y growing downwards. How finely each
// converter samples is its own: the counts are the callers'.

// The most points one sampled curve or cut segment may get. Far beyond any
// drawing that fits a machine bed, it keeps a stray huge coordinate from
// producing millions of points (and int overflow in the counts).
constexpr int MaxSamples = 100000;

// int(value) truncated towards zero, kept within ±MaxSamples; 0 for NaN.
int boundedCount(double value);

class AbstractTransform
{
public:
    enum Kind { Rotation = 0, Matrix = 1, Translation = 2, Scaling = 3 };

    virtual ~AbstractTransform() = default;
    virtual int type() const = 0;
};

// Rotation by an angle in degrees about a centre.
class RotationTransform : public AbstractTransform
{
public:
    RotationTransform(double angleDegrees, double cx, double cy)
        : angle(angleDegrees), centreX(cx), centreY(cy) {}
    int type() const override { return Rotation; }

    double angle;
    double centreX;
    double centreY;
};

// The SVG matrix (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f.
class Matrix3x3 : public AbstractTransform
{
public:
    Matrix3x3(double ma, double mb, double mc, double md, double me, double mf)
        : a(ma), c(mc), e(me), b(mb), d(md), f(mf) {}
    int type() const override { return Matrix; }

    double a, c, e;
    double b, d, f;
};

class Translate : public AbstractTransform
{
public:
    Translate(double x, double y) : dx(x), dy(y) {}
    int type() const override { return Translation; }

    double dx;
    double dy;
};

class Scale : public AbstractTransform
{
public:
    Scale(double x, double y) : sx(x), sy(y) {}
    int type() const override { return Scaling; }

    double sx;
    double sy;
};

// The transforms of one "transform" attribute, in the order of its text.
// One object may sit in several lists at once (the list of a group and the
// stack of every shape in it), and the stand-alone converter's group rescale
// changes it in place, so lists share their objects.
using TransformList = QList<std::shared_ptr<AbstractTransform>>;
// One transform list per enclosing group, outermost first; a shape's own
// list last.
using TransformStack = QList<TransformList>;

// What a list does to a point: its last transform acts first.
QTransform combinedTransform(const TransformList &list);

// A point list; closed when its last point equals its first.
class BasicPolygon : public QPolygonF
{
public:
    BasicPolygon() = default;
    // With close, the first point is repeated at the end.
    BasicPolygon(const QVector<QPointF> &points, bool close);
    // Arcs, ellipses and curves are owned and deleted as polygons.
    virtual ~BasicPolygon() = default;

    void applyRotation(const RotationTransform &rotation);
    void applyTransforms(const TransformList &list);
    // The innermost list (the shape's own) acts first, then the enclosing
    // groups outwards: the SVG rule.
    void applyTransformStack(const TransformStack &stack);
};

// An SVG elliptical arc from start to end, in the parameter order of the SVG
// arc command, sampled at `pointsPerUnit` points a unit of its length, at
// least two and at most `maximumPoints`. Coinciding ends draw nothing and a
// zero radius a straight line, as SVG draws them.
class SvgArc : public BasicPolygon
{
public:
    static constexpr int MaximumPoints = 10000;

    SvgArc(const QPointF &radii, double rotationDegrees, int largeArc, int sweep, const QPointF &end,
           const QPointF &start, double pointsPerUnit = 1, int maximumPoints = MaximumPoints);
    // Appends the samples of the unrotated arc; angles in radians.
    void constructPolygon(const QPointF &centre, const QPointF &radii, double startAngle, double sweepAngle,
                          double pointsPerUnit, int maximumPoints);

    // As given to the constructor, before any radius correction or transform.
    QPointF endPoint;
    QPointF startPoint;
};

// A closed ellipse of `count` points, the last repeating the first, starting
// at (cx + rx, cy) and running with y decreasing.
class Ellipse : public BasicPolygon
{
public:
    Ellipse(const QPointF &centre, int count, double rx, double ry);
};

// A Bezier curve of any degree (at most 13 control points: the binomial
// coefficients are integer factorials), sampled at `steps` equal steps of t
// from its first control point to its last.
class Bezier : public BasicPolygon
{
public:
    Bezier(const QVector<QPointF> &controls, int steps);

    static double curveLength(const QVector<QPointF> &controls, int samples);
    static int factorial(int n);

private:
    static QPointF pointAt(const QVector<QPointF> &controls, double t);
};
