#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QSerialPort>
#include <QStringList>
#include <QTimer>
#include <QVector3D>

#include "abortfollowup.h"
#include "caisa.h"
#include "jobtext.h"
#include "commandlinejob.h"
#include "commandqueue.h"
#include "controlstates.h"
#include "homingplan.h"
#include "filestandarditem.h"
#include "formcontrols.h"
#include "grbllinereader.h"
#include "grblreplies.h"
#include "httpclient.h"
#include "languages.h"
#include "laserfollow.h"
#include "layouthost.h"
#include "machinetype.h"
#include "sdcardhost.h"
#include "taskbarprogress.h"
#include "workmode.h"
#include "workareahost.h"

#include <memory>

namespace Ui {
class frmMain;
}

class BufferGauge;
class DialogConnectComList;
class JogPad;
class LanguageMenu;
class LibraryBrowser;
class QActionGroup;
class QKeyEvent;
class QDragEnterEvent;
class QDropEvent;
class ProgramArea;
class QThread;
class ServiceMenu;
class SpindleGroup;
class QStandardItem;
class curlThread;
class QFtpDemo;
class QGraphicsEllipseItem;
class QLabel;
class QMessageBox;
class layerMainWindow;
class myGraphicsScene;
class ncGraphicsItem;
class preViewThread;
struct HeadPosition;
class frmAbout;
class frmMachineSettings;
class frmSettings;
class myProgress;
class NetworkSetting;
class ParameterPopup;
class ParameterSettingAdjustment;
class parameterSettings;
enum ECoordinateSystem : int;
struct StateCaption;

// The main window: the hub that owns the link to the machine, the loaded
// program, the dialogs, the work area and the layout editor for the life of
// the process. Its implementation is split into files by concern.
class frmMain : public QMainWindow, public WorkAreaHost, public LayoutHost, private CommandQueueHost,
               private SdCardHost
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Removes a folder with everything in it; links are removed, never followed.
    static bool clearTempSvgDir(const QString &path);
    static bool hasGcodeSuffix(const QString &path);

    QString getSettingsFilePath() const override { return m_settingsPath; }

    // The job: the program lines, the loads that replace them and the preview
    // they draw (frmmain_jobs.cpp, frmmain_jobpreview.cpp). While a job is
    // being sent no load replaces it.
    void openGcodeFile(const QString &path);
    void loadGcodeLines(const QList<QString> &lines);
    const QList<QString> &programLines() const override { return m_commandQueue.programLines(); }
    void clearProgramLines();
    bool gcodeWriteByMyGraphicsItem(const QList<QString> &lines);
    void fitViewToItems();

    qint64 writeSerial(const QByteArray &data) override;
    QSerialPort &serialPort() { return m_serialPort; }

    // The link to the machine: serial port or Wi-Fi module.
    bool openPort();
    bool serialDeviceExists() const;
    void comDisconnectAndConnect();
    void showLinkStatus(const QString &text);
    bool httpGetRequest(const QString &url) override;
    bool checkIpReachable();
    bool isWifiConnected() const override { return m_wifiConnected; }
    QString getDeviceIp() const override;
    void setSdEngraveStarted(bool started) override;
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
    QVector<QString> *getCmdCommands() override { return m_commandQueue.cmdCommands(); }
    void pauseOrResume() override;
    void interruptLaser() override;
    void updateStateControls(int state);

    // Replies of the machine
    void serialPortReturnedMessagesHandle(const QString &line);
    void httpReturnedMessagesHandle(const QString &line);

    // The interface language, by its index in the language menu; the menu
    // (languagemenu.h) also applies the code stored in the settings file.
    void switchLanguage(int index);

    // Machine model and work mode
    MachineType getMachineType() const override { return m_machineType; }
    int getWorkMode() const override { return m_workMode; }
    void changeCameraParameter(MachineType type);
    void switchWorkMode(int mode);
    void confirmWorkModeSwitch(int mode, fileStandardItem *page);

    // Settings
    void applyStoredOptions();
    void setLastFolder(const QString &path) override;
    QString lastFolder() const override { return m_lastFolder; }

    // Form and control states
    void refreshControlStates();
    // The running job's elapsed time, on the progress strip and the work-area view.
    void showJobTime(qint64 elapsedMs);
    void setTimedStatusText(const QString &text);
    void setZJogControlsVisible(bool show);
    void setZeroButtonsVisible(bool visible);
    void animateOptionPanel(bool open);

    // Jog, homing and zeroing; the jog pad (jogpad.h) holds the buttons' directions.
    void jogStep();
    void machineHomeToHome();
    void homeForReturnPoint();

    // Laser
    void setLaserPower(int percent);
    int getPreviewSpeed() const override;

    // The work area (frmmain_workarea.cpp): the scene rectangle follows the
    // bed, the machine position and the origin corner; status labels over
    // the view; the head marker, which the layout editor reads too.
    void setWorkAreaRect(double width, double height);
    void setWorkAreaOrigin(ECoordinateSystem type);
    void graphicsViewTextsVisibled(bool visible);
    QGraphicsEllipseItem *headMarker() const { return m_headMarker; }
    ncGraphicsItem *jobPreview() const { return m_ncItem; }
    // The texts over the work area into the layout editor's labels.
    void copyDataToOtherGraphicsView();
    layerMainWindow *layoutEditor() const { return m_layerWindow; }
    // Shifts a loaded film job by the change of the view's offsets.
    void applyJobOffset() override;

public slots:
    // The cursor over the layout canvas, in machine coordinates.
    void updateMousePos(const QPointF &scenePos) override;
    void loadData(const QList<QString> &lines);
    void loadNC(const QString &path);
    void loadTempNC();

    void thePopUpWindowDisappears();
    void horizontalSlider_laser_valueChanged(double value);
    void on_cmdUnlock_clicked();

signals:
    void updateInitProgess(int value);
    void updateCheckBoxAction(bool checked);
    void retranslateUi();

private slots:
    void languageActionTriggered(QAction *action);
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

    // Jog pad, homing and zeroing
    void on_cmdXMinusYMinus_pressed();
    void on_cmdXMinusYMinus_released();
    void on_cmdXMinusYPlus_pressed();
    void on_cmdXMinusYPlus_released();
    void on_cmdXPlusYMinus_pressed();
    void on_cmdXPlusYMinus_released();
    void on_cmdXPlusYPlus_pressed();
    void on_cmdXPlusYPlus_released();
    void on_cmdXMinus_pressed();
    void on_cmdXMinus_released();
    void on_cmdXPlus_pressed();
    void on_cmdXPlus_released();
    void on_cmdYMinus_pressed();
    void on_cmdYMinus_released();
    void on_cmdYPlus_pressed();
    void on_cmdYPlus_released();
    void on_cmdZMinus_pressed();
    void on_cmdZMinus_released();
    void on_cmdZPlus_pressed();
    void on_cmdZPlus_released();
    void on_btn_home_clicked();
    void on_cmdHome_clicked();
    void on_cmdTouch_clicked();
    void on_cmdZeroXY_clicked();
    void on_cmdZeroZ_clicked();
    void on_cmdSafePosition_clicked();
    void on_cmdZFocus_clicked();
    void on_cmdReset_clicked();
    void on_cmdStop_clicked();
    void handleMembraneRecturn();
    void on_grpUserCommands_toggled(bool checked);

    // Laser, frame preview and user commands
    void on_cmdFilePreView_clicked();
    void on_toolBtn_laser_toggled(bool checked);
    void on_cmdSpindle_clicked(bool checked);
    void on_cmdSpindle_toggled(bool checked);
    void onSlbSpindleValueChanged();
    void on_toolBtnClamp_clicked();
    void on_toolBtnRelease_clicked();
    void onCmdUserClicked(bool checked);
    void on_actionSet_triggered();
    void on_actionDrive_instatllation_triggered();

    // Menus and tabs
    void on_actServiceSettings_triggered();
    void on_actionMachineSeeting_triggered();
    void on_actAbout_triggered();
    void on_actFileExit_triggered();
    void on_actionDownload_Portal_triggered();
    void on_tabWidget_currentChanged(int index);
    void hideServiceMenu();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QMenu *createPopupMenu() override;

private:
    void reportProgress(int value);
    void buildStateLists();
    void buildStatusTexts();
    void configureFormControls();

    // Construction steps, in their order.
    void initLanguage();
    void showStoredOriginToolTip();
    void retranslateOwnedTexts(const QVector<StateCaption> &stateCaptions);
    void fitStatusBarCaptions();
    void initSdCardPanel();
    void initStatusBar();
    void initSettingsObjects();
    void initSerialPort();
    void initWorkAreaViews();
    void initLayoutEditor();
    void initThreads();
    void initParameterPanel();
    void initAdvancedMenu();
    void readSettings();
    void saveSettings();
    void initResourceMode();
    void setClampButtonsVisible(bool visible);
    void setZAxisControlsVisible(bool visible);
    void startCmdCommands(const QStringList &commands);
    void grblReset();

    // Loading a job (frmmain_jobs.cpp)
    bool loadRefusedWhileSending() override;
    bool replaceProgram(const QList<QString> &lines);
    void loadConvertedJob(const QString &drawing);
    void loadLayoutJob(const QString &drawing);
    void clearJob();
    void openCommandLineJob();

    // Controls of the form (frmmain_controls.cpp, frmmain_jog.cpp, frmmain_laser.cpp)
    void initControls();
    void initLaserControls();
    ControlStates::Input controlStateInput() const;
    void applyPreviewButtonRule();
    void handleWindowKey(QKeyEvent *event);
    void cancelJog();
    void sendJogCommand(const QString &command, bool continuous);
    void stopCommandList();
    void startFramePreview();
    void startCommandListMode();
    void showFollowedBeam(const QStringList &lines, float power);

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
    void showPositions(const StatusReportLine &report);
    void followAlarm(int state);
    void followAbort(int state);
    void refreshCoordinates(int state);
    void moveHeadMarkers();
    void showFeedAndFollowLaser(const StatusReportLine &report, int state);
    void showMachineState(int state);
    void takeSettingReply(const QString &line);
    void applyMirroredSetting(const SettingReply &reply);
    void showWorkArea();
    void takeIpLine(const QString &line);
    void takeReplyOrBanner(const QString &line);
    void takeHardwareReset();
    void followIdentification(const QString &line);
    void identifyMachine(const FirmwareBanner &banner);
    void applyBanner(const FirmwareBanner &banner);

    // Replies over Wi-Fi and the job that runs from the SD card
    void takeWifiStatusReport(const QString &line);
    void showWifiMachinePosition(const StatusReportLine &report);
    void followWifiAlarm(int state);
    void followSdJobState(int state);
    void followSdProgress(const QString &line);
    void onSdJobDone();
    void clearSdJobFlags();
    void takeWifiReplyLine(const QString &line);
    void followWifiBanner(const QString &line);
    QString previewLaserCommand() const;

    // The SD-card drawer
    void uploadEditAreaPattern();
    void uploadToSdCard(const QList<QString> &lines);
    void closeDialogLambda();
    void writeRawLaserLine(const QString &command);
    void applyWorkModeControls(const WorkMode::Controls &controls);
    void onJobDone();
    bool confirmInterrupt();
    void sendInterrupt(bool sendHome = false, bool writeHold = true);
    QString returnMove(double machineX, const QString &tail) const;
    void appendToConsole(const QString &text);
    bool showProgramCommands() const override;
    bool ignoreErrors() const override;
    bool isSerialOpen() const override { return m_serialPort.isOpen(); }
    void sendWifiCommand(const QString &command) override;
    int echoCommand(const QString &text) override;
    bool askToIgnoreErrors(const QString &text) override;
    void updateErrorText(const QString &text) override;
    void placeGraphicsViewTexts() override;
    void closeLinkAfterClose();

    // The machine does only what the user asked: an abort that holds the job
    // while it asks and follows up once, motion settings only for a model the
    // banner identified, homing only after the identification's queries.
    int runningJob() const;
    void interruptJob(bool sendHome, bool machineHeld);
    bool holdJobForQuestion(bool machineHeld);
    void releaseJobAfterQuestion(bool heldHere);
    bool layoutLossAccepted();
    void writeLaserOffWithinBudget();
    void abortAfterError();
    void followResetAnswer();
    QStringList unlockCommands() const;
    bool motionSettingsAllowed() const;

    // A job stopped by the machine restarting or the link going: said, never silent.
    void reportJobStopped(const QString &text);

    // The job library (frmmain_library.cpp): the tree at start-up, opening a
    // library job or an enciphered file, placing film jobs and imported art.
public slots:
    void soltDoubleClickFile(const QString &path);
    void handle_btn_findItems();

public:
    // The paths below `dir` whose names hold the search box's text.
    QStringList findItems(const QString &dir);

private slots:
    void on_actionCrop_Encryption_triggered();

public:
    // The library's pages of tiles (librarybrowser.cpp): one page under
    // tabWidget_2 at a time, the node's path in label_11 above it.
    void showResourcePage(fileStandardItem *node);

private:
    HeadPosition headPosition() const;

    Ui::frmMain *ui = nullptr;

    // Link state
    QSerialPort m_serialPort;
    int m_linkMode = 0;
    bool m_wifiConnected = false;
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
    GrblLineReader m_serialLines;

    // The SD-card drawer and the job it started on the card
    QFtpDemo *m_ftpDemo = nullptr;
    bool m_sdEngraveStarted = false;
    bool m_sdJobRunning = false;
    bool m_sdProgressSeen = false;
    bool m_sdProgressEnded = false;

    // Replies and machine identification
    MachineType m_machineType = MachineType::Default;
    bool m_homeAxisX = true;
    bool m_homeAxisY = true;
    bool m_homeAxisZ = false;
    bool m_hardwareReset = false;
    AxisValues m_machinePosition;
    float m_workOffset[3] = {0, 0, 0};
    double m_workX = 0;
    double m_workY = 0;
    double m_lastRefreshX = 0;
    double m_lastRefreshY = 0;
    LaserFollow m_laserFollow;
    AbortFollowUp m_abortFollowUp;
    bool m_modelIdentified = false;        // this connection's banner named a model
    bool m_identificationQueried = false;  // its queries went out; homing follows "$131"

    // Work mode and settings
    int m_workMode = -1;
    double m_storedX = 0;
    double m_storedY = 0;
    double m_storedZ = 0;
    QString m_lastFolder;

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
    QTimer *homeClickGuardTimer = nullptr;
    bool m_previewClickAllowed = true;
    FormControls m_formControls{this};
    JogPad *m_jogPad = nullptr;
    ServiceMenu *m_serviceMenu = nullptr;
    SpindleGroup *m_spindleGroup = nullptr;
    ProgramArea *m_programArea = nullptr;
    bool m_firstShow = true;
    CommandLineJob m_commandLineJob;

    // Status bar
    static constexpr int kRowsLabelWidth = 80;
    static constexpr int kBufferLabelWidth = 35;
    QLabel *m_mousePosLabel = nullptr;
    QLabel *m_rowsLabel = nullptr;
    QLabel *m_bufferLabel = nullptr;
    BufferGauge *m_bufferBar = nullptr;
    QLabel *m_statusMessageLabel = nullptr;

    QMessageBox *senderErrorBox = nullptr;
    QMenu *advancedMenu = nullptr;
    QAction *m_showDistortionAction = nullptr;
    QActionGroup *m_previewModeGroup = nullptr;
    LanguageMenu *m_languageMenu = nullptr;
    std::unique_ptr<LanguageTranslator> m_languageTranslator;
    QHash<QString, QString> connectionCaptionTable;
    myProgress *m_jobProgress = nullptr;
    QAction *parameterAction = nullptr;

    // Dialogs and panels
    frmSettings *m_settings = nullptr;
    frmMachineSettings *m_machineSettings = nullptr;
    NetworkSetting *m_networkSetting = nullptr;
    std::unique_ptr<frmAbout> m_aboutDialog;
    parameterSettings *m_parameterSettings = nullptr;
    ParameterSettingAdjustment *m_parameterAdjustment = nullptr;
    ParameterPopup *m_parameterPopup = nullptr;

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
    LibraryBrowser *m_library = nullptr;
    QString m_currentFileName;
    QStringList m_recentFiles;
    QString m_settingsPath;


    // Job files (frmmain_files.cpp): the open dialogs, the recent list, Save
    // as, drops, DXF and SVG drawings made into jobs, and the extents scanner
    // of the working job file. Each dialog ends in the steps that follow a
    // chosen path, which run without it.
public:
    QString currentFileName() const { return m_currentFileName; }
    const QStringList &recentFiles() const { return m_recentFiles; }
    void openFileOfKind(int kind);
    void openChosenFile(int kind, const QString &path);
    void openFileBySuffix(const QString &path);
    void addRecentFile(const QString &path);
    void rebuildRecentMenu();
    void saveAsChosenPath(const QString &path);
    bool saveGcodeToFile(const QString &path);
    void openDxfFile(const QString &path);
    // False when no job was written: the program then stays as it was.
    bool convertDxfToGcode(const char *path, const int &speed, const int &power);
    void openSvgFile(const QString &path);

public slots:
    void openQFileDialog();
    void receiveAnalogTriggerDrop(QDropEvent *event);
    void slotVertexComplete(float Xmin, float Xmax, float Ymin, float Ymax);

signals:
    void pVThreadStopThread();

private slots:
    void on_actFileOpen_nc_triggered();
    void on_actionOpen_dxf_triggered();
    void on_actionOpen_svg_triggered();
    void on_cmdFileOpen_clicked();
    void on_cmdFileOpenPicture_clicked();
    void onActRecentFileTriggered();
    void on_actRecentClear_triggered();
    void on_actFileSaveAs_triggered();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

public:
    // The extents of the working job file as its scanner last found them.
    struct ScannedExtents
    {
        float minX = 0;
        float maxX = 0;
        float minY = 0;
        float maxY = 0;
    };
    const ScannedExtents &scannedExtents() const { return m_scanned; }

private:
    void initFileCommands();
    ScannedExtents m_scanned;

    // These reach the link's and the identification's own state (the link
    // flags, the SD job, the status poller, the identified model).
    friend class tst_ControlsWindow;
    friend class tst_SettingsWindow;
    friend class tst_SdCardWindow;
    friend class tst_JobsWindow;
    friend class tst_WorkAreaWindow;

    friend class tst_LinkWindow;
    friend class tst_RepliesWindow;
    friend class tst_OnlyAskedWindow;
};
