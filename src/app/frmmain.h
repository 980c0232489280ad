#pragma once

#include <QList>
#include <QMainWindow>
#include <QSerialPort>
#include <QStringList>
#include <QTimer>
#include <QVector3D>

#include "caisa.h"
#include "jobtext.h"
#include "commandlinejob.h"
#include "connectionhost.h"
#include "controlstates.h"
#include "homingplan.h"
#include "filestandarditem.h"
#include "formcontrols.h"
#include "languages.h"
#include "layouthost.h"
#include "machineconnection.h"
#include "machinetype.h"
#include "sdcardhost.h"
#include "workmode.h"
#include "workareahost.h"

#include <memory>

namespace Ui {
class frmMain;
}

class FramePreviewRun;
class JobDisplay;
class JobFiles;
class LinkIndicator;
class SdCardDrawer;
class StatusBarView;
class StatusDisplay;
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
class QFtpDemo;
class QGraphicsEllipseItem;
class QLabel;
class QMessageBox;
class layerMainWindow;
class myGraphicsScene;
class ncGraphicsItem;
class preViewThread;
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

// The main window: it owns the connection to the machine (which holds the
// link, the queue and the loaded program), the dialogs, the work area and
// the layout editor for the life of the process, and shows what the
// connection tells. Its implementation is split into files by concern.
class frmMain : public QMainWindow, public WorkAreaHost, public LayoutHost, private SdCardHost
{
    Q_OBJECT
    // What the window keeps of the work mode, the machine's model and axes
    // and a reset of the machine, readable (and the work mode and the model
    // settable) from outside.
    Q_PROPERTY(int workMode MEMBER m_workMode)
    Q_PROPERTY(MachineType machineType MEMBER m_machineType)
    Q_PROPERTY(bool hasZAxis MEMBER m_hasZAxis)
    Q_PROPERTY(bool homeAxisX MEMBER m_homeAxisX)
    Q_PROPERTY(bool homeAxisY MEMBER m_homeAxisY)
    Q_PROPERTY(bool homeAxisZ MEMBER m_homeAxisZ)
    Q_PROPERTY(bool hardwareResetSeen MEMBER m_hardwareReset)

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Removes a folder with everything in it; links are removed, never followed.
    static bool clearTempSvgDir(const QString &path);
    static bool hasGcodeSuffix(const QString &path);

    QString getSettingsFilePath() const override { return m_settingsPath; }

    // The job: the program lines and the loads that replace them
    // (frmmain_jobs.cpp); the program picture (programpicture.h) draws them.
    // While a job is being sent no load replaces it. A file that becomes the
    // job gives true; any other is refused with a message, the job kept.
    bool openGcodeFile(const QString &path);
    void loadGcodeLines(const QList<QString> &lines);
    const QList<QString> &programLines() const override;
    void clearProgramLines();
    bool gcodeWriteByMyGraphicsItem(const QList<QString> &lines);
    // The one road by which the program changes: the work area draws it and
    // the rows label counts it in the same step; a cancelled load leaves nothing.
    bool replaceProgram(const QList<QString> &lines);
    void fitViewToItems();

    // The link to the machine, serial port or Wi-Fi module, with the queue,
    // the job program and the reading of the replies: the views beside the
    // window show what the connection tells, the connection host answers
    // what it asks.
    MachineConnection &connection() { return m_connection; }
    qint64 writeSerial(const QByteArray &data);
    QSerialPort &serialPort() { return m_serialPort; }
    bool openPort();
    void comDisconnectAndConnect();
    void showLinkStatus(const QString &text);
    bool httpGetRequest(const QString &url) override;
    bool checkIpReachable();
    bool isWifiConnected() const override { return m_wifiConnected; }
    QString getDeviceIp() const override;
    void setSdEngraveStarted(bool started) override;

    // The command queue and the job
    CommandQueue::Result queueCommand(const QString &command, int tableIndex, bool showInConsole);
    void sendCommandByLink(const QString &command);
    void streamProgramLines();
    void startCmdCommandsDelayed(const QStringList &commands);
    void runCmdCommandsBackToSafePos(const QStringList &commands);
    void sendNextCmdCommands();
    QVector<QString> *getCmdCommands() override;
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
    void showJobOfNewMode(int mode, bool firstChoice);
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
    void setClampButtonsVisible(bool visible);
    void setZAxisControlsVisible(bool visible);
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
    // Construction steps, in their order.
    void initLanguage();
    void showStoredOriginToolTip();
    void retranslateOwnedTexts(const QVector<StateCaption> &stateCaptions);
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
    void startCmdCommands(const QStringList &commands);
    void grblReset();

    // Loading a job (frmmain_jobs.cpp)
    bool loadRefusedWhileSending() override;
    bool otherToolAccepted();

    // Controls of the form (frmmain_controls.cpp, frmmain_jog.cpp, frmmain_laser.cpp)
    void initControls();
    void initLaserControls();
    ControlStates::Input controlStateInput() const;
    void handleWindowKey(QKeyEvent *event);
    void cancelJog();

    // What the connection tells (frmmain_link.cpp, frmmain_replies.cpp); its
    // questions the connection host answers (connectionhost.h).
    void connectConnectionSignals();
    void applyBanner(const FirmwareBanner &banner);

    // The edit area's layout onto the SD card (sdcarddrawer.h holds the drawer).
    void uploadEditAreaPattern();
    // The GRBL settings dialog closed: the settings are read again.
    void closeDialogLambda();
    void writeRawLaserLine(const QString &command);
    void placeGraphicsViewTexts() override;

    // The program keeps no layout: closing with one asks first.
    bool layoutLossAccepted();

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
    Ui::frmMain *ui = nullptr;

    // The work mode, which the connection host reads too
    int m_workMode = -1;

    // The link, what it asks of the window, and the views of it the window's
    // other concerns read.
    ConnectionHost m_connectionHost{m_workMode};
    MachineConnection m_connection{&m_connectionHost};
    CommandQueue &m_commandQueue{m_connection.queue()};
    QSerialPort &m_serialPort{m_connection.serialPort()};
    QTimer &m_statusTimer{m_connection.statusTimer()};
    curlThread *const m_curlThread{m_connection.statusPoller()};
    const AxisValues &m_machinePosition{m_connection.machinePosition()};
    bool &m_wifiConnected{m_connection.wifiConnectedFlag()};
    bool &m_sdJobRunning{m_connection.sdJobRunningFlag()};
    int m_linkMode = 0;
    DialogConnectComList *m_connectionDialog = nullptr;
    LinkIndicator *m_linkIndicator = nullptr;
    StatusDisplay *m_statusDisplay = nullptr;
    JobDisplay *m_jobDisplay = nullptr;
    SdCardDrawer *m_sdCardDrawer = nullptr;

    // What the banner said of the machine, as the window shows it
    MachineType m_machineType = MachineType::Default;
    bool m_hasZAxis = false;
    bool m_homeAxisX = true;
    bool m_homeAxisY = true;
    bool m_homeAxisZ = false;
    bool m_hardwareReset = false;

    // Settings
    double m_storedX = 0;
    double m_storedY = 0;
    double m_storedZ = 0;
    QString m_lastFolder;

    // The job as the window shows it
    bool m_keyboardControlSaved = false;

    FormControls m_formControls{this};
    FramePreviewRun *m_framePreview = nullptr;
    JogPad *m_jogPad = nullptr;
    ServiceMenu *m_serviceMenu = nullptr;
    SpindleGroup *m_spindleGroup = nullptr;
    ProgramArea *m_programArea = nullptr;
    bool m_firstShow = true;
    CommandLineJob m_commandLineJob;

    StatusBarView *m_statusBar = nullptr;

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

    // Work area and layout editor
    myGraphicsScene *m_scene = nullptr;
    ncGraphicsItem *m_ncItem = nullptr;
    QGraphicsEllipseItem *m_headMarker = nullptr;
    QList<QLabel *> m_workAreaLabels;
    layerMainWindow *m_layerWindow = nullptr;
    preViewThread *m_previewThread = nullptr;

    // Job library and files
    LibraryBrowser *m_library = nullptr;
    JobFiles *m_jobFiles = nullptr;
    QString m_settingsPath;


    // Job files (frmmain_files.cpp, jobfiles.h): the open dialogs, the recent
    // list, Save as, drops, DXF and SVG drawings made into jobs, and the
    // extents scanner of the working job file.
public:
    JobFiles &jobFiles() { return *m_jobFiles; }
    void openFileOfKind(int kind);
    void addRecentFile(const QString &path);
    void rebuildRecentMenu();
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
};
