#pragma once

#include "layergraphicsitem.h"

#include <QColor>
#include <QPen>

// What the three vector shapes share: their colour, pen width in mm, and
// whether they are filled or engraved as their outline line only.
class layerGraphicsShapeItem : public layerGraphicsItem
{
    Q_OBJECT

public:
    layerGraphicsShapeItem(const ItemCreateInfo &info, int kind);

    void copyAttributes(layerGraphicsItem *other) override;
    void paintShape(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QColor getColor() const { return color; }
    void setColor(const QColor &value) { color = value; }
    double getPenWidthF() const { return penWidthF; }
    void setPenWidthF(double value) { penWidthF = value; }
    bool getFill() const { return fill; }
    void setFill(bool on) { fill = on; }
    bool getLineOnly() const { return lineOnly; }
    void setLineOnly(bool on) { lineOnly = on; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

    // Draws the outline with the painter's pen and brush, inset by half the
    // pen width so that the stroke stays inside the item's rectangle.
    virtual void drawOutline(QPainter *painter, double penWidth) const = 0;
    virtual Qt::PenJoinStyle joinStyle() const { return Qt::MiterJoin; }
    QRectF insetRect(double penWidth) const;

    QColor color;
    double penWidthF;
    bool fill;
    bool lineOnly;
};

class layerGraphicsItemRect : public layerGraphicsShapeItem
{
    Q_OBJECT

public:
    explicit layerGraphicsItemRect(const ItemCreateInfo &info);

protected:
    void drawOutline(QPainter *painter, double penWidth) const override;
};

class layerGraphicsItemTriangle : public layerGraphicsShapeItem
{
    Q_OBJECT

public:
    explicit layerGraphicsItemTriangle(const ItemCreateInfo &info);

protected:
    void drawOutline(QPainter *painter, double penWidth) const override;
};

class layerGraphicsItemCircular : public layerGraphicsShapeItem
{
    Q_OBJECT

public:
    explicit layerGraphicsItemCircular(const ItemCreateInfo &info);

protected:
    void drawOutline(QPainter *painter, double penWidth) const override;
    Qt::PenJoinStyle joinStyle() const override { return QPen().joinStyle(); }
};
