#include "sdcardjob.h"

#include "caisa.h"
#include "gcodereader.h"

#include <algorithm>
#include <iterator>

QByteArray sdCardJobBytes(const QList<QString> &job, MachineType type)
{
    // The card's copy is run line by line to the machine: no "%" line goes.
    QList<QString> lines;
    std::copy_if(job.begin(), job.end(), std::back_inserter(lines),
                 [](const QString &line) { return !isProgramDelimiter(line); });
    QByteArray bytes;
    if (type == MachineType::W1 || type == MachineType::W2) {
        CaiSa::instance()->caesarEncryptLines(lines, bytes, 5);
        return bytes;
    }
    for (const QString &line : lines)
        bytes += QString(line).remove(QLatin1Char(' ')).toUtf8() + '\n';
    return bytes;
}
