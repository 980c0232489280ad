#pragma once

#include "workmode.h"

#include <QList>
#include <QString>

// The tool a job is made for, read from what its moves do: the laser when a
// move burns (a power above 0), else the knife when a move is made a
// millimetre or more below the surface; none for a job that does neither.
namespace JobTool {

WorkMode::Tool of(const QList<QString> &lines);

// The job works with another tool than the one the work mode has mounted
// (no mode chosen mounts none).
bool needsOtherTool(const QList<QString> &lines, int workMode);

} // namespace JobTool
