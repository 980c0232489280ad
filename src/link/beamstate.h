#pragma once

#include "gcodereader.h"

// Whether the laser burns, as the commands the program wrote to the machine
// left it: "M3" or "M4" with a power above 0 switch it on; "M5", a program end
// ("M2", "M30") and a reset switch it off; "S" sets the power that "M3" and
// "M4" burn at. Comments, the firmware's "$" commands and lines the machine
// cannot read (the module's "[" commands among them) change nothing.
class BeamState
{
public:
    // Takes the words of one command as it went out.
    void take(const GcodeWords &line);
    // The machine was reset or the link went: nothing burns.
    void reset();

    bool isOn() const { return m_spindleOn && m_power > 0; }
    // The "S" value in force.
    double power() const { return m_power; }
    // Both off, or both on at one power: the laser looks the same.
    bool looksLike(const BeamState &other) const
    {
        return isOn() == other.isOn() && (!isOn() || m_power == other.m_power);
    }

private:
    bool m_spindleOn = false;
    double m_power = 0;
};
