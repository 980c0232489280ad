/*
 * Feeds a text stream line by line to a BurnExtents and returns its bounds as a plain VERTEX, all
 * zeros when they are empty; widen() grows such a record one point at a time.
 */
#include "gcodeextents.h"

#include "previewlinereader.h"

#include <QTextStream>

void VERTEX::widen(bool &first, double x, double y)
{
    if (first) {
        *this = {x, y, x, y};
        first = false;
        return;
    }
    maxX = qMax(maxX, x);
    maxY = qMax(maxY, y);
    minX = qMin(minX, x);
    minY = qMin(minY, y);
}

VERTEX burnExtents(QTextStream &stream)
{
    BurnExtents extents;
    QString line;
    while (stream.readLineInto(&line))
        extents.read(line);
    const GcodeBounds &bounds = extents.bounds();
    if (bounds.isEmpty())
        return {};
    return {bounds.maxX(), bounds.maxY(), bounds.minX(), bounds.minY()};
}
