#include "grblsettingsmirror.h"

#include "grblreplies.h"

#include <QHash>

#include <limits>

namespace {

// GRBL truncates these to whole numbers; a number too large for one is held
// at the limit rather than overflowing.
int truncated(double value)
{
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return int(qBound(low, value, high));
}

} // namespace

GrblSettingsMirror &GrblSettingsMirror::instance()
{
    static GrblSettingsMirror mirror;
    return mirror;
}

GrblSettingsMirror::Key GrblSettingsMirror::keyOf(const QString &settingName)
{
    static const QHash<QString, Key> keys = {
        {QStringLiteral("$3"), DirectionInvertMask}, {QStringLiteral("$23"), HomingDirectionMask},
        {QStringLiteral("$27"), HomingPullOff},      {QStringLiteral("$30"), LaserPowerMax},
        {QStringLiteral("$31"), LaserPowerMin},      {QStringLiteral("$32"), LaserMode},
        {QStringLiteral("$110"), MaxRateX},          {QStringLiteral("$130"), TravelX},
        {QStringLiteral("$131"), TravelY},
    };
    return keys.value(settingName, None);
}

GrblSettingsMirror::Key GrblSettingsMirror::store(const SettingReply &reply)
{
    const Key key = keyOf(reply.key);
    if (key == None || !reply.number)
        return None;
    const double value = *reply.number;
    switch (key) {
    case DirectionInvertMask:
        m_directionInvertMask = truncated(value);
        break;
    case HomingDirectionMask:
        m_homingDirectionMask = truncated(value);
        break;
    case HomingPullOff:
        m_homingPullOff = float(value);
        break;
    case LaserPowerMax:
        m_laserPowerMax = float(value);
        break;
    case LaserPowerMin:
        m_laserPowerMin = float(value);
        break;
    case LaserMode:
        m_laserMode = truncated(value);
        break;
    case MaxRateX:
        m_maxRateX = truncated(value);
        break;
    case TravelX:
        m_travelX = float(value);
        break;
    case TravelY:
        m_travelY = float(value);
        break;
    case None:
        break;
    }
    return key;
}

float GrblSettingsMirror::laserPower(double percent) const
{
    return float((m_laserPowerMax - m_laserPowerMin) * percent / 100.0 + m_laserPowerMin);
}
