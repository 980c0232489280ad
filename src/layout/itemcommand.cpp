#include "itemcommand.h"

ItemCommand::ItemCommand(const QVector<layerGraphicsItem *> &items, int type,
                         LayoutWindowInterface *window, QUndoCommand *parent)
    : QUndoCommand(parent)
    , items(items)
    , type(type)
    , window(window)
{
}
