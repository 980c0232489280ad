#pragma once

#include <QString>

class QFile;

// The outcome of opening a file for reading.
struct FileOpening
{
    enum Failure { None, Missing, NotAFile, Unreadable };
    Failure failure = None;
    QString reason;   // the system's words for Unreadable
    bool isOpen() const { return failure == None; }
};

// Opens `path` read-only only when it is a regular file (or a resource), so
// that a FIFO or a device named like a job never blocks the program and a
// folder never reads as an empty job. The check and the opening are one step:
// nothing can swap the file in between.
FileOpening openRegularFile(QFile &file, const QString &path);
