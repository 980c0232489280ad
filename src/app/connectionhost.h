#pragma once

#include <QCoreApplication>

#include "machineconnection.h"

class DialogConnectComList;
class QMessageBox;
class QPlainTextEdit;
class QWidget;
class frmMachineSettings;
class frmSettings;
class parameterSettings;

// What the connection asks of the window, answered from the window's
// parts: the console it echoes into, the options of the settings dialog,
// the port and address of the connection dialog, the open GRBL settings
// dialog and the unlock the work mode calls for. It also shows the error
// box that asks whether a job goes on after an error. Made before the
// connection; the parts are handed over as the window builds them, before
// any link opens.
class ConnectionHost : public MachineConnectionHost
{
    Q_DECLARE_TR_FUNCTIONS(frmMain)

public:
    struct Parts
    {
        QWidget *window;
        QPlainTextEdit *console;
        frmSettings *settings;
        frmMachineSettings *machineSettings;
        DialogConnectComList *connectionDialog;
    };

    explicit ConnectionHost(const int &workMode) : m_workMode(workMode) {}

    void attach(MachineConnection &connection, const Parts &parts);
    // The parameter panel comes later than the others.
    void setParameterPanel(const parameterSettings *panel) { m_parameterPanel = panel; }
    void retranslate();

    void appendToConsole(const QString &text);
    // A work mode's steps per millimetre and homing settings are the maker's
    // models' own: a machine that named no model keeps what it has.
    bool motionSettingsAllowed() const;

    Options connectionOptions() const override;
    QString listedPort(bool relist) override;
    QString getDeviceIp() const override;
    bool takeSettingInDialog(const QString &line) override;
    QStringList unlockCommands() const override;
    int echoCommand(const QString &text) override;
    bool showProgramCommands() const override;
    bool ignoreErrors() const override;

private:
    void showErrorBox(const QString &text);
    void answerErrorBox(bool goOn);

    const int &m_workMode;
    MachineConnection *m_connection = nullptr;
    Parts m_parts{};
    QMessageBox *m_errorBox = nullptr;
    const parameterSettings *m_parameterPanel = nullptr;
};
