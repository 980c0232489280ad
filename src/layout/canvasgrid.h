#pragma once

#include <QLineF>
#include <QRectF>
#include <QString>
#include <QVector>

class QFontMetrics;

// A ruler number of the canvas grid and where it is written, scene mm.
struct GridLabel
{
    QRectF rect;
    QString text;
};

// The 10 mm grid over a part of the canvas: the grid lines (none on the
// axes, which are drawn apart) and the ruler numbers, X under the X axis and
// work Y (minus scene y) left of the Y axis. Nothing is written at 0.
struct CanvasGrid
{
    QVector<QLineF> lines;
    QVector<GridLabel> labels;
};

// The grid over the visible part of the canvas, numbers measured with the
// metrics of the font they are written in.
CanvasGrid canvasGrid(const QRectF &visibleCanvas, const QFontMetrics &metrics);
