#pragma once

#include <QList>
#include <QString>

// What makes text a job: lines the firmware reads as G-code, each of them
// short enough for its line buffer.
namespace JobText {

// GRBL 1.1 keeps a line in an 80-byte buffer with its terminating NUL.
constexpr int kFirmwareLineBuffer = 80;

// The characters of the line the firmware keeps: blanks, control characters,
// "/" and comments ("(...)" and ";" to the end) left out, as GRBL 1.1 reads
// a line.
int firmwareLength(const QString &line);
// The line holds G-code: what the firmware keeps is a run of words (a letter
// and a number) or a "$" system command.
bool readsAsGcode(const QString &line);
// Characters no job line holds: control characters and the replacement
// character of bytes that were no text.
bool holdsForeignCharacters(const QString &line);

struct Verdict
{
    enum Kind { Job, NoGcodeLine, LineTooLong, ForeignCharacters };
    Kind kind = Job;
    int line = 0;   // 1-based, for LineTooLong and ForeignCharacters
    bool isJob() const { return kind == Job; }
};

// A job has at least one G-code line and no line the firmware cannot hold.
Verdict check(const QList<QString> &lines);
// Besides, a job deciphered from a file holds no foreign characters.
Verdict checkDeciphered(const QList<QString> &lines);

} // namespace JobText
