#pragma once

#include "layoutjobstate.h"
#include "togcodeimage.h"

#include <QPoint>
#include <QVector>


// The raster scans of the layout job. Each writes one entry into the shared
// job state and returns false once the user has cancelled.
namespace LayoutScans {

// How far a run's start and end are moved ahead in the direction of travel
// at this speed, so that the laser, which lags behind the head, burns where
// the pixel is; nothing while the simulation shows the job.
double speedCompensation(int speed, bool simulationOpen);

// Rows, alternately left to right and right to left: dark pixels burnt at
// the entry's power (black-white and dithered pictures) ...
bool thresholdRows(const ToGcodeImage &entry, double compensation, LayoutJobState &state);
// ... or every pixel at a power between the lowest and highest by its grey.
bool greyRows(const ToGcodeImage &entry, LayoutJobState &state);

enum class Spiral { FromCentre, FromCorner };
bool thresholdSpiral(const ToGcodeImage &entry, Spiral spiral, LayoutJobState &state);
bool greySpiral(const ToGcodeImage &entry, Spiral spiral, LayoutJobState &state);

// The pixels of a width x height picture in the order the spiral walks them.
QVector<QPoint> spiralOrder(int width, int height, Spiral spiral);

} // namespace LayoutScans
