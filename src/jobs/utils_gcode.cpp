// Rewriting of job lines: placing a film job on the bed and shifting it by
// the offsets the user asks for.
#include "utils.h"

#include "gcodereader.h"

#include <cmath>
#include <optional>

namespace {

// Six significant digits, never an exponent: the machine would read
// "5.55e-17" as 5.55 followed by a word E. What is too small to show is 0.
QString number(double value)
{
    const QString text = QString::number(value, 'g', 6);
    if (!text.contains(QLatin1Char('e')))
        return text;
    return std::fabs(value) < 1 ? QStringLiteral("0") : QString::number(value, 'f', 0);
}

// The line without spaces and in upper case; its comments stay as written.
QString compacted(const QString &line)
{
    QString result;
    result.reserve(line.size());
    GcodeCommentScan comments(line);
    for (int k = 0; k < line.size(); ++k) {
        const QChar c = line.at(k);
        if (comments.inComment(k))
            result += c;
        else if (c != QLatin1Char(' '))
            result += c.toUpper();
    }
    return result;
}

bool isAxis(char letter)
{
    return letter == 'X' || letter == 'Y' || letter == 'Z';
}

// The line with its X, Y and Z words rewritten where they send the machine
// to a place: `moved(letter, millimetres)` gives the new place, or nothing
// for a word that stays. Words of relative moves, of G92 and the like, and
// in comments stay as written; a new number is written in the line's units.
template <typename Moved>
QString rewrittenWords(const QString &line, GcodeReader &reader, Moved moved)
{
    const GcodeWords words = gcodeWords(line);
    reader.read(words);
    if (!reader.lastAxisWordsMoved() || !reader.absolute())
        return line;
    QString result;
    int copied = 0;
    for (const GcodeWord &word : words.words) {
        if (!isAxis(word.letter))
            continue;
        const std::optional<double> value = moved(word.letter, word.value * reader.unitScale());
        if (!value)
            continue;
        result += line.midRef(copied, word.numberBegin - copied);
        result += number(*value / reader.unitScale());
        copied = word.numberEnd;
    }
    if (copied == 0)
        return line;
    result += line.midRef(copied);
    return result;
}

bool hasWord(const GcodeWords &words, char letter)
{
    for (const GcodeWord &word : words.words)
        if (word.letter == letter)
            return true;
    return false;
}

// Where the move of a commented move line (";G1X…Y…") starts, or -1. The
// job's outline rides in such lines and the frame preview traces it.
int outlineMoveStart(const QString &line)
{
    const int semicolon = line.indexOf(QLatin1Char(';'));
    if (semicolon < 0 || !line.leftRef(semicolon).trimmed().isEmpty())
        return -1;
    const GcodeWords words = gcodeWords(line.midRef(semicolon + 1));
    if (!words.valid || words.isEmpty() || words.words.first().letter != 'G'
        || (!hasWord(words, 'X') && !hasWord(words, 'Y')))
        return -1;
    return semicolon + 1;
}

// The line rewritten as rewrittenWords() does; the job's commented outline
// moves with the job, every other comment stays as written.
template <typename Moved>
QString rewritten(const QString &line, GcodeReader &reader, Moved moved)
{
    const int outline = outlineMoveStart(line);
    if (outline < 0)
        return rewrittenWords(line, reader, moved);
    GcodeReader outlineReader;   // the outline is written in absolute millimetres
    return line.left(outline) + rewrittenWords(line.mid(outline), outlineReader, moved);
}

// The smallest and largest of the values taken; empty until one is.
class Range
{
public:
    void take(double value)
    {
        if (!m_seen) {
            m_min = m_max = value;
            m_seen = true;
            return;
        }
        m_min = qMin(m_min, value);
        m_max = qMax(m_max, value);
    }
    bool isEmpty() const { return !m_seen; }
    double min() const { return m_min; }
    double max() const { return m_max; }
    double span() const { return m_seen ? m_max - m_min : 0; }

private:
    bool m_seen = false;
    double m_min = 0;
    double m_max = 0;
};

// The places the job's moves reach along X and along Y, taken at every line
// whose X or Y word moved the machine.
struct Ranges
{
    Range x;
    Range y;
};

Ranges placesOf(const QList<QString> &lines)
{
    Ranges ranges;
    GcodeReader reader;
    for (const QString &line : lines) {
        const GcodeWords words = gcodeWords(line);
        reader.read(words);
        if (!reader.lastAxisWordsMoved())
            continue;
        if (hasWord(words, 'X'))
            ranges.x.take(reader.position().x());
        if (hasWord(words, 'Y'))
            ranges.y.take(reader.position().y());
    }
    return ranges;
}

// The outline that the frame preview traces: the job's rectangle once round,
// from the corner of smallest X and largest Y. A job without X or without Y
// words has no rectangle; the machine then gets no corner lines.
QList<QString> outlineHead(const Range &x, const Range &y)
{
    QList<QString> head{QStringLiteral(";G90"), QStringLiteral(";F1000")};
    if (!x.isEmpty() && !y.isEmpty()) {
        const QPointF corners[] = {{x.min(), y.max()}, {x.max(), y.max()}, {x.max(), y.min()},
                                   {x.min(), y.min()}, {x.min(), y.max()}};
        for (const QPointF &corner : corners)
            head << QStringLiteral(";G1X%1Y%2").arg(number(corner.x()), number(corner.y()));
    }
    head << QStringLiteral(";M5");
    return head;
}

} // namespace

void Utils::relocateGcode(QList<QString> &lines, double x, double y, double depth) const
{
    for (QString &line : lines)
        line = compacted(line);
    const double dx = x + 10;
    const double dy = -placesOf(lines).y.span() - y - 5;

    GcodeReader reader;
    for (QString &line : lines) {
        line = rewritten(line, reader, [&](char letter, double value) -> std::optional<double> {
            if (letter == 'X')
                return value + dx;
            if (letter == 'Y')
                return value + dy;
            if (value != 0)
                return depth;
            return std::nullopt;
        });
    }
    const Ranges placed = placesOf(lines);
    lines.append(QStringLiteral("G1Z0"));
    lines = outlineHead(placed.x, placed.y) + lines;
}

void Utils::shiftGcode(QList<QString> &lines, double fromX, double fromY, double fromZ, double toX, double toY,
                       double toZ) const
{
    GcodeReader reader;
    for (QString &line : lines) {
        line = rewritten(line, reader, [&](char letter, double value) -> std::optional<double> {
            if (letter == 'X')
                return value + toX - fromX;
            if (letter == 'Y')
                return value + toY - fromY;
            if (value != 0)
                return value + fromZ - toZ;
            return std::nullopt;
        });
    }
}
