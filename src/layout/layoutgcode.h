#pragma once

#include "layergraphicsitemlinesegment.h"
#include "layoutjobstate.h"
#include "togcodeimage.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <functional>

class LayoutConverters;
class QGraphicsScene;

// A vector shape of the layout as the generator reads it from the canvas:
// rectangle, triangle, circle or pen polyline (ItemKind 0 to 3).
struct LayoutVectorShape
{
    QString label;          // the item, as the user knows it
    int kind = 0;
    QPointF pos;            // centre, scene mm
    QSizeF size;            // mm
    double angle = 0;       // degrees, clockwise on the canvas
    int passes = 1;
    int speed = 0;          // mm/min
    int power = 0;          // S value
    bool lineOnly = false;  // filled shapes are raster entries instead
    PenStrokes strokes;     // polyline strokes in scene mm, as stretched to the item's size
    QPointF centre;         // centre of the strokes' extent
};

// The layout items of the scene that are engraved as vectors, topmost first.
QList<LayoutVectorShape> vectorShapesOf(const QGraphicsScene &scene);

// Everything one generation is made from.
struct LayoutJobInput
{
    QVector<ToGcodeImage> entries;
    QList<LayoutVectorShape> shapes;   // topmost first
    QRectF sceneRect;                  // the canvas, scene mm
    int sceneItemCount = 0;            // every item of the scene, the laser marker included
    bool simulationOpen = false;       // no speed compensation while simulating
};

// Where the generator asks its user.
struct LayoutJobCallbacks
{
    // Above LayoutGcodeGenerator::kProgressThreshold pixels: the step reached,
    // every 10000 steps; true means "cancelled".
    std::function<bool(qint64 step)> progress;
    // An item's moves reach beyond the canvas, the machine's travel, or its
    // drawing: the job is refused, for the reason given.
    std::function<void(const QString &reason)> refused;
    std::function<void(const QString &text)> toast;
};

// Turns a layout into one laser job: header with the job's commented frame,
// the raster and outline entries, the vector shapes with their passes, and
// the end.
class LayoutGcodeGenerator
{
public:
    // Layouts of more pixels than this show their progress.
    static constexpr qint64 kProgressThreshold = 10000;

    // Outline entries are written by the converters; without them they
    // write their feed only.
    LayoutGcodeGenerator(LayoutJobInput input, LayoutJobCallbacks callbacks,
                         LayoutConverters *converters = nullptr);

    // The job's lines; empty when there is nothing to do, when the user
    // cancelled, or when an item's moves reach beyond the canvas.
    QList<QString> generate();

    static qint64 totalPixels(const QVector<ToGcodeImage> &entries);

private:
    bool writeEntry(const ToGcodeImage &entry);
    // False when a converter refused the drawing.
    bool writeOutline(const ToGcodeImage &entry);
    // Both widen `drawn` by the converted drawing; the reason of a refusal.
    QString writeTracedOutline(const ToGcodeImage &entry, VERTEX &drawn);
    QString writeSvgFileOutline(const ToGcodeImage &entry, VERTEX &drawn);
    QList<QString> withHeader(QList<QString> body) const;
    // False, with the item named, when the moves of the item just written
    // leave the canvas.
    bool itemOnBed(const QString &label);
    void refuse(const QString &reason);

    LayoutJobInput m_input;
    LayoutJobCallbacks m_callbacks;
    LayoutConverters *m_converters;
    LayoutJobState m_state;
};
