/*
 * Shows the camera picture and collects the corners clicked on it, in one list per height tab. The
 * current tab decides which list a click, an undo and the painting use, so changeTab() has to
 * follow the panel's tabs. Changes to the lists or the tab call update() so that the crosses are
 * redrawn.
 */
#include "cameragraphcispixitem.h"

#include "cameragraphicsview.h"
#include "fenlowlog.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {

void drawNumberedCrosses(QPainter *painter, const QVector<QPointF> &points, const QColor &colour)
{
    painter->setPen(QPen(colour, 1));
    painter->setFont(QFont(QStringLiteral("Arial"), 12));
    for (int i = 0; i < points.size(); ++i) {
        const QPointF &point = points.at(i);
        // Lengths here are in picture pixels, so the crosses grow and shrink with the view's zoom.
        painter->drawLine(QPointF(point.x() - 3, point.y()), QPointF(point.x() + 3, point.y()));
        painter->drawLine(QPointF(point.x(), point.y() - 3), QPointF(point.x(), point.y() + 3));
        // The label is the place in the list, counted from 1, so after an undo the next click
        // takes the freed number.
        painter->drawText(QPoint(int(point.x() + 4), int(point.y() + 2)), QString::number(i + 1));
    }
}

} // namespace

cameragraphcisPixItem::cameragraphcisPixItem(QGraphicsItem *parent)
    : QGraphicsPixmapItem(parent)
{
}

void cameragraphcisPixItem::setLowPoints(const QVector<QPointF> &points)
{
    m_lowPoints = points;
    update();
}

void cameragraphcisPixItem::setHighPoints(const QVector<QPointF> &points)
{
    m_highPoints = points;
    update();
}

void cameragraphcisPixItem::changeTab(int index)
{
    m_currentTab = index;
    update();
}

// Gives direct access to the current tab's list, so callers change the member itself. On a tab
// without a list the result is null and must be checked.
QVector<QPointF> *cameragraphcisPixItem::currentList()
{
    switch (m_currentTab) {
    case 1:
        return &m_lowPoints;
    case 2:
        return &m_highPoints;
    default:
        return nullptr;
    }
}

void cameragraphcisPixItem::takeLastPoint()
{
    QVector<QPointF> *points = currentList();
    if (points && !points->isEmpty()) {
        points->removeLast();
        update();
    }
}

// The tab's own view is the one at the tab's position in the scene's list.
bool cameragraphcisPixItem::viewIsPanning() const
{
    // Needs a scene and a valid tab index, as at() does no recovery for a bad one;
    // mousePressEvent() checks both before calling.
    const auto *view = qobject_cast<const cameraGraphicsView *>(scene()->views().at(m_currentTab));
    return view && view->isHandDrag();
}

void cameragraphcisPixItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!scene() || m_currentTab < 0 || m_currentTab >= scene()->views().size()) {
        // An ignored press is offered to the items beneath this one.
        event->ignore();
        return;
    }
    // While Space is held, a press starts a pan and must not leave a corner behind.
    if (viewIsPanning()) {
        qCDebug(lcFenlow) << "picture pressed while panning: no corner added";
    } else if (QVector<QPointF> *points = currentList()) {
        // pos() is in the item's own coordinates, so zooming or scrolling the view does not alter
        // the stored corner.
        points->append(event->pos());
        update();
    }
    QGraphicsPixmapItem::mousePressEvent(event);
}

void cameragraphcisPixItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The picture is painted first so that the crosses lie on top of it.
    QGraphicsPixmapItem::paint(painter, option, widget);
    if (m_currentTab == 1)
        drawNumberedCrosses(painter, m_lowPoints, Qt::red);
    else if (m_currentTab == 2)
        drawNumberedCrosses(painter, m_highPoints, Qt::blue);
}
