#include "gallerygeometry.h"

#include <QtGlobal>

GalleryCells galleryCells(int tileCount, int contentWidth, int scrollBarWidth, QSize tile, QSize spacing)
{
    GalleryCells cells;
    if (tileCount <= 0)
        return cells;
    const int cellWidth = tile.width() + spacing.width();
    const int cellHeight = tile.height() + spacing.height();
    const int fitting = cellWidth > 0 ? (contentWidth - spacing.width() - scrollBarWidth) / cellWidth : 1;
    cells.columns = qBound(1, fitting, tileCount);
    cells.rows = qMax(1, (tileCount + cells.columns - 1) / cells.columns);
    cells.contentHeight = spacing.height() + cells.rows * cellHeight;
    cells.positions.reserve(tileCount);
    for (int i = 0; i < tileCount; ++i) {
        const int column = i % cells.columns;
        const int row = i / cells.columns;
        cells.positions.append(QPoint(spacing.width() + column * cellWidth, spacing.height() + row * cellHeight));
    }
    return cells;
}

QRect galleryFrameRect(const QRect &tile, double border, double share)
{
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
