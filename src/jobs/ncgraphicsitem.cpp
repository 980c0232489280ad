#include "ncgraphicsitem.h"

#include <QGraphicsScene>
#include <QPainter>

namespace {

// A job of this many segments at most is drawn while the paint waits: its
// picture shows at once, and the wait is a few milliseconds at most.
constexpr int kSegmentsWaitedFor = 20000;
constexpr int kLongestWaitMilliseconds = 15;
// Appended segments are passed on to the drawing so many at a time.
constexpr int kSegmentsPerNews = 4096;

} // namespace

myGraphicsItem::myGraphicsItem(QGraphicsItem *parent)
    : QGraphicsPixmapItem(parent)
{
    setFlag(QGraphicsItem::ItemIsMovable, false);
}

ncGraphicsItem::ncGraphicsItem()
{
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    setTransformationMode(Qt::SmoothTransformation);
}

// No worker may bring news of a picture once the item is gone.
ncGraphicsItem::~ncGraphicsItem()
{
    m_painter.abort();
}

void ncGraphicsItem::appendSegment(const ncSegment &segment)
{
    if (!followingFits())
        stopRender();
    segments.append(segment);
    if (m_following && segments.size() % kSegmentsPerNews == 0)
        m_painter.segmentsArrived(segments.size());
}

// The picture is drawn from the segments' storage while they arrive: it
// may neither move nor be shared.
bool ncGraphicsItem::followingFits() const
{
    return m_following && segments.size() < segments.capacity() && segments.isDetached();
}

void ncGraphicsItem::reserveSegments(int count)
{
    stopRender();
    segments.reserve(count);
    if (count <= kSegmentsWaitedFor || !scene() || !segments.isDetached())
        return;
    cache = QPixmap();
    m_shrunkCache = QPixmap();
    m_painter.startFollowing(segments.constData(), currentFrame(), renderNews());
    m_following = m_painter.isRunning();
}

void ncGraphicsItem::setDirty(bool value)
{
    dirty = value;
    if (value && m_following)
        finishFollowing();
}

// The segments appended are the job: the picture drawn meanwhile is the one
// asked for, unless the frame has changed under it.
void ncGraphicsItem::finishFollowing()
{
    m_following = false;
    const JobPictureFrame frame = currentFrame();
    if (segments.isEmpty() || !m_painter.isFollowing(frame)) {
        stopRender();
        return;
    }
    m_painter.allSegmentsArrived(segments.size());
    m_renderedSceneRect = frame.sceneRect;
    dirty = false;
}

void ncGraphicsItem::clearSegments()
{
    stopRender();
    segments.clear();
}

QRectF ncGraphicsItem::boundingRect() const
{
    // A scene without a rectangle of its own asks its items for theirs.
    static bool asking = false;
    if (!scene() || asking)
        return QRectF();
    asking = true;
    const QRectF rect = scene()->sceneRect();
    asking = false;
    return rect;
}

void ncGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // A job still arriving shows once it is whole.
    if (segments.isEmpty() || m_following)
        return;
    const QRectF sceneRect = boundingRect();
    if (sceneRect != m_renderedSceneRect) {
        dirty = true;
        m_renderedSceneRect = sceneRect;
    }
    if (dirty) {
        dirty = false;
        startRender(sceneRect);
    }
    if (cache.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, transformationMode() == Qt::SmoothTransformation);
    const QPixmap &shown = pictureForSize(painter->transform().mapRect(sceneRect).size().toSize());
    painter->drawPixmap(sceneRect, shown, QRectF(shown.rect()));
}

// Shrunk as it is drawn, a picture keeps only every few pixels and a thin
// solid line shows as dashes; shrunk beforehand, its pixels are averaged.
const QPixmap &ncGraphicsItem::pictureForSize(const QSize &size)
{
    if (size.width() * 4 > cache.width() * 3 || size.height() * 4 > cache.height() * 3 || size.isEmpty())
        return cache;
    if (m_shrunkCache.size() != size)
        m_shrunkCache = cache.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_shrunkCache;
}

bool ncGraphicsItem::sceneEventFilter(QGraphicsItem *, QEvent *)
{
    return false;
}

// The picture of a job shows only once complete: a half-drawn or an older
// job's picture would show what is not loaded.
void ncGraphicsItem::startRender(const QRectF &sceneRect)
{
    cache = QPixmap();
    m_shrunkCache = QPixmap();
    JobPictureFrame frame = currentFrame();
    frame.sceneRect = sceneRect;
    m_painter.start(segments, frame, renderNews());
    if (segments.size() <= kSegmentsWaitedFor)
        m_painter.waitFor(kLongestWaitMilliseconds);
    takeRenderedPicture();
}

JobPictureFrame ncGraphicsItem::currentFrame() const
{
    return {boundingRect(), originType, QPointF(machinePosX - workPosX, machinePosY - workPosY)};
}

// Called on a worker thread: the picture is taken on the window's.
std::function<void()> ncGraphicsItem::renderNews()
{
    return [this] {
        QMetaObject::invokeMethod(&m_renderNews, [this] { takeRenderedPicture(); }, Qt::QueuedConnection);
    };
}

// News of an aborted drawing may still come: only a complete picture is taken.
void ncGraphicsItem::takeRenderedPicture()
{
    if (!m_painter.waitFor(0))
        return;
    cache = QPixmap::fromImage(m_painter.takePicture());
    setPixmap(cache);
}

// Segments that change under a picture being drawn leave it unfinished.
void ncGraphicsItem::stopRender()
{
    m_following = false;
    if (!m_painter.isRunning())
        return;
    m_painter.abort();
    dirty = true;
}
