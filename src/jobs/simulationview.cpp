/*
 * Pans the scene by hand drag, zooms it with the wheel and reports scene positions by signal while
 * the right button is held. The drag mode doubles as state: a right press sets NoDrag, which also
 * blocks wheel zoom, and a button release restores ScrollHandDrag. Drops go out as a signal and
 * are not passed to the scene.
 */
#include "simulationview.h"

#include <QDropEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

simulationView::simulationView(QWidget *parent)
    : QGraphicsView(parent)
{
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setMouseTracking(true);
    setAcceptDrops(true);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
    // The path is drawn into this cache and drawn again only when the scene's
    // background layer is invalidated; the grid and labels are drawn on every paint.
    setCacheMode(QGraphicsView::CacheBackground);
}

void simulationView::mousePressEvent(QMouseEvent *event)
{
    QGraphicsView::mousePressEvent(event);
    emit viewMousePress();
    if (event->button() != Qt::RightButton)
        return;
    setDragMode(QGraphicsView::NoDrag);
    m_rightButtonDown = true;
    // Leaving ScrollHandDrag resets the viewport cursor, so the cross must be set after the mode
    // change.
    viewport()->setCursor(Qt::CrossCursor);
    emit updateMousePos(mapToScene(event->pos()));
}

void simulationView::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    emit updateMousePos(m_rightButtonDown ? mapToScene(event->pos()) : noPosition());
}

void simulationView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    m_rightButtonDown = false;
    setDragMode(QGraphicsView::ScrollHandDrag);
    emit updateMousePos(noPosition());
}

// Zooms about the cursor: the scene point under it stays in place.
void simulationView::wheelEvent(QWheelEvent *event)
{
    event->accept();
    if (dragMode() == QGraphicsView::NoDrag)
        return;
    const QPoint cursor = event->position().toPoint();
    const QPointF scenePoint = mapToScene(cursor);
    const double factor = event->angleDelta().y() > 0 ? 1.05 : 0.95;
    scale(factor, factor);
    // A scroll value is the mapped point minus its place in the viewport: a point mapped to x 105
    // under a cursor at x 40 needs 65.
    const QPointF moved = transform().map(scenePoint);
    horizontalScrollBar()->setValue(int(moved.x() - cursor.x()));
    verticalScrollBar()->setValue(int(moved.y() - cursor.y()));
}

void simulationView::dragEnterEvent(QDragEnterEvent *event)
{
    QWidget::dragEnterEvent(event);
}

void simulationView::dragMoveEvent(QDragMoveEvent *event)
{
    QWidget::dragMoveEvent(event);
}

void simulationView::dropEvent(QDropEvent *event)
{
    // The event lives only as long as this call, so a receiver has to use it during the emission.
    emit analogTriggerDrop(event);
    event->accept();
}
