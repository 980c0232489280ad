#pragma once

#include <QFile>
#include <QString>

namespace DrawingFile {

// Bytes a DXF or Illustrator drawing may have: far beyond real drawings,
// well below what their text would take in memory.
constexpr qint64 MaximumBytes = 64 * 1024 * 1024;
// Bytes of a picture placed in a drawing: it is kept there as base64 text,
// which must stay within the text the editor's model reads back.
constexpr qint64 MaximumPictureBytes = 16 * 1024 * 1024;

// Opens a drawing the user chose for reading: only a regular file (a FIFO or
// a device named like a drawing would block or never end) of at most `limit`
// bytes, so that nothing larger is ever read. False, with a message naming
// the file and the reason, otherwise.
bool open(QFile &file, const QString &path, qint64 limit, QString *error);

} // namespace DrawingFile
