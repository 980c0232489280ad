// Stand-ins for what the reply parser, the settings file and the machine types
// provide once they are in: the GRBL settings as a fresh machine has them, the
// default model, the custom work mode.
#include "frmmain.h"

int frmMain::machineType() const
{
    return 0;
}

int frmMain::workMode() const
{
    return 2;
}

HomingPlan::GrblLimits frmMain::grblLimits() const
{
    return {0, 0, 200, m_yTravel};
}

HomingPlan::HomingAxes frmMain::homingAxes() const
{
    return {m_hasZAxis, true, true, false};
}

LaserPower::SpindleRange frmMain::spindleRange() const
{
    return {};
}

QStringList frmMain::workModeMotionSettings() const
{
    if (workMode() == 0)
        return {"M5", "$100=20", "$101=31.44", "$23=3", "$27=1.3"};
    return {"$100=20", "$101=20", "$23=7", "$27=11.5"};
}

void frmMain::applyStoredOptions()
{
}
