/*
 * Turns the head's position and a set of increments into the shift and knife depth that place a
 * job, by one formula for both kinds of job.
 */
#include "jobplacement.h"

#include "mygraphicsview.h"

namespace {

constexpr double kFilmKnifeDepth = -3.5;
constexpr double kImportKnifeDepth = -3.1;

// With workY 20, machineY 120 and bedHeight 300, y is -(20 + 180) = -200, less offsetY.
PlacementTarget placed(const HeadPosition &head, double bedHeight, double offsetX, double offsetY, double depth)
{
    return {head.workX - head.machineX + offsetX, -(head.workY + (bedHeight - head.machineY)) - offsetY, depth};
}

} // namespace

namespace JobPlacement {

PlacementTarget libraryJob(const HeadPosition &head, double bedHeight, const IncrementSet &phone)
{
    return placed(head, bedHeight, phone.curX, phone.curY, kFilmKnifeDepth - phone.curZ);
}

PlacementTarget importedJob(const HeadPosition &head, double bedHeight, const IncrementSet &paper)
{
    return placed(head, bedHeight, 0, 0, kImportKnifeDepth - paper.curZ);
}

QString sizeCaption(const VERTEX &extents)
{
    // Only inverted extents give no caption; a zero width is shown as 0.00.
    if (extents.maxX < extents.minX || extents.maxY < extents.minY)
        return QString();
    return QStringLiteral(" [<span style=\"color:red;\">%1,%2</span>] ")
        .arg(extents.maxX - extents.minX, 0, 'f', 2)
        .arg(extents.maxY - extents.minY, 0, 'f', 2);
}

} // namespace JobPlacement
