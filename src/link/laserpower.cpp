/*
 * Builds the laser line for each link from a power's S value; a zero S gives "M5" on both.
 */
#include "laserpower.h"

#include "gcodenumber.h"

namespace LaserPower {

QString sText(float s)
{
    return GcodeNumber::shortest(double(s));
}

QString serialLine(float s, int workMode)
{
    const bool laserMode = workMode == 1 || workMode == 2;
    // S 300 gives "M5" in work mode 0.
    if (s != 0 && laserMode)
        return QStringLiteral("M3 S") + sText(s);
    return QStringLiteral("M5");
}

QString wifiCommand(float s)
{
    if (s != 0)
        return QStringLiteral("M3S") + sText(s);
    return QStringLiteral("M5");
}

} // namespace LaserPower
