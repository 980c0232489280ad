#pragma once

#include <QString>

struct SettingReply;

// The program's copies of the GRBL settings it works with, shared by the whole
// process and written only by the reply handlers. Before the machine has
// answered they hold the values of a machine fresh from the maker.
class GrblSettingsMirror
{
public:
    enum Key {
        None,
        DirectionInvertMask,    // $3
        HomingDirectionMask,    // $23
        HomingPullOff,          // $27
        LaserPowerMax,          // $30
        LaserPowerMin,          // $31
        LaserMode,              // $32
        MaxRateX,               // $110
        TravelX,                // $130
        TravelY,                // $131
    };

    static GrblSettingsMirror &instance();

    static Key keyOf(const QString &settingName);

    // The longest travel a machine of this kind can have, in millimetres.
    static constexpr double kLongestTravelMm = 10000;

    // Stores the reply's number when its key is one of the mirror's and says
    // which it was. A reply without a number changes nothing; nor does a
    // number no machine can have (infinite, below the setting's least or
    // beyond its greatest value), which is logged.
    Key store(const SettingReply &reply);

    int directionInvertMask() const { return m_directionInvertMask; }
    int homingDirectionMask() const { return m_homingDirectionMask; }
    float homingPullOff() const { return m_homingPullOff; }
    float laserPowerMax() const { return m_laserPowerMax; }
    float laserPowerMin() const { return m_laserPowerMin; }
    int laserMode() const { return m_laserMode; }
    int maxRateX() const { return m_maxRateX; }
    float travelX() const { return m_travelX; }
    float travelY() const { return m_travelY; }

    // The S value of a power given in percent of the machine's laser range.
    float laserPower(double percent) const;

private:
    int m_directionInvertMask = 0;
    int m_homingDirectionMask = 0;
    float m_homingPullOff = 0;
    float m_laserPowerMax = 1000;
    float m_laserPowerMin = 0;
    int m_laserMode = 0;
    int m_maxRateX = 12000;
    float m_travelX = 200;
    float m_travelY = 200;
};
