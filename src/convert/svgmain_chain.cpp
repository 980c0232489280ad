/*
 * Orders loose polygons into chains in which each piece begins where the one before ends. An index
 * keyed by first point, x and then y, holds the pieces not yet taken; taking one removes it, so no
 * piece is used twice and a closed loop of pieces comes to an end. Chaining the whole list and
 * searching from one given polygon both run on that index.
 */
#include "svgmain.h"

#include <map>
#include <set>
#include <vector>

namespace {

// Finds, among the polygons not yet taken, the first in list order whose
// first point equals a given point (in QPointF's fuzzy sense), in about
// log n: a traced picture has tens of thousands of pieces.
class PolygonChainer
{
public:
    explicit PolygonChainer(const QList<BasicPolygon *> &polygons)
        : m_polygons(polygons), m_taken(polygons.size(), false)
    {
        for (int i = 0; i < polygons.size(); ++i) {
            if (!polygons[i]->isEmpty()) {
                const QPointF first = polygons[i]->first();
                m_byFirstPoint[first.x()][first.y()].insert(i);
            }
        }
    }

    // To be called once per index: the lookups below assume the entry is still there. Emptied
    // cells and columns are erased, so firstStartingAt can read the first entry of a set without
    // testing for an empty one.
    void take(int index)
    {
        m_taken[index] = true;
        const QPolygonF &points = *m_polygons[index];
        if (points.isEmpty())
            return;
        auto column = m_byFirstPoint.find(points.first().x());
        auto cell = column->second.find(points.first().y());
        cell->second.erase(index);
        if (cell->second.empty())
            column->second.erase(cell);
        if (column->second.empty())
            m_byFirstPoint.erase(column);
    }

    // The first polygon not yet taken, or -1.
    int nextUntaken()
    {
        // The cursor only moves forward, since taken pieces are never given back; finding all the
        // starts costs one pass over the list.
        while (m_cursor < m_taken.size() && m_taken[m_cursor])
            ++m_cursor;
        return m_cursor < m_taken.size() ? int(m_cursor) : -1;
    }

    // Takes the chain that continues from start (which the caller took).
    QList<BasicPolygon *> chainFrom(BasicPolygon *start)
    {
        QList<BasicPolygon *> chain{start};
        for (;;) {
            const QPolygonF &points = *chain.last();
            const int next = points.isEmpty() ? -1 : firstStartingAt(points.last());
            if (next < 0)
                return chain;
            take(next);
            chain.append(m_polygons[next]);
        }
    }

    int indexOf(BasicPolygon *polygon) const { return m_polygons.indexOf(polygon); }

private:
    // The range of map keys worth testing: for 1000 the tolerance is 2e-9, which gives
    // 999.999999998 to 1000.000000002.
    static std::pair<double, double> window(double value)
    {
        // Wider than qFuzzyCompare's and qFuzzyIsNull's tolerance; the exact
        // test follows.
        const double tolerance = 2e-12 * std::max(1.0, std::abs(value));
        return {value - tolerance, value + tolerance};
    }

    int firstStartingAt(const QPointF &point) const
    {
        int best = -1;
        const auto xs = window(point.x());
        const auto ys = window(point.y());
        for (auto column = m_byFirstPoint.lower_bound(xs.first);
             column != m_byFirstPoint.end() && column->first <= xs.second; ++column) {
            for (auto cell = column->second.lower_bound(ys.first);
                 cell != column->second.end() && cell->first <= ys.second; ++cell) {
                // The set is sorted, so its first entry is the cell's lowest index; comparing
                // across cells keeps list order when several keys match.
                const int candidate = *cell->second.begin();
                if ((best < 0 || candidate < best)
                    && QPointF(column->first, cell->first) == point)
                    best = candidate;
            }
        }
        return best;
    }

    // Held by reference: the list must outlive the chainer and keep its order, as the indices
    // stand for its polygons.
    const QList<BasicPolygon *> &m_polygons;
    std::vector<bool> m_taken;
    size_t m_cursor = 0;
    std::map<double, std::map<double, std::set<int>>> m_byFirstPoint;
};

} // namespace

QList<BasicPolygon *> SvgMain::searchPolygons(BasicPolygon *previous, QList<BasicPolygon *> fullLst)
{
    PolygonChainer chainer(fullLst);
    // Unless previous is taken first, a chain that comes back to its start would contain it twice.
    // A polygon outside the list gives -1 and can still start a chain.
    const int own = chainer.indexOf(previous);
    if (own >= 0)
        chainer.take(own);
    return chainer.chainFrom(previous);
}

QList<QList<BasicPolygon *>> SvgMain::chains() const
{
    QList<QList<BasicPolygon *>> result;
    PolygonChainer chainer(polygonList);
    // A chain starts at the lowest index left, and is not extended backwards: with the piece b-c
    // listed before a-b, b-c is taken first and a-b becomes a chain of its own.
    for (int start = chainer.nextUntaken(); start >= 0; start = chainer.nextUntaken()) {
        chainer.take(start);
        result.append(chainer.chainFrom(polygonList[start]));
    }
    return result;
}
