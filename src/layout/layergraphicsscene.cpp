/*
 * Ties the canvas to its surroundings: it finds the editor window and the view, and passes undo
 * commands, copies and finished pen strokes on to the window. Changes by the items arrive as
 * half-filled commands, get their values here and leave through pushToWindow. The pen tool's flags
 * and strokes are set up and cleared here, while the mouse code fills them and the paint code
 * draws them.
 */
#include "layergraphicsscene.h"

#include "fenlowlog.h"
#include "itemcommand.h"
#include "layergraphicsitemlinesegment.h"
#include "layergraphicsshapes.h"
#include "layergraphicssvgitem.h"
#include "layergraphicsview.h"
#include "layoutwindowinterface.h"
#include "screencursor.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>

#include <cmath>
#include <utility>

namespace {

// A blank item of the kind, for a copy to take the rest from.
layerGraphicsItem *blankItemOfKind(int kind, const ItemCreateInfo &info)
{
    switch (kind) {
    case KindRect:
        return new layerGraphicsItemRect(info);
    case KindTriangle:
        return new layerGraphicsItemTriangle(info);
    case KindCircular:
        return new layerGraphicsItemCircular(info);
    case KindLineSegment:
        return new LayerGraphicsItemLineSegment(info);
    case KindPic:
        return new layerGraphicsItemPic(info, QImage());
    default:
        // Each kind without a case of its own becomes an SVG item that keeps its kind number.
        return new layerGraphicsSVGItem(info, QString(), TextItemInfo(), kind);
    }
}

} // namespace

layerGraphicsScene::layerGraphicsScene(QObject *parent)
    : QGraphicsScene(parent)
    , screenCursor(ScreenCursor::system())
{
    // Items change size without telling the scene: no index to go stale.
    setItemIndexMethod(NoIndex);
    // The white work area is part of the background the views keep.
    connect(this, &QGraphicsScene::sceneRectChanged, this, &layerGraphicsScene::refreshBackground);
}

LayoutWindowInterface *layerGraphicsScene::window() const
{
    // Starts at the direct parent and climbs, so the nearest ancestor that implements the
    // interface wins.
    for (QObject *ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto *window = dynamic_cast<LayoutWindowInterface *>(ancestor))
            return window;
    }
    return nullptr;
}

layerGraphicsView *layerGraphicsScene::layoutView() const
{
    return views().isEmpty() ? nullptr : qobject_cast<layerGraphicsView *>(views().constFirst());
}

double layerGraphicsScene::viewZoom() const
{
    if (views().isEmpty())
        return 1;
    // m11 is the horizontal scale. Callers divide by the result, so a zero, negative or non-finite
    // scale is replaced by 1.
    const double zoom = views().constFirst()->transform().m11();
    return std::isfinite(zoom) && zoom > 0 ? zoom : 1;
}

void layerGraphicsScene::setBackgroundImage(const QImage &image)
{
    backgroundImage = image;
    refreshBackground();
}

void layerGraphicsScene::setShowBackground(bool on)
{
    showBackground = on;
    refreshBackground();
}

void layerGraphicsScene::refreshBackground()
{
    // A view that caches its background would repaint the old picture after update() alone, so the
    // caches go first.
    for (QGraphicsView *view : views())
        view->resetCachedContent();
    update();
}

void layerGraphicsScene::startPenTool()
{
    drawingStarted = false;
    penToolActive = true;
}

QList<QVector<QPointF>> layerGraphicsScene::finishPenTool()
{
    penToolActive = false;
    strokeClosed = true;
    drawingStarted = false;
    // Only schedules a repaint; by the time it runs, the strokes below have been handed over and
    // the drawing disappears.
    update();
    return std::exchange(strokes, {});
}

void layerGraphicsScene::removeLastPenPoint()
{
    if (strokes.isEmpty())
        return;
    if (!strokes.last().isEmpty())
        strokes.last().removeLast();
    // Dropping the emptied stroke lets the next call continue with the stroke before it.
    if (strokes.last().isEmpty())
        strokes.removeLast();
    update();
}

void layerGraphicsScene::pushRemove(ItemCommand *command)
{
    pushToWindow(command);
}

void layerGraphicsScene::pushMove(ItemCommand *command, const QPointF &offset)
{
    // The offset has to be in place before the hand-over, because pushing applies it to the items.
    command->setOffset(offset);
    pushToWindow(command);
}

void layerGraphicsScene::pushResize(ItemCommand *command, const QSizeF &oldSize, const QSizeF &newSize)
{
    command->setOldSize(oldSize);
    command->setNewSize(newSize);
    pushToWindow(command);
}

void layerGraphicsScene::pushRotate(ItemCommand *command, double oldAngle, double newAngle)
{
    command->setOldAngle(oldAngle);
    command->setNewAngle(newAngle);
    pushToWindow(command);
}

void layerGraphicsScene::pushToWindow(ItemCommand *command)
{
    // Without a window the command is deleted here, so a caller must not touch it after any of the
    // push methods.
    LayoutWindowInterface *owner = window();
    if (!owner) {
        qCWarning(lcFenlow) << "layout scene without an editor window: change not recorded";
        delete command;
        return;
    }
    command->setWindow(owner);
    owner->pushCommand(command);
}

void layerGraphicsScene::pasteItems()
{
    LayoutWindowInterface *owner = window();
    if (!owner)
        return;
    QVector<layerGraphicsItem *> copies;
    const QList<QGraphicsItem *> selection = selectedItems();
    for (QGraphicsItem *selected : selection) {
        auto *source = dynamic_cast<layerGraphicsItem *>(selected);
        if (!source)
            continue;
        ItemCreateInfo info;
        info.scene = this;
        // The blank must match the source's kind: a picture, for one, ignores attributes from an
        // item that is not a picture.
        layerGraphicsItem *copy = blankItemOfKind(source->getKind(), info);
        copy->copyAttributes(source);
        copies.append(copy);
    }
    owner->pushAddItems(copies);
    if (!views().isEmpty())
        views().constFirst()->setFocus();
}

void layerGraphicsScene::postpone()
{
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        // Every layout item is set anew, so levels never pile up. If A was sent back earlier and B
        // is selected now, B gets -1 and A returns to 0.
        if (dynamic_cast<layerGraphicsItem *>(item))
            item->setZValue(item->isSelected() ? -1 : 0);
    }
}

void layerGraphicsScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // With nothing selected, the base class offers the event to the items under the pointer.
    if (selectedItems().isEmpty()) {
        QGraphicsScene::contextMenuEvent(event);
        return;
    }
    QMenu menu;
    menu.addAction(tr("复制+粘贴"), this, &layerGraphicsScene::pasteItems);
    menu.addAction(tr("置后"), this, &layerGraphicsScene::postpone);
    // exec() blocks until the menu closes, so the menu can live on the stack and the chosen slot
    // has run by the next line.
    menu.exec(event->screenPos());
    event->accept();
}
