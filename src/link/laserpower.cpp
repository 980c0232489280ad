#include "laserpower.h"

namespace LaserPower {

QString sText(float s)
{
    return QString::number(double(s) + 0.0, 'g', 6);
}

QString serialLine(float s, int workMode)
{
    const bool laserMode = workMode == 1 || workMode == 2;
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
