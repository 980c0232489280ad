/*
 * Builds the main window in a fixed order, decides whether it may close, and takes it down. The
 * constructor goes from the form through settings, serial port, views and panels to the job parts
 * and the library, reporting progress to a splash window; later steps receive pointers that
 * earlier ones created, so the order matters. closeEvent asks about a running job and a filled
 * layout before it resets the machine or turns the laser off, then closes the link a moment later.
 * The destructor saves the settings, closes the link if need be and clears the working directory.
 */
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "appdirs.h"
#include "globalerrortips.h"
#include "grblprotocol.h"
#include "prompterrorwidget.h"
#include "initwindow.h"
#include "jobdisplay.h"
#include "jobfiles.h"
#include "layermainwindow.h"
#include "librarybrowser.h"
#include "machinelimitsview.h"
#include "distortioncalibrationwidget.h"
#include "frmabout.h"
#include "frmmachinesettings.h"
#include "frmsettings.h"
#include "myprogress.h"
#include "networksetting.h"
#include "parametersettingadjustment.h"
#include "parameterpopup.h"
#include "parametersettings.h"
#include "mygraphicsscene.h"
#include "ncgraphicsitem.h"
#include "previewthread.h"
#include "statusbarview.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QSurfaceFormat>
#include <QTextCodec>

#include <memory>

namespace {

// Controls of the form that this machine has no use for.
void hideUnusedControls(Ui::frmMain *ui)
{
    // The widgets stay in the form, so code that names them goes on working: the control rules
    // still enable and disable grpState and grpControl.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->grpState, ui->cmdXMinusYPlus, ui->cmdXMinusYMinus, ui->cmdXPlusYPlus,
             ui->cmdXPlusYMinus, ui->grpControl, ui->groupBox_2, ui->grpExpander1,
             ui->grpUserCommands, ui->widget_args, ui->widget_preView, ui->grpCutting})
        widget->hide();
    // A menu leaves the menu bar through its menuAction; the QMenu object is just the popup.
    for (QAction *action : {ui->actionOpen_dxf, ui->menu_View->menuAction(), ui->actAbout,
                            ui->actFileNew, ui->actionAll_Preview, ui->mnuService->menuAction()})
        action->setVisible(false);
}

} // namespace

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::frmMain)
    , m_aboutDialog(std::make_unique<frmAbout>())
{
    // Owned by this scope, so the splash is gone when the constructor returns.
    auto splash = std::make_unique<InitWindow>();
    splash->show();
    // A direct connection runs the slot inside the emit. The constructor does not return to the
    // event loop between its steps, so a queued update would arrive too late.
    connect(this, &frmMain::updateInitProgess, splash.get(), &InitWindow::updateProgress,
            Qt::DirectConnection);
    const auto reportProgress = [this](int value) {
        qCDebug(lcFenlow) << QStringLiteral("进度%1%").arg(value);
        emit updateInitProgess(value);
    };

    setAcceptDrops(true);
    setMouseTracking(true);
    // The corners go to the side dock areas, which therefore take the full height beside the top
    // and bottom ones.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    // From here on, conversions between QString and local 8-bit text use UTF-8, whatever the
    // system's locale.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    qCDebug(lcFenlow) << "ui->setupUi";
    reportProgress(1);
    ui->setupUi(this);

    reportProgress(10);
    initLanguage();

    reportProgress(20);
    initSdCardPanel();

    reportProgress(30);
    initStatusBar();
    initSettingsObjects();

    reportProgress(40);
    initSerialPort();

    reportProgress(50);
    auto *previewGroup = new QActionGroup(this);
    for (QAction *action : {ui->actionGlobal_Preview, ui->actionAll_Preview, ui->actionSingle_PreView})
        previewGroup->addAction(action);
    m_previewModeGroup = new QActionGroup(this);
    m_previewModeGroup->addAction(ui->actionType_A);
    m_previewModeGroup->addAction(ui->actionType_B);
    initWorkAreaViews();
    // Opened once the window shows (JobFiles::openCommandLineJob): by then the work
    // mode set up below, which empties the program, has been applied.
    m_commandLineJob = CommandLineJob::ofProcess();

    reportProgress(60);
    initThreads();
    auto *progressLayout = new QHBoxLayout(ui->widget_progress);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->setSpacing(0);
    m_jobProgress = new myProgress(ui->widget_progress);
    progressLayout->addWidget(m_jobProgress);
    m_jobProgress->show();
    hideUnusedControls(ui);
    setZeroButtonsVisible(true);
    setClampButtonsVisible(false);

    reportProgress(70);
    m_connection.initHttpClient();
    initParameterPanel();
    // Not kept in a member: the window is its parent and deletes it. It takes the parameter panel
    // by pointer, so it has to follow initParameterPanel.
    new MachineLimitsView(m_connection, {m_scene, ui->graphicsView, m_layerWindow, m_parameterSettings}, this);
    m_jobFiles = new JobFiles(
        *this, {ui->tabWidget, ui->graphicsView, m_layerWindow, m_parameterSettings, m_previewThread, m_jobProgress});
    initAdvancedMenu();
    initControls();
    // The mode is passed by address, so the display can see later switches. It is also given the
    // progress bar and the parameter panel, which must exist by now.
    m_jobDisplay = new JobDisplay(
        m_connection,
        {this, m_jobProgress, ui->graphicsView, ui->pushButton_laserOpen, ui->cmdFilePreView},
        {m_settings, m_parameterSettings, &m_workMode}, [this] { refreshControlStates(); });
    setZAxisControlsVisible(m_hasZAxis);

    reportProgress(80);
    readSettings();

    reportProgress(90);
    m_library = new LibraryBrowser({ui->tabWidget_2, ui->label_11, ui->lineEdit_findName}, this);
    // The size beside the library path is that of the library job loaded: any other load takes it away.
    connect(&m_connection, &MachineConnection::programChanged, m_library, [this] { m_library->showJobSize(QString()); });
    connect(m_library, &LibraryBrowser::workKindChosen, this, &frmMain::confirmWorkModeSwitch);
    connect(m_library, &LibraryBrowser::workKindLeft, this, [this] { switchWorkMode(-1); });
    connect(m_library, &LibraryBrowser::fileChosen, this, &frmMain::soltDoubleClickFile);
    // The signals are connected first, so one sent while the tree is being built already reaches
    // the window.
    m_library->buildTree();
    initResourceMode();
    // Comes after the library and the resource mode are set up, so the controls are worked out
    // from the finished state.
    refreshControlStates();

    reportProgress(100);
}

frmMain::~frmMain()
{
    // Comes first, while the form's pointers are still valid for whatever is saved.
    saveSettings();
    // This frees the structure of pointers, not the widgets, which belong to the window and go
    // with its base class. The null lets code that still runs during the teardown see that the
    // form is gone.
    delete ui;
    ui = nullptr;
    if (m_previewThread)
        m_previewThread->quit();
    m_connection.stopStatusPoller();
    delete m_headMarker;
    delete m_ncItem;
    // The delayed call from closeEvent is lost when the event loop ends within its 200 ms, so the
    // link is closed here as well. When the timer did fire, this is a second call, which
    // closeLinkAfterClose has to bear.
    m_connection.closeLinkAfterClose();
    const QString workingDir = AppDirs::workingDir();
    if (QFileInfo::exists(workingDir))
        clearTempSvgDir(workingDir);
    qCDebug(lcFenlow) << Q_FUNC_INFO << "frammain析构完毕";
}

void frmMain::initStatusBar()
{
    // The interval is fetched through a callback because the settings dialog is created after the
    // status bar. The callback must not run before initSettingsObjects has set m_settings.
    m_statusBar = new StatusBarView(statusBar(), [this] { return m_settings->httpQueryStateTime(); });
}

void frmMain::initSettingsObjects()
{
    m_settingsPath = AppDirs::settingsFile();
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // A stored true gives interval 1, which waits for the screen's refresh; false or a missing
    // entry gives 0, which does not. The default format applies to surfaces created afterwards, so
    // this has to run before the work area views are made.
    format.setSwapInterval(settings.value(QStringLiteral("vsync"), false).toBool() ? 1 : 0);
    QSurfaceFormat::setDefaultFormat(format);

    m_settings = new frmSettings(this);
    m_settings->applyInitialValues();
    // Installed after the initial values are applied, so events raised by applying them do not
    // pass through the window's filter.
    m_settings->installEventFilter(this);

    m_machineSettings = new frmMachineSettings(this);
    // The dialogs just emit what they want sent; the window's slots pass it on.
    connect(m_machineSettings, &frmMachineSettings::sendCommand, this, &frmMain::sendCommandByLink);
    connect(m_machineSettings, &frmMachineSettings::closeDialog, this, &frmMain::closeDialogLambda);
    connect(m_machineSettings, &frmMachineSettings::sendMoreQString, this, &frmMain::startCmdCommands);

    m_networkSetting = new NetworkSetting(this);
    connect(m_networkSetting, &NetworkSetting::sendQStringList, this, &frmMain::startCmdCommands);
}

void frmMain::initParameterPanel()
{
    parameterAction = menuBar()->addAction(tr("设置"));
    parameterAction->setPriority(QAction::HighPriority);
    parameterAction->setCheckable(true);
    m_parameterAdjustment = new ParameterSettingAdjustment(this);
    m_parameterAdjustment->hide();
    m_parameterSettings = new parameterSettings(this);
    m_parameterSettings->hide();
    // The panel works with the adjustment widget, which is why that one is created first.
    m_parameterSettings->setAdjustment(m_parameterAdjustment);
    // From here on connectionOptions has a panel to ask for the preview laser power.
    m_connectionHost.setParameterPanel(m_parameterSettings);
    m_parameterPopup = new ParameterPopup(menuBar(), parameterAction, m_parameterSettings, m_parameterAdjustment, this);
    connect(m_parameterAdjustment, &ParameterSettingAdjustment::stopTimer, m_parameterSettings,
            &parameterSettings::stopTimer);
    connect(m_parameterAdjustment, &ParameterSettingAdjustment::changeValue, m_parameterSettings,
            &parameterSettings::changeValue);
    // Slots run in the order they were connected, so the panel has taken the new value before the
    // window's own slot is called.
    connect(m_parameterAdjustment, &ParameterSettingAdjustment::changeValue, this,
            &frmMain::horizontalSlider_laser_valueChanged);
}

void frmMain::initAdvancedMenu()
{
    advancedMenu = menuBar()->addMenu(tr("高级设置"));
    advancedMenu->setStyleSheet(QStringLiteral("font: 10pt \"微软雅黑\";"));
    m_showDistortionAction = advancedMenu->addAction(tr("显示畸变按钮"));
    m_showDistortionAction->setCheckable(true);
    // Set before toggled is connected, so this does not call the slot; the explicit
    // setDistortionIsShow(true) below brings the widget into line with the tick.
    m_showDistortionAction->setChecked(true);
    connect(m_showDistortionAction, &QAction::toggled, this, [this](bool checked) {
        m_layerWindow->getDistortionCalibrationWidget()->setDistortionIsShow(checked);
    });
    // setChecked emits toggled just when the state changes, so an update from elsewhere also shows
    // or hides the distortion button, and a repeated value does nothing.
    connect(this, &frmMain::updateCheckBoxAction, m_showDistortionAction, &QAction::setChecked);
    m_layerWindow->getDistortionCalibrationWidget()->setDistortionIsShow(true);
    advancedMenu->addSeparator();
    QAction *restartModule = advancedMenu->addAction(tr("机器重置"));
    connect(restartModule, &QAction::triggered, this,
            [this] { startCmdCommands({QStringLiteral("$ESP444=RESTART")}); });
    // These texts are set in code, so the form's own translation step does not reach them and they
    // are set again on a language change.
    connect(this, &frmMain::retranslateUi, this, [this, restartModule] {
        advancedMenu->setTitle(tr("高级设置"));
        m_showDistortionAction->setText(tr("显示畸变按钮"));
        restartModule->setText(tr("机器重置"));
    });
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (m_commandQueue.sending()) {
        // The job is held while the question stands. What the hold returned is handed back to
        // releaseJobAfterQuestion if the window stays open.
        const bool heldHere = m_connection.holdJobForQuestion(false);
        QMessageBox question(QMessageBox::Warning, windowTitle(),
                             tr("File sending in progress. Terminate and exit?"),
                             QMessageBox::Yes | QMessageBox::No);
        question.setDefaultButton(QMessageBox::Yes);
        question.setStyleSheet(QStringLiteral("font: 14pt '微软雅黑';"));
        // The layout question is asked just after a Yes to the first one. A refusal of either
        // releases the job and keeps the window open.
        if (question.exec() != QMessageBox::Yes || !layoutLossAccepted()) {
            m_connection.releaseJobAfterQuestion(heldHere);
            event->ignore();
            return;
        }
        grblReset();
    } else if (!layoutLossAccepted()) {
        // Without a running job the layout question still comes before anything is sent, so
        // staying leaves the machine as it was.
        event->ignore();
        return;
    } else if (m_wifiConnected) {
        // M5 turns the laser off. Wi-Fi is tested first, so with both links up the command goes
        // over Wi-Fi alone.
        m_connection.sendWifiCommand(QStringLiteral("M5"));
    } else if (m_serialPort.isOpen()) {
        m_connection.writeLaserOffWithinBudget();
    }
    // The event loop may end right after this: what was written must be out by then.
    if (m_serialPort.isOpen())
        m_serialPort.waitForBytesWritten(1000);
    // The window is the timer's context object, so the call is dropped if the window is destroyed
    // first; the destructor then closes the link.
    QTimer::singleShot(200, this, [this] { m_connection.closeLinkAfterClose(); });
    event->accept();
}

// The program keeps no layout file: what the layout holds is gone once the
// window closes.
bool frmMain::layoutLossAccepted()
{
    // Without a layout editor the count is 0 and the window closes without a question.
    const int items = m_layerWindow ? m_layerWindow->layoutItemCount() : 0;
    if (items == 0)
        return true;
    QMessageBox question(QMessageBox::Warning, windowTitle(),
                         tr("排版中有 %1 个项目。程序不保存排版，关闭后它们将丢失。").arg(items));
    QPushButton *closeAnyway = question.addButton(tr("仍然关闭"), QMessageBox::DestructiveRole);
    // Cancel is the default button and also the one Escape stands for, so a hasty key press keeps
    // the layout.
    question.setDefaultButton(question.addButton(QMessageBox::Cancel));
    question.setStyleSheet(QStringLiteral("font: 14pt '微软雅黑';"));
    question.exec();
    // The added button has no standard value to compare, so it is recognised by its pointer.
    return question.clickedButton() == closeAnyway;
}

bool frmMain::clearTempSvgDir(const QString &path)
{
    // QDir takes an empty path as the current directory, which the recursive removal below would
    // then delete.
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // For a link the link itself is removed and its target left alone. This comes before the
    // exists test, which follows links: one whose target is gone would pass there for a missing
    // directory and stay behind.
    if (info.isSymLink())
        return QFile::remove(path);
    // Nothing to remove counts as success.
    if (!info.exists())
        return true;
    // An entry that cannot be deleted makes the result false, but the rest is still removed.
    return QDir(path).removeRecursively();
}
