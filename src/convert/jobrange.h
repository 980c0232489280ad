#pragma once

#include "gcodereader.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class CSVGElement;

// The check every job the program makes passes before it becomes the program
// or a file: its moves must lie inside the drawing it was made of and inside
// the machine's travel. A job that reaches beyond either comes from a drawing
// read wrong or written wrong, and would drive the head against its ends.
namespace JobRange {

// The box of the X and Y words of a job's move lines, in absolute
// coordinates (a word a line lacks keeps its last value), line by line;
// comments and lines that set coordinates (G92, G10, G28, G30, G53) are
// passed over. None for a job without moves: a job of one point has a box
// of no size where that point lies.
class MoveBox
{
public:
    void add(QStringView line);
    std::optional<QRectF> box() const;

private:
    GcodeReader m_reader;
    GcodeBounds m_bounds;
};

std::optional<QRectF> moveBox(const QStringList &lines);
// The box of the points the bounds took; none when they took none.
std::optional<QRectF> boundsBox(const GcodeBounds &bounds);

// A drawing's canvas in its user units, which the converters keep, from the
// attributes of its root: the view box, or a width and height in pixels;
// null when neither is known.
QRectF drawingCanvas(const CSVGElement &root);

// Where the job of a drawing may lie: its canvas turned by `degrees` about
// its centre, with a quarter of the canvas on every side (art drawn up to a
// unit beyond its canvas is still the drawing's). Null for a null canvas.
QRectF drawingReach(const QRectF &canvas, double degrees = 0);

// The travel of the machine as it last reported it ($130, $131).
QSizeF machineTravel();

// Empty when the moves' box lies inside `expected`, give or take 1 % of its
// size, and inside the travel on both sides of the origin; otherwise the
// reason for the user. A null `expected` checks the travel only; a job
// without moves passes.
QString check(const std::optional<QRectF> &moves, const QRectF &expected, const QSizeF &travel);
// The same for the job's lines.
QString checkJob(const QStringList &lines, const QRectF &expected, const QSizeF &travel);

// Empty when the box of an item's moves lies on the bed (machine
// coordinates, Y up, its edges included); otherwise the reason, naming the
// item by its label.
QString checkOnBed(const QRectF &moves, const QRectF &bed, const QString &label);

} // namespace JobRange
