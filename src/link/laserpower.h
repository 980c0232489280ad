#pragma once

#include <QString>

// The laser commands of the power controls, worked out without the window.
namespace LaserPower {

// GRBL's spindle range: "$30" the value of full power, "$31" that of none.
struct SpindleRange
{
    float max = 1000;
    float min = 0;
};

// The "S" value of a power in percent, in single precision as the firmware
// takes it, written with at most six significant digits.
QString sValue(int percent, const SpindleRange &range);

// The line that switches the laser to a power (0: the preview power) or off.
// Over serial the laser stays off outside the laser work modes (1 and 2).
QString serialLine(int percent, int previewPercent, const SpindleRange &range, int workMode);
QString wifiCommand(int percent, int previewPercent, const SpindleRange &range);

} // namespace LaserPower
