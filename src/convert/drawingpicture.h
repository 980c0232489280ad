#pragma once

#include "drawingfile.h"

#include <QImage>
#include <QString>

// Pictures the user chose, read through the guard of drawings: only a regular
// file within the limit is ever opened for its content.
namespace DrawingPicture {

// The picture, or a null image and the reason: the guard's, naming the file,
// or the picture reader's.
QImage read(const QString &path, QString *error, qint64 limit = DrawingFile::MaximumBytes);
// Whether the file holds a picture, by its content.
bool isPicture(const QString &path, qint64 limit = DrawingFile::MaximumBytes);

} // namespace DrawingPicture
