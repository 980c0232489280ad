/*
 * Gives out the one shared helper object and does its plane geometry: growing extents point by
 * point, measuring distances and placing a canvas around the scene origin.
 */
#include "utils.h"

#include <QLineF>

Utils *Utils::getInstance()
{
    // A function-local static is made once even when two threads ask first.
    static Utils instance;
    return &instance;
}

void Utils::updateExtents(VERTEX &extents, bool &first, double x, double y) const
{
    extents.widen(first, x, y);
}

void Utils::updateExtentsX(VERTEX &extents, bool &first, double x) const
{
    // The first value sets both ends, so the starting contents of the extents never count as a
    // position.
    if (first) {
        extents.maxX = x;
        extents.minX = x;
        first = false;
        return;
    }
    extents.maxX = qMax(extents.maxX, x);
    extents.minX = qMin(extents.minX, x);
}

VERTEX Utils::getGcodeExtents(QTextStream &stream) const
{
    return burnExtents(stream);
}

double Utils::distance(const QPointF &a, const QPointF &b) const
{
    return QLineF(a, b).length();
}

QRectF Utils::originRect(ECoordinateSystem origin, const QSizeF &canvas) const
{
    const double w = canvas.width();
    const double h = canvas.height();
    // Scene y grows downward, so a bottom origin puts the canvas at negative y: 200 by 100 with
    // CoordinateLeftBottom gives (0, -100, 200, 100).
    switch (origin) {
    case CoordinateCenter:
        return QRectF(-w / 2, -h / 2, w, h);
    case CoordinateLeftBottom:
        return QRectF(0, -h, w, h);
    case CoordinateLeftTop:
        return QRectF(0, 0, w, h);
    case CoordinateRightBottom:
        return QRectF(-w, -h, w, h);
    case CoordinateRightTop:
        return QRectF(-w, 0, w, h);
    case CoordinateCenterTop:
        return QRectF(-w / 2, 0, w, h);
    }
    return QRectF();
}
