// The extents of a job read from its G-code text, for the one Utils object.
#include "utils.h"

#include "previewlinereader.h"

#include <QTextStream>

VERTEX Utils::getGcodeExtents(QTextStream &stream) const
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
