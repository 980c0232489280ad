/*
 * Carries a mouse drag from press to release. The press picks the drag mode and records the
 * starting position, size and angle; moves change the item directly and set a flag for what
 * changed; the release turns the flags into undo commands for the scene. Removal is marked at the
 * press and carried out at the release. The panel is told at once on press and release, but
 * through a timer during the drag.
 */
#include "layergraphicsitem.h"

#include "itemcommand.h"
#include "layergraphicsitemlinesegment.h"
#include "layergraphicsscene.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QTimer>

#include <cmath>

namespace {

constexpr int attributeRefreshMs = 150;

bool isNear(const QPointF &point, const QPointF &corner, double reach)
{
    return QLineF(point, corner).length() <= reach;
}

} // namespace

void layerGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed = true;
    else if (event->button() == Qt::RightButton)
        leftPressed = false;
    // Right presses belong to the scene's context menu.
    if ((event->buttons() & Qt::RightButton) || !leftPressed)
        return;
    showHandles = true;

    const QPointF at = event->pos();
    const QRectF frame = frameRect();
    // Half the handle size is the radius of the drawn circle, so the whole disc can be grabbed.
    const double reach = handleSize * 0.5;
    // Bottom-right first: on a narrow item a press may reach both bottom
    // corners, and then it resizes.
    if (!isSelected()) {
        // The selection is tested before the base handler runs, because that handler selects the
        // item. The first press on an unselected item therefore selects it, and the next one can
        // drag it.
        dragMode = DragNone;
    } else if (isNear(at, frame.bottomRight(), reach)) {
        dragMode = DragResize;
    } else if (isNear(at, frame.bottomLeft(), reach)) {
        dragMode = DragRotate;
    } else if (isNear(at, frame.topRight(), reach)) {
        dragMode = DragRemove;
        removePending = true;
    } else {
        dragMode = DragMove;
    }
    pressPos = pos();
    pressScenePos = event->scenePos();
    pressSize = size;
    pressRotateAngle = rotateAngle;
    QGraphicsItem::mousePressEvent(event);
    emit updateAttribute(this);
}

void layerGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!leftPressed) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    switch (dragMode) {
    case DragResize:
        resizeTo(event->pos(), event->modifiers());
        break;
    case DragRotate:
        rotateTo(event->scenePos());
        break;
    case DragMove:
        moved = true;
        // Worked out from the press, not from the last move, so no error builds up: an item at
        // (50, 50) whose pointer goes from (100, 100) to (130, 90) lands at (80, 40).
        setPos(event->scenePos() - pressScenePos + pressPos);
        break;
    default:
        break;
    }
    QGraphicsItem::mouseMoveEvent(event);
    if (scene())
        scene()->update();
    // The property panel follows a drag only once it pauses.
    attributeTimer->start(attributeRefreshMs);
}

void layerGraphicsItem::resizeTo(const QPointF &mousePos, Qt::KeyboardModifiers modifiers)
{
    resized = true;
    // The handle sits a margin and half a handle outside the shape on each
    // side, whole units as the handles were laid out.
    const double inset = std::trunc(handleMargin) + std::trunc(handleSize);
    // The position is in item coordinates, so the item's rotation is already accounted for. It is
    // doubled because the centre stays put and both sides grow.
    const double grabWidth = 2 * std::abs(mousePos.x()) - inset;
    const double grabHeight = 2 * std::abs(mousePos.y()) - inset;
    double width = grabWidth;
    double height = grabHeight;
    // The larger grabbed side leads. With a proportion of 2, a grab of 100 x 30 becomes 100 x 50,
    // and one of 40 x 60 becomes 120 x 60.
    if (equalProportion) {
        if (grabWidth > grabHeight) {
            height = grabWidth / proportion;
        } else {
            width = grabHeight * proportion;
        }
    }
    if (modifiers == Qt::ShiftModifier || kind == KindCircular)
        height = width;
    // Close to the centre the grabbed extents turn negative, and this brings them up to the
    // minimum.
    size = QSizeF(qMax(minWidth, width), qMax(minHeight, height));
    // The drawn strokes are derived from size, so they are rescaled after it is set.
    if (auto *polyline = dynamic_cast<LayerGraphicsItemLineSegment *>(this))
        polyline->rescaleStrokes();
}

void layerGraphicsItem::rotateTo(const QPointF &mouseScenePos)
{
    rotated = true;
    const QLineF toMouse(pressPos, mouseScenePos);
    const QLineF toPress(pressPos, pressScenePos);
    // The counter-clockwise angle from the mouse line back to the press line equals the clockwise
    // turn of the pointer, which is Qt's positive direction. From a base of 300, a quarter turn
    // gives 390, wrapped to 30.
    double angle = rotationBase + toMouse.angleTo(toPress);
    if (angle >= 360)
        angle -= 360;
    else if (angle < 0)
        angle += 360;
    rotateAngle = angle;
    applyRotation();
}

void layerGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || (event->buttons() & Qt::RightButton))
        return;
    // The next rotation adds its turn to this angle; without it the item would jump back at the
    // start of that drag.
    rotationBase = rotateAngle;
    raiseToTop(this);
    pushFinishedDrag(event->scenePos());
    if (removePending) {
        removePending = false;
        auto *layoutScene = qobject_cast<layerGraphicsScene *>(scene());
        if (layoutScene) {
            layoutScene->pushRemove(new ItemCommand({this}, CommandRemove, nullptr));
            // A null item empties the panel, as the removed one is no longer there to show.
            emit layoutScene->updateAttribute(nullptr);
        }
        event->accept();
        return;
    }
    QGraphicsItem::mouseReleaseEvent(event);
    emit updateAttribute(this);
}

void raiseToTop(QGraphicsItem *item)
{
    if (item->scene()) {
        for (QGraphicsItem *other : item->scene()->items()) {
            if (qgraphicsitem_cast<QGraphicsPixmapItem *>(other))
                other->setZValue(-1);
            else if (!qgraphicsitem_cast<QGraphicsEllipseItem *>(other))   // the laser-head marker keeps its place
                other->setZValue(0);
        }
    }
    // Comes after the loop, which also sets this item back to 0 when it is in the scene.
    item->setZValue(1);
}

void layerGraphicsItem::pushFinishedDrag(const QPointF &releaseScenePos)
{
    auto *layoutScene = qobject_cast<layerGraphicsScene *>(scene());
    if (moved) {
        moved = false;
        // Pushing runs the move once more: the item goes back where it was
        // dropped.
        const QPointF dropped = pos();
        if (layoutScene)
            layoutScene->pushMove(new ItemCommand({this}, CommandMove, nullptr), releaseScenePos - pressScenePos);
        // Without this, an item dragged from (50, 50) to (80, 40) would end at (110, 30), with the
        // offset counted twice.
        setPos(dropped);
    }
    if (resized) {
        resized = false;
        // The size already has its final value from the drag; the command gets both sizes so that
        // it can go either way.
        releaseSize = size;
        if (layoutScene)
            layoutScene->pushResize(new ItemCommand({this}, CommandResize, nullptr), pressSize, releaseSize);
    }
    if (rotated) {
        rotated = false;
        releaseRotateAngle = rotateAngle;
        if (layoutScene)
            layoutScene->pushRotate(new ItemCommand({this}, CommandRotate, nullptr), pressRotateAngle,
                                    releaseRotateAngle);
    }
}
