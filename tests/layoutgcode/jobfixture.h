#pragma once

#include "layoutgcode.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Expected job lines written on one line: " / "
// between lines.
QStringList slashed(const QString &lines);

// A vector shape record as the canvas would give it.
LayoutVectorShape lineShape(int kind, QPointF pos, QSizeF size, int passes, int speed, int power,
                            double angle = 0);
LayoutVectorShape polylineShape(QPointF pos, QPointF centre, const PenStrokes &strokes, int speed, int power,
                                double angle = 0);

// The default canvas (0, -200, 200 x 200) with the laser marker on it.
LayoutJobInput canvasInput();
// A canvas wide enough for every scan and drawing of the cases, with its
// overscan, around the origin.
QRectF wideCanvas();

// What the entries wrote: the lines after the first entry's "F6000" up to
// the "M5" that ends the entries.
QStringList scanLines(const QList<QString> &job);

// A picture of black ('B') and white ('W') pixels, one text per row.
QImage blackWhitePicture(const QStringList &rows, QImage::Format format = QImage::Format_RGB888);
// An 8-bit grey picture of the given levels, one list per row.
QImage greyPicture(const QVector<QVector<int>> &rows);

// The tiny entry of the scan cases: accuracy 1, centre at scene (10, -5),
// overscan on with 2 mm, speed 1000, power 800.
ToGcodeImage tinyEntry(const QImage &image, int mode, int method);

// The job of the entries alone, on a bed wide enough for every scan and
// its overscan around the origin.
QList<QString> jobOfEntries(const QVector<ToGcodeImage> &entries, bool simulationOpen = true,
                            const LayoutJobCallbacks &callbacks = {});
