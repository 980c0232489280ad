/*
 * Builds the command lists for homing, zeroing and fixed moves; nothing is sent from here, and
 * each result depends on the arguments alone. Both automaticHoming and returnPointList home first,
 * then use G92 to give the homed spot known coordinates before moving away from it. The order of a
 * list is therefore part of its meaning, and it has to be sent from first to last.
 */
#include "homingplan.h"

#include "gcodenumber.h"

namespace HomingPlan {
namespace {

QString number(double value)
{
    return GcodeNumber::shortest(value);
}

// Plain "$H" stands for all axes at once, so it is used only when every axis present is wanted.
// With a Z axis but z false, x and y give "$HX" and "$HY". Without a Z axis the z flag is ignored.
QStringList homingCommands(const HomingAxes &axes)
{
    if (!axes.hasZ) {
        if (axes.x && axes.y)
            return {"$H"};
        if (axes.x)
            return {"$HX"};
        if (axes.y)
            return {"$HY"};
        return {};
    }
    if (axes.x && axes.y && axes.z)
        return {"$H"};
    QStringList list;
    if (axes.z)
        list << "$HZ";
    if (axes.x)
        list << "$HX";
    if (axes.y)
        list << "$HY";
    return list;
}

} // namespace

AutomaticHoming automaticHoming(MachineType machineType, bool onlyHomeXY, const GrblLimits &limits)
{
    const bool skink = machineType == MachineType::Skink;
    AutomaticHoming homing;
    if (onlyHomeXY) {
        homing.commands << "$HX";
        if (!skink)
            homing.commands << "$HY";
    } else {
        homing.commands << "$H";
    }
    const QString pullOff = number(limits.pullOff);
    if (skink) {
        homing.originButton = 5;
        // With a pull-off of 2 the homed spot becomes X2, the head moves 198 mm to X200, and that
        // point becomes the new zero.
        homing.commands << QStringLiteral("G92 X%1 Y0 Z0").arg(pullOff) << "G90G1X200F4000"
                        << "G92X0Y0Z0";
    } else {
        homing.originButton = 1;
        homing.commands << QStringLiteral("G92 X%1 Y%1").arg(pullOff)
                        << QStringLiteral("G90 X10 Y%1 F6000").arg(number(limits.maxTravelY));
    }
    return homing;
}

// The homed head stands one pull-off away from the end of travel, so half the travel less the
// pull-off remains to the centre. Travel 200 and pull-off 2 give 98 with bit 0 set and -98
// without.
double returnPointX(const GrblLimits &limits)
{
    return (limits.homingDirMask & 1) ? limits.maxTravelX / 2 - limits.pullOff
                                      : limits.pullOff - limits.maxTravelX / 2;
}

double returnPointY(const GrblLimits &limits)
{
    return (limits.homingDirMask & 2) ? limits.maxTravelY / 2 - limits.pullOff
                                      : limits.pullOff - limits.maxTravelY / 2;
}

QStringList returnPointList(const HomingAxes &axes, const GrblLimits &limits)
{
    const QString zero = axes.hasZ ? QStringLiteral("G92X0Y0Z0") : QStringLiteral("G92X0Y0");
    QStringList list = homingCommands(axes);
    // Zeroing first makes the G1 target below a distance from the homed spot, the same in absolute
    // and relative mode. An axis not asked for keeps 0 and stays put.
    list << zero;
    if (axes.x || axes.y) {
        const QString x = axes.x ? number(returnPointX(limits)) : QStringLiteral("0");
        const QString y = axes.y ? number(returnPointY(limits)) : QStringLiteral("0");
        list << QStringLiteral("G1X%1Y%2%3F4000").arg(x, y, axes.hasZ ? QStringLiteral("Z0") : QString())
             << zero;
    }
    list << "G28.1";
    return list;
}

PadHome padHome(MachineType machineType, int workMode)
{
    switch (machineType) {
    case MachineType::W1:
    case MachineType::W2:
    case MachineType::W2MAX:
        return {false, {"F3000", "$HX", "$HY", "G28", "G92X0Y0"}};
    case MachineType::YQB:
        return {false, {"$H"}};
    case MachineType::N8:
        if (workMode == 0)
            return {false, {"F3000", "$HZ", "$HX"}};
        if (workMode == 1 || workMode == 2)
            return {false, {"F3000", "$HX", "$HY", "G92X0Y0", "G90G1X105Y40", "$HZ~", "G28", "G92X0Y0"}};
        // An empty list with the flag false means no action, unlike the default case, whose flag
        // hands over to automaticHoming.
        return {false, {}};
    default:
        return {true, {}};
    }
}

QStringList safePosition(bool hasZ)
{
    if (hasZ)
        return {"G1X0Y0Z0F4000", "G92X0Y0Z0", "G28.1"};
    return {"G1X0Y0F4000", "G92X0Y0", "G28.1"};
}

QStringList zeroXYList()
{
    return {"G92X0Y0", "G28.1"};
}

QStringList zeroZList()
{
    return {"G90G1X0Y0F3000", "G92Z0", "G28.1"};
}

QStringList zFocusList()
{
    return {"$HZ", "G92Z0", "G28.1", "G90"};
}

QString zFocusWifiText()
{
    return QStringLiteral("$HZ\nG92Z0\nG28.1");
}

QStringList filmHandBack(double maxTravelY, double machineY)
{
    // The Y move is relative, so the work zero does not affect it: travel 300 with the head at 120
    // gives 190, ending 10 mm past the travel.
    return {"G90G1Z0F1000", QStringLiteral("G91G1Y%1F1500").arg(number(maxTravelY - machineY + 10)), "G90"};
}

} // namespace HomingPlan
