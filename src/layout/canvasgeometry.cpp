#include "canvasgeometry.h"

namespace CanvasGeometry {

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

QTransform withScale(const QTransform &transform, double scale)
{
    return QTransform(scale, transform.m12(), transform.m13(), transform.m21(), scale, transform.m23(),
                      transform.m31(), transform.m32(), transform.m33());
}

} // namespace CanvasGeometry
