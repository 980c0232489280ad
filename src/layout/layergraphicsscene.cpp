#include "layergraphicsscene.h"

#include "fenlowlog.h"
#include "itemcommand.h"
#include "layoutwindowinterface.h"

layerGraphicsScene::layerGraphicsScene(QObject *parent)
    : QGraphicsScene(parent)
{
    // Items change size without telling the scene: no index to go stale.
    setItemIndexMethod(NoIndex);
}

LayoutWindowInterface *layerGraphicsScene::window() const
{
    for (QObject *ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto *window = dynamic_cast<LayoutWindowInterface *>(ancestor))
            return window;
    }
    return nullptr;
}

void layerGraphicsScene::pushRemove(ItemCommand *command)
{
    pushToWindow(command);
}

void layerGraphicsScene::pushMove(ItemCommand *command, const QPointF &offset)
{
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
    LayoutWindowInterface *owner = window();
    if (!owner) {
        qCWarning(lcFenlow) << "layout scene without an editor window: change not recorded";
        delete command;
        return;
    }
    command->setWindow(owner);
    owner->pushCommand(command);
}
