#pragma once

#include "gcodereader.h"

#include <QList>
#include <QString>

// What makes text a job: lines the firmware reads as G-code, each of them
// short enough for its line buffer and none of them one the firmware
// refuses. The rules are the G-code reader's, the same the preview follows.
namespace JobText {

// GRBL 1.1 keeps a line in an 80-byte buffer with its terminating NUL.
constexpr int kFirmwareLineBuffer = 80;

// The characters of the line the firmware keeps: blanks, control characters,
// "/" and comments ("(...)" and ";" to the end) left out, as GRBL 1.1 reads
// a line.
int firmwareLength(const QString &line);
// Characters no job line holds: control characters and the replacement
// character of bytes that were no text.
bool holdsForeignCharacters(const QString &line);

struct Verdict
{
    enum Kind { Job, NoGcodeLine, LineTooLong, ForeignCharacters, RefusedLine };
    Kind kind = Job;
    int line = 0;   // 1-based, for LineTooLong, ForeignCharacters and RefusedLine
    GcodeRefusal refusal;   // why the firmware refuses the line, for RefusedLine
    QString text;           // the refused line
    bool isJob() const { return kind == Job; }
};

// A job has at least one G-code line, no line the firmware cannot hold and
// no line it refuses, read in order from a reset machine: the first such
// line is named. Comments, blank lines, "%" lines and "$" commands are
// never refused.
Verdict check(const QList<QString> &lines);
// Besides, a job deciphered from a file holds no foreign characters.
Verdict checkDeciphered(const QList<QString> &lines);

} // namespace JobText
