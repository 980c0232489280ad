#include "svg2nc.h"
#include "svg2nc_strokes.h"

#include "fenlowlog.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace SVG2NC {

namespace {

// Pieces whose ends lie this close (document units, in each axis) meet.
constexpr double JoinTolerance = double(0.01f);
// Open strokes farther than this (document units) are never preferred.
constexpr double OpenPickReach = 999999;

bool meets(const QPointF &a, const QPointF &b)
{
    return std::fabs(a.x() - b.x()) < JoinTolerance && std::fabs(a.y() - b.y()) < JoinTolerance;
}

double distance(const QPointF &a, const QPointF &b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return std::sqrt(dx * dx + dy * dy);
}

// The polygons a tour has still to take, found by their first points: the
// one strictly nearest to a point, and among equally near ones the first in
// their order, as a look along all of them finds it. A grid of their first
// points keeps a tour of evenly spread outlines from looking at all of them
// at every step.
class TourCandidates
{
public:
    explicit TourCandidates(const QList<BasicPolygon *> &polygons)
        : m_polygons(polygons), m_taken(size_t(polygons.size()), false), m_left(polygons.size())
    {
        if (polygons.isEmpty())
            return;
        QPointF low = polygons.first()->first();
        QPointF high = low;
        for (const BasicPolygon *polygon : polygons) {
            const QPointF p = polygon->first();
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return;   // no grid: every look is along all of them
            low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
            high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
        }
        m_origin = low;
        m_side = std::max(1, int(std::sqrt(double(polygons.size()))));
        m_cellWidth = high.x() > low.x() ? (high.x() - low.x()) / m_side : 1;
        m_cellHeight = high.y() > low.y() ? (high.y() - low.y()) / m_side : 1;
        // The places of each cell lie together in one array, in their order,
        // the cell's run starting at m_cellStart[cell]: a count of every
        // cell, then each place put at the next free slot of its cell.
        const size_t cells = size_t(m_side) * size_t(m_side);
        m_cellOf.resize(size_t(polygons.size()));
        m_cellLeft.assign(cells, 0);
        for (int place = 0; place < polygons.size(); ++place) {
            m_cellOf[size_t(place)] = cellAt(polygons.at(place)->first());
            ++m_cellLeft[m_cellOf[size_t(place)]];
        }
        m_cellStart.assign(cells + 1, 0);
        for (size_t cell = 0; cell < cells; ++cell)
            m_cellStart[cell + 1] = m_cellStart[cell] + m_cellLeft[cell];
        std::vector<int> next(m_cellStart.begin(), m_cellStart.end() - 1);
        m_places.resize(size_t(polygons.size()));
        for (int place = 0; place < polygons.size(); ++place)
            m_places[size_t(next[m_cellOf[size_t(place)]]++)] = place;
        m_scale = 1 + std::max({std::fabs(low.x()), std::fabs(high.x()), std::fabs(low.y()), std::fabs(high.y())});
    }

    bool isEmpty() const { return m_left == 0; }

    // The place of the first polygon not taken yet; the count when all are.
    int firstLeft()
    {
        while (m_first < m_polygons.size() && m_taken[size_t(m_first)])
            ++m_first;
        return m_first;
    }

    // Takes the polygon nearest to `from` and gives its place.
    int takeNearest(const QPointF &from)
    {
        const bool inGrid = !m_cellOf.empty() && std::isfinite(from.x()) && std::isfinite(from.y());
        int pick = inGrid ? nearestInGrid(from) : nearestAlongAll(from);
        if (pick < 0)
            pick = firstLeft();   // no distance compares: the first one
        m_taken[size_t(pick)] = true;
        if (!m_cellOf.empty())
            --m_cellLeft[m_cellOf[size_t(pick)]];
        --m_left;
        return pick;
    }

private:
    // The cell of a finite point; one outside the grid is in the cell nearest to it.
    size_t cellAt(const QPointF &p) const
    {
        const auto index = [this](double offset, double size) {
            const double cell = offset / size;
            return cell <= 0 ? 0 : cell >= m_side - 1 ? m_side - 1 : int(cell);
        };
        const int column = index(p.x() - m_origin.x(), m_cellWidth);
        const int row = index(p.y() - m_origin.y(), m_cellHeight);
        return size_t(row) * size_t(m_side) + size_t(column);
    }

    // Keeps `place` when it is nearer, or as near and earlier.
    void consider(const QPointF &from, int place, double &best, int &pick) const
    {
        const double d = distance(from, m_polygons.at(place)->first());
        if (d < best || (d == best && place < pick)) {
            best = d;
            pick = place;
        }
    }

    int nearestAlongAll(const QPointF &from) const
    {
        double best = DBL_MAX;
        int pick = -1;
        for (int place = 0; place < m_polygons.size(); ++place) {
            if (!m_taken[size_t(place)])
                consider(from, place, best, pick);
        }
        return pick;
    }

    // Rings of cells around the one of `from`, outwards, until no cell left
    // can hold a polygon as near as the nearest found.
    int nearestInGrid(const QPointF &from) const
    {
        const size_t home = cellAt(from);
        const int column = int(home % size_t(m_side));
        const int row = int(home / size_t(m_side));
        // Rounding may put a point a hair into the next cell.
        const double slack = 1e-12 * (m_scale + std::fabs(from.x()) + std::fabs(from.y()));
        double best = DBL_MAX;
        int pick = -1;
        for (int ring = 0; ring < m_side; ++ring) {
            if (pick >= 0 && best < ringDistance(from, column, row, ring) - slack)
                break;
            for (int r = row - ring; r <= row + ring; ++r) {
                if (r < 0 || r >= m_side)
                    continue;
                const bool edgeRow = r == row - ring || r == row + ring;
                for (int c = column - ring; c <= column + ring; c += edgeRow ? 1 : 2 * std::max(ring, 1)) {
                    if (c < 0 || c >= m_side)
                        continue;
                    const size_t cell = size_t(r) * size_t(m_side) + size_t(c);
                    if (m_cellLeft[cell] == 0)
                        continue;
                    for (int slot = m_cellStart[cell]; slot < m_cellStart[cell + 1]; ++slot) {
                        const int place = m_places[size_t(slot)];
                        if (!m_taken[size_t(place)])
                            consider(from, place, best, pick);
                    }
                }
            }
        }
        return pick;
    }

    // How near to `from` a point of a cell of the ring can lie: at least the
    // way out of the square of the rings inside it, when `from` lies in it.
    double ringDistance(const QPointF &from, int column, int row, int ring) const
    {
        if (ring == 0)
            return 0;
        const double left = m_origin.x() + (column - ring + 1) * m_cellWidth;
        const double right = m_origin.x() + (column + ring) * m_cellWidth;
        const double top = m_origin.y() + (row - ring + 1) * m_cellHeight;
        const double bottom = m_origin.y() + (row + ring) * m_cellHeight;
        return std::max(0.0, std::min({from.x() - left, right - from.x(), from.y() - top, bottom - from.y()}));
    }

    const QList<BasicPolygon *> &m_polygons;
    std::vector<bool> m_taken;
    int m_left;
    int m_first = 0;
    QPointF m_origin;
    int m_side = 0;
    double m_cellWidth = 1;
    double m_cellHeight = 1;
    double m_scale = 1;
    std::vector<size_t> m_cellOf;    // by place; empty without a grid
    std::vector<int> m_cellStart;    // by cell, one more at the end
    std::vector<int> m_places;       // by cell, in their order within it
    std::vector<int> m_cellLeft;
};

// Appends `rest` to `tour` in nearest-neighbour order, going on from the
// tour's last polygon.
void continueTour(QList<BasicPolygon *> &tour, const QList<BasicPolygon *> &rest)
{
    TourCandidates candidates(rest);
    while (!candidates.isEmpty())
        tour << rest.at(candidates.takeNearest(tour.last()->first()));
}

// Appends `cut`, the tail a tour lost where a new polygon came in, to
// `tour` in nearest-neighbour order, going on from the tour's last polygon.
// The tail of a tour is its own nearest-neighbour order: once the new order
// has taken exactly the first polygons of `cut` and stands on the last of
// them, it goes on as `cut` does, and the rest of `cut` is kept as it is.
// An outline joined near the tour thus costs a look along the tour, not a
// new tour of all that follows it.
void continueCutTour(QList<BasicPolygon *> &tour, const QList<BasicPolygon *> &cut)
{
    TourCandidates candidates(cut);
    int taken = 0;
    while (!candidates.isEmpty()) {
        const int place = candidates.takeNearest(tour.last()->first());
        tour << cut.at(place);
        ++taken;
        if (place == taken - 1 && candidates.firstLeft() == taken) {
            tour << cut.mid(taken);
            return;
        }
    }
}

// What sortPolygons makes of `tour` + [added] when `tour` is already in its
// order: the tour stays as it is up to the first place where `added` is
// strictly nearer than the next polygon, and goes on from `added` there.
// This spares sorting every outline again each time one is joined.
void insertIntoTour(QList<BasicPolygon *> &tour, BasicPolygon *added)
{
    for (int i = 1; i < tour.size(); ++i) {
        const QPointF from = tour.at(i - 1)->first();
        double best = distance(from, tour.at(i)->first());
        if (!(best < DBL_MAX))
            best = DBL_MAX;
        if (distance(from, added->first()) < best) {
            const QList<BasicPolygon *> cut = tour.mid(i);
            tour.erase(tour.begin() + i, tour.end());
            tour << added;
            continueCutTour(tour, cut);
            return;
        }
    }
    tour << added;
}

} // namespace

QList<BasicPolygon *> SVG2NC::searchPolygons(BasicPolygon *start, QList<BasicPolygon *> list)
{
    QList<BasicPolygon *> chain{start};
    list.removeOne(start);
    const BasicPolygon *tail = start;
    while (!tail->isEmpty()) {
        const QPointF end = tail->last();
        BasicPolygon *next = nullptr;
        for (int i = 0; i < list.size() && !next; ++i) {
            BasicPolygon *candidate = list.at(i);
            if (candidate->isEmpty())
                continue;
            if (meets(end, candidate->first())) {
                next = list.takeAt(i);
            } else if (meets(end, candidate->last())) {
                qCDebug(lcFenlow) << "++++++++++++++++";
                std::reverse(candidate->begin(), candidate->end());
                next = list.takeAt(i);
            }
        }
        if (!next)
            break;
        chain << next;
        tail = next;
    }
    return chain;
}

void SVG2NC::sortPolygons(QList<BasicPolygon *> &list)
{
    if (list.size() < 2)
        return;
    QList<BasicPolygon *> tour{list.first()};
    continueTour(tour, list.mid(1));
    list = tour;
}

StrokeSet::StrokeSet(const QList<BasicPolygon *> &polygons, ClosedOrder order)
{
    QList<BasicPolygon *> work;
    for (BasicPolygon *polygon : polygons) {
        if (!polygon->isClosed())
            work << polygon;
        else if (polygon->size() > 2)
            closed << polygon;
    }
    bool toured = false;
    while (!work.isEmpty()) {
        BasicPolygon *stroke = takeJoinedChain(work);
        if (stroke && !stroke->isClosed()) {
            open << stroke;
            stroke = nullptr;
        }
        if (order == NearestAfterEachChain && toured) {
            if (stroke)
                insertIntoTour(closed, stroke);
            continue;
        }
        if (stroke)
            closed << stroke;
        if (order == NearestAfterEachChain) {
            // The first closed outline found stays first.
            SVG2NC::sortPolygons(closed);
            toured = true;
        }
    }
}

BasicPolygon *StrokeSet::takeJoinedChain(QList<BasicPolygon *> &work)
{
    const QList<BasicPolygon *> chain = SVG2NC::searchPolygons(work.first(), work);
    auto joined = std::make_unique<BasicPolygon>();
    for (BasicPolygon *piece : chain) {
        *joined << *piece;
        work.removeOne(piece);
    }
    if (joined->isEmpty())
        return nullptr;
    m_joined.push_back(std::move(joined));
    return m_joined.back().get();
}

BasicPolygon *StrokeSet::takeNearestOpen(const QPointF &from)
{
    double best = OpenPickReach;
    int pick = -1;
    for (int i = 0; i < open.size(); ++i) {
        BasicPolygon *candidate = open.at(i);
        const double toFirst = distance(from, candidate->first());
        const double toLast = distance(from, candidate->last());
        if (toFirst < best) {
            best = toFirst;
            pick = i;
        }
        if (toLast < best) {
            best = toLast;
            std::reverse(candidate->begin(), candidate->end());
            pick = i;
        }
    }
    return open.takeAt(pick < 0 ? 0 : pick);
}

} // namespace SVG2NC
