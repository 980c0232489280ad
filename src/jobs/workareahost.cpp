/*
 * Climbs the parent chain from a widget's parent, never testing the widget itself; the first
 * ancestor whose object name contains frmMain settles the answer, null if it is no host.
 */
#include "workareahost.h"

#include <QWidget>

WorkAreaHost *WorkAreaHost::find(const QWidget *widget)
{
    for (QWidget *ancestor = widget ? widget->parentWidget() : nullptr; ancestor;
         ancestor = ancestor->parentWidget()) {
        if (ancestor->objectName().contains(QLatin1String("frmMain")))
            return dynamic_cast<WorkAreaHost *>(ancestor);
    }
    return nullptr;
}
