/*
 * Turns a record's control points into a polyline, and defines the list and count that splines are
 * gathered in. The points are checked, a clamped B-spline is built from them, and it is evaluated
 * at even steps; the record's knots, weights and fit points play no part.
 */
#include "splinerecord.h"

#include "bspline.h"

#include <cmath>
#include <cstdlib>
#include <vector>

QVector<SplineRecord> dxfSplines;
int dxfSplineCount = 0;

namespace {

constexpr int Samples = 200;

bool isFinite(const QVector4D &point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y()) && std::isfinite(point.z());
}

} // namespace

QVector<QPointF> sampleSpline(const SplineRecord &record)
{
    // Built from the points received, never from the count the file states.
    const QVector<QVector4D> &points = record.controlPoints;
    // The degree is tested before its cast to size_t, where -1 would become a huge number.
    if (points.isEmpty() || record.degree < 0
        || !std::all_of(points.cbegin(), points.cend(), isFinite))
        return {};
    BSpline spline;
    if (splineCreate(size_t(points.size()), 3, size_t(record.degree), SPLINE_CLAMPED, &spline,
                     nullptr)
        != 0)
        return {};
    std::vector<double> coordinates;
    coordinates.reserve(size_t(points.size()) * 3);
    for (const QVector4D &point : points)
        coordinates.insert(coordinates.end(), {point.x(), point.y(), point.z()});
    splineSetControlPoints(&spline, coordinates.data(), nullptr);

    QVector<QPointF> samples;
    samples.reserve(Samples + 1);
    for (int i = 0; i <= Samples; ++i) {
        DeBoorNet net;
        // A parameter that cannot be evaluated is skipped, so the result may hold fewer than 201
        // points.
        if (splineEvaluate(&spline, double(i) / Samples, &net, nullptr) != 0)
            continue;
        double *value = nullptr;
        if (splineEvalResult(&net, &value, nullptr) == 0)
            samples.append({value[0], value[1]});
        std::free(value);
        std::free(net.block);
    }
    std::free(spline.block);
    return samples;
}
