#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The serial ports the machine may sit on: the USB-serial adapters of its
// kind (a CH340: USB vendor 1A86, or the description the Windows driver
// gives it), then the extra port paths named in the settings file under
// "extraSerialPorts" (a pseudo-terminal, for one, is never listed by the
// system), in that order.
class SerialPortLister
{
public:
    struct Port
    {
        QString name;          // what the serial port opens
        QString description;
    };

    static constexpr quint16 kAdapterVendorId = 0x1A86;
    static QString settingsKey() { return QStringLiteral("extraSerialPorts"); }

    static QList<Port> availablePorts();

    // Whether a listed port is the machine's adapter.
    static bool isMachineAdapter(const QString &description, bool hasVendorId, quint16 vendorId);

    // The extra paths of the settings file that exist.
    static QStringList extraPortPaths();
};
