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

// The lowest and highest X and Y that the job's moves reach (an arc by its
// extreme points), each rounded to two decimals. All 0 for a job without moves.
VERTEX extents(const QList<QString> &lines);

// The job's frame: (minX, maxY), (maxX, maxY), (maxX, minY), (minX, minY).
std::array<QPointF, 4> frameCorners(const VERTEX &extents);

// Appends one point per move; `extents` receives the extents of the moves
// read, as extents() gives them. `keepGoing` is asked after every
// kProgressInterval counted (non-comment) lines with their count; when it
// answers false the points are cleared and false returned.
bool readPoints(const QList<QString> &lines, QVector<ncSegment> &points,
                const std::function<bool(int counted)> &keepGoing, VERTEX &extents);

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
