/*
 * Maps the machine's travel into scene coordinates and works out the scales at which a view shows
 * it. The functions are pure and keep no state: a caller takes a scale from viewScale or fitScale
 * and puts it into a transform through withScale.
 */
#include "canvasgeometry.h"

#include <algorithm>

namespace CanvasGeometry {

// WPos minus MPos is the machine origin in work coordinates. With travel height 300, MPos (10, 20)
// and WPos (0, 0) the corner is x = -10, y = -280; a canvas 300 high then ends at scene y 20,
// which is work Y -20.
QRectF sceneRect(const QSizeF &canvas, const Machine &machine)
{
    const QSizeF &travel = machine.travel;
    double x = -machine.machinePos.x() + machine.workPos.x();
    double y = -(travel.height() - machine.machinePos.y() + machine.workPos.y());
    if (machine.centredOrigin) {
        x -= travel.width() * 0.5;
        y += travel.height() * 0.5;
    }
    return QRectF(QPointF(x, y), canvas);
}

QRectF viewRect(const QRectF &sceneRect)
{
    return sceneRect.adjusted(-viewMargin, -viewMargin, viewMargin, viewMargin);
}

double viewScale(const QSizeF &canvas)
{
    return viewSpan / (canvas.width() > canvas.height() ? canvas.width() : canvas.height());
}

double fitScale(const QSizeF &canvas, const QSize &viewport, const QRect &open)
{
    // Centred, the canvas reaches as far to either side of the middle.
    const double middleX = viewport.width() / 2.0;
    const double middleY = viewport.height() / 2.0;
    // QRect::right() is the last pixel inside, hence the + 1. A viewport 1000 wide, open from 100
    // to 999, gives min(400, 500) - 8 = 392.
    const double halfWidth = std::min(middleX - open.left(), open.right() + 1 - middleX) - fitPadding;
    const double halfHeight = std::min(middleY - open.top(), open.bottom() + 1 - middleY) - fitPadding;
    if (halfWidth <= 0 || halfHeight <= 0)
        return viewScale(canvas);
    return std::min(2 * halfWidth / canvas.width(), 2 * halfHeight / canvas.height());
}

QTransform withScale(const QTransform &transform, double scale)
{
    return QTransform(scale, transform.m12(), transform.m13(), transform.m21(), scale, transform.m23(),
                      transform.m31(), transform.m32(), transform.m33());
}

} // namespace CanvasGeometry
