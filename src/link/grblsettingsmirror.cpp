/*
 * Holds the program's copy of the machine's settings, filled one parsed reply at a time. store
 * maps the setting's name to a key, checks the number against that key's range, and writes the
 * matching member. laserPower then computes from the two stored power limits, so its result
 * follows the latest accepted replies. All users share the object that instance returns. A new
 * setting needs an entry in keyOf, a range in rangeOf and a case in store.
 */
#include "grblsettingsmirror.h"

#include "fenlowlog.h"
#include "grblreplies.h"

#include <QHash>

#include <cmath>

namespace {

// The values a machine can have for a setting: a mask fits GRBL's byte, a
// travel or a feed is above 0, and nothing is beyond what any machine of
// this kind reaches. A reply of "1" and forty zeros, read, is infinite.
struct Range
{
    // False for leastIncluded shuts out the bound itself: a travel of 0 is refused, while a mask
    // of 0 is accepted.
    double least;
    bool leastIncluded;
    double greatest;

    bool holds(double value) const
    {
        return std::isfinite(value) && (leastIncluded ? value >= least : value > least) && value <= greatest;
    }
};

Range rangeOf(GrblSettingsMirror::Key key)
{
    constexpr double travel = GrblSettingsMirror::kLongestTravelMm;
    constexpr double largest = 1e6;   // S values, spindle speeds and feeds
    switch (key) {
    case GrblSettingsMirror::DirectionInvertMask:
    case GrblSettingsMirror::HomingDirectionMask:
        return {0, true, 255};
    case GrblSettingsMirror::LaserMode:
        return {0, true, 1};
    case GrblSettingsMirror::HomingPullOff:
        return {0, true, travel};
    case GrblSettingsMirror::LaserPowerMin:
        return {0, true, largest};
    case GrblSettingsMirror::LaserPowerMax:
    case GrblSettingsMirror::MaxRateX:
        return {0, false, largest};
    case GrblSettingsMirror::TravelX:
    case GrblSettingsMirror::TravelY:
        return {0, false, travel};
    case GrblSettingsMirror::None:
        break;
    }
    // No value is both above 0 and at most 0, so a key without a range of its own accepts nothing.
    return {0, false, 0};
}

// GRBL truncates these to whole numbers; the range keeps them within an int.
int truncated(double value)
{
    // Drops the fraction: 2.9 becomes 2. Call it after the range check, as converting a double too
    // large for an int is undefined.
    return int(value);
}

} // namespace

GrblSettingsMirror &GrblSettingsMirror::instance()
{
    // Built on the first call and kept until the program ends.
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

// The returned key tells the caller which setting was stored; None means that no member was
// written.
GrblSettingsMirror::Key GrblSettingsMirror::store(const SettingReply &reply)
{
    const Key key = keyOf(reply.key);
    // A reply whose text holds no number stops here, without a warning.
    if (key == None || !reply.number)
        return None;
    const double value = *reply.number;
    // Checked before any member is written, so a refused reply leaves the earlier value in use.
    if (!rangeOf(key).holds(value)) {
        qCWarning(lcFenlow) << "The machine's" << reply.key << "of" << reply.valueText
                            << "is no value a machine can have; the program keeps its earlier value";
        return None;
    }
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

// A straight line between the two limits: 0 percent gives the minimum and 100 the maximum. With
// limits of 100 and 1000, 50 percent gives 900 * 50 / 100 + 100 = 550.
float GrblSettingsMirror::laserPower(double percent) const
{
    return float((m_laserPowerMax - m_laserPowerMin) * percent / 100.0 + m_laserPowerMin);
}
