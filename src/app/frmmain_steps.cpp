// Construction steps and services whose work is still to come: each keeps its
// place in the order of construction.
#include "frmmain.h"

void frmMain::showResourcePage(QStandardItem *)
{
}
