#pragma once

#include <QByteArray>
#include <QString>

// Writes a file whole or not at all. The bytes go to a temporary file in the
// target's folder, which takes the target's name only once it is complete, so
// a failed write leaves the old file as it was. A read-only target is
// replaced (its folder decides); the new file keeps the old file's
// permissions, or is readable by all and writable by its owner.
namespace WholeFileWriter {
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);
}
