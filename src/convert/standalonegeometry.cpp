/*
 * Samples curves into point lists and moves those lists through SVG transforms. The constructors
 * fill the polygon in the figure's own coordinates; the apply methods then change it in place, so
 * calling one twice transforms twice. A stack is worked through list by list and a list transform
 * by transform, both from the back, with rotations going through QTransform and the other kinds
 * through plain arithmetic.
 */
#include "standalonegeometry.h"

#include "fenlowlog.h"
#include "svgarccentre.h"

#include <QTransform>

#include <cmath>

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr double RadiansPerDegree = 0.017453292519943295;

// QTransform puts each new step before the earlier ones, so the last translate acts first: 90
// degrees about (10, 0) takes (11, 0) to (1, 0), then (0, 1), then (10, 1).
QTransform rotationAbout(double angle, double centreX, double centreY)
{
    QTransform transform;
    transform.translate(centreX, centreY);
    transform.rotate(angle, Qt::ZAxis);
    transform.translate(-centreX, -centreY);
    return transform;
}

// The casts rely on type() naming the real class, so a new kind needs its own number and a case
// here. Rotations are handled by the caller; an unknown kind leaves the point as it is.
QPointF mapped(const AbstractTransform &transform, const QPointF &p)
{
    switch (transform.type()) {
    case 1: {
        const auto &m = static_cast<const Matrix3x3 &>(transform);
        return {m.a * p.x() + m.c * p.y() + m.e, m.b * p.x() + m.d * p.y() + m.f};
    }
    case 2: {
        const auto &t = static_cast<const Translate &>(transform);
        return {p.x() + t.dx, p.y() + t.dy};
    }
    case 3: {
        const auto &s = static_cast<const Scale &>(transform);
        return {s.sx * p.x(), s.sy * p.y()};
    }
    default:
        return p;
    }
}

} // namespace

BasicPolygon::BasicPolygon(const QVector<QPointF> &points, bool closed)
    : polygon(points)
{
    if (closed && !points.isEmpty())
        polygon.append(points.first());
}

void BasicPolygon::applyRotation(const RotationTransform &rotation)
{
    polygon = rotationAbout(rotation.angle, rotation.centreX, rotation.centreY).map(polygon);
}

// For "translate(10,0) scale(2)" the point (3, 0) becomes (6, 0) and then (16, 0).
void BasicPolygon::applyTransforms(const TransformList &transforms)
{
    // The rightmost transform of an attribute acts first.
    for (auto it = transforms.crbegin(); it != transforms.crend(); ++it) {
        const AbstractTransform &transform = **it;
        if (transform.type() == 0) {
            applyRotation(static_cast<const RotationTransform &>(transform));
            continue;
        }
        for (QPointF &point : polygon)
            point = mapped(transform, point);
    }
}

// The figure's own list is last in the stack and acts first, then the groups from the innermost
// outwards.
void BasicPolygon::applyTransformStack(const TransformStack &stack)
{
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        applyTransforms(*it);
}

Bezier::Bezier(const QVector<QPointF> &controlPoints, int steps)
{
    const int n = controlPoints.size() - 1;
    if (n < 0 || steps < 1)
        return;
    QVector<double> binomials(n + 1);
    // Four control points give n = 3 and the weights 1, 3, 3, 1.
    for (int i = 0; i <= n; ++i)
        binomials[i] = factorial(n) / (factorial(i) * factorial(n - i));
    const double increment = 1.0 / steps;
    for (double t = 0; t <= 1; t += increment) {
        QPointF point;
        for (int i = 0; i <= n; ++i)
            point += binomials[i] * std::pow(1 - t, n - i) * std::pow(t, i) * controlPoints[i];
        polygon.append(point);
    }
}

int Bezier::factorial(int n)
{
    int product = 1;
    for (int i = 2; i <= n; ++i)
        product *= i;
    return product;
}

Ellipse::Ellipse(const QPointF &centre, int count, double rx, double ry)
{
    if (count < 2)
        return;
    // The first point is repeated at the end, so 5 points make 4 steps of a quarter turn.
    const double step = TwoPi / (count - 1);
    double angle = 0;
    for (int i = 0; i < count - 1; ++i) {
        polygon.append({centre.x() + rx * std::cos(angle), centre.y() - ry * std::sin(angle)});
        angle += step;
    }
    // Copied, not computed, so that rounding in the summed angle cannot leave the outline open.
    polygon.append(polygon.first());
}

SvgArc::SvgArc(const QPointF &radii, double rotation, int largeArc, int sweep, const QPointF &end,
               const QPointF &start)
{
    // As SVG draws them: coinciding ends draw nothing, a zero radius a line.
    if (start == end || !std::isfinite(radii.x()) || !std::isfinite(radii.y())
        || !std::isfinite(rotation))
        return;
    const double rx = std::fabs(radii.x());
    const double ry = std::fabs(radii.y());
    if (rx == 0 || ry == 0) {
        polygon << start << end;
        return;
    }
    const SvgArcCentre arc = svgArcCentre(start, end, rx, ry, rotation, largeArc, sweep);
    // The samples must exist before the rotation, which turns only points already in the polygon.
    constructPolygon(arc.centre, arc.radii, arc.startAngle * RadiansPerDegree,
                     arc.sweepAngle * RadiansPerDegree);
    applyRotation(RotationTransform(rotation, arc.centre.x(), arc.centre.y()));
    qCDebug(lcFenlow) << "Arc: " << arc.centre << arc.radii << arc.startAngle * RadiansPerDegree
                      << arc.sweepAngle * RadiansPerDegree << arc.startAngle << arc.sweepAngle;
}

void SvgArc::constructPolygon(const QPointF &centre, const QPointF &radii, double startAngle,
                              double sweepAngle)
{
    const double length = (radii.x() + radii.y()) / 2 * std::fabs(sweepAngle);
    // The length is compared before the cast, so one too large for an int is never converted.
    // Radii of 10 and a half turn give 31.4, hence 31 points; the minimum of 2 keeps the divisor
    // below from being zero.
    const int count = length < MaximumPoints ? std::max(2, static_cast<int>(length)) : MaximumPoints;
    const double step = sweepAngle / (count - 1);
    double angle = startAngle;
    for (int i = 0; i < count; ++i) {
        polygon.append({centre.x() + radii.x() * std::cos(angle),
                        centre.y() + radii.y() * std::sin(angle)});
        angle += step;
    }
}
