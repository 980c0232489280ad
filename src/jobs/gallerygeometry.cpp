/*
 * Does the arithmetic of a gallery: it flows tiles of mixed sizes into rows, insets a tile's frame
 * and fits a picture inside that frame.
 */
#include "gallerygeometry.h"

#include <QtGlobal>

GalleryCells galleryCells(const QVector<QSize> &tiles, int contentWidth, int scrollBarWidth, QSize spacing)
{
    GalleryCells cells;
    if (tiles.isEmpty())
        return cells;
    const int rowEnd = contentWidth - scrollBarWidth;
    int x = spacing.width();
    int y = spacing.height();
    int rowHeight = 0;
    cells.rows = 1;
    cells.positions.reserve(tiles.size());
    for (const QSize &tile : tiles) {
        const bool rowStarted = x > spacing.width();
        // A row's first tile is placed even when it is too wide. With content 500, scroll bar 20,
        // spacing 10 and tiles 140 wide, x runs 10, 160, 310; at 460 the next would end past 480,
        // so three fit.
        if (rowStarted && x + tile.width() + spacing.width() > rowEnd) {
            x = spacing.width();
            y += rowHeight + spacing.height();
            rowHeight = 0;
            ++cells.rows;
        }
        if (cells.rows == 1)
            ++cells.columns;
        cells.positions.append(QPoint(x, y));
        x += tile.width() + spacing.width();
        rowHeight = qMax(rowHeight, tile.height());
    }
    cells.contentHeight = y + rowHeight + spacing.height();
    return cells;
}

QRect galleryFrameRect(const QRect &tile, double border, double share)
{
    // Each inset is truncated on its own: border 5 and share 0.5 give 2 and 5, not 2 and 4.
    const int inset = int(border * share);
    const int farInset = int(2 * border * share);
    return tile.adjusted(inset, inset, -farInset, -farInset);
}

QRect galleryPictureRect(const QRect &frame, QSize picture, double scale, bool isFile)
{
    if (picture.isEmpty())
        return QRect();
    const double fit = qMin(double(frame.height()) / picture.height(), double(frame.width()) / picture.width());
    const int smaller = isFile ? 8 : 0;
    QRect rect(0, 0, int(picture.width() * scale * fit) - smaller, int(picture.height() * scale * fit) - smaller);
    rect.moveCenter(frame.center());
    return rect;
}
