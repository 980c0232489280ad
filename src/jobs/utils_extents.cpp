// The extents of a job read from its G-code text, for the one Utils object.
#include "utils.h"

#include <QRegularExpression>
#include <QTextStream>

#include <cmath>

namespace {

// A number swallows the one character after its digits ("10 ", "1X2"):
// glued words read as 0, so a line written without spaces adds nothing.
QVector<QString> numberTexts(const QString &line)
{
    static const QRegularExpression number(QStringLiteral("[-]?[0-9]+.?[0-9]*"));
    QVector<QString> texts;
    auto matches = number.globalMatch(line);
    while (matches.hasNext())
        texts.append(matches.next().captured());
    return texts;
}

double readNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

float readFloat(const QString &text)
{
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    return ok ? value : 0;
}

bool holdsPointLetters(const QString &line)
{
    return line.contains(QLatin1Char('X')) && line.contains(QLatin1Char('Y'))
           && line.contains(QLatin1Char('S'));
}

} // namespace

VERTEX Utils::getGcodeExtents(QTextStream &stream) const
{
    VERTEX extents;
    bool first = true;
    QString line;
    while (stream.readLineInto(&line)) {
        if (!holdsPointLetters(line))
            continue;
        const QVector<QString> numbers = numberTexts(line);
        if (line.contains(QLatin1String("G1")) && numbers.size() >= 3) {
            updateExtents(extents, first, readFloat(numbers[1]), readFloat(numbers[2]));
        } else if (line.contains(QLatin1String("G2")) && numbers.size() >= 5) {
            const double x = readNumber(numbers[1]);
            const double y = readNumber(numbers[2]);
            const double radius = std::fabs(readNumber(numbers[3]));
            updateExtents(extents, first, x, y + radius);
            updateExtents(extents, first, x - 2 * radius, y - radius);
        } else {
            continue;
        }
        if (extents.maxY == 1000)
            break;
    }
    return extents;
}
