#pragma once

#include "layermainwindow.h"
#include "layouthost.h"

#include <QList>
#include <QPointF>
#include <QWidget>

#include <memory>

class QAbstractButton;

// Stands in for the main window around the editor: named "frmMain", it
// tells the machine model, records the cursor positions shown, keeps
// the last folder, holds a command list and tells a preview speed and link kind.
class FakeMainWindow : public QWidget, public LayoutHost
{
public:
    FakeMainWindow();

    MachineType getMachineType() const override { return machineType; }
    void updateMousePos(const QPointF &scenePos) override { mousePositions << scenePos; }
    QString lastFolder() const override { return folder; }
    void setLastFolder(const QString &path) override { folder = path; }
    int getPreviewSpeed() const override { return previewSpeed; }
    bool isWifiConnected() const override { return wifi; }
    QVector<QString> *getCmdCommands() override { return &cmdCommands; }

    MachineType machineType = MachineType::Default;
    QList<QPointF> mousePositions;
    QString folder;
    int previewSpeed = 1200;
    bool wifi = false;
    QVector<QString> cmdCommands;
};

// The machine's travel for one test; the process-wide values are put back
// to a fresh machine's 200 x 200 mm afterwards.
class TravelGuard
{
public:
    TravelGuard(double x, double y);
    ~TravelGuard();
};

// A control of the editor's form by its object name.
template<class Control>
Control *control(const QObject *window, const char *name)
{
    return window->findChild<Control *>(QString::fromLatin1(name));
}

// Threads of this process, as the kernel counts them.
int threadCount();
