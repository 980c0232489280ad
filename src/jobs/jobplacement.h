#pragma once

#include "utils.h"

#include <QString>

struct IncrementSet;

// Where the head stands, in millimetres: work and machine position.
struct HeadPosition
{
    double workX = 0;
    double workY = 0;
    double machineX = 0;
    double machineY = 0;
};

// The arguments of Utils::relocateGcode for a job placed on the bed.
struct PlacementTarget
{
    double x = 0;
    double y = 0;
    double depth = 0;
};

// The work position minus the machine position undoes the work origin, so a
// placed job lands at one place of the bed whatever origin is set; the top of
// the job goes near the end of the Y travel (`bedHeight`).
namespace JobPlacement {

// A library film job: moved by the phone offsets asked for, cut at the
// knife depth -3.5 mm less the Z offset.
PlacementTarget libraryJob(const HeadPosition &head, double bedHeight, const IncrementSet &phone);
// Art from the import panel: no X or Y offset, cut at -3.1 mm less the
// paper set's Z offset.
PlacementTarget importedJob(const HeadPosition &head, double bedHeight, const IncrementSet &paper);

// " [<span style="color:red;">W,H</span>] " with the job's width and height
// (two decimals); empty for a job without straight moves.
QString sizeCaption(const VERTEX &extents);

} // namespace JobPlacement
