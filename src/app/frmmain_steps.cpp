// Construction steps and services whose work is still to come: each keeps its
// place in the order of construction.
#include "frmmain.h"

void frmMain::initResourceMode()
{
}

void frmMain::refreshControlStates()
{
}

void frmMain::setZeroButtonsVisible(bool)
{
}

void frmMain::setZJogControlsVisible(bool)
{
}

void frmMain::rebuildRecentMenu()
{
}

void frmMain::showResourcePage(QStandardItem *)
{
}

void frmMain::on_cmdUnlock_clicked()
{
}

void frmMain::machineHomeToHome()
{
}

void frmMain::setLaserPower(int)
{
}
