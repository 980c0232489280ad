/*
 * Places the tiles of a scrolling page by animation: resizing fixes the content width, then
 * layoutTiles measures the tiles, asks galleryCells for their places and slides each one there.
 * Tiles appended to the list move only at the next layoutTiles.
 */
#include "gallerywidget.h"

#include "gallerygeometry.h"
#include "galleryphotowidget.h"

#include <QPropertyAnimation>
#include <QScrollBar>

GalleryWidget::GalleryWidget(QWidget *parent)
    : QScrollArea(parent)
    , m_contentWidget(new QWidget)
{
    setWidget(m_contentWidget);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QScrollArea{ border:none; border-bottom:1px solid #E3E3E3; }"));
}

GalleryWidget::~GalleryWidget() = default;

void GalleryWidget::layoutTiles()
{
    if (m_tiles.isEmpty())
        return;
    QVector<QSize> sizes;
    sizes.reserve(m_tiles.size());
    for (const GalleryPhotoWidget *tile : qAsConst(m_tiles))
        sizes.append(tile->size());
    const GalleryCells cells =
        galleryCells(sizes, m_contentWidget->width(), verticalScrollBar()->width(),
                     QSize(GalleryPhotoWidget::tileSpacingX, GalleryPhotoWidget::tileSpacingY));
    // Goes before the resize, which cannot shrink a widget below its minimum: the height of an
    // earlier, taller layout would otherwise remain.
    m_contentWidget->setMinimumHeight(cells.contentHeight);
    m_contentWidget->resize(m_contentWidget->width(), cells.contentHeight);
    for (int i = 0; i < m_tiles.size(); ++i) {
        // The tile owns its slide, so deleting the tile ends both.
        auto *slide = new QPropertyAnimation(m_tiles[i], "pos", m_tiles[i]);
        slide->setDuration(slideDuration);
        slide->setStartValue(m_tiles[i]->pos());
        slide->setEndValue(cells.positions[i]);
        slide->setEasingCurve(QEasingCurve::OutQuad);
        connect(slide, &QPropertyAnimation::finished, m_tiles[i], &GalleryPhotoWidget::followPointer);
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void GalleryWidget::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // Must come before layoutTiles, which reads this width to fill the rows.
    m_contentWidget->setFixedWidth(width());
    layoutTiles();
}
