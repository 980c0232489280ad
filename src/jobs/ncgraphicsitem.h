#pragma once

#include "jobpicture.h"
#include "ncsegment.h"
#include "utils.h"

#include <QGraphicsPixmapItem>
#include <QPixmap>
#include <QObject>
#include <QVector>

// A picture item that stays where it is put.
class myGraphicsItem : public QGraphicsPixmapItem
{
public:
    explicit myGraphicsItem(QGraphicsItem *parent = nullptr);
};

// The loaded job drawn into the work area as one picture that covers the
// scene rectangle, at 10 pixels a millimetre (fewer on a very large bed). The
// picture is drawn again only when the item is marked dirty or the scene
// rectangle changes; ordinary repaints, zooming and scrolling only show it.
// It is drawn on worker threads and shows once complete; a small job's
// picture is waited for, so it shows in the paint that asked for it.
class ncGraphicsItem : public myGraphicsItem
{
public:
    ncGraphicsItem();
    ~ncGraphicsItem() override;

    void appendSegment(const ncSegment &segment);
    // Room for the segments of a job about to be read. A large job's picture
    // is drawn as its segments are appended, until the item is marked dirty.
    void reserveSegments(int count);
    void clearSegments();
    const QVector<ncSegment> &segmentList() const { return segments; }

    // Which corner of the scene rectangle is the job origin (an ECoordinateSystem value).
    void setOriginType(int type) { originType = type; }
    int getOriginType() const { return originType; }
    // The machine and work positions: their difference shifts the drawing.
    void setMachinePosX(double value) { machinePosX = value; }
    void setMachinePosY(double value) { machinePosY = value; }
    void setWorkPosX(double value) { workPosX = value; }
    void setWorkPosY(double value) { workPosY = value; }
    void setDirty(bool value);
    bool isDirty() const { return dirty; }
    // The extents of the last job's moves (an arc by its extreme points), in scene coordinates.
    void setExtents(const VERTEX &extents) { m_extents = extents; }
    const VERTEX &extents() const { return m_extents; }

    // True while a large job's picture is still being drawn.
    bool isRendering() const { return m_painter.isRunning(); }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    void startRender(const QRectF &sceneRect);
    void takeRenderedPicture();
    JobPictureFrame currentFrame() const;
    std::function<void()> renderNews();
    bool followingFits() const;
    void finishFollowing();
    void stopRender();
    const QPixmap &pictureForSize(const QSize &size);

    bool dirty = true;
    bool m_following = false;   // the picture is drawn as segments are appended
    QVector<ncSegment> segments;
    QPixmap cache;
    QPixmap m_shrunkCache;
    int originType = 0;
    double machinePosX = 0;
    double machinePosY = 0;
    double workPosX = 0;
    double workPosY = 0;
    VERTEX m_extents;
    QRectF m_renderedSceneRect;
    JobPicturePainter m_painter;
    // Receives the news that a picture is complete, on the window's thread.
    QObject m_renderNews;
};
