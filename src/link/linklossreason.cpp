/*
 * Picks the words for a lost link: a missing device outranks the port's own text, and the error
 * code decides only when that text says nothing.
 */
#include "linklossreason.h"

#include <QCoreApplication>

namespace LinkLossReason {

namespace {

QString tr(const char *source)
{
    return QCoreApplication::translate("LinkLossReason", source);
}

bool saysNothing(const QString &portText)
{
    // Only the blank check trims; "Unknown error" must match exactly.
    return portText.trimmed().isEmpty() || portText == QLatin1String("Unknown error");
}

} // namespace

QString text(QSerialPort::SerialPortError error, const QString &portText, bool deviceExists)
{
    if (!deviceExists)
        return tr("设备已被移除");
    if (!saysNothing(portText))
        return portText;
    switch (error) {
    case QSerialPort::ResourceError:
        return tr("设备已被移除");
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        return tr("设备输入/输出错误");
    default:
        // The text is blank or "Unknown error" here, so the reason is never blank.
        return portText.trimmed().isEmpty() ? QStringLiteral("Unknown error") : portText;
    }
}

} // namespace LinkLossReason
