#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

// Where the tiles of a gallery go: in display order, left to right, as many
// to a row as fit beside the vertical scroll bar (at least one), each row as
// high as its highest tile. Every tile keeps its own size, so a wide job tile
// and a square folder tile on one page never cover each other.
struct GalleryCells
{
    int columns = 0;   // tiles in the first row
    int rows = 0;
    int contentHeight = 0;
    QVector<QPoint> positions;   // top-left corner of each tile, in display order
};

// No tiles give no cells.
GalleryCells galleryCells(const QVector<QSize> &tiles, int contentWidth, int scrollBarWidth, QSize spacing);

// The rounded frame of a tile: inset by trunc(border × share) at the top and
// left and twice that at the right and bottom.
QRect galleryFrameRect(const QRect &tile, double border, double share);

// The picture fitted into the frame and centred on it; a job file's picture
// is 8 pixels smaller each way.
QRect galleryPictureRect(const QRect &frame, QSize picture, double scale, bool isFile);
