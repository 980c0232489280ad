#pragma once

#include "ncsegment.h"
#include "utils.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QVector>

#include <array>
#include <functional>

// The job model of the simulation window: the points its scene draws and the
// frame around them, read from the job's lines.
namespace SimulationJob {

// A long job reports its reading after this many counted lines.
constexpr int kProgressInterval = 2000;

enum class Sign { Allowed, Absent };

// The number after the first `letter` of the line that is followed by an
// optional "-" (when the sign is allowed) and a run of digits and ".", as
// written (the "-" included); empty when the line has none.
QStringView wordNumber(QStringView line, QChar letter, Sign sign = Sign::Allowed);

// The lowest and highest X and Y over the lines that hold an X or a Y word in
// upper case (comment lines too), each number rounded to two decimals and a
// missing coordinate counted as 0. All 0 when no line holds one.
VERTEX extents(const QList<QString> &lines);

// The job's frame: (minX, maxY), (maxX, maxY), (maxX, minY), (minX, minY).
std::array<QPointF, 4> frameCorners(const VERTEX &extents);

// Appends one point per drawn move. `keepGoing` is asked after every
// kProgressInterval counted (non-comment) lines with their count; when it
// answers false the points are cleared and false returned.
bool readPoints(const QList<QString> &lines, QVector<ncSegment> &points,
                const std::function<bool(int counted)> &keepGoing);

} // namespace SimulationJob

// The replay speed and state, one for every simulation window of the process:
// a speed chosen in one window holds in the next.
namespace SimulationPlayback {

extern int playbackStep;      // points revealed per tick
extern bool playbackRunning;

// The step of a speed choice (0 slow, 1 normal, 2 fast); 0 for any other.
int stepOfSpeedMode(int mode);

// Where one tick takes the progress of a job of `count` points: past the end
// it stops at the end.
struct Tick
{
    int value = 0;
    bool finished = false;
};
Tick tick(double progress, int count, int step);

} // namespace SimulationPlayback
