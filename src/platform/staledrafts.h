#pragma once

#include <QDir>
#include <QString>

#include <functional>

// Drafts older than this were left by a copy that was killed while saving:
// a younger one may belong to a copy still writing.
constexpr qint64 kStaleDraftMs = 30 * 1000;

// Removes the files of `folder` (hidden ones included) whose names `isDraft`
// accepts and that were last written at least kStaleDraftMs ago; returns how
// many went.
int removeStaleDrafts(const QDir &folder, const std::function<bool(const QString &name)> &isDraft);
