#include "simulationjob.h"

#include "previewlinereader.h"

namespace SimulationJob {

namespace {

bool isNumberCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

// A coordinate as the frame shows it: two decimals. Text that is no number
// reads as 0.
double roundedCoordinate(QStringView number)
{
    return QString::number(number.toString().toDouble(), 'f', 2).toDouble();
}

} // namespace

QStringView wordNumber(QStringView line, QChar letter, Sign sign)
{
    const int size = int(line.size());
    for (int at = 0; at < size; ++at) {
        if (line[at] != letter)
            continue;
        const int begin = at + 1;
        int end = begin;
        if (sign == Sign::Allowed && end < size && line[end] == QLatin1Char('-'))
            ++end;
        const int digits = end;
        while (end < size && isNumberCharacter(line[end]))
            ++end;
        if (end > digits)
            return line.mid(begin, end - begin);
    }
    return {};
}

VERTEX extents(const QList<QString> &lines)
{
    VERTEX result;
    bool first = true;
    for (const QString &line : lines) {
        const QStringView x = wordNumber(line, QLatin1Char('X'));
        const QStringView y = wordNumber(line, QLatin1Char('Y'));
        if (x.isEmpty() && y.isEmpty())
            continue;
        Utils::getInstance()->updateExtents(result, first, x.isEmpty() ? 0 : roundedCoordinate(x),
                                            y.isEmpty() ? 0 : roundedCoordinate(y));
    }
    return result;
}

std::array<QPointF, 4> frameCorners(const VERTEX &extents)
{
    return {QPointF(extents.minX, extents.maxY), QPointF(extents.maxX, extents.maxY),
            QPointF(extents.maxX, extents.minY), QPointF(extents.minX, extents.minY)};
}

bool readPoints(const QList<QString> &lines, QVector<ncSegment> &points,
                const std::function<bool(int counted)> &keepGoing)
{
    PreviewReadState state;
    int counted = 0;
    for (const QString &line : lines) {
        const PreviewLine read = readSimulationLine(state, line);
        if (!read.counted)
            continue;
        if (read.hasSegment)
            points.append(read.segment);
        if (++counted % kProgressInterval == 0 && keepGoing && !keepGoing(counted)) {
            points.clear();
            return false;
        }
    }
    return true;
}

} // namespace SimulationJob

namespace SimulationPlayback {

int playbackStep = 10;
bool playbackRunning = false;

int stepOfSpeedMode(int mode)
{
    switch (mode) {
    case 0:
        return 1;
    case 1:
        return 50;
    case 2:
        return 1000;
    default:
        return 0;
    }
}

Tick tick(double progress, int count, int step)
{
    const double next = progress + step;
    if (next > count)
        return {count, true};
    return {int(next), false};
}

} // namespace SimulationPlayback
