#pragma once

#include <QString>

// The USB-serial adapter of the machine (a CH340/CH341) needs a vendor driver
// on some systems. On Linux the driver is part of the kernel, so nothing is
// installed or started: the user is told so, and what access to the serial
// device takes. The texts live here, below every window; the shell shows them.
namespace DriverInstaller {

QString informationTitle();
QString informationText();

} // namespace DriverInstaller
