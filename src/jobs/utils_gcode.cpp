// Rewriting of job lines: placing a film job on the bed and shifting it by
// the offsets the user asks for.
#include "utils.h"

#include "gcodenumber.h"
#include "gcodereader.h"
#include "jobtext.h"

#include <functional>
#include <optional>

namespace {

QString number(double value)
{
    return GcodeNumber::shortest(value);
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

// The line with the numbers of some of its words written anew:
// `replacement(word)` gives the new number, or nothing for a word that stays.
template <typename Replace>
QString withNumbers(const QString &line, const GcodeWords &words, Replace replacement)
{
    QString result;
    int copied = 0;
    for (const GcodeWord &word : words.words) {
        const std::optional<double> value = replacement(word);
        if (!value)
            continue;
        result += line.midRef(copied, word.numberBegin - copied);
        result += number(*value);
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
    if (!words.valid() || words.isEmpty() || words.words.first().letter != 'G'
        || (!hasWord(words, 'X') && !hasWord(words, 'Y')))
        return -1;
    return semicolon + 1;
}

// A commented outline line with its corner moved by `offset`.
QString movedOutline(const QString &line, int start, const QPointF &offset)
{
    const QString move = line.mid(start);
    const auto moved = [&offset](const GcodeWord &word) -> std::optional<double> {
        if (word.letter == 'X')
            return word.value + offset.x();
        if (word.letter == 'Y')
            return word.value + offset.y();
        return std::nullopt;
    };
    return line.left(start) + withNumbers(move, gcodeWords(move), moved);
}

// Whether the job's first moves in the plane start from wherever the head
// stands: a relative move, an arc, or a move naming only one of X and Y
// before absolute words have named both.
bool startsWhereTheHeadStands(const QList<QString> &lines)
{
    GcodeReader reader;
    bool xNamed = false;
    bool yNamed = false;
    for (const QString &line : lines) {
        const GcodeWords words = gcodeWords(line);
        const GcodeMove move = reader.read(words);
        if (move.kind == GcodeMove::None)
            continue;
        const bool absolute = reader.absolute();
        const bool straight = move.kind == GcodeMove::Straight;
        const bool takesX = !(absolute && straight && hasWord(words, 'X'));
        const bool takesY = !(absolute && straight && hasWord(words, 'Y'));
        if ((takesX && !xNamed) || (takesY && !yNamed))
            return true;
        xNamed = xNamed || (absolute && hasWord(words, 'X'));
        yNamed = yNamed || (absolute && hasWord(words, 'Y'));
        if (xNamed && yNamed)
            return false;
    }
    return false;
}

// What a placement makes of a non-zero Z word of an absolute move, in
// millimetres.
using DepthRule = std::function<double(double)>;

// Moves the job by `offset`. The job is read twice, as written and as placed,
// so that each absolute X and Y word is written where the placed job, with
// its own G92 offsets and units, has to go.
GcodePlacement placed(QList<QString> &lines, const QPointF &offset, const DepthRule &depth)
{
    QList<QString> result;
    result.reserve(lines.size() + 1);
    GcodeReader asWritten;
    GcodeReader asPlaced;
    bool startPlaced = !startsWhereTheHeadStands(lines);
    for (int k = 0; k < lines.size(); ++k) {
        const QString &line = lines.at(k);
        const int outline = outlineMoveStart(line);
        if (outline >= 0) {
            result.append(movedOutline(line, outline, offset));
            continue;
        }
        const GcodeWords words = gcodeWords(line);
        if (!startPlaced && (!words.isEmpty() || !words.valid() || words.systemCommand)) {
            // Read from a reset machine, the job starts at the origin.
            const QString start = QStringLiteral("G90G0X%1Y%2").arg(number(offset.x()), number(offset.y()));
            asPlaced.read(start);
            result.append(start);
            startPlaced = true;
        }
        const QPointF frame = asPlaced.offset();
        const bool taken = !asWritten.read(words).refusal;
        QString text = line;
        GcodeWords placedWords = words;
        if (asWritten.lastAxisWordsMoved() && asWritten.absolute()) {
            const double unit = asWritten.unitScale();
            const QPointF target = asWritten.position() + offset;
            text = withNumbers(line, words, [&](const GcodeWord &word) -> std::optional<double> {
                if (word.letter == 'X')
                    return (target.x() - frame.x()) / unit;
                if (word.letter == 'Y')
                    return (target.y() - frame.y()) / unit;
                if (word.letter == 'Z' && word.value != 0)
                    return depth(word.value * unit) / unit;
                return std::nullopt;
            });
            placedWords = gcodeWords(text);
            if (placedWords.keptLength >= JobText::kFirmwareLineBuffer)
                return {GcodePlacement::LineTooLong, k + 1, {}};
        }
        const GcodeRefusal refusal = asPlaced.read(placedWords).refusal;
        if (taken && refusal)
            return {GcodePlacement::LineRefused, k + 1, refusal};
        result.append(text);
    }
    lines = result;
    return {};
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

GcodePlacement Utils::relocateGcode(QList<QString> &lines, double x, double y, double depth) const
{
    QList<QString> job = lines;
    for (QString &line : job)
        line = compacted(line);
    const QPointF offset(x + 10, -placesOf(job).y.span() - y - 5);
    const GcodePlacement placement =
        placed(job, offset, [depth](double) { return depth; });
    if (!placement.placed())
        return placement;
    const Ranges reached = placesOf(job);
    job.append(QStringLiteral("G1Z0"));
    lines = outlineHead(reached.x, reached.y) + job;
    return placement;
}

GcodePlacement Utils::shiftGcode(QList<QString> &lines, double fromX, double fromY, double fromZ, double toX,
                                 double toY, double toZ) const
{
    return placed(lines, QPointF(toX - fromX, toY - fromY),
                  [fromZ, toZ](double z) { return z + fromZ - toZ; });
}
