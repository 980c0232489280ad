#pragma once

#include "machinetype.h"

#include <QPointF>
#include <QString>
#include <QVector>

class QObject;

// What the layout editor needs of the main window it lives in. The editor
// finds it by walking up its parents to the first object whose name contains
// "frmMain"; a window without such a parent (a test's, for one) has none.
class LayoutHost
{
public:
    virtual ~LayoutHost() = default;

    // The identified machine model; Default until a banner was read.
    virtual MachineType getMachineType() const = 0;
    // Shows a canvas position (scene millimetres) in the status bar.
    virtual void updateMousePos(const QPointF &scenePos) = 0;
    // The folder the file dialogs open in, and where a chosen file was.
    virtual QString lastFolder() const = 0;
    virtual void setLastFolder(const QString &folder) = 0;

    // The frame preview: the preview speed (mm/min), whether the link is the
    // Wi-Fi module, and the command list the main window runs next.
    virtual int getPreviewSpeed() const = 0;
    virtual bool isWifiConnected() const = 0;
    virtual QVector<QString> *getCmdCommands() = 0;

    static LayoutHost *find(const QObject *from);
};
