/*
 * Builds the data of the library's tiles, with sizes and borders fixed here for each kind of page.
 * Tiles made from a node copy its picture, path, kind and scale through nodeTile; back tiles and
 * file hits have no node and set just the fields they need.
 */
#include "librarytiles.h"

#include "filestandarditem.h"

namespace {

const QString kBackPicture = QStringLiteral(":/images/zefa/back.png");

galleryTileData tile(int width, int height, int border)
{
    galleryTileData data;
    data.width = width;
    data.height = height;
    data.borderValue = border;
    return data;
}

galleryTileData nodeTile(fileStandardItem *node, int width, int height, int border)
{
    galleryTileData data = tile(width, height, border);
    data.pixmap = node->pixmap();
    data.path = node->path();
    data.isFile = node->isFile();
    data.scale = node->scale();
    return data;
}

galleryTileData backTile(int size, int border)
{
    galleryTileData data = tile(size, size, border);
    data.pixmap = QPixmap(kBackPicture);
    return data;
}

} // namespace

namespace LibraryTiles {

galleryTileData workKind(fileStandardItem *node)
{
    galleryTileData data = nodeTile(node, 100, 100, 4);
    // Overrides what nodeTile copied, so a work kind counts as a folder whatever its node says.
    data.isFile = false;
    return data;
}

galleryTileData folderBack()
{
    return backTile(100, 4);
}

galleryTileData child(fileStandardItem *node)
{
    // Only a job without a picture gets 260 pixels; a folder without one stays 80 wide.
    const bool wide = node->isFile() && node->pixmap().isNull();
    return nodeTile(node, wide ? 260 : 80, 80, 4);
}

galleryTileData searchBack()
{
    return backTile(150, 8);
}

galleryTileData folderHit(fileStandardItem *node)
{
    return nodeTile(node, 150, 150, 8);
}

galleryTileData fileHit(const QString &path)
{
    // The same size as a job without a picture on a folder page.
    galleryTileData data = tile(260, 80, 4);
    data.path = path;
    data.isFile = true;
    return data;
}

QString caption(fileStandardItem *node)
{
    return node->pixmap().isNull() ? node->name() : QString();
}

QString fileHitCaption(const QString &path)
{
    // "a/b/c.nc" gives "c.nc".
    return path.section(QLatin1Char('/'), -1);
}

} // namespace LibraryTiles
