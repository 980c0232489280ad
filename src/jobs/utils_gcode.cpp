// Rewriting of job lines: placing a film job on the bed and shifting it by
// the offsets the user asks for.
#include "utils.h"

#include <QRegularExpression>

#include <optional>

namespace {

const QRegularExpression &wordPattern(QChar letter)
{
    static const QRegularExpression x(QStringLiteral("X\\s*(-?\\d+(\\.\\d+)?)"));
    static const QRegularExpression y(QStringLiteral("Y\\s*(-?\\d+(\\.\\d+)?)"));
    static const QRegularExpression z(QStringLiteral("Z\\s*(-?\\d+(\\.\\d+)?)"));
    return letter == QLatin1Char('X') ? x : letter == QLatin1Char('Y') ? y : z;
}

// The number of the leftmost word of that letter, if the line has one.
std::optional<double> firstWord(const QString &line, QChar letter)
{
    const QRegularExpressionMatch match = wordPattern(letter).match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// Every word of that letter in the line becomes the letter and the value.
void replaceWords(QString &line, QChar letter, double value)
{
    line.replace(wordPattern(letter), QString(letter) + number(value));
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

// Moves the line's words of one letter by `delta`; the new value goes into `range`.
void moveWords(QString &line, QChar letter, double delta, Range *range = nullptr)
{
    const std::optional<double> value = firstWord(line, letter);
    if (!value)
        return;
    replaceWords(line, letter, *value + delta);
    if (range)
        range->take(*value + delta);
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
    Range oldY;
    for (QString &line : lines) {
        line = line.remove(QLatin1Char(' ')).toUpper();
        if (const std::optional<double> value = firstWord(line, QLatin1Char('Y')))
            oldY.take(*value);
    }
    const double dx = x + 10;
    const double dy = -oldY.span() - y - 5;

    Range newX;
    Range newY;
    for (QString &line : lines) {
        const std::optional<double> z = firstWord(line, QLatin1Char('Z'));
        if (z && *z != 0)
            replaceWords(line, QLatin1Char('Z'), depth);
        moveWords(line, QLatin1Char('X'), dx, &newX);
        moveWords(line, QLatin1Char('Y'), dy, &newY);
    }
    lines.append(QStringLiteral("G1Z0"));
    lines = outlineHead(newX, newY) + lines;
}

void Utils::shiftGcode(QList<QString> &lines, double fromX, double fromY, double fromZ, double toX, double toY,
                       double toZ) const
{
    for (QString &line : lines) {
        moveWords(line, QLatin1Char('X'), toX - fromX);
        moveWords(line, QLatin1Char('Y'), toY - fromY);
        const std::optional<double> z = firstWord(line, QLatin1Char('Z'));
        if (z && *z != 0)
            replaceWords(line, QLatin1Char('Z'), *z + fromZ - toZ);
    }
}
