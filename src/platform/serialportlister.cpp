/*
 * Collects the ports to offer: those the system lists that look like the machine's adapter, then
 * the paths named in the settings. The settings are read again on each call, so an edited list
 * takes effect at the next listing.
 */
#include "serialportlister.h"

#include "appdirs.h"
#include "fenlowlog.h"

#include <QDebug>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSettings>

QList<SerialPortLister::Port> SerialPortLister::availablePorts()
{
    QList<Port> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        // Logged ahead of the filter, so the debug output also shows ports that are left out.
        qCDebug(lcFenlow) << "端口 =" << info.description();
        if (isMachineAdapter(info.description(), info.hasVendorIdentifier(), info.vendorIdentifier()))
            ports.append({info.portName(), info.description()});
    }
    // These paths skip the adapter check and carry no description.
    for (const QString &path : extraPortPaths())
        ports.append({path, QString()});
    return ports;
}

bool SerialPortLister::isMachineAdapter(const QString &description, bool hasVendorId, quint16 vendorId)
{
    // Either sign is enough; the vendor number counts only when the port actually reported one.
    return description.contains(QLatin1String("USB-SERIAL CH340"))
           || (hasVendorId && vendorId == kAdapterVendorId);
}

QStringList SerialPortLister::extraPortPaths()
{
    QSettings settings(AppDirs::settingsFile(), QSettings::IniFormat);
    QStringList paths;
    const QStringList named = settings.value(settingsKey()).toStringList();
    for (const QString &path : named) {
        const QString trimmed = path.trimmed();
        if (!trimmed.isEmpty() && QFileInfo::exists(trimmed))
            paths.append(trimmed);
    }
    return paths;
}
