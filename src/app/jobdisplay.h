#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>

#include "machineconnection.h"

#include <functional>
#include <memory>


class QAbstractButton;
class QWidget;
class TaskbarProgress;
class frmSettings;
class myGraphicsView;
class myProgress;
class parameterSettings;

// A job as the window follows it, streamed from here or run from the SD
// card: the progress strip with its passes and elapsed time, the taskbar's
// progress, the question before it is interrupted, and how it ended. At the
// end the laser goes back to what the laser button says and the head to its
// return point, once.
class JobDisplay : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(frmMain)

public:
    struct Widgets
    {
        QWidget *window;
        myProgress *strip;
        myGraphicsView *view;          // keeps the shown time
        QAbstractButton *laserButton;  // the laser as the user left it
        QAbstractButton *previewButton;
    };
    struct Settings
    {
        const frmSettings *link;
        const parameterSettings *laser;
        const int *workMode;   // the question before an interrupt names the tool it mounts
    };

    // controlsDue: the window's controls follow a job that began or ended.
    JobDisplay(MachineConnection &connection, const Widgets &widgets, const Settings &settings,
               std::function<void()> controlsDue);
    ~JobDisplay() override;

    void startJob(int lines);
    // The machine does only what the user asked: the job is held while the
    // question is open, and interrupted only when the user confirms. held:
    // the machine was held already (the error box held it).
    void interrupt(bool sendHome, bool held);
    void showTime(qint64 elapsedMs);
    // No job runs: neither the taskbar nor the strip shows one.
    void clear();

private:
    void showJobDone();
    void showSdJobDone();
    void showJobStopped(MachineConnection::JobStop reason, int line, int total, const QString &detail);
    void showDoneBox(const std::function<void()> &closed);
    QString previewLaserCommand() const;
    bool confirmInterrupt();

    MachineConnection &m_connection;
    Widgets m_widgets;
    Settings m_settings;
    std::function<void()> m_controlsDue;
    std::unique_ptr<TaskbarProgress> m_taskbar;
    QElapsedTimer m_time;
    bool m_timeShown = false;
};
