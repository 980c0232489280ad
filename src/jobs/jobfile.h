#pragma once

#include "jobtext.h"

#include <QList>
#include <QString>

// A job file read as the program takes it: one entry per line, line ends
// (LF, CR LF or CR) and space characters removed.
struct JobFileText
{
    enum Status { Read, Missing, NotAFile, Unreadable, Binary, NotAJob };
    Status status = Read;
    QString reason;   // the system's words when Unreadable
    JobText::Verdict verdict;   // why it is NotAJob
    QList<QString> lines;
};

// Reads a job file. Only regular files are read; a file holding NUL bytes, or
// more than a tenth of control characters, is binary and gives no lines. Text
// is UTF-8 when it all reads as UTF-8 (a UTF-8 or UTF-16 byte-order mark is
// honoured), else any 8-bit encoding, taken byte for byte (Latin-1), so
// comments in GB2312 or Latin-1 reach the machine as they were written.
JobFileText readJobFile(const QString &path);
// The same for a file opened as the job: text that is no job (JobText::check)
// is NotAJob, and a line too long for the firmware is found without holding
// all of it in memory.
JobFileText readJobFileAsJob(const QString &path);
