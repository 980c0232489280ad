#pragma once

#include "machinetype.h"

#include <QStringList>

// The command lists of homing, work zero and the other fixed moves of the
// machine, worked out without the window.
namespace HomingPlan {

// What GRBL reports of its homing: "$23" direction mask (bit 0 X, bit 1 Y),
// "$27" pull-off, "$130" and "$131" the travel of X and Y.
struct GrblLimits
{
    int homingDirMask = 0;
    double pullOff = 0;
    double maxTravelX = 200;
    double maxTravelY = 200;
};

// Automatic homing: the list, and which origin button of the layout editor it
// selects (1 left-bottom, 5 centre-top).
struct AutomaticHoming
{
    QStringList commands;
    int originButton = 1;
};
AutomaticHoming automaticHoming(MachineType machineType, bool onlyHomeXY, const GrblLimits &limits);

// The work-area centre seen from the homed position.
double returnPointX(const GrblLimits &limits);
double returnPointY(const GrblLimits &limits);

// Homes the axes that have switches, moves to the work-area centre and makes
// that the work zero and the stored return point ("G28.1").
struct HomingAxes
{
    bool hasZ = false;
    bool x = true;
    bool y = true;
    bool z = false;
};
QStringList returnPointList(const HomingAxes &axes, const GrblLimits &limits);

// The home button of the jog pad, in the Idle state.
struct PadHome
{
    bool useAutomaticHoming = false;   // run automaticHoming instead of the list
    QStringList commands;              // empty: nothing is sent
};
PadHome padHome(MachineType machineType, int workMode);

QStringList safePosition(bool hasZ);
QStringList zeroXYList();
QStringList zeroZList();
QStringList zFocusList();       // serial: one entry per command
QString zFocusWifiText();       // Wi-Fi: the same in one request, lines joined by "\n"

// Hands the film back: knife up, Y out past the bed's end, then absolute mode
// again so the next command does not run relative.
QStringList filmHandBack(double maxTravelY, double machineY);

} // namespace HomingPlan
