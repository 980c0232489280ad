#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

// The power and speed test grid: one power per row, one speed per column,
// 7 mm squares at a 10 mm pitch around the canvas centre, with the powers
// written left of the rows, the speeds above the columns and "P/S" where the
// two label lines meet. Rows run down the canvas from the first power to the
// last, columns to the right from the first speed to the last. Nothing is
// checked beyond the form's ranges: a first value above the last gives
// falling steps, and the last row and column still get exactly the last value.
namespace PowerSpeedMatrix {

constexpr double kPitchMm = 10;
constexpr double kSquareMm = 7;

struct Settings
{
    int rows = 10;
    int cols = 10;
    int minPower = 10;    // percent
    int maxPower = 100;
    int minSpeed = 6000;  // mm/min
    int maxSpeed = 12000;
};

struct Square
{
    QPointF pos;          // centre, scene millimetres
    int speed = 0;
    int powerPercent = 0;
};

struct Label
{
    QPointF pos;          // centre, scene millimetres
    QString text;
};

struct Grid
{
    QVector<Square> squares;  // column by column, each from the first row down
    QVector<Label> labels;    // the row powers, the column speeds, then "P/S"
};

// The first and last index of n rows or columns, centred on 0 (one more
// after 0 than before it when n is even): 10 gives -4..5, 5 gives -2..2.
int firstIndex(int count);
int lastIndex(int count);

Grid gridOf(const Settings &settings, const QPointF &canvasCentre);

} // namespace PowerSpeedMatrix
