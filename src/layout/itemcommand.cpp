/*
 * Makes adding, removing, moving, resizing and rotating layout items undoable. One class serves
 * all five: the type picks the branch in redo and undo, and each branch applies the stored values
 * or their opposites to the item list. Adding and removing share attach and detach, which keep
 * scene membership and the signal to the window in step. Most branches end by refreshing the
 * window's attribute panel. QUndoStack runs redo as soon as a command is pushed, so the values
 * must be in place before that.
 */
#include "itemcommand.h"

#include "layergraphicsitemlinesegment.h"
#include "layergraphicsitempic.h"
#include "layergraphicsscene.h"
#include "layoutwindowinterface.h"

#include <QGraphicsView>

// Offset, sizes and angles are not taken here; a move, resize or rotate command needs them set
// separately.
ItemCommand::ItemCommand(const QVector<layerGraphicsItem *> &items, int type,
                         LayoutWindowInterface *window, QUndoCommand *parent)
    : QUndoCommand(parent)
    , items(items)
    , type(type)
    , window(window)
{
}

void ItemCommand::redo()
{
    switch (type) {
    case CommandAdd:
        for (layerGraphicsItem *item : qAsConst(items)) {
            attach(item);
            present(item);
        }
        refreshPanel(lastItem());
        return;
    case CommandRemove:
        for (layerGraphicsItem *item : qAsConst(items))
            detach(item);
        refreshPanel(nullptr);
        return;
    case CommandMove:
        moveAll(offset);
        break;
    case CommandResize:
        resizeAll(newSize);
        break;
    case CommandRotate:
        rotateAll(newAngle);
        break;
    // An unknown type changes nothing and leaves the panel alone.
    default:
        return;
    }
    refreshPanel(lastItem());
}

void ItemCommand::undo()
{
    switch (type) {
    case CommandAdd:
        for (layerGraphicsItem *item : qAsConst(items))
            detach(item);
        refreshPanel(nullptr);
        return;
    case CommandRemove:
        for (layerGraphicsItem *item : qAsConst(items))
            attach(item);
        // Only the last restored item is raised and selected, and the panel then shows that same
        // item.
        if (!items.isEmpty())
            present(items.last());
        break;
    case CommandMove:
        // Moves are relative, so the opposite offset restores each item's own place. Size and
        // angle are absolute, and one old value is given to the whole list.
        moveAll(-offset);
        break;
    case CommandResize:
        resizeAll(oldSize);
        break;
    case CommandRotate:
        rotateAll(oldAngle);
        break;
    default:
        return;
    }
    refreshPanel(lastItem());
}

void ItemCommand::attach(layerGraphicsItem *item) const
{
    layerGraphicsScene *scene = window ? window->getScene() : nullptr;
    if (!scene)
        return;
    // On the first redo an item may already be in the scene, and Qt warns when one is added twice.
    if (item->scene() != scene)
        scene->addItem(item);
    // The window is the receiver, so that a detach can cut exactly this.
    if (auto *receiver = dynamic_cast<QObject *>(window)) {
        LayoutWindowInterface *owner = window;
        QObject::connect(item, &layerGraphicsItem::updateAttribute, receiver,
                         [owner](layerGraphicsItem *changed) { owner->updateAttribute(changed); });
    }
}

void ItemCommand::detach(layerGraphicsItem *item) const
{
    // The null slot drops every connection from this signal to the window, so a later attach
    // starts with none and updates do not arrive twice.
    if (auto *receiver = dynamic_cast<QObject *>(window))
        QObject::disconnect(item, &layerGraphicsItem::updateAttribute, receiver, nullptr);
    // removeItem takes the item out without deleting it, which lets the same object be added again
    // by undo or redo.
    if (item->scene())
        item->scene()->removeItem(item);
}

void ItemCommand::present(layerGraphicsItem *item) const
{
    raiseToTop(item);
    item->setSelected(true);
    const int kind = item->getKind();
    // Other kinds are only raised and selected; pictures, texts and SVG files also switch the
    // editor back to the select tool.
    if (!window || (kind != KindPic && kind != KindText && kind != KindSvgFile))
        return;
    if (auto *picture = dynamic_cast<layerGraphicsItemPic *>(item))
        window->scalePic(picture);
    window->setToolState(ToolSelect);
    window->setToolCaption(LayoutWindowInterface::selectToolCaption());
    // The cursor belongs to the viewport, the widget under the mouse, and only the scene's first
    // view is changed.
    if (item->scene() && !item->scene()->views().isEmpty())
        item->scene()->views().constFirst()->viewport()->setCursor(Qt::ArrowCursor);
}

void ItemCommand::moveAll(const QPointF &by) const
{
    for (layerGraphicsItem *item : items)
        item->moveBy(by.x(), by.y());
}

void ItemCommand::resizeAll(const QSizeF &to) const
{
    for (layerGraphicsItem *item : items) {
        item->setSize(to);
        // Polylines need their strokes rescaled after the new size is set.
        if (auto *polyline = dynamic_cast<LayerGraphicsItemLineSegment *>(item))
            polyline->rescaleStrokes();
        // Items keep no geometry index: the whole canvas is repainted.
        if (item->scene())
            item->scene()->update();
    }
}

void ItemCommand::rotateAll(double angle) const
{
    for (layerGraphicsItem *item : items)
        item->setRotateAngle(angle);
}

// Null is passed on when items have just left the canvas, so the panel is not left with a removed
// item.
void ItemCommand::refreshPanel(layerGraphicsItem *item) const
{
    if (window)
        window->updateAttribute(item);
}

// The last item stands for the whole list in the panel; an empty list gives null.
layerGraphicsItem *ItemCommand::lastItem() const
{
    return items.isEmpty() ? nullptr : items.last();
}
