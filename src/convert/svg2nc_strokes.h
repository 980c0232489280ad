#pragma once

#include "convertgeometry.h"

#include <QList>

#include <memory>
#include <vector>

namespace SVG2NC {

// The polygons of one G-code run sorted into closed outlines and open
// strokes. Pieces that meet end to end are joined into strokes of their
// own, which live as long as the set; the reader's polygons stay the
// converter's.
class StrokeSet
{
public:
    enum ClosedOrder { KeepReadingOrder, NearestAfterEachChain };

    StrokeSet(const QList<BasicPolygon *> &polygons, ClosedOrder order);

    // The open stroke whose nearer end is nearest to `from`, taken out of
    // the open list and turned to start at that end. Strokes the search
    // finds nearer by their last point are turned as it goes, even when a
    // later one wins. With none in reach the first remaining one is taken.
    BasicPolygon *takeNearestOpen(const QPointF &from);

    QList<BasicPolygon *> closed;
    QList<BasicPolygon *> open;

private:
    // Joins the chain that starts with the first piece of `work` into one
    // stroke and takes its pieces out of `work`; null when it has no points.
    BasicPolygon *takeJoinedChain(QList<BasicPolygon *> &work);

    std::vector<std::unique_ptr<BasicPolygon>> m_joined;
};

} // namespace SVG2NC
