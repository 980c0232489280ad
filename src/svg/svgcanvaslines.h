#pragma once

#include <vector>

// Where the lines of the editor's canvas go: the page grid and the rulers.
// Pure arithmetic, so that the painting code only draws what these give.
namespace SVGCanvas {

struct GridLine
{
    int position;
    bool major;
};

// The grid lines across one side of the page, in document units: groups of
// ten lines 10 apart, one group for every 100 units that the page begins
// (so the last group may reach up to 90 units past the page edge); the first
// line of a group is a major line. Only the lines from "from" to "to" are
// given, so that a huge page costs no more than the part in view.
std::vector<GridLine> GridLines(int pageLength, float from, float to);

struct RulerTick
{
    int position;
    int reach;   // the tick runs from the ruler's inner edge (20) to this
};

struct RulerLabel
{
    int position;
    int value;
};

struct RulerMarks
{
    std::vector<RulerTick> ticks;
    std::vector<RulerLabel> labels;
};

// Document units between two labels at a scale in pixels per unit: about
// every 100 pixels, rounded to 100 or 200 units near those.
double RulerLabelStep(float scale);

// The ticks and labels of a ruler whose document origin lies at pixel
// "origin", for pixels up to "limit"; ten ticks per label step.
RulerMarks Ruler(float origin, float scale, int limit);

} // namespace SVGCanvas
