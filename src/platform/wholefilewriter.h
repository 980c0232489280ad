#pragma once

#include <QByteArray>
#include <QString>

// Writes a file whole or not at all. The bytes go to a temporary file in the
// target's folder, which takes the target's name only once it is complete, so
// a failed write leaves the old file as it was. A read-only target is
// replaced (its folder decides); the new file keeps the old file's
// permissions, or is readable by all and writable by its owner.
//
// The error is the system's own words ("No space left on device"). A draft
// left behind by a program that was killed while writing is removed by
// removeStaleDrafts, at the next start.
namespace WholeFileWriter {
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// Removes the drafts of `path` older than a few seconds; returns how many.
int removeStaleDrafts(const QString &path);
}
