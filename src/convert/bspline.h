#pragma once

#include <cstddef>

// B-splines of any degree and dimension over a generated knot vector,
// evaluated with de Boor's algorithm. Plain functions over plain records:
// every spline and every evaluation is one malloc block that the caller
// releases with free(); each function returns a status code (0 on success)
// and fills the optional status record with it and its message; nothing
// throws.

enum SplineKnotType {
    SPLINE_OPENED = 0,  // uniform knots from 0 to 1
    SPLINE_CLAMPED = 1, // the first and last degree + 1 knots 0 and 1, uniform between
    SPLINE_BEZIERS = 2, // cut into Bezier segments
};

constexpr size_t SplineMaxKnots = 10000;
// Parameter values closer than this count as equal.
constexpr double SplineKnotTolerance = 1e-4;

struct SplineStatus
{
    int code = 0;
    char message[1024] = {};
};

// The block: degree, dimension, control-point count n, knot count m (each
// 64-bit), then n × dimension control-point coordinates, then m knots.
struct BSpline
{
    void *block = nullptr;
};

// The block: u, span index k, multiplicity s, levels h, dimension, point
// count (64-bit each, u a double), then the points, the value last.
struct DeBoorNet
{
    void *block = nullptr;
};

int splineCreate(size_t n, size_t dimension, size_t degree, SplineKnotType type, BSpline *spline,
                 SplineStatus *status);
int splineSetControlPoints(BSpline *spline, const double *points, SplineStatus *status);
int splineEvaluate(const BSpline *spline, double u, DeBoorNet *net, SplineStatus *status);
int splineCopyControlPoints(const BSpline *spline, double **points, SplineStatus *status);
int splineCopyKnots(const BSpline *spline, double **knots, SplineStatus *status);
// Both points of a net that holds exactly two (the two sides of a break),
// otherwise its last point.
int splineEvalResult(const DeBoorNet *net, double **point, SplineStatus *status);

int splineFillKnots(BSpline *spline, SplineKnotType type, SplineStatus *status);
int splineAllocNet(const BSpline *spline, DeBoorNet *net, SplineStatus *status);
int splineDeBoor(const BSpline *spline, double u, DeBoorNet *net, SplineStatus *status);
