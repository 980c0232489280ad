#include "layoutwindowinterface.h"

#include "itemcommand.h"

#include <QCoreApplication>

void LayoutWindowInterface::pushAddItem(layerGraphicsItem *item)
{
    pushAddItems({item});
}

void LayoutWindowInterface::pushAddItems(const QVector<layerGraphicsItem *> &items)
{
    pushCommand(new ItemCommand(items, CommandAdd, this));
}

QString LayoutWindowInterface::selectToolCaption()
{
    // The window's own text: the window compares its captions with it.
    return QCoreApplication::translate("layerMainWindow", "选择");
}
