#pragma once

#include "jobtext.h"

#include <QList>
#include <QString>

// What a job may hold. A job streams at about a thousand lines a second, so
// ten million lines are hours of work; each line costs the window about a
// hundred bytes (its text, the list, the preview's segment). Within these
// bounds a job stays within a desktop's memory and far below what Qt's
// containers can address.
namespace JobLimits {
// The bytes of a job file, known before anything is read.
constexpr qint64 MaximumBytes = qint64(256) << 20;
constexpr int MaximumLines = 10000000;
} // namespace JobLimits

// A job file read as the program takes it: one entry per line, line ends
// (LF, CR LF or CR) removed.
struct JobFileText
{
    enum Status {
        Read,
        Missing,
        NotAFile,
        Unreadable,
        TooLarge,          // more bytes than a job file may have
        TooManyLines,      // more lines than a job may hold
        Binary,
        NotAJob,
        LineTooLongToSend, // a line, comments and all, beyond the machine's receive buffer
        PlainJob,          // opened as enciphered, but a plain job
        Truncated,         // an enciphered job that ends inside a line
    };
    Status status = Read;
    QString reason;           // the system's words when Unreadable
    JobText::Verdict verdict; // why it is NotAJob
    int line = 0;             // the line too long to send, from 1
    qint64 bytes = 0;         // the size of a file TooLarge
    QList<QString> lines;
};

// Reads a job file, spaces removed. Only regular files of at most
// JobLimits::MaximumBytes are read; a file holding NUL bytes, or more than a
// tenth of control characters, is binary and gives no lines. Text is UTF-8
// when it all reads as UTF-8 (a UTF-8 or UTF-16 byte-order mark is honoured),
// else any 8-bit encoding, taken byte for byte (Latin-1), so comments in
// GB2312 or Latin-1 reach the machine as they were written. Every line is
// read once, in time linear in the file.
JobFileText readJobFile(const QString &path);
// The same for a file opened as the job: text that is no job (JobText::check)
// is NotAJob, and a line too long for the machine is refused as soon as it is
// seen, without holding more of it in memory.
JobFileText readJobFileAsJob(const QString &path);

// An enciphered job file (caisa.h) read back with the cipher's key: the same
// guards and limits, each line trimmed with the spaces inside it kept, bytes
// that are no UTF-8 read as replacement characters.
JobFileText readEncipheredFile(const QString &path);
// The same for a file opened as the job: deciphered text that is binary or no
// job (JobText::checkDeciphered) is refused, as PlainJob when the file is a
// plain job; a job that ends inside a line is Truncated.
JobFileText readEncipheredJobFile(const QString &path);

// Text handed over whole (a drop of text) read as a job file's bytes are.
JobFileText readJobTextAsJob(const QString &text);

// How a job file the user opens is written.
enum class JobFileForm { Plain, Enciphered };
// The job in the file: readJobFileAsJob or readEncipheredJobFile.
JobFileText readJobFileAs(const QString &path, JobFileForm form);
