#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>

// The laser trace of one layout item's outline, as the frame preview sends
// it: the item's rectangle, cut to whole millimetres and turned as the item
// is on the canvas, in machine coordinates (x as on the canvas, y upward).
namespace ItemFramePreview {

// The four corners in trace order: left-low, left-high, right-high and
// right-low before the turn (A', D', C', B'). The turn is about the centre,
// by 360 minus the item's angle; each coordinate is rounded to a millionth of
// a millimetre so that a corner on an edge stays on it.
std::array<QPointF, 4> turnedCorners(const QSizeF &size, const QPointF &scenePos, double rotateAngle);


// "F3000", the travel to the first corner, the preview speed, the four edges,
// and the edges again `repeats` more times.
QStringList traceCommands(const std::array<QPointF, 4> &corners, int previewSpeed, int repeats);

} // namespace ItemFramePreview
