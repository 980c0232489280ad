#include "simulationoptimizer.h"

#include "gcodereader.h"
#include "simulationjob.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Arcs are written out as chords this close to them.
constexpr double kArcTolerance = 0.01;

struct TravelPoint
{
    double x = 0;
    double y = 0;
    unsigned int s = 0;   // laser power; 0 is a travel
};

// One point per move's end as the machine runs the job, an arc by the ends
// of its chords; G0 and moves with the laser off are travels.
std::vector<TravelPoint> pointsOf(const QStringList &lines)
{
    std::vector<TravelPoint> points;
    GcodeReader reader;
    for (const QString &line : lines) {
        const GcodeMove move = reader.read(line);
        if (move.kind == GcodeMove::None)
            continue;
        const unsigned int power = unsigned(reader.laserPower(move));
        const auto add = [&](const QPointF &point) { points.push_back({point.x(), point.y(), power}); };
        if (move.kind == GcodeMove::Arc)
            forEachArcPoint(move.from, move.centre, move.to, move.clockwise, kArcTolerance, add);
        else
            add(move.to);
    }
    return points;
}

double distance(const TravelPoint &a, const TravelPoint &b)
{
    return Utils::getInstance()->distance(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

// The points not yet placed, in the order the rule reads them: the job's
// order, starting at `front` and wrapping round (moving the points before a
// chosen one behind the last keeps that circle as it is). A tree over the
// job's order keeps the box of the travels still pending under each node, so
// the first travel in that order within a distance is found without reading
// every one.
class PendingPoints
{
public:
    explicit PendingPoints(const std::vector<TravelPoint> &points)
        : m_points(points), m_next(points.size()), m_previous(points.size())
    {
        const size_t count = points.size();
        for (size_t k = 0; k < count; ++k) {
            m_next[k] = (k + 1) % count;
            m_previous[k] = (k + count - 1) % count;
        }
        m_leaves = 1;
        while (m_leaves < count)
            m_leaves *= 2;
        m_boxes.assign(2 * m_leaves, Box());
        for (size_t k = 0; k < count; ++k)
            if (points[k].s == 0)
                m_boxes[m_leaves + k] = Box{points[k].x, points[k].y, points[k].x, points[k].y, true};
        for (size_t node = m_leaves - 1; node >= 1; --node)
            m_boxes[node] = Box::join(m_boxes[2 * node], m_boxes[2 * node + 1]);
        m_left = count;
    }

    bool isEmpty() const { return m_left == 0; }
    size_t front() const { return m_front; }
    const TravelPoint &at(size_t index) const { return m_points[index]; }

    // Takes the point out; the one after it becomes the front.
    void take(size_t index)
    {
        m_front = m_next[index];
        m_next[m_previous[index]] = m_next[index];
        m_previous[m_next[index]] = m_previous[index];
        --m_left;
        size_t node = m_leaves + index;
        m_boxes[node] = Box();
        for (node /= 2; node >= 1; node /= 2)
            m_boxes[node] = Box::join(m_boxes[2 * node], m_boxes[2 * node + 1]);
    }

    // The first pending travel, in the rule's order, nearer to `from` than `limit`.
    std::optional<size_t> firstTravelWithin(const TravelPoint &from, double limit) const
    {
        std::optional<size_t> found = first(1, 0, m_leaves, m_front, m_points.size(), from, limit);
        if (!found)
            found = first(1, 0, m_leaves, 0, m_front, from, limit);
        return found;
    }

    // Every pending travel nearer to `from` than `limit`, in the rule's order.
    std::vector<size_t> travelsWithin(const TravelPoint &from, double limit) const
    {
        std::vector<size_t> found;
        collect(1, 0, m_leaves, m_front, m_points.size(), from, limit, found);
        collect(1, 0, m_leaves, 0, m_front, from, limit, found);
        return found;
    }

private:
    struct Box
    {
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool any = false;

        static Box join(const Box &a, const Box &b)
        {
            if (!a.any)
                return b;
            if (!b.any)
                return a;
            return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
                    std::max(a.maxY, b.maxY), true};
        }
        // Whether some point of the box may lie nearer than `limit`.
        bool mayReach(const TravelPoint &from, double limit) const
        {
            const double dx = std::max({minX - from.x, 0.0, from.x - maxX});
            const double dy = std::max({minY - from.y, 0.0, from.y - maxY});
            return any && std::hypot(dx, dy) < limit;
        }
    };

    bool within(size_t index, const TravelPoint &from, double limit) const
    {
        return distance(m_points[index], from) < limit;
    }

    std::optional<size_t> first(size_t node, size_t nodeBegin, size_t nodeEnd, size_t begin, size_t end,
                                const TravelPoint &from, double limit) const
    {
        if (nodeEnd <= begin || end <= nodeBegin || !m_boxes[node].mayReach(from, limit))
            return std::nullopt;
        if (node >= m_leaves)
            return within(nodeBegin, from, limit) ? std::optional<size_t>(nodeBegin) : std::nullopt;
        const size_t middle = (nodeBegin + nodeEnd) / 2;
        if (std::optional<size_t> found = first(2 * node, nodeBegin, middle, begin, end, from, limit))
            return found;
        return first(2 * node + 1, middle, nodeEnd, begin, end, from, limit);
    }

    void collect(size_t node, size_t nodeBegin, size_t nodeEnd, size_t begin, size_t end, const TravelPoint &from,
                 double limit, std::vector<size_t> &found) const
    {
        if (nodeEnd <= begin || end <= nodeBegin || !m_boxes[node].mayReach(from, limit))
            return;
        if (node >= m_leaves) {
            if (within(nodeBegin, from, limit))
                found.push_back(nodeBegin);
            return;
        }
        const size_t middle = (nodeBegin + nodeEnd) / 2;
        collect(2 * node, nodeBegin, middle, begin, end, from, limit, found);
        collect(2 * node + 1, middle, nodeEnd, begin, end, from, limit, found);
    }

    const std::vector<TravelPoint> &m_points;
    std::vector<size_t> m_next;
    std::vector<size_t> m_previous;
    std::vector<Box> m_boxes;
    size_t m_leaves = 1;
    size_t m_front = 0;
    size_t m_left = 0;
};

// Of the near candidates, the one closest to `along` on one axis; the
// earliest on ties.
size_t closestOnAxis(const PendingPoints &pending, const std::vector<size_t> &near, double along,
                     double TravelPoint::*axis)
{
    size_t best = near.front();
    for (size_t index : near)
        if (std::fabs(along - pending.at(index).*axis) < std::fabs(along - pending.at(best).*axis))
            best = index;
    return best;
}

// The next travel target from the end of the path, the front being a travel.
// Read in order, a candidate wins over the best so far only when it is nearer
// than that best's distance cut to whole millimetres; so the winner is found
// by asking again for the first travel under each new whole distance. Near
// candidates (under 2 mm) win over it once the path has a direction, and
// then the one that continues along the axis of the last move.
size_t nextTravelTarget(const PendingPoints &pending, const std::vector<TravelPoint> &path)
{
    const TravelPoint &last = path.back();
    size_t best = pending.front();
    while (const std::optional<size_t> nearer = pending.firstTravelWithin(last, std::trunc(distance(pending.at(best), last))))
        best = *nearer;
    if (path.size() <= 2)
        return best;
    const std::vector<size_t> near = pending.travelsWithin(last, 2.0);
    if (near.empty())
        return best;
    best = near.front();
    const TravelPoint &beforeLast = path[path.size() - 2];
    if (last.x == beforeLast.x)
        best = closestOnAxis(pending, near, last.x, &TravelPoint::x);
    if (last.y == beforeLast.y)
        best = closestOnAxis(pending, near, last.y, &TravelPoint::y);
    return best;
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString lineOf(const TravelPoint &point)
{
    if (point.s == 0)
        return QStringLiteral("G1X%1Y%2S0").arg(number(point.x), number(point.y));
    return QStringLiteral("G1X%1Y%2S%3").arg(number(point.x), number(point.y)).arg(point.s);
}

QString cornerComment(double x, double y, int power)
{
    return QStringLiteral(";G1X%1Y%2S%3").arg(number(x), number(y)).arg(power);
}

} // namespace

QStringList optimizeTravelOrder(const QStringList &lines)
{
    const std::vector<TravelPoint> points = pointsOf(lines);
    if (points.empty())
        return {};
    std::vector<TravelPoint> path;
    path.reserve(points.size());
    PendingPoints pending(points);
    path.push_back(points.front());
    pending.take(0);
    while (!pending.isEmpty()) {
        size_t next = pending.front();
        const TravelPoint &candidate = pending.at(next);
        if (candidate.s == 0 && distance(candidate, path.back()) > 0)
            next = nextTravelTarget(pending, path);
        path.push_back(pending.at(next));
        pending.take(next);
    }
    QStringList result;
    result.reserve(int(path.size()));
    for (const TravelPoint &point : path)
        result.append(lineOf(point));
    return result;
}

QByteArray framedGcode(const QStringList &optimizedLines, VERTEX &extents)
{
    extents = SimulationJob::extents(optimizedLines);
    QStringList out = {QStringLiteral(";engrave_start"), QStringLiteral("G90"), QStringLiteral("M3 S0"),
                       QStringLiteral("F3000"),
                       cornerComment(extents.minX, extents.minY, 0),
                       cornerComment(extents.minX, extents.maxY, 20),
                       cornerComment(extents.maxX, extents.maxY, 20),
                       cornerComment(extents.maxX, extents.minY, 20),
                       cornerComment(extents.minX, extents.minY, 20),
                       QStringLiteral(";"), QStringLiteral("M4 S0"), QStringLiteral("F6000")};
    if (!optimizedLines.isEmpty()) {
        out.append(optimizedLines.first());
        out.append(QStringLiteral("F12000"));
        out.append(optimizedLines.mid(1));
    }
    out.append(QStringLiteral("M5"));
    return out.join(QLatin1Char('\n')).toUtf8();
}
