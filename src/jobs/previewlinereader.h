#pragma once

#include "ncsegment.h"

#include <QString>

// What the job preview carries from one line to the next.
struct PreviewReadState
{
    float lastX = 0;            // end point of the last move, y in scene form (Y negated)
    float lastY = 0;
    int currentPower = 0;       // the power of moves without an S word
    int rememberedPower = 0;    // the power restored when the laser comes on again
};

// What one job line gives the preview.
struct PreviewLine
{
    bool counted = false;       // false for a comment line, which changes nothing
    bool hasSegment = false;
    ncSegment segment;
};

// Reads one job line for the work-area preview. It knows straight moves whose
// X, Y, S and F words (each optional, in this order) end the line, full
// circles written as "G2" lines with X, Y, I and J, power words, the laser
// commands M3, M4 and M5, and knife cuts given by Z (a knife below or above
// the surface by a millimetre or more draws like full power). Anything else
// draws nothing or a move of no length at the last point.
PreviewLine readPreviewLine(PreviewReadState &state, const QString &line);

// The same reading for the simulation window, which shows a knife's Z words
// as nothing: only moves and the laser's power words and commands count.
PreviewLine readSimulationLine(PreviewReadState &state, const QString &line);
