#pragma once

#include "layergraphicsitem.h"

#include <QList>
#include <QRectF>
#include <QVector>

class QGraphicsScene;

using PenStrokes = QList<QVector<QPointF>>;

// A pen-tool drawing: the strokes as drawn, in scene mm, and the same strokes
// stretched to the item's current size about the centre of their extent.
class LayerGraphicsItemLineSegment : public layerGraphicsItem
{
    Q_OBJECT

public:
    explicit LayerGraphicsItemLineSegment(const ItemCreateInfo &info);

    void copyAttributes(layerGraphicsItem *other) override;
    void paintShape(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Stretches the drawn strokes to the current size and re-applies the
    // rotation; run after every resize.
    void rescaleStrokes();

    // Read and set directly by the pen tool, the resize commands and the
    // G-code generator.
    PenStrokes strokes;
    PenStrokes scaledStrokes;
    double drawnWidth = 0;
    double drawnHeight = 0;
    double currentWidth = 0;
    double currentHeight = 0;
    QPointF center;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
};

// Extent of all points of the strokes (left, top, width, height); a width or
// height of exactly 0 counts as 1 mm. Null when there is no point.
QRectF penStrokesExtent(const PenStrokes &strokes);

// The polyline item of a finished pen drawing, placed nowhere yet: its size is
// the extent in whole mm (at least 1), its strokes keep their exact extent.
// Null when the drawing has no point.
LayerGraphicsItemLineSegment *createLineSegment(QGraphicsScene *scene, const PenStrokes &strokes);
