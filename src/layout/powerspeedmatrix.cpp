/*
 * Lays out the test squares and their labels around the canvas centre. Each axis spreads its
 * values evenly over indexes centred on 0, and the same index gives both the value and the
 * position. Squares and labels are therefore bound to stay in line.
 */
#include "powerspeedmatrix.h"

namespace PowerSpeedMatrix {
namespace {

// The values along one axis: the step between neighbours is a real number;
// a square drops the fraction of its value, a label rounds it.
struct Axis
{
    int first;
    int last;
    int count;
    int lowIndex;
    double step;

    Axis(int first, int last, int count)
        : first(first)
        , last(last)
        , count(count)
        , lowIndex(firstIndex(count))
    {
        const int span = lastIndex(count) - lowIndex;
        // Ten rows from 10 to 100 have a span of 9 and a step of 10. A single row has a span of 0,
        // which must not be divided by, so it keeps the first value.
        step = (first == last || span == 0) ? 0 : double(last - first) / span;
    }

    double exact(int index) const { return first + (index - lowIndex) * step; }

    int squareValue(int index) const
    {
        // The last value is returned as it is, because a rounding error just below it would lose a
        // whole unit when cut. From 10 to 15 in four steps, the second square gets 11 while its
        // label says 12.
        return (count > 1 && index == lastIndex(count)) ? last : int(exact(index));
    }

    QString labelText(int index) const { return QString::number(exact(index), 'f', 0); }
};

} // namespace

int firstIndex(int count)
{
    return -((count - 1) / 2);
}

int lastIndex(int count)
{
    return count - 1 - (count - 1) / 2;
}

Grid gridOf(const Settings &settings, const QPointF &canvasCentre)
{
    const Axis powers(settings.minPower, settings.maxPower, settings.rows);
    const Axis speeds(settings.minSpeed, settings.maxSpeed, settings.cols);
    const int i0 = powers.lowIndex;
    const int i1 = lastIndex(settings.rows);
    const int j0 = speeds.lowIndex;
    const int j1 = lastIndex(settings.cols);
    const double cx = canvasCentre.x();
    const double cy = canvasCentre.y();

    Grid grid;
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i)
            grid.squares.append({QPointF(cx + kPitchMm * j, cy + kPitchMm * i), speeds.squareValue(j),
                                 powers.squareValue(i)});
    }
    // The labels sit one pitch left of the first column and 7 mm above the first row, as scene y
    // grows downward.
    const double labelColumnX = cx + kPitchMm * j0 - kPitchMm;
    const double labelRowY = cy + kPitchMm * i0 - 7;
    for (int i = i0; i <= i1; ++i)
        grid.labels.append({QPointF(labelColumnX, cy + kPitchMm * i), powers.labelText(i)});
    for (int j = j0; j <= j1; ++j)
        grid.labels.append({QPointF(cx + kPitchMm * j + 2, labelRowY), speeds.labelText(j)});
    grid.labels.append({QPointF(labelColumnX, labelRowY), QStringLiteral("P/S")});
    return grid;
}

} // namespace PowerSpeedMatrix
