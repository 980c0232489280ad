#pragma once

#include "utils.h"

#include <QByteArray>
#include <QStringList>

// Reorders a job's moves so that each move without power goes to a nearby
// start: a run of burning moves keeps its order behind the travel that leads
// to it. One "G1" line per point; empty when no line holds an X or a Y word.
// Each placed travel scans every pending travel, so the work grows with the
// square of their number.
QStringList optimizeTravelOrder(const QStringList &lines);

// The reordered job as it is saved: a header that comments its frame, the
// first line at the slow feed, the rest at the fast one, "M5" last without a
// line end. `extents` receives the frame.
QByteArray framedGcode(const QStringList &optimizedLines, VERTEX &extents);
