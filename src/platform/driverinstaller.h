#pragma once

#include <QString>

class QWidget;

// The USB-serial adapter of the machine (a CH340/CH341) needs a vendor driver
// on some systems. On Linux the driver is part of the kernel, so nothing is
// installed or started: the user is told so, and what access to the serial
// device takes.
namespace DriverInstaller {

QString informationTitle();
QString informationText();

// Shows informationText() in a modal information box.
void showInformation(QWidget *parent);

} // namespace DriverInstaller
