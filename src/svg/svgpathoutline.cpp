/*
 * Turns a path's segments into a QPainterPath and into a list of sample points for bounds and hit
 * tests. Walk tracks the current point, the subpath start and the last control point, and feeds a
 * PathSink; quadratics and arcs reach it as cubics. For a stale outline, BuildPath walks twice,
 * first through Flatten into m_outlinePoints, then into the painter path, and ends with
 * FinishBuild. UpdateBBox and HitTest read the samples as they stand and do not build them.
 */
#include "svgpath.h"

#include "svgbasicshapes.h"
#include "svgdictionary.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.2831852;
constexpr double kQuarterTurn = 1.5707963;

CSVGPoint Mirror(const CSVGPoint &about, const CSVGPoint &p)
{
    return CSVGPoint(2 * about.x - p.x, 2 * about.y - p.y);
}

// A quadratic as the cubic that draws the same curve.
CSVGCubic QuadraticAsCubic(const CSVGPoint &p0, const CSVGPoint &q, const CSVGPoint &p3)
{
    // Each inner control lies two thirds of the way from its end point to q: (0, 0), (3, 6), (6,
    // 0) gives the controls (2, 4) and (4, 4).
    return {p0, CSVGPoint(p0.x + 2.0f / 3 * (q.x - p0.x), p0.y + 2.0f / 3 * (q.y - p0.y)),
            CSVGPoint(p3.x + 2.0f / 3 * (q.x - p3.x), p3.y + 2.0f / 3 * (q.y - p3.y)), p3};
}

// What the segment walk produces: the painter outline and the sample cloud
// are two readers of the same walk.
class PathSink
{
public:
    virtual ~PathSink() = default;
    virtual void MoveTo(const CSVGPoint &p) = 0;
    virtual void LineTo(const CSVGPoint &from, const CSVGPoint &to) = 0;
    virtual void CubicTo(const CSVGCubic &cubic) = 0;
    virtual void Close(const CSVGPoint &current, const CSVGPoint &start) = 0;
};

class OutlineSink : public PathSink
{
public:
    explicit OutlineSink(QPainterPath &path) : m_path(path) {}
    void MoveTo(const CSVGPoint &p) override { m_path.moveTo(p.x, p.y); }
    void LineTo(const CSVGPoint &, const CSVGPoint &to) override { m_path.lineTo(to.x, to.y); }
    void CubicTo(const CSVGCubic &c) override
    {
        m_path.cubicTo(c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y);
    }
    void Close(const CSVGPoint &, const CSVGPoint &) override { m_path.closeSubpath(); }

private:
    QPainterPath &m_path;
};

// The sample cloud holds each point once: the start of a subpath, then the
// end of every line and the samples of every curve, so that it stays
// proportional to the path.
class SampleSink : public PathSink
{
public:
    explicit SampleSink(std::vector<CSVGPoint> &points) : m_points(points) {}
    // A move only leaves a mark; its point enters the list once something is drawn from it, so a
    // move with no drawing after it adds nothing.
    void MoveTo(const CSVGPoint &) override { m_startPending = true; }
    void LineTo(const CSVGPoint &from, const CSVGPoint &to) override
    {
        Start(from);
        m_points.push_back(to);
    }
    void CubicTo(const CSVGCubic &c) override
    {
        Start(c.p0);
        // The samples start with the curve's own start, already in the cloud.
        const size_t start = m_points.size();
        CSVGElementPath::FlattenCubic(c.p0, c.p1, c.p2, c.p3, m_points);
        // FlattenCubic adds p0 before anything else, so this index holds an element to erase even
        // when the curve is too small to give further samples.
        m_points.erase(m_points.begin() + long(start));
    }
    void Close(const CSVGPoint &current, const CSVGPoint &start) override
    {
        Start(current);
        m_points.push_back(start);
    }

private:
    void Start(const CSVGPoint &p)
    {
        if (m_startPending || m_points.empty())
            m_points.push_back(p);
        m_startPending = false;
    }

    std::vector<CSVGPoint> &m_points;
    bool m_startPending = true;
};

// Walks the segments as the SVG path grammar draws them. A smooth segment
// reflects the control point of the segment before it only when that one is a
// curve of the same family; otherwise its first control is the current point.
void Walk(const CSVGElementPath::Segments &segments, PathSink &sink)
{
    enum class Previous { Other, Cubic, Quadratic };
    CSVGPoint current, start, control;
    bool subpathOpen = false;
    Previous previous = Previous::Other;
    for (const auto &segment : segments) {
        const CSVGPoint end(segment->x, segment->y);
        switch (segment->type) {
        case CSVGPathSeg::Moveto:
            sink.MoveTo(end);
            if (!subpathOpen) {
                start = end;
                subpathOpen = true;
            }
            previous = Previous::Other;
            break;
        case CSVGPathSeg::Lineto:
            sink.LineTo(current, end);
            previous = Previous::Other;
            break;
        case CSVGPathSeg::CurvetoCubic: {
            const auto *c = static_cast<const CSVGPathSegCurvetoCubic *>(segment.get());
            control = CSVGPoint(c->cp2x, c->cp2y);
            sink.CubicTo({current, CSVGPoint(c->cp1x, c->cp1y), control, end});
            previous = Previous::Cubic;
            break;
        }
        case CSVGPathSeg::CurvetoCubicSmooth: {
            const auto *c = static_cast<const CSVGPathSegCurvetoCubicSmooth *>(segment.get());
            // Has to be worked out before control is overwritten below, as it reflects the second
            // control of the segment before.
            const CSVGPoint first = previous == Previous::Cubic ? Mirror(current, control) : current;
            control = CSVGPoint(c->cp2x, c->cp2y);
            sink.CubicTo({current, first, control, end});
            previous = Previous::Cubic;
            break;
        }
        case CSVGPathSeg::CurvetoQuadratic: {
            const auto *q = static_cast<const CSVGPathSegCurvetoQuadratic *>(segment.get());
            control = CSVGPoint(q->cp1x, q->cp1y);
            sink.CubicTo(QuadraticAsCubic(current, control, end));
            previous = Previous::Quadratic;
            break;
        }
        case CSVGPathSeg::CurvetoQuadraticSmooth:
            // The reflected point is stored, so a chain goes on reflecting: after a line to (10,
            // 0), a smooth quadratic to (20, 0) has its control at (10, 0) and the next one at
            // (30, 0).
            control = previous == Previous::Quadratic ? Mirror(current, control) : current;
            sink.CubicTo(QuadraticAsCubic(current, control, end));
            previous = Previous::Quadratic;
            break;
        case CSVGPathSeg::Arc: {
            const auto *a = static_cast<const CSVGPathSegArc *>(segment.get());
            // ArcToCubics returns no pieces for a zero radius, so without this case the edge would
            // be missing.
            if (a->rx == 0 || a->ry == 0) {
                sink.LineTo(current, end);
            } else {
                for (const CSVGCubic &piece : CSVGElementPath::ArcToCubics(
                         current.x, current.y, a->rx, a->ry, a->angle, a->largeArcFlag,
                         a->sweepFlag, end.x, end.y))
                    sink.CubicTo(piece);
            }
            previous = Previous::Other;
            break;
        }
        case CSVGPathSeg::ClosePath:
            sink.Close(current, start);
            current = start;
            subpathOpen = false;
            previous = Previous::Other;
            // Skips the assignment after the switch, which would replace the subpath start with
            // the end read from this segment.
            continue;
        }
        current = end;
    }
}

} // namespace

void CSVGElementPath::BuildPath()
{
    if (!IsOutlineStale())
        return;
    Outline() = QPainterPath();
    // Flatten returns at once when samples are present, so the old ones have to go first.
    m_outlinePoints.clear();
    Flatten();
    OutlineSink sink(Outline());
    Walk(m_segments, sink);
    FinishBuild();
}

void CSVGElementPath::Flatten()
{
    if (!m_outlinePoints.empty())
        return;
    SampleSink sink(m_outlinePoints);
    Walk(m_segments, sink);
}

void CSVGElementPath::UpdateBBox()
{
    SetBBox(BoundsOf(m_outlinePoints));
}

bool CSVGElementPath::HitTest(float x, float y, std::wstring &, std::wstring &id)
{
    CSVGPoint p;
    if (!ToLocal(x, y, p))
        return false;
    const float w = StrokeWidth();
    // Above this opacity the polygon test decides alone; otherwise the point must lie near an edge
    // between samples, with the stroke width plus 2 as the distance, so 5 for a width of 3.
    if (ComputedFloat(L"fill-opacity") > 0.1f)
        return CSVGDictionary::PointInPolygon(m_outlinePoints, p) && Hit(id);
    for (size_t i = 1; i < m_outlinePoints.size(); ++i) {
        if (PointNearSegment(m_outlinePoints[i - 1], m_outlinePoints[i], p, w + 2))
            return Hit(id);
    }
    return false;
}

// Evaluates the curve at 21 even steps of t and keeps a sample only if it lies at least 1 unit in
// x or y from the last one kept. A call adds p0 and at most 20 more points; an end point closer
// than that is left out.
void CSVGElementPath::FlattenCubic(const CSVGPoint &p0, const CSVGPoint &p1, const CSVGPoint &p2,
                                   const CSVGPoint &p3, std::vector<CSVGPoint> &points)
{
    points.push_back(p0);
    CSVGPoint last = p0;
    for (int k = 0; k <= 20; ++k) {
        const double t = k / 20.0, u = 1 - t;
        const double b0 = u * u * u, b1 = 3 * t * u * u, b2 = 3 * t * t * u, b3 = t * t * t;
        const CSVGPoint p(float(b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x),
                          float(b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y));
        if (std::fabs(p.x - last.x) >= 1 || std::fabs(p.y - last.y) >= 1) {
            points.push_back(p);
            last = p;
        }
    }
}

// Finds the centre in the ellipse's own axes, then the start angle and the sweep, and cuts the
// sweep into cubics. Coinciding ends give an empty result, so nothing is drawn.
std::vector<CSVGCubic> CSVGElementPath::ArcToCubics(float x0, float y0, float radiusX,
                                                    float radiusY, float angle, bool largeArcFlag,
                                                    bool sweepFlag, float x, float y)
{
    // Negative radii count by their size, as the SVG implementation notes ask.
    double rx = std::fabs(double(radiusX)), ry = std::fabs(double(radiusY));
    if (rx == 0 || ry == 0 || (x0 == x && y0 == y))
        return {};
    const double phi = angle * 0.017453292222222222;
    const double s = std::sin(phi), c = std::cos(phi);
    const double u = c * (x0 - x) / 2 + s * (y0 - y) / 2;
    const double v = -s * (x0 - x) / 2 + c * (y0 - y) / 2;
    const double a = rx * rx * v * v, b = ry * ry * u * u;
    const double cc = rx * rx * ry * ry - a - b;
    double factor = 0;
    // The radii are too small to span the chord, so they grow until they just do, and factor stays
    // 0, which puts the centre midway. With radii of 5 and ends 20 apart along x, unrotated, cc is
    // 625 - 2500 = -1875 and grow is 2, so both radii become 10.
    if (cc < 0) {
        const double grow = std::sqrt(1 - cc / (rx * rx * ry * ry));
        rx *= grow;
        ry *= grow;
    } else if (a + b > 0) {
        // The centre can lie on either side of the chord, and the flags choose the sign. From (10,
        // 0) to (0, 10) with radii of 10 and only sweepFlag set, factor is 1 and the centre is (0,
        // 0).
        factor = std::sqrt(cc / (a + b)) * (largeArcFlag != sweepFlag ? 1 : -1);
    }
    const double cu = factor * rx * v / ry, cv = -factor * ry * u / rx;
    const double cx = c * cu - s * cv + (double(x0) + x) / 2;
    const double cy = s * cu + c * cv + (double(y0) + y) / 2;
    double start = std::atan2((v - cv) / ry, (u - cu) / rx);
    const double stop = std::atan2((-v - cv) / ry, (-u - cu) / rx);
    if (start < 0)
        start += kTwoPi;
    double sweep = start <= stop ? stop - start : kTwoPi - (start - stop);
    // The sign of the sweep is the drawing direction: with sweepFlag clear, a sweep of 1 becomes
    // about -5.28 and reaches the same end the other way round.
    if (!sweepFlag && sweep > 0)
        sweep -= kTwoPi;
    else if (sweepFlag && sweep < 0)
        sweep += kTwoPi;
    // A sweep of 0 would lead to a division by sin(0) below, and a value that is not finite cannot
    // be turned into a piece count.
    if (!std::isfinite(sweep) || !std::isfinite(cx) || !std::isfinite(cy) || sweep == 0)
        return {};
    // A cubic follows a long arc poorly, so the sweep is cut up: a sweep of 3 gives 2 pieces of
    // 1.5.
    const int pieces = std::max(1, int(std::ceil(std::fabs(sweep / kQuarterTurn))));
    const double delta = sweep / pieces;
    // Handle length as a share of the tangent, equal to 4/3 tan(delta / 4), so about 0.525 for a
    // delta of 1.5. It takes the sign of delta, which keeps the handles pointing along the
    // direction of travel.
    const double k = (8.0 / 3.0) * std::pow(std::sin(delta / 4), 2) / std::sin(delta / 2);
    const auto pointAt = [&](double t) {
        return CSVGPoint(float(rx * c * std::cos(t) - ry * s * std::sin(t) + cx),
                         float(rx * s * std::cos(t) + ry * c * std::sin(t) + cy));
    };
    const auto tangent = [&](double t, double scale) {
        return CSVGPoint(float(scale * (-rx * c * std::sin(t) - ry * s * std::cos(t))),
                         float(scale * (-rx * s * std::sin(t) + ry * c * std::cos(t))));
    };
    std::vector<CSVGCubic> result;
    CSVGPoint from(x0, y0);
    double theta = start;
    for (int i = 0; i < pieces; ++i) {
        const double next = theta + delta;
        const CSVGPoint to = pointAt(next);
        const CSVGPoint d0 = tangent(theta, k), d1 = tangent(next, k);
        result.push_back({from, CSVGPoint(from.x + d0.x, from.y + d0.y),
                          CSVGPoint(to.x - d1.x, to.y - d1.y), to});
        from = to;
        theta = next;
    }
    return result;
}
