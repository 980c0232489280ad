/*
 * Samples arcs, ellipses and Bezier curves into point lists and applies SVG transforms to such
 * lists. The curve classes fill themselves in their constructors, and a count too small to sample
 * leaves an ellipse or Bezier curve empty. Transforms are first folded into one QTransform, which
 * then maps the points in place.
 */
#include "convertgeometry.h"

#include "fenlowlog.h"
#include "svgarccentre.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double DegreesToRadians = 0.017453292519943295;
constexpr double FullTurn = 6.283185307179586;

// QTransform applies the last call first: the centre moves to the origin, the turn in degrees
// follows, and the centre moves back.
QTransform rotationAbout(double angle, double centreX, double centreY)
{
    return QTransform().translate(centreX, centreY).rotate(angle).translate(-centreX, -centreY);
}

// The casts rely on type() naming the object's real class; an unknown type acts as the identity.
QTransform toQTransform(const AbstractTransform &transform)
{
    switch (transform.type()) {
    case AbstractTransform::Rotation: {
        const auto &r = static_cast<const RotationTransform &>(transform);
        return rotationAbout(r.angle, r.centreX, r.centreY);
    }
    case AbstractTransform::Matrix: {
        const auto &m = static_cast<const Matrix3x3 &>(transform);
        return QTransform(m.a, m.b, m.c, m.d, m.e, m.f);
    }
    case AbstractTransform::Translation: {
        const auto &t = static_cast<const Translate &>(transform);
        return QTransform::fromTranslate(t.dx, t.dy);
    }
    case AbstractTransform::Scaling: {
        const auto &s = static_cast<const Scale &>(transform);
        return QTransform::fromScale(s.sx, s.sy);
    }
    }
    return QTransform();
}

} // namespace

int boundedCount(double value)
{
    // NaN has no int value, so it is caught before the cast; bounding before the cast likewise
    // turns 1e12 into 100000.
    if (std::isnan(value))
        return 0;
    return int(qBound(double(-MaxSamples), value, double(MaxSamples)));
}

QTransform combinedTransform(const TransformList &list)
{
    // QTransform's product a * b applies a first.
    QTransform combined;
    // Walking backwards puts the last transform first: for "translate(10,0) scale(2)", x = 3
    // becomes 6 and then 16.
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        combined = combined * toQTransform(**it);
    return combined;
}

BasicPolygon::BasicPolygon(const QVector<QPointF> &points, bool close) : QPolygonF(points)
{
    if (close && !points.isEmpty())
        append(points.first());
}

void BasicPolygon::applyRotation(const RotationTransform &rotation)
{
    const QTransform transform = rotationAbout(rotation.angle, rotation.centreX, rotation.centreY);
    for (QPointF &point : *this)
        point = transform.map(point);
}

void BasicPolygon::applyTransforms(const TransformList &list)
{
    if (list.isEmpty())
        return;
    const QTransform transform = combinedTransform(list);
    for (QPointF &point : *this)
        point = transform.map(point);
}

void BasicPolygon::applyTransformStack(const TransformStack &stack)
{
    QTransform combined;
    // The shape's own list stands last in the stack, so the backward walk starts with it and ends
    // at the outermost group.
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        combined = combined * combinedTransform(*it);
    if (combined.isIdentity())
        return;
    for (QPointF &point : *this)
        point = combined.map(point);
}

SvgArc::SvgArc(const QPointF &radii, double rotationDegrees, int largeArc, int sweep, const QPointF &end,
               const QPointF &start, double pointsPerUnit, int maximumPoints)
    : endPoint(end), startPoint(start)
{
    // The SVG rules for what the centre conversion cannot take: equal ends
    // draw nothing, a zero radius draws a straight line.
    if (start == end || !std::isfinite(radii.x()) || !std::isfinite(radii.y()) || !std::isfinite(rotationDegrees))
        return;
    const double rx = std::fabs(radii.x());
    const double ry = std::fabs(radii.y());
    if (rx == 0.0 || ry == 0.0) {
        *this << start << end;
        return;
    }
    const SvgArcCentre arc = svgArcCentre(start, end, rx, ry, rotationDegrees, largeArc, sweep);
    // The samples use arc.radii, not rx and ry, so that they match the centre computed with them.
    constructPolygon(arc.centre, arc.radii, arc.startAngle * DegreesToRadians, arc.sweepAngle * DegreesToRadians,
                     pointsPerUnit, maximumPoints);
    // constructPolygon samples along unrotated axes, so the tilt is added afterwards about the
    // same centre.
    applyRotation(RotationTransform(rotationDegrees, arc.centre.x(), arc.centre.y()));
}

void SvgArc::constructPolygon(const QPointF &centre, const QPointF &radii, double startAngle, double sweepAngle,
                              double pointsPerUnit, int maximumPoints)
{
    // The length is estimated as mean radius times angle: radii 10 and 20 over half a turn at one
    // point a unit give 47.1, hence 47 points.
    const double samples = pointsPerUnit * ((radii.x() + radii.y()) / 2 * std::fabs(sweepAngle));
    // Comparing as double before the cast keeps a huge estimate from overflowing int. The minimum
    // of 2 keeps the divisor below from being zero.
    const int count = samples < maximumPoints ? std::max(2, int(samples)) : maximumPoints;
    const double step = sweepAngle / (count - 1);
    qCDebug(lcFenlow) << "Arc: " << centre << radii << startAngle << sweepAngle << "points" << count;
    reserve(count);
    double angle = startAngle;
    for (int i = 0; i < count; ++i) {
        append(QPointF(centre.x() + radii.x() * std::cos(angle), centre.y() + radii.y() * std::sin(angle)));
        angle += step;
    }
}

Ellipse::Ellipse(const QPointF &centre, int count, double rx, double ry)
{
    // Fewer than two points make no outline: there is no first point to repeat.
    const int spaced = count - 1;
    if (spaced <= 0)
        return;
    reserve(count);
    const double step = FullTurn / spaced;
    double angle = 0;
    for (int i = 0; i < spaced; ++i) {
        append(QPointF(centre.x() + rx * std::cos(angle), centre.y() - ry * std::sin(angle)));
        angle += step;
    }
    // Copying the first point closes the outline exactly, where a computed full turn could miss it
    // by rounding.
    append(first());
}

Bezier::Bezier(const QVector<QPointF> &controls, int steps)
{
    if (controls.isEmpty() || steps < 1)
        return;
    const double step = 1.0 / steps;
    for (double t = 0; t < 1; t += step)
        append(pointAt(controls, t));
    // The end is appended as given, so the curve meets its last control point without rounding
    // error.
    append(controls.last());
}

// Adds up the straight chords between samples, so more samples follow the curve more closely.
double Bezier::curveLength(const QVector<QPointF> &controls, int samples)
{
    if (controls.isEmpty() || samples < 1)
        return 0;
    const double step = 1.0 / samples;
    double length = 0;
    QPointF previous = controls.first();
    for (double t = step; t <= 1; t += step) {
        const QPointF next = pointAt(controls, t);
        length += QLineF(previous, next).length();
        previous = next;
    }
    return length;
}

int Bezier::factorial(int n)
{
    // 12! = 479001600 is the largest factorial a 32-bit int holds.
    return n <= 1 ? 1 : n * factorial(n - 1);
}

QPointF Bezier::pointAt(const QVector<QPointF> &controls, double t)
{
    const int degree = controls.size() - 1;
    QPointF point;
    for (int i = 0; i <= degree; ++i) {
        // For a cubic the coefficients are 1, 3, 3, 1; for example 6 / (1 * 2) = 3.
        const int binomial = factorial(degree) / (factorial(i) * factorial(degree - i));
        // std::pow(0, 0) is 1, so t = 0 yields the first control point.
        point += binomial * std::pow(1 - t, degree - i) * std::pow(t, i) * controls.at(i);
    }
    return point;
}
