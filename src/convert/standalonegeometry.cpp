#include "standalonegeometry.h"

#include "fenlowlog.h"

#include <QTransform>

#include <cmath>

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr double RadiansPerDegree = 0.017453292519943295;
constexpr double DegreesPerRadian = 57.29577951308232;

QTransform rotationAbout(double angle, double centreX, double centreY)
{
    QTransform transform;
    transform.translate(centreX, centreY);
    transform.rotate(angle, Qt::ZAxis);
    transform.translate(-centreX, -centreY);
    return transform;
}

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
    const double step = TwoPi / (count - 1);
    double angle = 0;
    for (int i = 0; i < count - 1; ++i) {
        polygon.append({centre.x() + rx * std::cos(angle), centre.y() - ry * std::sin(angle)});
        angle += step;
    }
    polygon.append(polygon.first());
}

SvgArc::SvgArc(const QPointF &radii, double rotation, int largeArc, int sweep, const QPointF &end,
               const QPointF &start)
{
    // As SVG draws them: coinciding ends draw nothing, a zero radius a line.
    if (start == end || !std::isfinite(radii.x()) || !std::isfinite(radii.y())
        || !std::isfinite(rotation))
        return;
    double rx = std::fabs(radii.x());
    double ry = std::fabs(radii.y());
    if (rx == 0 || ry == 0) {
        polygon << start << end;
        return;
    }
    const double phi = std::fmod(rotation, 360.0) * RadiansPerDegree;
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    const double hx = (start.x() - end.x()) / 2;
    const double hy = (start.y() - end.y()) / 2;
    const double px = c * hx + s * hy;
    const double py = -s * hx + c * hy;

    const double lambda = px * px / (rx * rx) + py * py / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    double k = std::sqrt(std::max(0.0, (rx2 * ry2 - rx2 * py * py - ry2 * px * px)
                                           / (rx2 * py * py + ry2 * px * px)));
    if (largeArc == sweep)
        k = -k;
    const double qx = k * rx * py / ry;
    const double qy = -k * ry * px / rx;
    const QPointF centre(c * qx - s * qy + (start.x() + end.x()) / 2,
                         s * qx + c * qy + (start.y() + end.y()) / 2);

    const double ux = (px - qx) / rx;
    const double uy = (py - qy) / ry;
    const double vx = (-px - qx) / rx;
    const double vy = (-py - qy) / ry;
    const double uLength = std::hypot(ux, uy);
    const double vLength = std::hypot(vx, vy);
    double theta = std::acos(qBound(-1.0, ux / uLength, 1.0)) * DegreesPerRadian;
    if (uy < 0)
        theta = -theta;
    double delta = std::acos(qBound(-1.0, (ux * vx + uy * vy) / (uLength * vLength), 1.0))
        * DegreesPerRadian;
    if (ux * vy - uy * vx < 0)
        delta = -delta;
    if (sweep == 0 && delta > 0)
        delta -= 360;
    else if (sweep != 0 && delta < 0)
        delta += 360;
    theta = std::fmod(theta, 360.0);
    delta = std::fmod(delta, 360.0);

    constructPolygon(centre, {rx, ry}, theta * RadiansPerDegree, delta * RadiansPerDegree);
    applyRotation(RotationTransform(rotation, centre.x(), centre.y()));
    qCDebug(lcFenlow) << "Arc: " << centre << rx << ry << theta * RadiansPerDegree
                      << delta * RadiansPerDegree << theta << delta;
}

void SvgArc::constructPolygon(const QPointF &centre, const QPointF &radii, double startAngle,
                              double sweepAngle)
{
    const double length = (radii.x() + radii.y()) / 2 * std::fabs(sweepAngle);
    const int count = length < MaximumPoints ? std::max(2, static_cast<int>(length)) : MaximumPoints;
    const double step = sweepAngle / (count - 1);
    double angle = startAngle;
    for (int i = 0; i < count; ++i) {
        polygon.append({centre.x() + radii.x() * std::cos(angle),
                        centre.y() + radii.y() * std::sin(angle)});
        angle += step;
    }
}
