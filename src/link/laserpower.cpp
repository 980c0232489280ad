#include "laserpower.h"

namespace LaserPower {
namespace {

float scaled(int percent, const SpindleRange &range)
{
    return range.min + (range.max - range.min) * float(percent) / 100.0f;
}

int effectivePercent(int percent, int previewPercent)
{
    return percent == 0 ? previewPercent : percent;
}

} // namespace

QString sValue(int percent, const SpindleRange &range)
{
    return QString::number(double(scaled(percent, range)) + 0.0, 'g', 6);
}

QString serialLine(int percent, int previewPercent, const SpindleRange &range, int workMode)
{
    const int power = effectivePercent(percent, previewPercent);
    const bool laserMode = workMode == 1 || workMode == 2;
    if (scaled(power, range) != 0 && laserMode)
        return QStringLiteral("M3 S") + sValue(power, range);
    return QStringLiteral("M5");
}

QString wifiCommand(int percent, int previewPercent, const SpindleRange &range)
{
    const int power = effectivePercent(percent, previewPercent);
    if (scaled(power, range) != 0)
        return QStringLiteral("M3S") + sValue(power, range);
    return QStringLiteral("M5");
}

} // namespace LaserPower
