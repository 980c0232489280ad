#pragma once

#include <QPointF>
#include <QSize>
#include <QStringList>

// The calibration rectangle the machine burns for a height calibration,
// centred on the layout canvas, and the outline that previews where it will
// land. Positions are work coordinates in millimetres (Y is minus scene y).
namespace CalibrationRectangle {

// The corners under the names the log gives them.
struct Corners
{
    QPointF p5; // top left
    QPointF p6; // top right
    QPointF p7; // bottom right
    QPointF p8; // bottom left
};

// `canvasCenter` is in scene millimetres, scene y pointing down.
Corners corners(const QSize &size, const QPointF &canvasCenter);

// The burn: every edge runs 5 mm past its corners, so each corner is the
// crossing of two lines, and beside each corner a mark of one to four sides
// of a small square tells the corners apart. 26 lines.
QStringList carvingLines(const Corners &corners);

// The outline traced exactly on the corners at the preview power (percent,
// S = 10 x percent for the machine's 0-1000 range) and speed. 11 lines.
QStringList previewLines(const Corners &corners, int powerPercent, int speed);

} // namespace CalibrationRectangle
