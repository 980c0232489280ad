#pragma once

#include <QByteArray>
#include <QString>

class DL_CreationInterface;

// The one way into dxflib for every DXF road of the program. dxflib sizes
// and zero-fills buffers from the counts a file states (an LWPOLYLINE's
// vertex count, a SPLINE's knot, control and fit point counts, a LEADER's
// vertex count), and its stream reading never ends on a line longer than
// its buffer; so the bytes are checked first, and only a file that passes
// is handed to dxflib.
namespace DxfInput {

constexpr qint64 MaximumFileBytes = 64 * 1024 * 1024;
// dxflib's stream reading takes lines of at most this many bytes.
constexpr int MaximumLineBytes = 1023;

// Empty when dxflib may read the bytes, otherwise why not.
QString refusal(const QByteArray &bytes);

// Hands the sink every code/value pair in file order through
// processCodeValuePair (as dxflib's file reading does and its stream
// reading does not), then lets dxflib read the bytes into it, entity by
// entity. False with a message when the bytes are refused or dxflib fails;
// the sink may then hold part of the drawing and is to be dropped.
bool read(const QByteArray &bytes, DL_CreationInterface &sink, QString *error = nullptr);
bool readFile(const QString &path, DL_CreationInterface &sink, QString *error = nullptr);

} // namespace DxfInput
