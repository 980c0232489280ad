/*
 * Climbs from an object through its parents; the first whose name contains frmMain decides, giving
 * null if it is no LayoutHost.
 */
#include "layouthost.h"

#include <QObject>

LayoutHost *LayoutHost::find(const QObject *from)
{
    for (const QObject *object = from; object; object = object->parent()) {
        if (object->objectName().contains(QLatin1String("frmMain")))
            return dynamic_cast<LayoutHost *>(const_cast<QObject *>(object));
    }
    return nullptr;
}
