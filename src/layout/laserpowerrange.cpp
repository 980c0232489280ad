#include "laserpowerrange.h"

#include "grblsettingsmirror.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace LaserPowerRange {

namespace {

int truncated(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return int(qBound(low, value, high));
}

// Width of the range, or 0 when it cannot be divided by.
float span()
{
    const GrblSettingsMirror &mirror = GrblSettingsMirror::instance();
    const float width = mirror.laserPowerMax() - mirror.laserPowerMin();
    return std::isfinite(width) ? width : 0.0f;
}

} // namespace

int sValue(int percent)
{
    // The product in single precision, the rest in double, so that an S
    // value is the same whichever of the editor's panels set it.
    const float product = span() * float(percent);
    return truncated(float(product / 100.0 + GrblSettingsMirror::instance().laserPowerMin()));
}

int percent(int sValue)
{
    const float width = span();
    if (width == 0.0f)
        return 0;
    const float lowest = GrblSettingsMirror::instance().laserPowerMin();
    return truncated((float(sValue) - lowest) * 100.0f / width);
}

bool isEmpty()
{
    return span() == 0.0f;
}

int requantised(int sValue)
{
    if (isEmpty())
        return sValue;
    return LaserPowerRange::sValue(percent(sValue));
}

} // namespace LaserPowerRange
