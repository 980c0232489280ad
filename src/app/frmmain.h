#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QSerialPort>
#include <QStandardItemModel>
#include <QStringList>
#include <QTimer>

#include "commandqueue.h"
#include "filestandarditem.h"
#include "httpclient.h"
#include "taskbarprogress.h"

#include <memory>

namespace Ui {
class frmMain;
}

class DialogConnectComList;
class QActionGroup;
class QThread;
class curlThread;
class QGraphicsEllipseItem;
class QLabel;
class QMessageBox;
class QProgressBar;
class layerMainWindow;
class myGraphicsScene;
class ncGraphicsItem;
class preViewThread;
class frmAbout;
class frmMachineSettings;
class frmSettings;
class myProgress;
class NetworkSetting;
class ParameterSettingAdjustment;
class parameterSettings;

// The main window: the hub that owns the link to the machine, the loaded
// program, the dialogs, the work area and the layout editor for the life of
// the process. Its implementation is split into files by concern.
class frmMain : public QMainWindow, private CommandQueueHost
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Removes a folder with everything in it; links are removed, never followed.
    static bool clearTempSvgDir(const QString &path);
    static bool hasGcodeSuffix(const QString &path);

    QString getSettingsFilePath() const { return m_settingsPath; }
    void openGcodeFile(const QString &path);
    void loadGcodeLines(const QList<QString> &lines);
    const QList<QString> &programLines() const { return m_commandQueue.programLines(); }

    qint64 writeSerial(const QByteArray &data) override;
    QSerialPort &serialPort() { return m_serialPort; }

    // The link to the machine: serial port or Wi-Fi module.
    bool openPort();
    void comDisconnectAndConnect();
    void showLinkStatus(const QString &text);
    bool httpGetRequest(const QString &url);
    bool checkIpReachable();
    bool isWifiConnected() const override { return m_wifiConnected; }
    QString getDeviceIp() const;
    void setSdEngraveStarted(bool started) { m_sdEngraveStarted = started; }
    DialogConnectComList *connectionDialog() const { return m_connectionDialog; }
    void showInitialLinkStatus();

    // The command queue and the job
    CommandQueue &commandQueue() { return m_commandQueue; }
    CommandQueue::Result queueCommand(const QString &command, int tableIndex, bool showInConsole);
    void sendCommandByLink(const QString &command);
    int pendingBufferBytes() const { return m_commandQueue.pendingBufferBytes(); }
    void streamProgramLines();
    void startCmdCommandsDelayed(const QStringList &commands);
    void runCmdCommandsBackToSafePos(const QStringList &commands);
    void sendNextCmdCommands();
    QVector<QString> *getCmdCommands() { return m_commandQueue.cmdCommands(); }
    void pauseOrResume();
    void interruptLaser();
    void updateStateControls(int state);

    // Replies of the machine
    void serialPortReturnedMessagesHandle(const QString &line);
    void httpReturnedMessagesHandle(const QString &line);


signals:
    void updateInitProgess(int value);
    void updateCheckBoxAction(bool checked);
    void retranslateUi();

private slots:
    void onSerialPortReadyRead();
    void onSerialPortError(QSerialPort::SerialPortError error);
    void onTimerConnection();
    void onCheckDataReceived();
    void onTimerStateQuery();
    void on_cmdFileSend_clicked();
    void on_cmdFilePause_clicked(bool checked);
    void on_cmdFileAbort_clicked();
    void grblClearStop();
    void on_cmdCommandSend_clicked();
    void onCboCommandReturnPressed();
    void on_cmdClearConsole_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reportProgress(int value);
    void buildStateLists();
    void configureFormControls();
    void hideUnusedControls();

    // Construction steps, in their order.
    void initLanguage();
    void initSdCardPanel();
    void initStatusBar();
    void initSettingsObjects();
    void initSerialPort();
    void initWorkAreaViews();
    void initThreads();
    void initParameterPanel();
    void initAdvancedMenu();
    void readSettings();
    void saveSettings();
    void initResourceMode();
    void refreshControlStates();
    void setZeroButtonsVisible(bool visible);
    void setClampButtonsVisible(bool visible);
    void setZAxisControlsVisible(bool visible);
    void startCmdCommands(const QStringList &commands);
    void grblReset();

    void replaceProgram(const QList<QString> &lines);

    // Link and queue internals
    void initHttpClient();
    void stopStatusPoller();
    void connectCommandQueue();
    void resetLinkIndicator();
    void setSdCardPanelShown(bool shown);
    void connectSerial();
    void connectWifi();
    void disconnectSerial();
    void disconnectWifi();
    void takeStatusReport(const QString &line);
    void showMachineState(int state);
    void onJobDone();
    bool confirmInterrupt();
    void sendInterrupt();
    QString returnMove(double machineX, const QString &tail) const;
    void appendToConsole(const QString &text);
    bool showProgramCommands() const override;
    bool ignoreErrors() const override;
    bool isSerialOpen() const override { return m_serialPort.isOpen(); }
    void sendWifiCommand(const QString &command) override;
    int echoCommand(const QString &text) override;
    bool askToIgnoreErrors(const QString &text) override;
    void updateErrorText(const QString &text) override;
    void copyDataToOtherGraphicsView();
    void placeGraphicsViewTexts();
    void closeLinkAfterClose();

    Ui::frmMain *ui = nullptr;

    // Link state
    QSerialPort m_serialPort;
    int m_linkMode = 0;
    bool m_wifiConnected = false;
    bool m_sdEngraveStarted = false;
    bool m_hasZAxis = false;
    int m_reconnectAttempts = 0;
    QSerialPort::SerialPortError m_lastSerialError = QSerialPort::NoError;
    QStringList m_checkDataLines;
    bool m_identifyPending = false;
    bool m_settingsRead = false;
    bool m_closeAfterReset = false;
    DialogConnectComList *m_connectionDialog = nullptr;
    std::unique_ptr<HttpClient> m_curl;
    curlThread *m_curlThread = nullptr;
    QThread *m_curlQThread = nullptr;
    double m_yTravel = 200;   // GRBL "$131", mm, until the reply parser keeps the settings

    // The queue (sent and waiting commands, program, command list, job flags)
    CommandQueue m_commandQueue{this};
    QElapsedTimer m_jobTime;
    bool m_jobTimeShown = false;
    bool m_keyboardControlSaved = false;
    std::unique_ptr<TaskbarProgress> m_taskbarProgress;

    QTimer m_framePreviewGuardTimer;
    QTimer m_connectionTimer;
    QTimer m_statusTimer;
    QTimer m_checkDataTimer;
    QTimer m_serviceMenuTimer;
    QTimer *homeClickGuardTimer = nullptr;

    // Status bar
    QLabel *m_mousePosLabel = nullptr;
    QLabel *m_rowsLabel = nullptr;
    QLabel *m_bufferLabel = nullptr;
    QProgressBar *m_bufferBar = nullptr;
    QLabel *m_statusMessageLabel = nullptr;

    QMessageBox *senderErrorBox = nullptr;
    QMenu *advancedMenu = nullptr;
    QAction *m_showDistortionAction = nullptr;
    QActionGroup *m_previewModeGroup = nullptr;
    myProgress *m_jobProgress = nullptr;
    QAction *parameterAction = nullptr;

    // Dialogs and panels
    frmSettings *m_settings = nullptr;
    frmMachineSettings *m_machineSettings = nullptr;
    NetworkSetting *m_networkSetting = nullptr;
    std::unique_ptr<frmAbout> m_aboutDialog;
    parameterSettings *m_parameterSettings = nullptr;
    ParameterSettingAdjustment *m_parameterAdjustment = nullptr;

    // Machine state display: indexed by the machine state
    QStringList statusNames;
    QStringList statusTexts;
    QStringList statusBackColors;
    QStringList statusForeColors;
    QStringList m_machineTypeNames;

    // Work area and layout editor
    myGraphicsScene *m_scene = nullptr;
    ncGraphicsItem *m_ncItem = nullptr;
    QGraphicsEllipseItem *m_headMarker = nullptr;
    QList<QLabel *> m_workAreaLabels;
    QLabel *m_stateLabel = nullptr;
    layerMainWindow *m_layerWindow = nullptr;
    preViewThread *m_previewThread = nullptr;

    // Job library and files
    QStandardItemModel resourceModel;
    ResourcePathIndex resourceIndex;
    QString m_currentFileName;
    QStringList m_recentFiles;
    QString m_settingsPath;

    friend class tst_LinkWindow;
};
