#pragma once

#include <QSerialPort>
#include <QString>

// The words for a serial link that went down. When a read finds the adapter
// gone, the system often names no cause and the port says only "Unknown
// error"; whether the device is still there and what failed say more.
namespace LinkLossReason {

QString text(QSerialPort::SerialPortError error, const QString &portText, bool deviceExists);

} // namespace LinkLossReason
