/*
 * Supplies the translated title and text of the driver notice; it only returns strings and changes
 * nothing on the system.
 */
#include "driverinstaller.h"

#include <QCoreApplication>

namespace DriverInstaller {

QString informationTitle()
{
    return QCoreApplication::translate("DriverInstaller", "Driver installation");
}

QString informationText()
{
    // The adjacent literals join into one source string, which is also the key for its
    // translation: changing any piece orphans the existing translations.
    return QCoreApplication::translate(
        "DriverInstaller",
        "The machine's USB-serial adapter (CH340/CH341) is supported by the Linux kernel: "
        "no driver needs to be installed.\n\n"
        "If the machine's port is listed but cannot be opened, your user may lack access to "
        "the serial device (for example /dev/ttyUSB0). On most systems that access comes with "
        "membership of the \"dialout\" group:\n\n"
        "    sudo usermod -aG dialout $USER\n\n"
        "Log out and in again afterwards.");
}

} // namespace DriverInstaller
