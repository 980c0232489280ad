/*
 * Turns an arc given by its two ends into a centre, radii, start angle and sweep. It works in a
 * frame whose origin is the midpoint of the ends and whose axes lie along the ellipse's, finds the
 * centre there and rotates it back, then measures the angles at that centre.
 */
#include "svgarccentre.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

constexpr double DegreesToRadians = 0.017453292519943295;
constexpr double RadiansToDegrees = 57.29577951308232;

// acos of a cosine that rounding may have pushed just past ±1.
double safeAcos(double cosine)
{
    return std::acos(qBound(-1.0, cosine, 1.0));
}

} // namespace

SvgArcCentre svgArcCentre(const QPointF &start, const QPointF &end, double rx, double ry,
                          double rotationDegrees, int largeArc, int sweep)
{
    const double phi = std::fmod(rotationDegrees, 360.0) * DegreesToRadians;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx = (start.x() - end.x()) / 2;
    const double dy = (start.y() - end.y()) / 2;
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;

    // Above 1 the radii cannot reach both ends. From (0,0) to (4,0) with both radii 1 and no
    // rotation, lambda is 4, the radii become 2 and the centre is (2,0).
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    const double q = (rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1) / (rx2 * y1 * y1 + ry2 * x1 * x1);
    // After enlarging, q is 0 but for rounding, which can leave it just below; sqrt would then
    // give NaN.
    double k = std::sqrt(std::max(0.0, q));
    if (largeArc == sweep)
        k = -k;
    const double cx1 = k * rx * y1 / ry;
    const double cy1 = -k * ry * x1 / rx;
    const QPointF centre(cosPhi * cx1 - sinPhi * cy1 + (start.x() + end.x()) / 2,
                         sinPhi * cx1 + cosPhi * cy1 + (start.y() + end.y()) / 2);

    const QPointF u((x1 - cx1) / rx, (y1 - cy1) / ry);
    const QPointF v((-x1 - cx1) / rx, (-y1 - cy1) / ry);
    const double lengthU = std::hypot(u.x(), u.y());
    const double lengthV = std::hypot(v.x(), v.y());
    double theta = safeAcos(u.x() / lengthU) * RadiansToDegrees;
    if (u.y() < 0)
        theta = -theta;
    double delta = safeAcos(QPointF::dotProduct(u, v) / (lengthU * lengthV)) * RadiansToDegrees;
    if (u.x() * v.y() - u.y() * v.x() < 0)
        delta = -delta;
    // Makes the sign of the turn follow sweep: a delta of 90 with sweep 0 becomes -270.
    if (sweep == 0 && delta > 0)
        delta -= 360;
    else if (sweep != 0 && delta < 0)
        delta += 360;
    return {centre, {rx, ry}, std::fmod(theta, 360.0), std::fmod(delta, 360.0)};
}
