#pragma once

#include <QtGlobal>

class QTextStream;

// Extents of written G-code points: largest X, largest Y, smallest X,
// smallest Y, in millimetres. Always paired with a caller-held "first point"
// flag: the first point recorded through the flag starts the record.
struct VERTEX
{
    double maxX = 0;
    double maxY = 0;
    double minX = 0;
    double minY = 0;

    // Takes the point in: with `first` set it starts the record and the flag
    // is cleared, otherwise it widens the record.
    void widen(bool &first, double x, double y);
};
using _VERTEX = VERTEX;

// Extents of the moves of G-code text that burn or cut, as the machine
// runs them (arcs by their extreme points); all 0 when none does.
VERTEX burnExtents(QTextStream &stream);
