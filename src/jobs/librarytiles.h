#pragma once

#include "gallerytiledata.h"

class fileStandardItem;

// The tiles of the library pages: what each kind of tile shows and how big it is.
namespace LibraryTiles {

// The root page: one per work kind.
galleryTileData workKind(fileStandardItem *node);
// A folder page: its back tile and one tile per child; a job without a
// picture is a wide tile that shows its name.
galleryTileData folderBack();
galleryTileData child(fileStandardItem *node);
// A search page: its back tile, the folders and the jobs found.
galleryTileData searchBack();
galleryTileData folderHit(fileStandardItem *node);
galleryTileData fileHit(const QString &path);

// A node's name when it has no picture to show, else nothing.
QString caption(fileStandardItem *node);
// The file name of a job found by a search.
QString fileHitCaption(const QString &path);

} // namespace LibraryTiles
