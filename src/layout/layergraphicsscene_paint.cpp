/*
 * Paints what lies behind and in front of the items. The background goes from the grey surround to
 * the white work area and then the optional camera picture, each covering the one before. The
 * foreground adds pen strokes, grid, origin dot and click-to-move marker in that order. Its lines
 * get their width from the view's zoom, while shapes such as the point circles are sized in scene
 * units and grow with it.
 */
#include "layergraphicsscene.h"

#include "canvasgrid.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// On-screen width in pixels of the grid and pen-tool lines.
constexpr double lineWidthPx = 1.0;
const QColor penToolBlue(30, 144, 255);

} // namespace

void layerGraphicsScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->eraseRect(rect);
    painter->save();
    painter->setPen(Qt::white);
    painter->setBrush(QColor(240, 240, 240));
    // Larger than the repainted area on all sides, so the white outline falls outside it and
    // leaves no seams between partial repaints.
    painter->drawRect(QRectF(rect.left() - 1, rect.top() - 1, rect.width() + 3, rect.height() + 3));
    painter->restore();

    painter->save();
    painter->setPen(Qt::white);
    painter->setBrush(Qt::white);
    // The intersection keeps the white inside the work area; whatever lies beyond stays grey.
    painter->drawRect(rect.intersected(sceneRect()));
    painter->restore();

    if (showBackground) {
        const QRectF canvas = sceneRect();
        // The whole picture is stretched over the canvas, whatever its pixel size or proportions.
        painter->drawImage(QRectF(canvas.x() - 0.5, canvas.y() - 0.5, canvas.width() + 0.5, canvas.height() + 0.5),
                           backgroundImage, QRectF(backgroundImage.rect()));
    }
}

void layerGraphicsScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    // At zoom 4 this is 0.25 mm, which the view scales back to one pixel.
    const double lineWidth = lineWidthPx / viewZoom();
    const QRectF visibleCanvas = rect.intersected(sceneRect());
    // drawPenStrokes reads the last point of the last stroke, so neither the list nor that stroke
    // may be empty.
    if (!strokes.isEmpty() && !strokes.constLast().isEmpty())
        drawPenStrokes(painter, lineWidth);
    if (gridVisible)
        drawGrid(painter, visibleCanvas, lineWidth);

    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::red);
    painter->drawEllipse(QRectF(-1, -1, 2, 2));

    if (positionMode)
        drawPositionMode(painter, visibleCanvas, lineWidth);
}

void layerGraphicsScene::drawPenStrokes(QPainter *painter, double lineWidth) const
{
    QPen pen(penToolBlue, lineWidth);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // While the stroke is open, a line runs from its last point to the cursor and previews the
    // next segment.
    if (!strokeClosed)
        painter->drawLine(cursorPos, strokes.constLast().constLast());
    constexpr double pointRadius = 1.5;
    for (const QVector<QPointF> &stroke : strokes) {
        for (int i = 0; i < stroke.size(); ++i) {
            const QPointF &point = stroke.at(i);
            pen.setColor(penToolBlue);
            painter->setPen(pen);
            painter->drawEllipse(point, pointRadius, pointRadius);
            // A guide shows when the cursor lines up with a point.
            if (point.x() == cursorPos.x() || point.y() == cursorPos.y()) {
                // The exact comparison works because snapping copies the point's own coordinate
                // into cursorPos.
                pen.setColor(Qt::red);
                painter->setPen(pen);
                painter->drawLine(point, cursorPos);
            }
            // The last point is drawn filled, and the break keeps stroke.at(i + 1) below from
            // reading past the end.
            if (i == stroke.size() - 1) {
                pen.setColor(penToolBlue);
                painter->setPen(pen);
                painter->setBrush(penToolBlue);
                painter->drawEllipse(point, pointRadius, pointRadius);
                painter->setBrush(Qt::NoBrush);
                break;
            }
            pen.setColor(Qt::black);
            painter->setPen(pen);
            painter->drawLine(point, stroke.at(i + 1));
        }
    }
}

void layerGraphicsScene::drawGrid(QPainter *painter, const QRectF &visibleCanvas, double lineWidth) const
{
    QPen pen(QBrush(QColor(0, 0, 0, 30)), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(3);
    // Receives the font's metrics along with the visible area, so the font set on the painter for
    // the labels has to be this same one.
    const CanvasGrid grid = canvasGrid(visibleCanvas, QFontMetrics(font));
    painter->setPen(pen);
    painter->drawLines(grid.lines);

    const double left = visibleCanvas.left();
    const double top = visibleCanvas.top();
    const double right = visibleCanvas.right();
    const double bottom = visibleCanvas.bottom();
    pen.setColor(Qt::gray);
    // The axes run dotted on the side of negative work coordinates.
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    painter->drawLine(QPointF(left, 0), QPointF(0, 0));
    pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);
    painter->drawLine(QPointF(0, 0), QPointF(right, 0));

    painter->setFont(font);
    for (const GridLabel &label : grid.labels)
        painter->drawText(label.rect, Qt::AlignCenter, label.text);

    // Scene y points down, so the part above the origin is the positive work side and still uses
    // the solid pen; the part below turns dotted.
    painter->drawLine(QPointF(0, top), QPointF(0, 0));
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    painter->drawLine(QPointF(0, 0), QPointF(0, bottom));
}

void layerGraphicsScene::drawPositionMode(QPainter *painter, const QRectF &visibleCanvas, double lineWidth) const
{
    painter->setPen(QPen(Qt::red, lineWidth));
    constexpr double crossArm = 10;
    painter->drawLine(targetMarkerPos - QPointF(crossArm, 0), targetMarkerPos + QPointF(crossArm, 0));
    painter->drawLine(targetMarkerPos - QPointF(0, crossArm), targetMarkerPos + QPointF(0, crossArm));
    // The low alpha tints the canvas red while the items stay visible through it.
    painter->setBrush(QColor(255, 0, 0, 50));
    // int() drops fractions: a visible width of 200.7 is tinted for 200.
    painter->drawRect(QRect(int(visibleCanvas.left()), int(visibleCanvas.top()), int(visibleCanvas.width()),
                            int(visibleCanvas.height())));
}
