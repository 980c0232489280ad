#pragma once

#include <QString>

// The laser lines of the power controls, worked out without the window, from
// the "S" value of a power (GrblSettingsMirror::laserPower).
namespace LaserPower {

// The value as GRBL takes it: at most six significant digits.
QString sText(float s);

// Over serial the laser stays off outside the laser work modes (1 and 2).
QString serialLine(float s, int workMode);
QString wifiCommand(float s);

} // namespace LaserPower
