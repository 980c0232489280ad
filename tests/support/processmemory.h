#pragma once

#include <QByteArray>
#include <QFile>

// The memory of this process as Linux reports it, for tests and benchmarks
// that bound what a piece of work takes.

// A field of /proc/self/status in bytes: "VmRSS:" now, "VmHWM:" at the peak.
inline qint64 ProcessMemoryBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// From here on the peak ("VmHWM:") counts from the memory in use now.
inline void ResetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
