#pragma once

#include "machinetype.h"

#include <QPointF>
#include <QString>
#include <QVector>

// What the layout editor needs of the main window it lives in. The main
// window hands itself over when it builds the editor; an editor built without
// one (a test's, for one) has none.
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

    // The settings file that windows opened from the editor keep their
    // options in; empty for a host that keeps none.
    virtual QString getSettingsFilePath() const { return QString(); }
};
