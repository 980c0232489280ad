#include "ncgraphicsitem.h"

#include <QGraphicsScene>
#include <QPainter>

namespace {

// How long one slice of drawing may hold the event loop.
constexpr int kSliceMilliseconds = 10;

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
    m_renderTimer.setSingleShot(true);
    m_renderTimer.setInterval(0);
    QObject::connect(&m_renderTimer, &QTimer::timeout, [this] { continueRender(); });
}

ncGraphicsItem::~ncGraphicsItem() = default;

void ncGraphicsItem::appendSegment(const ncSegment &segment)
{
    stopRender();
    segments.append(segment);
}

void ncGraphicsItem::reserveSegments(int count)
{
    segments.reserve(count);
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
    if (segments.isEmpty())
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
    const QPointF workOffset(machinePosX - workPosX, machinePosY - workPosY);
    m_painter.start(segments, {sceneRect, originType, workOffset});
    continueRender();
}

void ncGraphicsItem::continueRender()
{
    if (!m_painter.paintFor(kSliceMilliseconds)) {
        m_renderTimer.start();
        return;
    }
    cache = QPixmap::fromImage(m_painter.takePicture());
    setPixmap(cache);
}

// Segments that change under a picture being drawn leave it unfinished.
void ncGraphicsItem::stopRender()
{
    if (!m_painter.isRunning())
        return;
    m_renderTimer.stop();
    m_painter.abort();
    dirty = true;
}
