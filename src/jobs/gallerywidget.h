#pragma once

#include <QList>
#include <QScrollArea>

class GalleryPhotoWidget;

// A vertically scrolling grid of library tiles: as many columns as fit, every
// cell the size of the tile built last. Laying out slides the tiles to their
// cells; the grid lays itself out again whenever it is resized.
class GalleryWidget : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int slideDuration = 300;

    explicit GalleryWidget(QWidget *parent = nullptr);
    ~GalleryWidget() override;

    // The parent to give the tiles of this grid.
    QWidget *contentWidget() const { return m_contentWidget; }
    // The tiles in display order; a page appends its tiles, then lays out.
    QList<GalleryPhotoWidget *> &tiles() { return m_tiles; }

    void layoutTiles();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<GalleryPhotoWidget *> m_tiles;
    QWidget *m_contentWidget;
};
