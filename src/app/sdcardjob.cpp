#include "sdcardjob.h"

#include "caisa.h"

QByteArray sdCardJobBytes(const QList<QString> &lines, MachineType type)
{
    QByteArray bytes;
    if (type == MachineType::W1 || type == MachineType::W2) {
        CaiSa::instance()->caesarEncryptLines(lines, bytes, 5);
        return bytes;
    }
    for (const QString &line : lines)
        bytes += QString(line).remove(QLatin1Char(' ')).toUtf8() + '\n';
    return bytes;
}
