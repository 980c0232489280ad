#pragma once

#include "drawingfile.h"

#include <QByteArray>
#include <QString>

class DL_CreationInterface;

// The one way into dxflib for every DXF road of the program. dxflib sizes
// and zero-fills buffers from the counts a file states (an LWPOLYLINE's
// vertex count, a SPLINE's knot, control and fit point counts, a LEADER's
// vertex count), splits a line longer than its buffer into two, and repeats
// the previous line where a line starts with a NUL byte or the file ends
// after a group code; so the bytes are checked first, and only a file that
// passes is handed to dxflib, without a trailing code that has no value.
namespace DxfInput {

constexpr qint64 MaximumFileBytes = DrawingFile::MaximumBytes;
// dxflib's file reading takes lines of at most this many bytes before the
// line feed (its buffer holds the line feed and a NUL too).
constexpr int MaximumLineBytes = 1022;

// Empty when dxflib may read the bytes, otherwise why not.
QString refusal(const QByteArray &bytes);

// Lets dxflib's own file reading parse the bytes into the sink: for each
// code/value pair in file order, processCodeValuePair first, then the entity
// callbacks the pair completes. False with a message when the bytes are
// refused or dxflib fails; the sink may then hold part of the drawing and is
// to be dropped.
bool read(const QByteArray &bytes, DL_CreationInterface &sink, QString *error = nullptr);
bool readFile(const QString &path, DL_CreationInterface &sink, QString *error = nullptr);

} // namespace DxfInput
