#pragma once

#include <QString>

// Whether the laser burns, as the commands the program wrote to the machine
// left it: "M3" or "M4" with a power above 0 switch it on; "M5", a program end
// ("M2", "M30") and a reset switch it off; "S" sets the power that "M3" and
// "M4" burn at. Comments, the firmware's "$" commands and lines the machine
// cannot read (the module's "[" commands among them) change nothing.
class BeamState
{
public:
    // Takes one command as it went out; true when the beam or its power changed.
    bool take(const QString &command);
    // The machine was reset or the link went: nothing burns.
    bool reset();

    bool isOn() const { return m_spindleOn && m_power > 0; }
    // The "S" value in force.
    double power() const { return m_power; }

private:
    bool m_spindleOn = false;
    double m_power = 0;
};
