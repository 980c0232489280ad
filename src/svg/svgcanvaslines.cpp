/*
 * Computes the positions of grid lines and ruler marks from page length, origin and scale, without
 * drawing. Ruler takes its label spacing from RulerLabelStep and fills the marks one step at a
 * time through AddStep, first forwards from the origin, then backwards.
 */
#include "svgcanvaslines.h"

#include <algorithm>
#include <cmath>

namespace SVGCanvas {

namespace {

constexpr int kGridStep = 10;
constexpr int kGridGroup = 100;
constexpr int kRulerWidth = 20;

// Cuts a step into ten ticks: the first reaches 0, the sixth 10 and the others 15.
void AddStep(RulerMarks &marks, double start, double step, double value, int limit)
{
    for (int i = 0; i < 10; ++i) {
        const int t = int(i * step / 10 + start);
        if (t < kRulerWidth || t >= limit)
            continue;
        marks.ticks.push_back({t, i == 0 ? 0 : i == 5 ? 10 : 15});
    }
    if (start >= 0 && start < limit)
        marks.labels.push_back({int(start), int(value)});
}

} // namespace

std::vector<GridLine> GridLines(int pageLength, float from, float to)
{
    std::vector<GridLine> lines;
    if (pageLength <= 0 || !(from <= to))
        return lines;
    // The last group begins at the last multiple of 100 below the length.
    const double lastLine = double(pageLength - 1) / kGridGroup;
    // Length 250 gives 290, the end of the group begun at 200; the - 1 above makes length 200 end
    // at 190.
    const double end = std::floor(lastLine) * kGridGroup + kGridGroup - kGridStep;
    const double first = std::max(0.0, std::ceil(double(from) / kGridStep) * kGridStep);
    const double last = std::min(end, std::floor(double(to) / kGridStep) * kGridStep);
    for (double x = first; x <= last; x += kGridStep)
        lines.push_back({int(x), int(x) % kGridGroup == 0});
    return lines;
}

double RulerLabelStep(float scale)
{
    // Scale 2 gives 50, and scale 0.6 gives 166, which becomes 200.
    const double unitsPer100 = std::trunc(100.0 / double(scale));
    if (unitsPer100 <= 50)
        return unitsPer100;
    if (unitsPer100 < 150)
        return 100;
    if (unitsPer100 < 200)
        return 200;
    return unitsPer100;
}

RulerMarks Ruler(float origin, float scale, int limit)
{
    RulerMarks marks;
    if (!(scale > 0) || !std::isfinite(origin))
        return marks;
    const double units = RulerLabelStep(scale);
    const double step = units * scale;
    // Above scale 100 the truncated units are 0, and the loops below would never advance.
    if (!(step >= 1))
        return marks;
    const double start = int(origin);
    // Steps that lie wholly before the ruler or beyond its end show nothing:
    // they are passed over, so that a view panned far away costs no more.
    double ahead = std::max(0.0, std::floor(-start / step) - 1);
    for (double f = start + ahead * step, v = ahead * units; f < limit; f += step, v += units)
        AddStep(marks, f, step, v, limit);
    // Start 2000, step 100 and limit 500 give 14, so the loop begins at 500.
    double behind = std::max(0.0, std::floor((start - step - limit) / step));
    for (double g = start - (behind + 1) * step, v = -(behind + 1) * units; g >= -step;
         g -= step, v -= units)
        AddStep(marks, g, step, v, limit);
    return marks;
}

} // namespace SVGCanvas
