/*
 * Implements the canvas item for freehand pen strokes. The strokes stay as they were drawn, in
 * drawing coordinates, and a scaled copy is derived from them whenever the size changes; painting
 * shifts that copy so that its centre falls on the item's origin. The bounds of the strokes give
 * the frame size, the centre and the base of the scaling.
 */
#include "layergraphicsitemlinesegment.h"

#include <QPainter>

#include <cmath>
#include <optional>

namespace {

struct StrokeBounds
{
    double minX;
    double maxX;
    double minY;
    double maxY;

    // A drawing without width or height (a straight stroke) counts as 1 mm.
    double width() const { return atLeastOne(std::abs(minX - maxX)); }
    double height() const { return atLeastOne(std::abs(minY - maxY)); }

    // Just an exact zero is replaced; an extent of 0.3 stays 0.3. The scaling thus has a non-zero
    // extent to divide by.
    static double atLeastOne(double extent) { return extent == 0 ? 1 : extent; }
};

std::optional<StrokeBounds> boundsOf(const PenStrokes &strokes)
{
    std::optional<StrokeBounds> bounds;
    for (const QVector<QPointF> &stroke : strokes) {
        for (const QPointF &point : stroke) {
            if (!bounds) {
                // Starting from the first point keeps the origin out of the bounds of a drawing
                // that lies away from it. Without a point the result stays empty.
                bounds = StrokeBounds{point.x(), point.x(), point.y(), point.y()};
                continue;
            }
            bounds->minX = qMin(bounds->minX, point.x());
            bounds->maxX = qMax(bounds->maxX, point.x());
            bounds->minY = qMin(bounds->minY, point.y());
            bounds->maxY = qMax(bounds->maxY, point.y());
        }
    }
    return bounds;
}

} // namespace

LayerGraphicsItemLineSegment::LayerGraphicsItemLineSegment(const ItemCreateInfo &info)
    : layerGraphicsItem(info, KindLineSegment)
{
}

void LayerGraphicsItemLineSegment::copyAttributes(layerGraphicsItem *other)
{
    const auto *polyline = dynamic_cast<const LayerGraphicsItemLineSegment *>(other);
    // Leaves before the base copy, so a null or an item of another class changes nothing here.
    if (!polyline)
        return;
    layerGraphicsItem::copyAttributes(other);
    strokes = polyline->strokes;
    scaledStrokes = polyline->scaledStrokes;
    drawnWidth = polyline->drawnWidth;
    drawnHeight = polyline->drawnHeight;
    currentWidth = polyline->currentWidth;
    currentHeight = polyline->currentHeight;
    center = polyline->center;
}

void LayerGraphicsItemLineSegment::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Takes the ratio afresh at each press, so a locked resize keeps the shape the item has now.
    lockProportionTo(size);
    layerGraphicsItem::mousePressEvent(event);
}

void LayerGraphicsItemLineSegment::paintShape(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(QPen(Qt::blue, 1 / viewZoom()));
    painter->setBrush(Qt::NoBrush);
    for (const QVector<QPointF> &stroke : qAsConst(scaledStrokes)) {
        if (!stroke.isEmpty())
            painter->drawPolyline(QPolygonF(stroke).translated(-center));
    }
}

void LayerGraphicsItemLineSegment::rescaleStrokes()
{
    currentWidth = size.width();
    currentHeight = size.height();
    const double scaleX = drawnWidth > 0 ? currentWidth / drawnWidth : 1;
    const double scaleY = drawnHeight > 0 ? currentHeight / drawnHeight : 1;
    // Starts from the strokes as drawn, not the last scaled ones, so repeated resizing loses no
    // precision. With a drawn width of 50, a size of 100 and a centre at 30, x = 40 moves to 50.
    scaledStrokes = strokes;
    for (QVector<QPointF> &stroke : scaledStrokes) {
        for (QPointF &point : stroke)
            point = QPointF(scaleX * (point.x() - center.x()) + center.x(),
                            scaleY * (point.y() - center.y()) + center.y());
    }
    applyRotation();
}

QRectF penStrokesExtent(const PenStrokes &strokes)
{
    const std::optional<StrokeBounds> bounds = boundsOf(strokes);
    if (!bounds)
        return QRectF();
    return QRectF(bounds->minX, bounds->minY, bounds->width(), bounds->height());
}

// Returns null when the strokes hold no point. The new item is neither added to the scene nor
// placed at the drawing's position; both are left to the caller.
LayerGraphicsItemLineSegment *createLineSegment(QGraphicsScene *scene, const PenStrokes &strokes)
{
    const std::optional<StrokeBounds> bounds = boundsOf(strokes);
    if (!bounds)
        return nullptr;
    const double width = bounds->width();
    const double height = bounds->height();
    // The frame is the extent in whole mm, up to 1 mm smaller than the
    // drawing, but never below 1 mm: a drawing narrower than that still gets
    // a frame to grab.
    ItemCreateInfo info;
    info.scene = scene;
    info.size = QSizeF(qMax(1.0, std::trunc(width)), qMax(1.0, std::trunc(height)));
    auto *item = new LayerGraphicsItemLineSegment(info);
    item->strokes = strokes;
    item->scaledStrokes = strokes;
    // Uses the true bounds, not the extents: a level stroke at y = 5 counts as 1 mm high, yet its
    // centre stays at 5 instead of 5.5.
    item->center = QPointF((bounds->minX + bounds->maxX) / 2, (bounds->minY + bounds->maxY) / 2);
    item->drawnWidth = item->currentWidth = width;
    item->drawnHeight = item->currentHeight = height;
    return item;
}
