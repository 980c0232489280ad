/*
 * Fetches the title and text anew at each call and returns after the box is closed.
 */
#include "driverinformation.h"

#include <QMessageBox>

namespace DriverInstaller {

void showInformation(QWidget *parent)
{
    QMessageBox::information(parent, informationTitle(), informationText());
}

} // namespace DriverInstaller
