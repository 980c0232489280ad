/*
 * Judges whether text lines form a job by feeding them in order to one reader, since a line's
 * verdict can depend on modal state set by earlier ones. The check for deciphered text looks for
 * foreign characters before any line is read as G-code, so one on the last line outranks a refusal
 * on the first.
 */
#include "jobtext.h"

namespace JobText {

namespace {

bool holdsGcode(const GcodeWords &words)
{
    return words.systemCommand || (words.valid() && !words.isEmpty());
}

} // namespace

int firmwareLength(const QString &line)
{
    int length = 0;
    forEachKeptCharacter(line, [&length](int) {
        ++length;
        return true;
    });
    return length;
}

bool holdsForeignCharacters(const QString &line)
{
    for (const QChar c : line) {
        const ushort u = c.unicode();
        if ((u < ' ' && u != '\t') || u == 0x7f || u == QChar::ReplacementCharacter)
            return true;
    }
    return false;
}

Verdict check(const QList<QString> &lines)
{
    Verdict first;   // the first line the firmware cannot take
    bool gcode = false;
    GcodeReader machine;
    // Once a line is refused and a G-code line seen, no later line changes the verdict.
    for (int k = 0; k < lines.size() && (first.isJob() || !gcode); ++k) {
        const GcodeWords words = gcodeWords(lines[k]);
        // The terminating NUL takes one place, so 79 kept characters fit and 80 do not. Such a
        // line neither reaches the reader nor counts as G-code.
        if (words.keptLength >= kFirmwareLineBuffer) {
            if (first.isJob())
                first = {Verdict::LineTooLong, k + 1, {}, {}};
            continue;
        }
        gcode = gcode || holdsGcode(words);
        const GcodeRefusal refusal = machine.read(words).refusal;
        if (refusal && first.isJob())
            first = {Verdict::RefusedLine, k + 1, refusal, lines[k]};
    }
    if (!gcode)
        return {Verdict::NoGcodeLine, 0, {}, {}};
    return first;
}

Verdict checkDeciphered(const QList<QString> &lines)
{
    for (int k = 0; k < lines.size(); ++k) {
        if (holdsForeignCharacters(lines[k]))
            return {Verdict::ForeignCharacters, k + 1, {}, {}};
    }
    return check(lines);
}

} // namespace JobText
