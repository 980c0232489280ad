#pragma once

#include <QList>
#include <QMainWindow>
#include <QSerialPort>
#include <QStandardItemModel>
#include <QStringList>
#include <QTimer>

#include <memory>

#include "filestandarditem.h"

namespace Ui {
class frmMain;
}

class QActionGroup;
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
class frmMain : public QMainWindow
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
    const QList<QString> &programLines() const { return m_programLines; }

    qint64 writeSerial(const QByteArray &data);
    QSerialPort &serialPort() { return m_serialPort; }

signals:
    void updateInitProgess(int value);
    void updateCheckBoxAction(bool checked);
    void retranslateUi();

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
    void copyDataToOtherGraphicsView();
    void placeGraphicsViewTexts();
    void closeLinkAfterClose();

    Ui::frmMain *ui = nullptr;

    // Link state
    QSerialPort m_serialPort;
    int m_linkMode = 0;
    bool m_wifiConnected = false;
    bool m_sdEngraveStarted = false;
    bool m_resetCompleted = true;
    bool m_sending = false;
    bool m_commandListMode = false;
    bool m_hasZAxis = false;
    QList<QString> m_programLines;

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
};
