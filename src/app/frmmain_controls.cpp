// The form's behaviour: which controls are enabled, the window title, the
// transient status text, the Z and zero rows, the sliding option panel, the
// layout of the program area, the application-wide key and mouse handling,
// the service menu, the parameter panel pop-up and the menu slots.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "jobfiles.h"

#include "desktop.h"
#include "frmabout.h"
#include "frmmachinesettings.h"
#include "frmsettings.h"
#include "globalerrortips.h"
#include "grblprotocol.h"
#include "jobdisplay.h"
#include "jogpad.h"
#include "linkindicator.h"
#include "layergraphicsscene.h"
#include "layermainwindow.h"
#include "myprogress.h"
#include "parametersettingadjustment.h"
#include "parameterpopup.h"
#include "parametersettings.h"
#include "programarea.h"
#include "prompterrorwidget.h"
#include "servicemenu.h"
#include "statusbarview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

namespace {

const char kDownloadPortalKey[] = "downloadPortal";

const char kControlColumn[] = "widgetControlColumn";

// A slider in a scroll area or in the control column, which the user only
// scrolls across: the wheel is its parents', so scrolling cannot change a
// laser power on the way. A slider takes the wheel once it has the focus.
bool isWheelForScrollArea(QObject *watched)
{
    auto *slider = qobject_cast<QAbstractSlider *>(watched);
    if (!slider || qobject_cast<QScrollBar *>(slider) || slider->hasFocus())
        return false;
    for (QWidget *parent = slider->parentWidget(); parent; parent = parent->parentWidget())
        if (qobject_cast<QScrollArea *>(parent) || parent->objectName() == QLatin1String(kControlColumn))
            return true;
    return false;
}

// F1 works on every page: a page that keeps its keys to itself (the layout
// editor) would otherwise never let it reach the window.
bool isServiceKeyOf(const QWidget *window, QObject *watched, const QKeyEvent *event)
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    return event->key() == Qt::Key_F1 && widget && widget->window() == window;
}

// The laser's group (its button shows whether the beam burns) and the job
// group (frame preview, start, pause, abort) sit under the control column
// instead of in it: on a short screen the column scrolls, and neither a
// burning laser nor the controls a running job needs may be scrolled out of
// sight.
void pinJobControls(Ui::frmMain *ui)
{
    auto *column = new QWidget(ui->centralWidget);
    column->setObjectName(QLatin1String(kControlColumn));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    delete ui->horizontalLayout_6->replaceWidget(ui->scrollArea_2, column);
    layout->addWidget(ui->scrollArea_2, 1);
    layout->addWidget(ui->grpSpindle, 0, Qt::AlignHCenter);
    layout->addWidget(ui->groupBox_3);
    column->setFixedWidth(ui->scrollArea_2->width());
}

} // namespace

void frmMain::initControls()
{
    for (InteractiveButtonBase *button : {ui->cmdHome, ui->cmdTouch, ui->cmdZeroXY, ui->cmdZeroZ,
                                          ui->cmdRestoreOrigin, ui->cmdSafePosition, ui->cmdReset, ui->cmdUnlock}) {
        button->setBackgroundColor(QColor(153, 180, 209));
        button->setRadius(10, 10);
    }
    connect(ui->btn_membraneReturn, &QPushButton::clicked, this, &frmMain::handleMembraneRecturn);
    m_jogPad = new JogPad(
        ui->grpJog, [this] { return m_parameterSettings->moveDistance(); }, [this] { jogStep(); }, this);
    m_jogPad->restAfterEachClick(ui->btn_home);
    connect(ui->toolButton_XY_0, &QAbstractButton::clicked, this, [this] { startCmdCommands(HomingPlan::zeroXYList()); });
    connect(ui->toolButton_Z_0, &QAbstractButton::clicked, this, [this] { startCmdCommands(HomingPlan::zeroZList()); });
    // The column keeps its 260 px when its scroll bar shows, so no control hides under it.
    ui->scrollArea_2->setFixedWidth(ui->scrollContentsDevice->width()
                                    + ui->scrollArea_2->verticalScrollBar()->sizeHint().width());
    pinJobControls(ui);
    ui->cmdFileSend->setMinimumWidth(qMax(ui->cmdFileSend->width(), ui->cmdFileOpen->width()));
    ui->cboCommand->setEditable(true);
    connect(ui->cboCommand->lineEdit(), &QLineEdit::returnPressed, this, &frmMain::onCboCommandReturnPressed);
    ui->cboCommand->setStyleSheet(QStringLiteral(
        "QComboBox {padding: 2;} QComboBox::drop-down {width: 0; border-style: none;} "
        "QComboBox::down-arrow {image: url(noimg);\tborder-width: 0;}"));
    initLaserControls();

    m_programArea = new ProgramArea(
        {ui->widgetProgram, ui->tabWidget, ui->widget_progress, ui->widget_2, ui->btn_MainOptionPopUp}, this);
    ui->btn_MainOptionPopUp->setCheckable(true);
    connect(ui->btn_MainOptionPopUp, &QPushButton::clicked, this, &frmMain::animateOptionPanel);

    m_serviceMenu = new ServiceMenu(ui->mnuService, ui->menuPreViewModel, this);
    connect(m_serviceMenu, &ServiceMenu::hideDue, this, &frmMain::hideServiceMenu);

    connect(m_layerWindow, &layerMainWindow::preViewBtnEnable, this, [this] {
        bool apply = false;
        const bool enabled = ControlStates::previewButtonEnabled(controlStateInput(), &apply);
        if (apply)
            ui->cmdFilePreView->setEnabled(enabled);
    });
    connect(m_layerWindow, &layerMainWindow::updateStatusBar, m_statusBar->messageLabel(), &QLabel::setText);

    qApp->installEventFilter(this);
}

// ---------------------------------------------------------------------------
// Control states

ControlStates::Input frmMain::controlStateInput() const
{
    ControlStates::Input input;
    input.wifiConnected = m_wifiConnected;
    input.sdJobRunning = m_sdJobRunning;
    input.sending = m_commandQueue.sending();
    input.commandListMode = m_commandQueue.commandListMode();
    input.portOpen = m_serialPort.isOpen();
    input.programLines = m_commandQueue.programLines().size();
    input.keyboardControl = ui->chkKeyboardControl->isChecked();
    input.machineIdle = m_commandQueue.machineState() == GrblProtocol::StateIdle;
    input.tab = ui->tabWidget->currentIndex();
    input.hasRecentFiles = m_jobFiles && !m_jobFiles->recentFiles().isEmpty();
    if (m_layerWindow) {
        input.layoutHasSelection = m_layerWindow->hasSelectedItem();
        input.distortionPanelOpen = m_layerWindow->calibrationPanelOpen;
        if (QGraphicsScene *scene = m_layerWindow->getScene()) {
            input.layoutExists = true;
            input.layoutItems = scene->items().size();
        }
    }
    return input;
}

void frmMain::refreshControlStates()
{
    const ControlStates::Result states = ControlStates::compute(controlStateInput());
    for (auto it = states.enabled.cbegin(); it != states.enabled.cend(); ++it)
        m_formControls.setEnabled(it.key(), it.value(), m_layerWindow);

    if (states.notConnected) {
        ui->txtStatus->setText(tr("Not connected"));
        ui->txtStatus->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                         .arg(QStringLiteral("rgb(255,255,255)"), QStringLiteral("rgb(0,0,0)")));
    }
    if (!states.jobRunning) {
        ui->chkKeyboardControl->setChecked(m_keyboardControlSaved);
        if (m_jobDisplay)
            m_jobDisplay->clear();
    }
    setWindowTitle(ControlStates::windowTitle(m_jobFiles ? m_jobFiles->currentFileName() : QString(),
                                              QApplication::applicationDisplayName()));
}

void frmMain::on_tabWidget_currentChanged(int)
{
    refreshControlStates();
}

void frmMain::setTimedStatusText(const QString &text)
{
    m_statusBar->showMessage(text);
}

void frmMain::setZJogControlsVisible(bool show)
{
    const int mode = m_workMode;
    const bool visible = show && mode != -1 && mode != 0;
    ui->horizontalLayout_13->setContentsMargins(visible ? QMargins(20, 10, 20, 10) : QMargins());
    ui->horizontalLayout_15->setContentsMargins(visible ? QMargins(0, 20, 0, 2) : QMargins());
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->cmdZPlus, ui->cmdZMinus, ui->cmdZFocus, ui->label_10})
        widget->setVisible(visible);
}

void frmMain::setZeroButtonsVisible(bool visible)
{
    ui->horizontalLayout_19->setContentsMargins(visible ? QMargins(0, 10, 0, 2) : QMargins());
    for (QWidget *widget :
         std::initializer_list<QWidget *>{ui->label_8, ui->label_9, ui->toolButton_XY_0, ui->toolButton_Z_0})
        widget->setVisible(visible);
}

// ---------------------------------------------------------------------------
// Program area: the work and edit tabs over the job strip over the option panel

void frmMain::showEvent(QShowEvent *event)
{
    m_programArea->layOut(false);
    placeGraphicsViewTexts();
    if (m_firstShow) {
        m_firstShow = false;
        QTimer::singleShot(400, m_linkIndicator, [this] { m_linkIndicator->showInitialStatus(); });
        QTimer::singleShot(0, m_jobFiles, [this] { m_jobFiles->openCommandLineJob(m_commandLineJob); });
    }
    QMainWindow::showEvent(event);
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    GlobalErrorTips *tips = GlobalErrorTips::instance(this);
    for (promptErrorWidget *toast : tips->toastList())
        toast->move((width() - toast->toastWidth()) / 2, toast->y());
}

void frmMain::animateOptionPanel(bool open)
{
    m_programArea->slidePanel(open);
}

// ---------------------------------------------------------------------------
// Keys and mouse presses of the whole application

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (!ui)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        thePopUpWindowDisappears();
        break;
    case QEvent::Wheel:
        if (isWheelForScrollArea(watched)) {
            event->ignore();   // passed on to the slider's parents
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (watched == this)
            handleWindowKey(static_cast<QKeyEvent *>(event));
        else if (isServiceKeyOf(this, watched, static_cast<QKeyEvent *>(event)))
            m_serviceMenu->showForAWhile();
        break;
    case QEvent::Resize:
        // The program area follows every resize of the window, but only once
        // the window's layouts have given it its new size.
        if (watched == ui->widgetProgram) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            m_programArea->layOut(resize->oldSize().height() != resize->size().height());
            placeGraphicsViewTexts();
        }
        break;
    default:
        break;
    }
    return false;
}

void frmMain::handleWindowKey(QKeyEvent *event)
{
    const bool jobAndList = m_commandQueue.sending() && m_commandQueue.commandListMode();
    if (event->key() == Qt::Key_S && event->modifiers() == Qt::ControlModifier) {
        ui->actFileSaveAs->trigger();
        return;
    }
    if (event->key() == Qt::Key_ScrollLock && !jobAndList) {
        ui->chkKeyboardControl->toggle();
        if (!ui->chkKeyboardControl->isChecked())
            ui->cboCommand->setFocus();
        return;
    }
    if (ui->chkKeyboardControl->isChecked() && !jobAndList) {
        if (event->text() == QLatin1String("5")) {
            m_commandQueue.dropPendingCommands();
            writeSerial(QByteArray(1, GrblProtocol::kJogCancel));
        } else if (event->text() == QLatin1String("*")) {
            ui->slbSpindle->setSliderPosition(ui->slbSpindle->sliderPosition() + 1);
        } else if (event->text() == QLatin1String("/")) {
            ui->slbSpindle->setSliderPosition(ui->slbSpindle->sliderPosition() - 1);
        }
    }
    if (event->key() == Qt::Key_F1)
        m_serviceMenu->showForAWhile();
}

// ---------------------------------------------------------------------------
// Service menu: hidden until F1, then shown for at least eight seconds

void frmMain::hideServiceMenu()
{
    m_serviceMenu->hideUnlessInUse();
}

QMenu *frmMain::createPopupMenu()
{
    QMenu *menu = QMainWindow::createPopupMenu();
    if (menu) {
        for (QAction *action : menu->actions())
            if (action->text().contains(QLatin1String("_spacer")))
                action->setVisible(false);
    }
    return menu;
}

// ---------------------------------------------------------------------------
// Parameter panel pop-up under the menu bar's "设置"

void frmMain::thePopUpWindowDisappears()
{
    if (m_parameterPopup)
        m_parameterPopup->hideUnlessUnderMouse();
}

// ---------------------------------------------------------------------------
// Menus

void frmMain::on_actServiceSettings_triggered()
{
    if (m_settings->exec() == QDialog::Accepted) {
        m_serialPort.setBaudRate(m_settings->baud());
        applyStoredOptions();
    } else {
        m_settings->restoreSnapshot();
    }
}

void frmMain::on_actionMachineSeeting_triggered()
{
    if (!m_serialPort.isOpen() && !m_wifiConnected) {
        GlobalErrorTips::instance()->showTips(tr("请连接机器使用"));
        return;
    }
    m_machineSettings->show();
    m_machineSettings->setDialogOpen(true);
    queueCommand(QStringLiteral("$$"), -1, true);
}

void frmMain::on_actAbout_triggered()
{
    m_aboutDialog->exec();
}

void frmMain::on_actFileExit_triggered()
{
    close();
}

// The vendor's download page is configuration: the settings file may name it.
void frmMain::on_actionDownload_Portal_triggered()
{
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const QString address = settings.value(QLatin1String(kDownloadPortalKey)).toString().trimmed();
    if (address.isEmpty()) {
        GlobalErrorTips::instance()->showTips(
            tr("No download page is set: put its address under \"%1\" in the settings file.")
                .arg(QLatin1String(kDownloadPortalKey)));
        return;
    }
    if (!Desktop::openWebPage(address))
        GlobalErrorTips::instance()->showTips(tr("The download page \"%1\" cannot be opened.").arg(address));
}
