/*
 * Repeats a converted job across the bed by rewriting the numbers after X and Y in its text.
 * makeCopies reads each line once, writes a shifted version into every copy's own list and then
 * joins the lists behind a commented outline built from the extents gathered on the way.
 * jobHasMoves uses the same patterns and the same idea of a comment to tell whether a job moves at
 * all. The shift is added to each coordinate, which suits absolute positions only.
 */
#include "copygrid.h"
#include "gcodenumber.h"
#include "svgeditwindow.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

// Matches a capital X, optional spaces, an optional minus and digits with an optional fraction;
// group 1 is the number, so X-12.5 yields -12.5. The pattern is built once and shared by later
// calls.
const QRegularExpression &xWord()
{
    static const QRegularExpression pattern(QStringLiteral("X\\s*(-?\\d+(\\.\\d+)?)"));
    return pattern;
}

const QRegularExpression &yWord()
{
    static const QRegularExpression pattern(QStringLiteral("Y\\s*(-?\\d+(\\.\\d+)?)"));
    return pattern;
}

// A semicolon anywhere counts, so a move with a trailing remark is treated as a comment as well.
bool isComment(const QString &line)
{
    return line.contains(QLatin1Char(';'));
}

// The smallest and largest coordinates the copies reach.
struct Extents
{
    // The limits start inside out, so the first coordinate replaces both. The maxima need
    // lowest(), because min() of a double is the smallest positive value and would hide negative
    // coordinates.
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = std::numeric_limits<double>::lowest();

    void takeX(double x)
    {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    void takeY(double y)
    {
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

// Replaces every word of the pattern in line by letter and value.
void setWord(QString &line, const QRegularExpression &pattern, QChar letter, double value)
{
    line.replace(pattern, letter + GcodeNumber::fixed(value, 3));
}

// The commented set-up and the outline of all copies, which the work area
// draws and the machine skips.
QStringList commentedHead(const Extents &extents)
{
    const QString corner = QStringLiteral(";G1X%1Y%2");
    // Five points for four corners: the first is repeated at the end to close the outline.
    return {QStringLiteral(";G90"),
            QStringLiteral(";F1000"),
            corner.arg(GcodeNumber::shortest(extents.minX), GcodeNumber::shortest(extents.maxY)),
            corner.arg(GcodeNumber::shortest(extents.maxX), GcodeNumber::shortest(extents.maxY)),
            corner.arg(GcodeNumber::shortest(extents.maxX), GcodeNumber::shortest(extents.minY)),
            corner.arg(GcodeNumber::shortest(extents.minX), GcodeNumber::shortest(extents.minY)),
            corner.arg(GcodeNumber::shortest(extents.minX), GcodeNumber::shortest(extents.maxY)),
            QStringLiteral(";M5")};
}

} // namespace

// One X or Y word outside the comments is enough; lines that only set modes, speed or power do not
// count.
bool jobHasMoves(const QStringList &lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const QString &line) {
        return !isComment(line) && (xWord().match(line).hasMatch() || yWord().match(line).hasMatch());
    });
}

QStringList SvgEditWindow::makeCopies(QStringList lines, int W, int H, int gap, int rows, int cols, int count)
{
    Q_UNUSED(rows)
    if (count <= 1)
        return lines;
    // Keeps the division and remainder by cols below defined.
    cols = std::max(1, cols);
    const int columnStep = W + gap;
    const int rowStep = H + gap;
    // One list per copy, so that each copy is finished before the next begins instead of all
    // copies advancing line by line.
    QVector<QStringList> copies(count);
    Extents extents;
    for (const QString &line : qAsConst(lines)) {
        if (isComment(line))
            continue;
        const QRegularExpressionMatch x = xWord().match(line);
        const QRegularExpressionMatch y = yWord().match(line);
        for (int j = 0; j < count; ++j) {
            QString copy = line;
            if (x.hasMatch()) {
                // With W 50, H 30, gap 5 and 3 columns, copy 4 stands in column 1 of row 1. It
                // moves by 55 across and 35 along, so X10Y20 becomes X65 and Y55.
                const double shifted = columnStep * (j % cols) + x.captured(1).toDouble();
                setWord(copy, xWord(), QLatin1Char('X'), shifted);
                extents.takeX(shifted);
            }
            if (y.hasMatch()) {
                const double shifted = rowStep * (j / cols) + y.captured(1).toDouble();
                setWord(copy, yWord(), QLatin1Char('Y'), shifted);
                extents.takeY(shifted);
            }
            // Lines without coordinates arrive here unchanged, so every copy carries its own mode
            // and tool commands.
            copies[j].append(copy);
        }
    }
    QStringList result = commentedHead(extents);
    for (int j = 0; j < count; ++j) {
        result.append(QStringLiteral(";row=%1 col=%2").arg(j / cols).arg(j % cols));
        result.append(copies.at(j));
    }
    return result;
}
