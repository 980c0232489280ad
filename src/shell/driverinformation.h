#pragma once

#include "driverinstaller.h"

class QWidget;

// The message box of the driver information, kept above the platform layer
// so that the platform needs no widgets.
namespace DriverInstaller {

// Shows informationText() in a modal information box.
void showInformation(QWidget *parent);

} // namespace DriverInstaller
