#include "simulationoptimizer.h"

#include "gcodenumber.h"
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
// The feed of the first move of a reordered job, the slow one.
const QString kFirstMoveFeed = QStringLiteral("F6000");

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
        forEachPathPoint(move, kArcTolerance,
                         [&](const QPointF &point) { points.push_back({point.x(), point.y(), power}); });
    }
    return points;
}

double distance(const TravelPoint &a, const TravelPoint &b)
{
    return Utils::getInstance()->distance(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

// The points not yet placed, in the order the rule reads them: the job's
// order, starting at `front` and wrapping round (moving the points before a
// chosen one behind the last keeps that circle as it is). The pending travels
// also stand in a grid of square cells, so those near a point are found
// without reading every one.
class PendingPoints
{
public:
    explicit PendingPoints(const std::vector<TravelPoint> &points)
        : m_points(points), m_next(points.size()), m_previous(points.size()), m_left(points.size())
    {
        const size_t count = points.size();
        for (size_t k = 0; k < count; ++k) {
            m_next[k] = (k + 1) % count;
            m_previous[k] = (k + count - 1) % count;
        }
        buildGrid();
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
        if (m_points[index].s != 0)
            return;
        std::vector<size_t> &cell = m_cells[cellOf(m_points[index])];
        cell.erase(std::find(cell.begin(), cell.end(), index));
    }

    // The distance to the nearest pending travel; none when none is left.
    std::optional<double> nearestTravel(const TravelPoint &from) const
    {
        std::optional<double> best;
        const auto [column, row] = cellPosition(from);
        const int reach = std::max(m_columns, m_rows) + 1;
        for (int ring = 0; ring <= reach; ++ring) {
            // Every cell beyond this ring lies farther than ring cells away.
            if (best && *best <= (ring - 1) * m_cellSize)
                break;
            forEachInRing(column, row, ring, [&](size_t index) {
                const double d = distance(m_points[index], from);
                if (!best || d < *best)
                    best = d;
            });
        }
        return best;
    }

    // Every pending travel nearer to `from` than `limit`, in the rule's order.
    std::vector<size_t> travelsWithin(const TravelPoint &from, double limit) const
    {
        std::vector<size_t> found;
        const auto [column, row] = cellPosition(from);
        const int rings = int(std::ceil(limit / m_cellSize)) + 1;
        for (int ring = 0; ring <= rings; ++ring)
            forEachInRing(column, row, ring, [&](size_t index) {
                if (distance(m_points[index], from) < limit)
                    found.push_back(index);
            });
        const size_t count = m_points.size();
        std::sort(found.begin(), found.end(), [&](size_t a, size_t b) {
            return (a + count - m_front) % count < (b + count - m_front) % count;
        });
        return found;
    }

private:
    void buildGrid()
    {
        size_t travels = 0;
        for (const TravelPoint &point : m_points) {
            if (point.s != 0)
                continue;
            if (travels++ == 0) {
                m_minX = m_maxX = point.x;
                m_minY = m_maxY = point.y;
            }
            m_minX = std::min(m_minX, point.x);
            m_maxX = std::max(m_maxX, point.x);
            m_minY = std::min(m_minY, point.y);
            m_maxY = std::max(m_maxY, point.y);
        }
        // About one travel a cell, and never more cells than a few per travel.
        const double width = m_maxX - m_minX;
        const double height = m_maxY - m_minY;
        m_cellSize = std::max({std::sqrt(width * height / double(std::max<size_t>(travels, 1))),
                               std::max(width, height) / 4096, 0.5});
        m_columns = int(width / m_cellSize) + 1;
        m_rows = int(height / m_cellSize) + 1;
        m_cells.assign(size_t(m_columns) * size_t(m_rows), {});
        for (size_t k = 0; k < m_points.size(); ++k)
            if (m_points[k].s == 0)
                m_cells[cellOf(m_points[k])].push_back(k);
    }

    std::pair<int, int> cellPosition(const TravelPoint &point) const
    {
        const int column = int(std::clamp((point.x - m_minX) / m_cellSize, -1.0, double(m_columns)));
        const int row = int(std::clamp((point.y - m_minY) / m_cellSize, -1.0, double(m_rows)));
        return {column, row};
    }

    size_t cellOf(const TravelPoint &point) const
    {
        const auto [column, row] = cellPosition(point);
        return size_t(std::min(row, m_rows - 1)) * size_t(m_columns) + size_t(std::min(column, m_columns - 1));
    }

    // The travels of the cells `ring` cells away from (column, row).
    template <typename Visit>
    void forEachInRing(int column, int row, int ring, Visit visit) const
    {
        const auto visitCell = [&](int c, int r) {
            if (c < 0 || r < 0 || c >= m_columns || r >= m_rows)
                return;
            for (size_t index : m_cells[size_t(r) * size_t(m_columns) + size_t(c)])
                visit(index);
        };
        if (ring == 0) {
            visitCell(column, row);
            return;
        }
        for (int c = column - ring; c <= column + ring; ++c) {
            visitCell(c, row - ring);
            visitCell(c, row + ring);
        }
        for (int r = row - ring + 1; r <= row + ring - 1; ++r) {
            visitCell(column - ring, r);
            visitCell(column + ring, r);
        }
    }

    const std::vector<TravelPoint> &m_points;
    std::vector<size_t> m_next;
    std::vector<size_t> m_previous;
    size_t m_front = 0;
    size_t m_left = 0;
    std::vector<std::vector<size_t>> m_cells;
    double m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
    double m_cellSize = 1;
    int m_columns = 1;
    int m_rows = 1;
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
// than that best's distance cut to whole millimetres. The last to win is
// therefore the first, in order, nearer than the nearest distance cut to
// whole millimetres plus one: every earlier winner lay at least that far.
// Near candidates (under 2 mm) win over it once the path has a direction,
// and then the one that continues along the axis of the last move.
size_t nextTravelTarget(const PendingPoints &pending, const std::vector<TravelPoint> &path)
{
    const TravelPoint &last = path.back();
    const double nearest = pending.nearestTravel(last).value_or(0);
    size_t best = pending.travelsWithin(last, std::trunc(nearest) + 1).front();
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
    return GcodeNumber::shortest(value);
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
    // The first move also sets the feed, so that the lines run as a job of
    // their own: GRBL refuses a feed move before any F.
    result.first() += kFirstMoveFeed;
    return result;
}

QByteArray framedGcode(const QStringList &optimizedLines, VERTEX &extents)
{
    QStringList body{kFirstMoveFeed};
    if (!optimizedLines.isEmpty()) {
        body.append(optimizedLines.first());
        body.append(QStringLiteral("F12000"));
        body.append(optimizedLines.mid(1));
    }
    // The frame of the moves as the saved job runs them.
    extents = SimulationJob::extents(body);
    QStringList out = {QStringLiteral(";engrave_start"), QStringLiteral("G90"), QStringLiteral("M3 S0"),
                       QStringLiteral("F3000"),
                       cornerComment(extents.minX, extents.minY, 0),
                       cornerComment(extents.minX, extents.maxY, 20),
                       cornerComment(extents.maxX, extents.maxY, 20),
                       cornerComment(extents.maxX, extents.minY, 20),
                       cornerComment(extents.minX, extents.minY, 20),
                       QStringLiteral(";"), QStringLiteral("M4 S0")};
    out.append(body);
    out.append(QStringLiteral("M5"));
    return out.join(QLatin1Char('\n')).toUtf8();
}
