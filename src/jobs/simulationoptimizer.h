#pragma once

#include "utils.h"

#include <QByteArray>
#include <QStringList>

// Reorders a job's moves so that each move without power goes to a nearby
// start: a run of burning moves keeps its order behind the travel that leads
// to it. The moves are read as the machine runs them: G0 and moves with the
// laser off are travels and stay travels, arcs become chords. One "G1" line
// per point, the first with the slow feed "F6000"; empty when the job has no
// move. The nearest travel is found through a grid of cells, so the work
// grows about as n log n.
QStringList optimizeTravelOrder(const QStringList &lines);

// The reordered job as it is saved: a header that comments its frame, the
// first line at the slow feed, the rest at the fast one, "M5" last without a
// line end. `extents` receives the frame.
QByteArray framedGcode(const QStringList &optimizedLines, VERTEX &extents);
