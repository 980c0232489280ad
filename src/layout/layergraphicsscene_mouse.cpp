/*
 * Turns mouse events on the canvas into pen points, group drags, machine moves, new shapes or
 * plain item handling. Press, move and release each test the modes in turn, pen tool first, then
 * click-to-move, and whatever is left over goes to QGraphicsScene, which serves the items. A press
 * stores its position and sets flags that later moves and the release rely on. Results leave as
 * commands or machine text through the editor window, so without one most gestures do nothing.
 */
#include "layergraphicsscene.h"

#include "fenlowlog.h"
#include "gcodenumber.h"
#include "itemcommand.h"
#include "layergraphicsshapes.h"
#include "layergraphicsview.h"
#include "layoutwindowinterface.h"
#include "screencursor.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLineF>

#include <cmath>

namespace {

// A pen-tool click this close to the start or the end of the drawing closes
// the stroke.
constexpr double closeDistance = 3.0;
// The pen cursor snaps onto a point's X or Y this close to it (and onto the
// point itself within twice that).
constexpr double snapDistance = 0.5;
// The pointer must leave a snapped position by this many pixels to let go.
constexpr double releaseDistancePx = 0.5;

// Click-to-move feed: slow near the head, otherwise faster with distance.
constexpr double nearDistance = 20;
// Meets the distance rule at its limit, 20 * 12000 / 400 = 600, so the feed does not jump there.
constexpr int nearFeed = 600;

double distance(const QPointF &a, const QPointF &b)
{
    return QLineF(a, b).length();
}

// Looks at the first point of the first stroke and the last point of the last one. The list must
// not be empty, though a stroke in it may be; a distance of exactly reach does not count.
bool nearEnds(const QList<QVector<QPointF>> &strokes, const QPointF &point, double reach)
{
    return (!strokes.constFirst().isEmpty() && distance(point, strokes.constFirst().constFirst()) < reach)
           || (!strokes.constLast().isEmpty() && distance(point, strokes.constLast().constLast()) < reach);
}

QCursor penCursor(const QString &picture, const QPoint &hotSpot)
{
    return QCursor(QPixmap(picture), hotSpot.x(), hotSpot.y());
}

} // namespace

void layerGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The release measures shapes and group moves from here. leftPressed stays set after the
    // release, so the pen cursor keeps following the pointer between clicks; a right press clears
    // it.
    pressPos = event->scenePos();
    if (event->button() == Qt::LeftButton)
        leftPressed = true;
    else if (event->button() == Qt::RightButton)
        leftPressed = false;
    // Only left presses draw, drag and select; the right button is the
    // context menu's and the view's pan.
    if (!leftPressed || event->button() != Qt::LeftButton)
        return;
    if (penToolActive) {
        addPenPoint(event->scenePos());
        event->accept();
        return;
    }
    if (positionMode) {
        event->accept();
        return;
    }
    // The press is not passed to the base class, which would change the selection that is about to
    // be dragged.
    if (groupMode || (event->modifiers() & Qt::ControlModifier)) {
        groupDragAnchor = event->scenePos();
        groupDragging = true;
        event->accept();
        return;
    }
    LayoutWindowInterface *owner = window();
    if (!owner)
        return;
    if (owner->getToolState() == ToolSelect && onlyBackgroundAt(event->scenePos()))
        emit updateAttribute(nullptr);
    QGraphicsScene::mousePressEvent(event);
}

void layerGraphicsScene::addPenPoint(const QPointF &pressPos)
{
    // The first point of a drawing takes the press position, because cursorPos is not tracked
    // until drawingStarted is set. Later points take cursorPos, which may have been snapped away
    // from the pointer.
    if (strokes.isEmpty() || strokeClosed) {
        if (!drawingStarted)
            cursorPos = pressPos;
        strokes.append({cursorPos});
        strokeClosed = false;
    } else {
        // Tested before the point is added, or the point would be at distance 0 from the new end
        // and close every stroke. With a start at (0, 0), a click at (2, 2) is 2.83 away and
        // closes. The clicked point is still added as it is, and the next click begins a new
        // stroke.
        if (nearEnds(strokes, cursorPos, closeDistance))
            strokeClosed = true;
        strokes.last().append(cursorPos);
    }
    drawingStarted = true;
    update();
}

void layerGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    emit updateMousePos(event->scenePos());
    if (!leftPressed)
        return;
    // These checks also protect the snapping code, which reads the first and last stroke without
    // testing for an empty list.
    if (penToolActive && drawingStarted && !strokes.isEmpty() && !strokes.constLast().isEmpty())
        snapPenCursor(event);

    LayoutWindowInterface *owner = window();
    const int tool = owner ? owner->getToolState() : ToolSelect;
    if (owner && tool == ToolSelect && groupDragging && !(event->modifiers() & Qt::ControlModifier)) {
        moveGroup(event->scenePos());
        event->accept();
    } else if (owner && tool >= ToolRectangle && tool <= ToolEllipse) {
        // The view draws the band the shape will fill.
        event->accept();
    } else {
        QGraphicsScene::mouseMoveEvent(event);
    }
}

void layerGraphicsScene::snapPenCursor(QGraphicsSceneMouseEvent *event)
{
    // While disarmed, cursorPos stays on the snapped position. The move that lets go only rearms;
    // tracking resumes with the following move.
    if (!snapArmed) {
        // Let go of a snap once the pointer has left the snapped position.
        if (distance(event->screenPos(), snapScreenPos) >= releaseDistancePx) {
            moveScreenCursor(event->screenPos());
            snapArmed = true;
        }
        return;
    }
    cursorPos = event->scenePos();
    snapScreenPos = event->screenPos();
    // Later points are compared with the cursor as already snapped, so X can come from one point
    // and Y from another. With points (10, 0) and (0, 20), a pointer at (10.3, 19.8) goes to (10,
    // 19.8) and then to (10, 20). Only the test for the point itself uses the unsnapped position.
    for (const QVector<QPointF> &stroke : qAsConst(strokes)) {
        for (const QPointF &point : stroke) {
            if (std::abs(point.x() - cursorPos.x()) < snapDistance)
                snapTo(QPointF(point.x(), cursorPos.y()));
            if (std::abs(point.y() - cursorPos.y()) < snapDistance)
                snapTo(QPointF(cursorPos.x(), point.y()));
            if (distance(event->scenePos(), point) < 2 * snapDistance)
                snapTo(point);
        }
    }
    setPenCursorPicture();
    update();
}

void layerGraphicsScene::snapTo(const QPointF &target)
{
    // The pointer follows the cursor: the scene offset in screen pixels.
    snapScreenPos += (target - cursorPos) * viewZoom();
    // Has to follow the line above, which measures the shift from the old cursorPos: 0.3 mm at
    // zoom 4 moves the pointer 1.2 pixels.
    cursorPos = target;
    moveScreenCursor(snapScreenPos);
    snapArmed = false;
}

void layerGraphicsScene::moveScreenCursor(const QPointF &screenPos)
{
    if (screenCursor)
        screenCursor->moveTo(screenPos.toPoint());
}

void layerGraphicsScene::setPenCursorPicture()
{
    if (views().isEmpty())
        return;
    QWidget *viewport = views().constFirst()->viewport();
    if (nearEnds(strokes, cursorPos, snapDistance)) {
        viewport->setCursor(penCursor(QStringLiteral(":/layer/images/cursor/pen_end.png"), QPoint(7, 7)));
    } else {
        // Qt puts the hot spot at the middle of the picture.
        viewport->setCursor(penCursor(QStringLiteral(":/layer/images/cursor/pen.png"), QPoint(-1, -1)));
    }
}

void layerGraphicsScene::moveGroup(const QPointF &scenePos)
{
    // Only the step since the previous move. The anchor advances at the end, so the steps add up
    // to the whole drag; without that each move would repeat the earlier distance.
    const QPointF by = scenePos - groupDragAnchor;
    // Rebuilt on each move, so the release records the items that were moved last.
    groupMovedItems.clear();
    const QList<QGraphicsItem *> selection = selectedItems();
    for (QGraphicsItem *selected : selection) {
        if (auto *item = dynamic_cast<layerGraphicsItem *>(selected)) {
            item->moveBy(by.x(), by.y());
            groupMovedItems.append(item);
        }
    }
    groupMoved = true;
    groupDragAnchor = scenePos;
}

void layerGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Pen points are added on the press, so the release has nothing to do.
    if (penToolActive) {
        event->accept();
        return;
    }
    if (positionMode) {
        clickToMove(event->scenePos());
        if (sceneRect().contains(event->scenePos()))
            event->accept();
        return;
    }
    LayoutWindowInterface *owner = window();
    if (!owner)
        return;
    const int tool = owner->getToolState();
    if (tool == ToolSelect) {
        // True keeps the release from the base class, which never saw the press of a group drag.
        if (releaseWithSelectTool(event, owner))
            return;
    } else if (tool >= ToolRectangle && tool <= ToolEllipse) {
        releaseWithShapeTool(event, owner, tool);
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

void layerGraphicsScene::clickToMove(const QPointF &scenePos)
{
    // Outside the canvas the machine cannot go: the click is ignored.
    if (!sceneRect().contains(scenePos))
        return;
    const double away = distance(scenePos, laserPos);
    // A click 100 mm away gives 3000. The fraction is cut off, and no upper limit is applied here.
    const int feed = away <= nearDistance ? nearFeed : int(away * 12000 / 400);
    // Adding 0 turns a minus zero into zero: no "Y-0.00" for the machine.
    const QString command = QStringLiteral("G90 G1 X%1 Y%2 F%3")
                                .arg(GcodeNumber::fixed(scenePos.x() + 0.0, 2),
                                     GcodeNumber::fixed(-scenePos.y() + 0.0, 2))
                                .arg(feed);
    if (LayoutWindowInterface *owner = window())
        owner->emitSendCmd(command);
    qCDebug(lcFenlow).noquote() << QStringLiteral("机器移动=") + command;
    // Only the marker jumps to the target; laserPos, from which the next distance is measured, is
    // left alone.
    targetMarkerPos = scenePos;
    update();
}

bool layerGraphicsScene::releaseWithSelectTool(QGraphicsSceneMouseEvent *event, LayoutWindowInterface *owner)
{
    // Moves were already applied step by step; the total from press to release becomes one
    // command. A drag that ends exactly where it began records nothing.
    if (groupMoved) {
        groupMoved = false;
        const QPointF offset = event->scenePos() - pressPos;
        if (!offset.isNull())
            pushGroupMove(offset, owner);
    }
    // A Ctrl click without any movement ends here too, since its press set the flag.
    if (groupDragging) {
        groupDragging = false;
        event->accept();
        return true;
    }
    if (groupMode) {
        event->accept();
        emit updateAttribute(nullptr);
        return true;
    }
    QGraphicsItem *top = itemAt(event->scenePos(), QTransform());
    // A pixmap item counts as background, so the attributes are cleared for it as for an empty
    // spot.
    if (!top || qgraphicsitem_cast<QGraphicsPixmapItem *>(top))
        emit updateAttribute(nullptr);
    return false;
}

void layerGraphicsScene::pushGroupMove(const QPointF &offset, LayoutWindowInterface *owner)
{
    auto *command = new ItemCommand(groupMovedItems, CommandMove, owner);
    command->setOffset(offset);
    // Pushing moves the items once more: they go back where they were dropped.
    QVector<QPointF> dropped;
    for (layerGraphicsItem *item : qAsConst(groupMovedItems))
        dropped.append(item->pos());
    owner->pushCommand(command);
    // An item dragged from x 10 to 40 stands at 70 after the push and returns to 40.
    for (int i = 0; i < groupMovedItems.size(); ++i)
        groupMovedItems.at(i)->setPos(dropped.at(i));
}

void layerGraphicsScene::releaseWithShapeTool(QGraphicsSceneMouseEvent *event, LayoutWindowInterface *owner,
                                              int tool)
{
    const QPointF drag = event->scenePos() - pressPos;
    const layerGraphicsView *view = layoutView();
    QSizeF size(drag.x(), drag.y());
    if (view && view->isSquareBand()) {
        // The smaller extent wins: 30 x 20 becomes 20 x 20. A negative one makes both sides
        // negative and is caught by the size check below.
        const double side = drag.x() > drag.y() ? drag.y() : drag.x();
        size = QSizeF(side, side);
    }
    // Too small, or dragged up or left: nothing to draw, back to selecting.
    if (size.width() < 1 || size.height() < 1) {
        owner->setToolState(ToolSelect);
        owner->setToolCaption(LayoutWindowInterface::selectToolCaption());
        layerGraphicsItem *hit = nullptr;
        // items() lists the topmost item first, so the first layout item found is the one the user
        // sees there.
        const QList<QGraphicsItem *> here = items(event->scenePos());
        for (QGraphicsItem *candidate : here) {
            if ((hit = dynamic_cast<layerGraphicsItem *>(candidate)))
                break;
        }
        if (hit) {
            hit->setSelected(true);
            raiseToTop(hit);
        } else {
            emit updateAttribute(nullptr);
        }
        return;
    }
    clearSelection();
    ItemCreateInfo info;
    info.scene = this;
    // The position is the middle of the shape: a press at (10, 10) with a 40 x 20 drag gives (30,
    // 20).
    info.pos = pressPos + QPointF(size.width() / 2, size.height() / 2);
    info.color = owner->getCurrentColor();
    info.penWidthF = owner->getCurrentPenWidth();
    // Index 0 means outline only and 1 means filled; any other index leaves both flags off.
    const int fillMode = owner->getFillModeIndex();
    info.lineOnly = fillMode == 0;
    info.fill = fillMode == 1;
    layerGraphicsItem *shape = nullptr;
    if (tool == ToolRectangle)
        shape = new layerGraphicsItemRect(info);
    else if (tool == ToolTriangle)
        shape = new layerGraphicsItemTriangle(info);
    else
        shape = new layerGraphicsItemCircular(info);
    shape->setSize(size);
    owner->pushCommand(new ItemCommand({shape}, CommandAdd, owner));
    owner->updateUndoRedoButtons();
}

bool layerGraphicsScene::onlyBackgroundAt(const QPointF &scenePos) const
{
    // A pixmap item counts as background only when it is alone; with a second item at the spot the
    // answer is false.
    const QList<QGraphicsItem *> here = items(scenePos);
    return here.isEmpty() || (here.size() == 1 && qgraphicsitem_cast<QGraphicsPixmapItem *>(here.constFirst()));
}
