/*
 * Builds B-splines and evaluates them at a parameter value. Each spline and each evaluation is one
 * block, a header followed by doubles, and array positions are worked out from the header instead
 * of being stored. splineCreate sizes the block and fills the knots but leaves the control points
 * unset, so splineSetControlPoints must run before anything reads them. splineEvaluate then
 * allocates a net and has splineDeBoor fill it, and splineEvalResult copies the value out.
 */
#include "bspline.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct SplineHeader
{
    uint64_t degree;
    uint64_t dimension;
    uint64_t controlPointCount;
    uint64_t knotCount;
};

struct NetHeader
{
    double u;
    uint64_t k;
    uint64_t s;
    uint64_t h;
    uint64_t dimension;
    uint64_t pointCount;
};

SplineHeader *header(const BSpline *spline)
{
    return static_cast<SplineHeader *>(spline->block);
}

double *controlPoints(const BSpline *spline)
{
    return reinterpret_cast<double *>(header(spline) + 1);
}

// The knots follow the coordinates directly: 4 control points of dimension 2 put them 8 doubles
// after the first coordinate.
double *knots(const BSpline *spline)
{
    const SplineHeader *h = header(spline);
    return controlPoints(spline) + h->controlPointCount * h->dimension;
}

NetHeader *header(const DeBoorNet *net)
{
    return static_cast<NetHeader *>(net->block);
}

double *points(const DeBoorNet *net)
{
    return reinterpret_cast<double *>(header(net) + 1);
}

int succeed(SplineStatus *status)
{
    if (status) {
        status->code = 0;
        status->message[0] = '\0';
    }
    return 0;
}

// Hands the code back so that a caller can report and return in one statement. A message too long
// for the record is cut but still terminated.
int fail(SplineStatus *status, int code, const char *format, ...)
{
    if (status) {
        status->code = code;
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(status->message, sizeof status->message, format, arguments);
        va_end(arguments);
    }
    return code;
}

int outOfMemory(SplineStatus *status)
{
    return fail(status, -1, "out of memory");
}

// The single-precision reciprocal step, widened to double.
double reciprocalStep(uint64_t count)
{
    return static_cast<double>(1.0f / static_cast<float>(count));
}

// The caller owns the copy; when the allocation fails, *to is null.
int copyDoubles(const double *from, size_t count, double **to, SplineStatus *status)
{
    *to = static_cast<double *>(std::malloc(count * sizeof(double)));
    if (!*to)
        return outOfMemory(status);
    std::memcpy(*to, from, count * sizeof(double));
    return succeed(status);
}

} // namespace

int splineCreate(size_t n, size_t dimension, size_t degree, SplineKnotType type, BSpline *spline,
                 SplineStatus *status)
{
    spline->block = nullptr;
    if (dimension == 0)
        return fail(status, -2, "unsupported dimension: 0");
    // Compared part by part so that a huge count cannot wrap the sum.
    if (n > SplineMaxKnots || degree > SplineMaxKnots || n + degree + 1 > SplineMaxKnots) {
        // This sum serves the message only and sticks at the maximum on overflow. A degree of
        // SIZE_MAX is tested apart because its + 1 already wraps to 0 before the checked addition.
        uint64_t m = 0;
        if (__builtin_add_overflow(uint64_t(n), uint64_t(degree) + 1, &m) || degree == SIZE_MAX)
            m = UINT64_MAX;
        return fail(status, -7, "unsupported number of knots: %" PRIu64 " > %i", m,
                    int(SplineMaxKnots));
    }
    // With n > degree there are at least 2 * (degree + 1) knots, so the two end runs cannot
    // overlap and the step divisors in splineFillKnots stay above zero. It also refuses n = 0.
    if (degree >= n)
        return fail(status, -3, "degree (%" PRIu64 ") >= num(control_points) (%" PRIu64 ")",
                    static_cast<uint64_t>(degree), static_cast<uint64_t>(n));
    const size_t m = n + degree + 1;
    spline->block = std::malloc(sizeof(SplineHeader) + (n * dimension + m) * sizeof(double));
    if (!spline->block)
        return outOfMemory(status);
    *header(spline) = {degree, dimension, n, m};
    const int filled = splineFillKnots(spline, type, status);
    // A refused knot type leaves a null block, so the caller has nothing to release.
    if (filled != 0) {
        std::free(spline->block);
        spline->block = nullptr;
    }
    return filled;
}

int splineSetControlPoints(BSpline *spline, const double *points, SplineStatus *status)
{
    const SplineHeader *h = header(spline);
    std::memcpy(controlPoints(spline), points, h->controlPointCount * h->dimension * sizeof(double));
    return succeed(status);
}

int splineFillKnots(BSpline *spline, SplineKnotType type, SplineStatus *status)
{
    const SplineHeader *h = header(spline);
    const uint64_t d = h->degree;
    const uint64_t order = d + 1;
    const uint64_t m = h->knotCount;
    double *t = knots(spline);
    // Since m = n + order, this asks for a control-point count that is a multiple of the order.
    if (type == SPLINE_BEZIERS && m % order != 0)
        return fail(status, -7, "num(knots) (%" PRIu64 ") %% order (%" PRIu64 ") != 0", m, order);
    switch (type) {
    case SPLINE_CLAMPED: {
        // Example: n = 5 and d = 2 give m = 8 and a step of 1/3, hence the knots 0 0 0 1/3 2/3 1 1
        // 1.
        const double step = reciprocalStep(m - 2 * d - 1);
        for (uint64_t i = 0; i < order; ++i)
            t[i] = 0.0;
        for (uint64_t i = order; i < m - order; ++i)
            t[i] = static_cast<double>(i - d) * step;
        for (uint64_t i = m - order; i < m; ++i)
            t[i] = 1.0;
        break;
    }
    case SPLINE_BEZIERS: {
        // One step per segment: 8 control points of order 4 give 12 knots and a step of 1/2, so
        // four knots of 0.5 stand between the end runs.
        const double step = reciprocalStep(m / order - 1);
        for (uint64_t i = 0; i < order; ++i)
            t[i] = 0.0;
        for (uint64_t j = order; j < m - order; j += order) {
            for (uint64_t i = j; i < j + order; ++i)
                t[i] = static_cast<double>(j / order) * step;
        }
        for (uint64_t i = m - order; i < m; ++i)
            t[i] = 1.0;
        break;
    }
    default: { // opened; the program itself asks only for clamped knots
        const double step = reciprocalStep(m - 1);
        t[0] = 0.0;
        for (uint64_t i = 1; i + 1 < m; ++i)
            t[i] = static_cast<double>(i) * step;
        // Written directly because multiplying by the single-precision step might miss 1 slightly.
        t[m - 1] = 1.0;
        break;
    }
    }
    return succeed(status);
}

int splineAllocNet(const BSpline *spline, DeBoorNet *net, SplineStatus *status)
{
    const SplineHeader *h = header(spline);
    // Room for the whole triangle of points, 10 for a cubic. Degree 0 would need only one, but a
    // break stores two.
    const uint64_t pointCount = std::max<uint64_t>(2, (h->degree + 1) * (h->degree + 2) / 2);
    net->block = std::malloc(sizeof(NetHeader) + pointCount * h->dimension * sizeof(double));
    if (!net->block)
        return outOfMemory(status);
    *header(net) = {0.0, 0, 0, h->degree, h->dimension, pointCount};
    return succeed(status);
}

int splineDeBoor(const BSpline *spline, double u, DeBoorNet *net, SplineStatus *status)
{
    const SplineHeader *sh = header(spline);
    const uint64_t d = sh->degree;
    const uint64_t dim = sh->dimension;
    const uint64_t m = sh->knotCount;
    const double *t = knots(spline);
    const double *p = controlPoints(spline);
    NetHeader *net_ = header(net);
    double *out = points(net);

    uint64_t k = 0;
    uint64_t s = 0;
    // Counts the knots up to u in k and those equal to u within the tolerance in s. Stopping at
    // the first larger knot relies on the knots never decreasing.
    for (; k < m; ++k) {
        if (std::fabs(u - t[k]) < SplineKnotTolerance)
            ++s;
        else if (u < t[k])
            break;
    }
    // Knots closer together than the tolerance could count more often than
    // the order allows; the value then is that of a full break.
    if (s > d + 1)
        s = d + 1;
    if (k <= d)
        return fail(status, -4, "knot (%f) < min(domain) (%f)", u, t[d]);
    // The domain ends at t[m - d - 1]. Adding s admits u on that knot itself, where the search has
    // also counted the equal knots.
    if ((k == m && s == 0) || k > m - d - 1 + s)
        return fail(status, -4, "knot (%f) > max(domain) (%f)", u, t[m - d - 1]);

    // From here k is the index of the last knot at or below u; the check against d above keeps it
    // from wrapping.
    --k;
    // Snapping to the knot keeps the small difference within the tolerance out of the weights.
    net_->u = std::fabs(u - t[k]) < SplineKnotTolerance ? t[k] : u;
    net_->k = k;
    net_->s = s;
    // Each knot already equal to u saves one level of interpolation.
    net_->h = s > d ? 0 : d - s;
    net_->dimension = dim;
    const size_t pointBytes = dim * sizeof(double);

    if (s == d + 1) {
        // On a knot of full multiplicity: the value on each side of the break.
        if (k == d) {
            // At the start of the domain only the right side exists, and its value is the first
            // control point.
            std::memcpy(out, p, pointBytes);
            net_->pointCount = 1;
        } else if (k == m - 1) {
            // At the end only the left side exists: k - s is then n - 1, the last control point.
            std::memcpy(out, p + (k - s) * dim, pointBytes);
            net_->pointCount = 1;
        } else {
            std::memcpy(out, p + (k - s) * dim, 2 * pointBytes);
            net_->pointCount = 2;
        }
        return succeed(status);
    }

    // Only control points k - d to k - s affect the value. With the clamped example above, u = 0.5
    // gives k = 3 and s = 0, so points 1 to 3 are copied and the net holds 3 + 2 + 1 = 6 points.
    const uint64_t first = k - d;
    const uint64_t last = k - s;
    const uint64_t count = last - first + 1;
    net_->pointCount = count * (count + 1) / 2;
    std::memcpy(out, p + first * dim, count * pointBytes);
    // Each level's points follow the previous level's, computed in place.
    uint64_t left = 0;
    uint64_t right = dim;
    uint64_t next = count * dim;
    for (uint64_t r = 1; r <= net_->h; ++r) {
        for (uint64_t i = first + r; i <= last; ++i) {
            // In that example the first level has a = 0.5 / (2/3) = 0.75 and then 0.25, and the
            // second has 0.5.
            const double a = (net_->u - t[i]) / (t[i + d - r + 1] - t[i]);
            for (uint64_t c = 0; c < dim; ++c)
                out[next++] = (1 - a) * out[left++] + a * out[right++];
        }
        // After a level, left stands on its last point, which has no right neighbour. One more
        // step moves the pair to the first two points of the next level.
        left += dim;
        right += dim;
    }
    return succeed(status);
}

int splineEvaluate(const BSpline *spline, double u, DeBoorNet *net, SplineStatus *status)
{
    const int allocated = splineAllocNet(spline, net, status);
    if (allocated != 0)
        return allocated;
    const int evaluated = splineDeBoor(spline, u, net, status);
    // On failure the net is released here; on success its block belongs to the caller.
    if (evaluated != 0) {
        std::free(net->block);
        net->block = nullptr;
    }
    return evaluated;
}

int splineCopyControlPoints(const BSpline *spline, double **points, SplineStatus *status)
{
    const SplineHeader *h = header(spline);
    return copyDoubles(controlPoints(spline), h->controlPointCount * h->dimension, points, status);
}

int splineCopyKnots(const BSpline *spline, double **knotsOut, SplineStatus *status)
{
    return copyDoubles(knots(spline), header(spline)->knotCount, knotsOut, status);
}

int splineEvalResult(const DeBoorNet *net, double **point, SplineStatus *status)
{
    const NetHeader *h = header(net);
    // Full nets hold 1, 3, 6, 10 and so on points, so a count of 2 can only mean a break. The
    // caller then receives 2 * dimension doubles.
    if (h->pointCount == 2)
        return copyDoubles(points(net), 2 * h->dimension, point, status);
    return copyDoubles(points(net) + (h->pointCount - 1) * h->dimension, h->dimension, point,
                       status);
}
