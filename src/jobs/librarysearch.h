#pragma once

#include "filestandarditem.h"

#include <QStringList>

// Finding jobs and folders of the library by part of their name.
namespace LibrarySearch {

// The folder a search runs over, from the text of the library's path label:
// the size a job's double click appended is dropped, and a job's path gives
// its folder. Empty when the text names neither folder nor file.
QString searchFolder(const QString &labelText);

// The paths below `dir` whose names contain `key` (spaces removed, case
// ignored), depth first: a folder's files, then each subfolder followed by
// what it holds. Pictures are never found; an empty key and "temp" find nothing.
QStringList findItems(const QString &dir, const QString &key);

// The node of a folder found by a search, walked down from the root through
// the path index; null when the path is not in the tree.
fileStandardItem *nodeOfPath(fileStandardItem *root, const ResourcePathIndex &index, const QString &path);

} // namespace LibrarySearch
