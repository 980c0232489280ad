#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

// Where the tiles of a gallery go: as many columns as fit beside the
// vertical scroll bar, every cell the size of one tile.
struct GalleryCells
{
    int columns = 0;
    int rows = 0;
    int contentHeight = 0;
    QVector<QPoint> positions;   // top-left corner of each tile, in display order
};

// No tiles give no cells.
GalleryCells galleryCells(int tileCount, int contentWidth, int scrollBarWidth, QSize tile, QSize spacing);

// The rounded frame of a tile: inset by trunc(border × share) at the top and
// left and twice that at the right and bottom.
QRect galleryFrameRect(const QRect &tile, double border, double share);

// The picture fitted into the frame and centred on it; a job file's picture
// is 8 pixels smaller each way.
QRect galleryPictureRect(const QRect &frame, QSize picture, double scale, bool isFile);
