#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QSharedPointer>
#include <QTransform>
#include <QVector>

// Geometry of the editor-side converter: the point lists it reads an SVG file
// into, the sampling of ellipses, arcs and Bezier curves, and the SVG
// transforms, all in the file's user units with y growing downwards.
namespace SVG2NC {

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

using TransformList = QList<QSharedPointer<const AbstractTransform>>;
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
    BasicPolygon(const QVector<QPointF> &points, bool close);
    // Arcs, ellipses and curves are owned and deleted as polygons.
    virtual ~BasicPolygon() = default;

    void applyTransforms(const TransformList &list);
    // The innermost list (the shape's own) acts first, then the enclosing
    // groups outwards: the SVG rule.
    void applyTransformStack(const TransformStack &stack);
};

// An SVG arc in endpoint form, sampled from start to end at two points per
// unit of arc length.
class Arc : public BasicPolygon
{
public:
    Arc(const QPointF &radii, double rotationDegrees, int largeArc, int sweep, const QPointF &end,
        const QPointF &start);
    void constructPolygon(const QPointF &centre, const QPointF &radii, double startAngle,
                          double sweepAngle);

    // As given to the constructor, before any radius correction or transform.
    QPointF endPoint;
    QPointF startPoint;
};

// A closed ellipse of `count` points, the last repeating the first.
class Ellipse : public BasicPolygon
{
public:
    Ellipse(const QPointF &centre, int count, double rx, double ry);
};

// A Bezier curve of any degree, sampled at `steps` equal steps of t.
class Bezier : public BasicPolygon
{
public:
    Bezier(const QVector<QPointF> &controls, int steps);

    static double curveLength(const QVector<QPointF> &controls, int samples);
    static int factorial(int n);

private:
    static QPointF pointAt(const QVector<QPointF> &controls, double t);
};

} // namespace SVG2NC
