/*
 * Paints rectangles, triangles and ellipses centred on the item's own origin. paintShape()
 * prepares pen and brush for all of them, then hands over to the subclass's drawOutline(), which
 * supplies the geometry. The pen width travels along as an argument because a line-only shape does
 * not use penWidthF, and each outline is inset by half of it.
 */
#include "layergraphicsshapes.h"

#include <QPainter>
#include <QPolygonF>

#include <typeinfo>

layerGraphicsShapeItem::layerGraphicsShapeItem(const ItemCreateInfo &info, int kind)
    : layerGraphicsItem(info, kind)
    , color(info.color)
    , penWidthF(info.penWidthF)
    , fill(info.fill)
    , lineOnly(info.lineOnly)
{
}

void layerGraphicsShapeItem::copyAttributes(layerGraphicsItem *other)
{
    // The exact type must match, so a rectangle takes nothing from a triangle; this also makes the
    // static_cast below valid.
    if (!other || typeid(*other) != typeid(*this))
        return;
    layerGraphicsItem::copyAttributes(other);
    const auto *shape = static_cast<const layerGraphicsShapeItem *>(other);
    color = shape->color;
    penWidthF = shape->penWidthF;
    fill = shape->fill;
    lineOnly = shape->lineOnly;
}

void layerGraphicsShapeItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    lockProportionTo(size);
    layerGraphicsItem::mousePressEvent(event);
}

void layerGraphicsShapeItem::paintShape(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QPen pen;
    pen.setJoinStyle(joinStyle());
    double penWidth;
    // Line-only ignores color, fill and penWidthF: at a zoom of 4 the pen is 0.25 wide.
    if (lineOnly) {
        // A line-only shape is engraved as its centre line: a hairline on screen.
        penWidth = 1 / viewZoom();
        pen.setColor(Qt::blue);
        painter->setBrush(Qt::NoBrush);
    } else {
        penWidth = penWidthF;
        pen.setColor(color);
        painter->setBrush(fill ? QBrush(color) : QBrush(Qt::NoBrush));
    }
    pen.setWidthF(penWidth);
    painter->setPen(pen);
    drawOutline(painter, penWidth);
}

QRectF layerGraphicsShapeItem::insetRect(double penWidth) const
{
    const double w = size.width();
    const double h = size.height();
    // A 10 by 6 item with a pen of 2 gives (-4, -2, 8, 4); the stroke adds 1 on each side and ends
    // on the item's edge.
    return QRectF(penWidth / 2 - w / 2, penWidth / 2 - h / 2, w - penWidth, h - penWidth);
}

layerGraphicsItemRect::layerGraphicsItemRect(const ItemCreateInfo &info)
    : layerGraphicsShapeItem(info, KindRect)
{
}

void layerGraphicsItemRect::drawOutline(QPainter *painter, double penWidth) const
{
    painter->drawRect(insetRect(penWidth));
}

layerGraphicsItemTriangle::layerGraphicsItemTriangle(const ItemCreateInfo &info)
    : layerGraphicsShapeItem(info, KindTriangle)
{
    minWidth = 1;
    minHeight = 3;
}

void layerGraphicsItemTriangle::drawOutline(QPainter *painter, double penWidth) const
{
    const double b = penWidth / 2;
    const double w = size.width();
    const double h = size.height();
    // Apex, bottom left, bottom right: for 10 by 6 and a pen of 2 they are (0, -2), (-4, 2) and
    // (4, 2).
    const QPolygonF triangle({QPointF(0, b - h / 2), QPointF(b - w / 2, h / 2 - b), QPointF(w / 2 - b, h / 2 - b)});
    painter->drawPolygon(triangle, lineOnly ? Qt::OddEvenFill : Qt::WindingFill);
}

layerGraphicsItemCircular::layerGraphicsItemCircular(const ItemCreateInfo &info)
    : layerGraphicsShapeItem(info, KindCircular)
{
}

void layerGraphicsItemCircular::drawOutline(QPainter *painter, double penWidth) const
{
    painter->drawEllipse(insetRect(penWidth));
}
