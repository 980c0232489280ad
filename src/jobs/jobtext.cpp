/*
 * Decides whether text can run as a job by reading each line as the firmware would. One filter
 * drops what the firmware ignores, and both the length count and the G-code test run on it, so
 * they agree on what a line holds. checkDeciphered looks through the whole list for foreign
 * characters before check measures any line, so that verdict wins even over an overlong line
 * nearer the top.
 */
#include "jobtext.h"

namespace JobText {

namespace {

// Calls `keep` with every character the firmware keeps, upper-cased.
template<typename Keep>
void forKeptCharacters(const QString &line, Keep keep)
{
    bool inParentheses = false;
    for (const QChar c : line) {
        const ushort u = c.unicode();
        // Tested first, so a ";" inside parentheses does not end the line; an unclosed "(" drops
        // the rest.
        if (inParentheses) {
            inParentheses = u != ')';
            continue;
        }
        if (u <= ' ' || u == '/')
            continue;
        if (u == '(') {
            inParentheses = true;
            continue;
        }
        if (u == ';')
            return;
        if (!keep(c.toUpper()))
            return;
    }
}

bool isNumberCharacter(QChar c)
{
    return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+');
}

} // namespace

int firmwareLength(const QString &line)
{
    int length = 0;
    forKeptCharacters(line, [&length](QChar) {
        ++length;
        return true;
    });
    return length;
}

bool readsAsGcode(const QString &line)
{
    QString kept;
    forKeptCharacters(line, [&kept](QChar c) {
        kept += c;
        return true;
    });
    if (kept.isEmpty())
        return false;
    if (kept.startsWith(QLatin1Char('$')))
        return true;
    // Words: one letter, then a number with at least one digit.
    int at = 0;
    // "g1 x-5" arrives as "G1X-5" and passes as G1 and X-5; "GX1" fails because no digit follows
    // the G.
    while (at < kept.size()) {
        if (kept[at] < QLatin1Char('A') || kept[at] > QLatin1Char('Z'))
            return false;
        int end = ++at;
        bool digit = false;
        for (; end < kept.size() && isNumberCharacter(kept[end]); ++end)
            digit = digit || kept[end].isDigit();
        if (!digit)
            return false;
        at = end;
    }
    return true;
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
    Verdict verdict;
    bool gcode = false;
    for (int k = 0; k < lines.size(); ++k) {
        // The terminating NUL needs one byte of the 80, so 79 kept characters pass and 80 are
        // refused.
        if (firmwareLength(lines[k]) >= kFirmwareLineBuffer) {
            verdict.kind = Verdict::LineTooLong;
            verdict.line = k + 1;
            return verdict;
        }
        gcode = gcode || readsAsGcode(lines[k]);
    }
    // An empty list, or one of blanks and comments alone, ends here too.
    if (!gcode)
        verdict.kind = Verdict::NoGcodeLine;
    return verdict;
}

Verdict checkDeciphered(const QList<QString> &lines)
{
    for (int k = 0; k < lines.size(); ++k) {
        if (holdsForeignCharacters(lines[k])) {
            Verdict verdict;
            verdict.kind = Verdict::ForeignCharacters;
            verdict.line = k + 1;
            return verdict;
        }
    }
    return check(lines);
}

} // namespace JobText
