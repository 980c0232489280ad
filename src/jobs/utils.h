#pragma once

#include <QPointF>

// Extents of written G-code points: largest X, largest Y, smallest X,
// smallest Y, in millimetres. Always paired with a caller-held "first point"
// flag: the first point recorded through the flag starts the record.
struct VERTEX
{
    double maxX = 0;
    double maxY = 0;
    double minX = 0;
    double minY = 0;
};
using _VERTEX = VERTEX;

// Origin corner of the layout canvas, also shown by the work area.
enum ECoordinateSystem : int {
    CoordinateCenter = 0,
    CoordinateLeftBottom = 1,
    CoordinateLeftTop = 2,
    CoordinateRightBottom = 3,
    CoordinateRightTop = 4,
    CoordinateCenterTop = 5,
};

// The program's one utility object: G-code extents and text helpers, and the
// picture operations of the layout editor. It holds no state.
class Utils
{
public:
    static Utils *getInstance();

    void updateExtents(VERTEX &extents, bool &first, double x, double y) const;
    void updateExtentsX(VERTEX &extents, bool &first, double x) const;
    double distance(const QPointF &a, const QPointF &b) const;

private:
    Utils() = default;
};
