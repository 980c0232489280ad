#include "svg2nc.h"
#include "svg2nc_strokes.h"

#include "fenlowlog.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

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

// Index of the polygon whose first point is strictly nearest to `from`; the
// first one when no distance compares.
int nearestFirstPoint(const QPointF &from, const QList<BasicPolygon *> &candidates)
{
    double best = DBL_MAX;
    int pick = -1;
    for (int i = 0; i < candidates.size(); ++i) {
        const double d = distance(from, candidates.at(i)->first());
        if (d < best) {
            best = d;
            pick = i;
        }
    }
    return pick < 0 ? 0 : pick;
}

// Appends `rest` to `tour` in nearest-neighbour order, going on from the
// tour's last polygon.
void continueTour(QList<BasicPolygon *> &tour, QList<BasicPolygon *> rest)
{
    while (!rest.isEmpty())
        tour << rest.takeAt(nearestFirstPoint(tour.last()->first(), rest));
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
            const QList<BasicPolygon *> rest = tour.mid(i);
            tour.erase(tour.begin() + i, tour.end());
            tour << added;
            continueTour(tour, rest);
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
