#pragma once

#include "layoutgcode.h"

#include <QList>
#include <QString>
#include <QStringList>

// Expected job lines written as the issue tracker writes them: " / "
// between lines.
QStringList slashed(const QString &lines);

// A vector shape record as the canvas would give it.
LayoutVectorShape lineShape(int kind, QPointF pos, QSizeF size, int passes, int speed, int power,
                            double angle = 0);
LayoutVectorShape polylineShape(QPointF pos, QPointF centre, const PenStrokes &strokes, int speed, int power,
                                double angle = 0);

// The default canvas (0, -200, 200 x 200) with the laser marker on it.
LayoutJobInput canvasInput();

// The body of a job between its header and the vector end ("M5" after the
// entries), for comparing what one entry wrote.
QStringList entryLines(const QList<QString> &job);
