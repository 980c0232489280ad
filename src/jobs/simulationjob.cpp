/*
 * Reads a job's lines into the replay's points and frame, and works out where each tick takes the
 * progress. Both reading functions run the lines through a PreviewLineReader that ignores knife
 * depth, and round the collected bounds in the same way, so their frames agree. tick works on its
 * arguments alone and leaves the shared playback state to its callers.
 */
#include "simulationjob.h"

#include "previewlinereader.h"

namespace SimulationJob {

namespace {

// A coordinate as the frame shows it: two decimals.
double rounded(double value)
{
    return QString::number(value, 'f', 2).toDouble();
}

VERTEX roundedExtents(const GcodeBounds &bounds)
{
    if (bounds.isEmpty())
        return {};
    return {rounded(bounds.maxX()), rounded(bounds.maxY()), rounded(bounds.minX()), rounded(bounds.minY())};
}

} // namespace

VERTEX extents(const QList<QString> &lines)
{
    PreviewLineReader reader(PreviewLineReader::KnifeDepth::Ignored);
    GcodeBounds bounds;
    for (const QString &line : lines) {
        reader.read(line);
        bounds.addMove(reader.lastMove());
    }
    return roundedExtents(bounds);
}

std::array<QPointF, 4> frameCorners(const VERTEX &extents)
{
    return {QPointF(extents.minX, extents.maxY), QPointF(extents.maxX, extents.maxY),
            QPointF(extents.maxX, extents.minY), QPointF(extents.minX, extents.minY)};
}

bool readPoints(const QList<QString> &lines, QVector<ncSegment> &points,
                const std::function<bool(int counted)> &keepGoing, VERTEX &extents)
{
    PreviewLineReader reader(PreviewLineReader::KnifeDepth::Ignored);
    GcodeBounds bounds;
    const bool finished = reader.readAll(
        lines, kProgressInterval, [&points](const ncSegment &segment) { points.append(segment); }, keepGoing,
        bounds);
    // Clears the whole list, including points it held before the call; extents still gets the
    // frame of the moves read so far.
    if (!finished)
        points.clear();
    extents = roundedExtents(bounds);
    return finished;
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
    // Landing exactly on the end is not yet finished: with 100 points and step 50, progress 50
    // gives 100, and only the tick after that reports the end.
    if (next > count)
        return {count, true};
    return {int(next), false};
}

} // namespace SimulationPlayback
