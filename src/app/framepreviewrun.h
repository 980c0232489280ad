#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <functional>

class MachineConnection;
class QAbstractButton;
class QTabWidget;
class QWidget;
class layerMainWindow;
class parameterSettings;

// The frame preview button: a click runs the outline of the loaded program
// (on the work tab) or of the layout's selection (on the edit tab) as a
// command list the user can stop, and a click during the run stops it.
// Clicks closer together than the guard time are refused with a word.
class FramePreviewRun : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(frmMain)

public:
    struct Parts
    {
        QWidget *window;
        QAbstractButton *button;
        QWidget *pauseButton;
        QTabWidget *tabs;
        layerMainWindow *layoutEditor;
        const parameterSettings *panel;
    };
    // controlsDue: the window's controls follow a run that began or ended;
    // statusText: a word in the status bar.
    FramePreviewRun(MachineConnection &connection, const Parts &parts, std::function<void()> controlsDue,
                    std::function<void(const QString &)> statusText);

    void click();

    static constexpr int kClickGuardMs = 500;

private:
    void startFramePreview();
    void startCommandListMode();
    void stop();

    MachineConnection &m_connection;
    Parts m_parts;
    std::function<void()> m_controlsDue;
    std::function<void(const QString &)> m_statusText;
    QTimer m_clickGuard;
    bool m_clickAllowed = true;
};
