#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

// Where the layout canvas lies in the scene and how large the view shows it.
// The canvas stands for the machine's travel in work coordinates (scene y is
// minus work Y): the machine origin sits at its bottom-left corner, or at its
// centre for a machine homed to the middle of its bed.
namespace CanvasGeometry {

// Room the view leaves around the canvas, in millimetres.
constexpr double viewMargin = 20;
// Screen pixels that the longer side of the canvas spans.
constexpr double viewSpan = 845;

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
// The transform with its two scale terms replaced, rotation and shift kept.
QTransform withScale(const QTransform &transform, double scale);

} // namespace CanvasGeometry
