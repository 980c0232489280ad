#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QTransform>

// Where the layout canvas lies in the scene and how large the view shows it.
// The canvas stands for the machine's travel in work coordinates (scene y is
// minus work Y): the machine origin sits at its bottom-left corner, or at its
// centre for a machine homed to the middle of its bed.
namespace CanvasGeometry {

// Room the view leaves around the canvas, in millimetres.
constexpr double viewMargin = 20;
// Screen pixels that the longer side of the work area spans, and of the
// layout canvas in a view too small to fit it (one not laid out yet).
constexpr double viewSpan = 845;
// Screen pixels kept between the fitted canvas and what covers the view.
constexpr int fitPadding = 8;

struct Machine
{
    QSizeF travel;        // $130, $131
    QPointF machinePos;   // MPos X, Y
    QPointF workPos;      // WPos X, Y
    bool centredOrigin = false;
};

QRectF sceneRect(const QSizeF &canvas, const Machine &machine);
QRectF viewRect(const QRectF &sceneRect);
// Pixels per millimetre that fit the longer side into viewSpan.
double viewScale(const QSizeF &canvas);
// Pixels per millimetre at which the canvas, centred in a viewport of this
// size, lies wholly inside `open` (the part of the viewport that no panel
// floating over it covers), fitPadding pixels clear of its edges. A viewport
// with no room for that gets viewScale.
double fitScale(const QSizeF &canvas, const QSize &viewport, const QRect &open);
// The transform with its two scale terms replaced, rotation and shift kept.
QTransform withScale(const QTransform &transform, double scale);

} // namespace CanvasGeometry
