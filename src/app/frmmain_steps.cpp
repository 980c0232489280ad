// Construction steps and services whose work is still to come: each keeps its
// place in the order of construction.
#include "frmmain.h"

void frmMain::initLanguage()
{
}

void frmMain::initSdCardPanel()
{
}

void frmMain::readSettings()
{
}

void frmMain::saveSettings()
{
}

void frmMain::initResourceMode()
{
}

void frmMain::setClampButtonsVisible(bool)
{
}

void frmMain::setZAxisControlsVisible(bool)
{
}
