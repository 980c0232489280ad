#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The check every converted job passes before it becomes the program: its
// moves must lie inside the drawing it was made of and inside the machine's
// travel. A job that reaches beyond either comes from a drawing read wrong or
// written wrong, and would drive the head against its ends.
namespace JobRange {

// The box of the X and Y words of the job's move lines, in absolute
// coordinates (a word a line lacks keeps its last value); comments and lines
// that set coordinates (G92, G10, G28, G30, G53) are passed over. Null for a
// job without moves.
QRectF moveBox(const QStringList &lines);

// Empty when the moves' box lies inside `expected`, give or take 1 % of its
// size, and inside the travel on both sides of the origin; otherwise the
// message for the user. A null `expected` checks the travel only.
QString check(const QRectF &moves, const QRectF &expected, const QSizeF &travel);

} // namespace JobRange
