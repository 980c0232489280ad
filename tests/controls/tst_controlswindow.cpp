#include "frmmain.h"
#include "jogpad.h"
#include "servicemenu.h"

#include "ui_frmmain.h"

#include "commandqueue.h"
#include "dialogconnectcomlist.h"
#include "frmsettings.h"
#include "globalerrortips.h"
#include "grblprotocol.h"
#include "grblsettingsmirror.h"
#include "grblstandin.h"
#include "layergraphicsscene.h"
#include "layermainwindow.h"
#include "mainwindowrig.h"
#include "parametersettings.h"
#include "wifistandin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace GrblProtocol;

namespace {

// A job as the layout editor writes it: the commented frame first.
QList<QString> framedJob()
{
    // The preview tests depend on this layout: the four edges of the 40 x 30 frame stand as
    // comments between the start marker and ";M5", while the real cut from X5 Y5 to X10 Y5 must
    // never show up in a preview.
    return {";engrave_start", "G90", "M4 S0", "F3000", ";G1 X0 Y0 S0", ";G1 X40 Y0 S500", ";G1 X40 Y30 S500",
            ";G1 X0 Y30 S500", ";G1 X0 Y0 S500", ";M5", "G0 X5 Y5", "M3 S300", "G1 X10 Y5", "M5", ";engrave_end"};
}

// The count includes the leading G90, so plainJob(10) is G90 and nine moves, X1 Y1 to X9 Y9. There
// is no commented frame in it, which framePreviewRefusesJobWithoutFrame() relies on.
QList<QString> plainJob(int lines)
{
    QList<QString> job{"G90"};
    for (int i = 1; i < lines; ++i)
        job << QStringLiteral("G1 X%1 Y%1 F3000").arg(i);
    return job;
}

// The state of the widget or action itself, whatever its parents are.
bool ownEnabled(QObject *control)
{
    // An action is not a widget and has no such attribute, so it is asked directly. Anything else
    // is cast unchecked below and must therefore be a QWidget.
    if (auto *action = qobject_cast<QAction *>(control))
        return action->isEnabled();
    // isEnabled() would also be false for a child of a disabled group. Qt sets WA_ForceDisabled
    // only on the widget that was itself disabled, so a rule for a group and a rule for its child
    // can be told apart.
    return !static_cast<QWidget *>(control)->testAttribute(Qt::WA_ForceDisabled);
}

} // namespace

// Qt Test calls init() and cleanup() around every test slot, and around every data row of a test
// that has rows. The class is declared in a .cpp file, so its moc output has to be included at the
// end of that file.
class tst_ControlsWindow : public QObject
{
    Q_OBJECT

public:
    // Q_ENUM registers the type with the meta-object system, which lets the test data table carry
    // it as a column.
    enum Setup { NoLink, SerialIdle, SerialStreaming, SerialCommandList, SerialEditTab, WifiIdle, WifiSdJob };
    Q_ENUM(Setup)

private slots:
    void init();
    void cleanup();

    void startsAtFormSizeNotConnected();
    void titleNamesTheFile();
    void controlStatesFollowLinkAndJob_data();
    void controlStatesFollowLinkAndJob();

    void continuousJogRunsToTheEdge();
    void jogAtTheEdgeSendsNothing();
    void stopCancelsTheJogOverEitherLink();
    void padHomeRunsAutomaticHoming();
    void layoutClickMovesTheHeadOnce();
    void filmHandBackEndsInAbsoluteMode();

    void framePreviewTracesAndStops();
    void framePreviewRefusesJobWithoutFrame();
    void laserButtonsAndUserCommands();
    void laserPowerFollowsWorkMode();
    void framePreviewOverWifiIsOneRequest();

    void keysOfTheWindow();
    void timedStatusTextClears();
    void optionPanelSlidesAndFollowsResize();
    void driverAndDownloadActionsExplain();

    void screenshot();

private:
    // Gives null when no child has both this name and this type, so a renamed form object shows up
    // at the caller.
    template<typename T> T *child(const char *name) const
    {
        return m_window->findChild<T *>(QLatin1String(name));
    }
    bool connectSerial(GrblStandIn &machine);
    void setUp(Setup setup, GrblStandIn &machine);
    void click(const char *name);

    // Owns the window's surroundings; m_window is only a borrowed pointer to what open() returned
    // and is valid no longer than the rig.
    std::unique_ptr<MainWindowRig> m_rig;
    frmMain *m_window = nullptr;
};

void tst_ControlsWindow::init()
{
    m_rig = std::make_unique<MainWindowRig>();
    m_window = &m_rig->open();
    // Small query times for every test. Tests that need a status text to stay readable raise the
    // second one themselves.
    m_window->findChild<frmSettings *>()->setQueryStateTime(20);
    m_window->findChild<frmSettings *>()->setHttpQueryStateTime(50);
}

void tst_ControlsWindow::cleanup()
{
    m_rig.reset();
    m_window = nullptr;
}

bool tst_ControlsWindow::connectSerial(GrblStandIn &machine)
{
    // A link alone is not enough: the tests go on only after the queue has seen an Idle state. If
    // connecting fails, the wait is skipped and false is returned.
    return m_rig->connectSerial(machine)
           && machine.waitFor([&] { return m_window->connection().queue().machineState() == StateIdle; });
}

void tst_ControlsWindow::click(const char *name)
{
    // Goes through real mouse events, so a disabled button does not react. Where a test must reach
    // the handler whatever the button's state, it emits the signal itself instead.
    QTest::mouseClick(child<QWidget>(name), Qt::LeftButton);
}

void tst_ControlsWindow::startsAtFormSizeNotConnected()
{
    QCOMPARE(m_window->size(), QSize(1113, 667));
    QCOMPARE(formChild<QLineEdit>(m_window, QStringLiteral("txtStatus"))->text(), QStringLiteral("Not connected"));
    QCOMPARE(formChild<QLineEdit>(m_window, QStringLiteral("txtStatus"))->styleSheet(),
             QStringLiteral("background-color: rgb(255,255,255); color: rgb(0,0,0);"));
    QCOMPARE(m_window->windowTitle(), QApplication::applicationDisplayName());
}

void tst_ControlsWindow::titleNamesTheFile()
{
    // The file lies in a jobs folder beside the settings file, and the title is expected to show
    // only "a.nc", without the folders before it.
    const QString path = QFileInfo(m_rig->settingsPath()).absolutePath() + QStringLiteral("/jobs/a.nc");
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("G90\nG1 X1 Y1 F1000\n");
    file.close();
    m_window->openGcodeFile(path);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("a.nc - ") + QApplication::applicationDisplayName());
}

// Brings the window into one row's situation. The order matters: link first, then the program,
// then the special state, and refreshControlStates() last, because the rules are judged on what it
// finds at that moment.
void tst_ControlsWindow::setUp(Setup setup, GrblStandIn &machine)
{
    if (setup == WifiIdle || setup == WifiSdJob) {
        // The link flags as the Wi-Fi side leaves them; no request is made here.
        m_window->loadGcodeLines(plainJob(10));
        // The accessor hands out a reference, so the flag is written in place, and the refresh
        // below has to be asked for explicitly.
        m_window->connection().wifiConnectedFlag() = true;
        m_window->connection().sdJobRunningFlag() = setup == WifiSdJob;
        m_window->refreshControlStates();
        return;
    }
    if (setup == NoLink) {
        m_window->refreshControlStates();
        return;
    }
    QVERIFY(connectSerial(machine));
    m_window->loadGcodeLines(plainJob(200));
    if (setup == SerialStreaming) {
        // Without acknowledgements the 200 lines cannot drain, so the job is still being sent when
        // the control states are read.
        machine.holdAcknowledgements(true);
        emit formChild<QAbstractButton>(m_window, QStringLiteral("cmdFileSend"))->clicked();
        QVERIFY(m_window->connection().queue().sending());
    } else if (setup == SerialCommandList) {
        m_window->connection().queue().setCommandListMode(true);
    } else if (setup == SerialEditTab) {
        // Page 1 is the layout editor's; the program's page is 0.
        formChild<QTabWidget>(m_window, QStringLiteral("tabWidget"))->setCurrentIndex(1);
    }
    m_window->refreshControlStates();
}

// Each row lists object names expected to be enabled or disabled in themselves. A control named in
// neither list is not checked, and "enabled" does not promise that a user can click it, as a
// parent may still be disabled.
void tst_ControlsWindow::controlStatesFollowLinkAndJob_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");

    // The jog group stays enabled in itself while widgetJog is off. The streaming row expects
    // exactly the reverse, which is why the lists are checked with ownEnabled().
    QTest::newRow("no link") << NoLink << QStringList{"grpJog"}
                             << QStringList{"grpControl", "widgetJog", "groupBox_3", "cmdFileSend", "cmdFilePreView",
                                            "cboCommand", "cmdFilePause", "cmdFileAbort"};
    QTest::newRow("serial, idle, program")
        << SerialIdle << QStringList{"grpControl", "widgetJog", "cmdFileSend", "cmdFilePreView", "cmdFileReset",
                                     "actFileOpen_nc", "actFileSaveAs", "widget_2"}
        << QStringList{"cmdFilePause", "cmdFileAbort"};
    QTest::newRow("serial, streaming")
        << SerialStreaming << QStringList{"cmdFilePause", "cmdFileAbort", "cmdUnlock", "toolBtn_laser", "widgetJog"}
        << QStringList{"cmdFileSend", "cmdFileReset", "cmdFilePreView", "grpJog", "grpSpindle_2", "cmdHome",
                       "cmdTouch", "cmdZeroXY", "cmdZeroZ", "cmdSafePosition", "cmdFileOpen", "actFileOpen_nc",
                       "actionOpen_svg", "actionMachineSeeting", "widget_2"};
    // In command list mode, which the frame preview uses, the preview button must stay enabled, or
    // a running preview could not be stopped with it.
    QTest::newRow("serial, command list")
        << SerialCommandList << QStringList{"cmdFilePause", "cmdFilePreView", "cmdHome", "actFileOpen_nc"}
        << QStringList{"cmdFileAbort", "cmdFileSend", "grpJog"};
    QTest::newRow("serial, edit tab") << SerialEditTab << QStringList{"tab_2", "grpJog"}
                                      << QStringList{"cmdFileReset", "cmdFilePreView"};
    // A program is loaded here as well, yet sending stays disabled: over Wi-Fi the SD-card button
    // is the one that is offered.
    QTest::newRow("Wi-Fi, idle") << WifiIdle
                                 << QStringList{"grpControl", "widgetJog", "cmdFilePreView", "btn_sdCardEngraving"}
                                 << QStringList{"cmdFileSend", "cmdFilePause", "cmdFileAbort"};
    QTest::newRow("Wi-Fi, SD-card job")
        << WifiSdJob << QStringList{"cmdFilePause", "cmdFileAbort", "btn_sdCardPause", "btn_sdCardStop"}
        << QStringList{"cmdFileSend", "cmdFilePreView", "btn_sdCardEngraving", "cmdHome", "actFileOpen_nc",
                       "widget_2", "grpJog"};
}

void tst_ControlsWindow::controlStatesFollowLinkAndJob()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);

    GrblStandIn machine;
    setUp(setup, machine);
    for (const QString &name : enabled) {
        // Searching for a plain QObject finds actions and widgets alike. A name that matches
        // nothing fails the row with that name in the message.
        QObject *control = m_window->findChild<QObject *>(name);
        QVERIFY2(control && ownEnabled(control), qPrintable(name + " should be enabled"));
    }
    for (const QString &name : disabled) {
        QObject *control = m_window->findChild<QObject *>(name);
        QVERIFY2(control && !ownEnabled(control), qPrintable(name + " should be disabled"));
    }
    // Only the serial rule writes "Not connected"; over Wi-Fi the reports write the state.
    if (setup != WifiIdle && setup != WifiSdJob)
        QCOMPARE(formChild<QLineEdit>(m_window, QStringLiteral("txtStatus"))->text() == QStringLiteral("Not connected"), setup == NoLink);
    // The window is not left streaming into a machine that is going away.
    m_window->connection().queue().dropEverything();
    // The Wi-Fi rows set this flag by hand with no link behind it, so it is taken back by hand
    // before the window closes.
    m_window->connection().wifiConnectedFlag() = false;
}

// With a move distance of 0 a pressed arrow jogs until it is released, at most to the edge. From X
// 50 the relative jog is X150, which ends at X 200; Y stays 0.000 because only one axis moves.
void tst_ControlsWindow::continuousJogRunsToTheEdge()
{
    GrblStandIn machine;
    machine.setStatusReport("<Idle|MPos:50.000,20.000,0.000|FS:0,0|WCO:0.000,0.000,0.000>");
    QVERIFY(connectSerial(machine));
    // The jog length depends on the head's position, so the report must have reached the window
    // before the button is pressed.
    QTRY_COMPARE(formChild<QDoubleSpinBox>(m_window, QStringLiteral("txtMPosX"))->value(), 50.0);
    m_window->setProperty("workMode", WorkMode::FilmCutting);
    m_window->findChild<parameterSettings *>()->setMoveDistance(0);
    m_window->findChild<parameterSettings *>()->setMoveSpeed(3000);
    machine.clearRecord();

    QTest::mousePress(formChild<QToolButton>(m_window, QStringLiteral("cmdXPlus")), Qt::LeftButton);
    QVERIFY(machine.waitFor([&] { return !machine.receivedLines().isEmpty(); }));
    // The expected feed is 2000 although the stored move speed is 3000. G91 makes the distances
    // relative to the head.
    QCOMPARE(machine.receivedLines().first(), QByteArray("$J=G21G91X150.000Y0.000F2000"));
    QTest::mouseRelease(formChild<QToolButton>(m_window, QStringLiteral("cmdXPlus")), Qt::LeftButton);
    // Realtime bytes are counted apart from lines. Exactly one cancel must follow the release.
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kJogCancel) == 1; }));
    QVERIFY(m_window->findChild<JogPad *>()->jogDirection().isNull());
    QVERIFY(!formChild<QToolButton>(m_window, QStringLiteral("cmdXPlus"))->isEnabled());   // rests a moment after its release
    QTRY_VERIFY(formChild<QToolButton>(m_window, QStringLiteral("cmdXPlus"))->isEnabled());
}

void tst_ControlsWindow::jogAtTheEdgeSendsNothing()
{
    GrblStandIn machine;   // reports the head at X 0
    QVERIFY(connectSerial(machine));
    QTRY_COMPARE(m_window->connection().queue().machineState(), int(StateIdle));
    m_window->findChild<parameterSettings *>()->setMoveDistance(0);
    machine.clearRecord();

    // At X 0 there is no room left towards minus, so the press must end in the toast saying that
    // the canvas area is exceeded.
    emit formChild<QAbstractButton>(m_window, QStringLiteral("cmdXMinus"))->pressed();
    QCOMPARE(toastTexts().last(), QStringLiteral("已超出画布区域"));
    // Lets the event loop run, so that a line sent by mistake would have time to arrive before the
    // record is checked.
    QTest::qWait(100);
    QVERIFY(machine.receivedLines().isEmpty());
}

void tst_ControlsWindow::stopCancelsTheJogOverEitherLink()
{
    {
        GrblStandIn machine;
        QVERIFY(connectSerial(machine));
        machine.clearRecord();
        click("cmdStop");
        QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kJogCancel) == 1; }));
        emit m_window->findChild<DialogConnectComList *>()->wiredConnection();   // disconnect
    }
    WifiStandIn module;
    module.setReportStatus("<Idle|MPos:0.000,0.000,0.000|FS:0,0>\n");
    m_window->findChild<DialogConnectComList *>()->setIpText(module.address());
    emit m_window->findChild<DialogConnectComList *>()->wirelessConnection();
    // Checked without waiting: the link must be up by the time the emitted signal returns.
    QVERIFY(m_window->isWifiConnected());
    click("cmdStop");
    // %85 is the URL-encoded byte 0x85, Grbl's jog cancel, the same command as in the serial half.
    QTRY_VERIFY(module.targets().contains("/command?commandText=%85&PAGEID=0"));
}

void tst_ControlsWindow::padHomeRunsAutomaticHoming()
{
    GrblStandIn machine;
    QVERIFY(connectSerial(machine));
    m_window->findChild<frmSettings *>()->setOnlyHomeXY(false);
    machine.clearRecord();
    click("btn_home");
    QVERIFY(!formChild<QToolButton>(m_window, QStringLiteral("btn_home"))->isEnabled());   // one click per second
    // The whole record is compared next, so a line before, between or already after these three
    // fails too. $H homes, G92 then declares that spot the work origin, and only after that does
    // the absolute move to X10 Y200 make sense.
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().size() >= 3; }));
    QCOMPARE(machine.receivedLines(), QByteArrayList({"$H", "G92 X0 Y0", "G90 X10 Y200 F6000"}));
}

void tst_ControlsWindow::layoutClickMovesTheHeadOnce()
{
    GrblStandIn machine;
    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,0|WCO:0.000,0.000,0.000>");
    QVERIFY(connectSerial(machine));
    // The button is looked up below the layout editor, not in the whole window.
    auto *position = m_window->findChild<layerMainWindow *>()->findChild<QAbstractButton *>("toolButton_position");
    QTRY_VERIFY(position->isEnabled());
    position->click();
    // Cleared after the tool is chosen, so that only the click on the canvas counts.
    machine.clearRecord();
    // Work position (10, 50), 51 mm from the head at the work origin.
    layerGraphicsScene *canvas = m_window->findChild<layerMainWindow *>()->getScene();
    // A click is a press and a release, and both reach the scene. On the release, buttons() must
    // be empty, since Qt reports there only the buttons still held.
    for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent event(type);
        // Scene Y grows downwards and work Y upwards, so scene -50 is work 50.
        event.setScenePos(QPointF(10, -50));
        event.setButton(Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        QApplication::sendEvent(canvas, &event);
    }
    // The distance is the root of 10² + 50², about 50.99 mm, which F1529 covers in about two
    // seconds.
    const QByteArray move = "G90 G1 X10.00 Y50.00 F1529";
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains(move); }));
    // A second move, caused by the release, would arrive within this wait and raise the count to
    // 2.
    QTest::qWait(200);
    QCOMPARE(machine.receivedLines().count(move), 1);
}

// Z goes to 0 first, then Y moves by 160 relative to the head, here from 50 to 210. G91 is modal:
// without the closing G90 the next job's absolute coordinates would be taken as distances.
void tst_ControlsWindow::filmHandBackEndsInAbsoluteMode()
{
    GrblStandIn machine;
    machine.setStatusReport("<Idle|MPos:0.000,50.000,0.000|FS:0,0>");
    QVERIFY(connectSerial(machine));
    QTRY_COMPARE(formChild<QDoubleSpinBox>(m_window, QStringLiteral("txtMPosY"))->value(), 50.0);
    machine.clearRecord();
    emit formChild<QAbstractButton>(m_window, QStringLiteral("btn_membraneReturn"))->clicked();
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().size() >= 3; }));
    QCOMPARE(machine.receivedLines(), QByteArrayList({"G90G1Z0F1000", "G91G1Y160F1500", "G90"}));
}

// Follows one preview from start to stop. Command list mode tells whether it runs, and the
// button's text changes with it between "stop preview" and "start preview".
void tst_ControlsWindow::framePreviewTracesAndStops()
{
    GrblStandIn machine;
    QVERIFY(connectSerial(machine));
    m_window->loadGcodeLines(framedJob());
    m_window->findChild<parameterSettings *>()->setPreviewSpeed(6000);
    m_window->refreshControlStates();
    machine.clearRecord();

    m_window->findChild<frmSettings *>()->setHttpQueryStateTime(5000);   // the status text stays while it is read
    click("cmdFilePreView");
    QVERIFY(m_window->connection().queue().commandListMode());
    QCOMPARE(formChild<QPushButton>(m_window, QStringLiteral("cmdFilePreView"))->text(), QStringLiteral("停止预览"));
    // Over serial the four edges follow 500 more times: 6 + 4 + 2000 entries.
    QCOMPARE(m_window->connection().queue().cmdCommands()->size() + m_window->connection().queue().sentCommands().size(), 2010);
    // A second click at once is too fast and stops nothing.
    click("cmdFilePreView");
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("statusMessageLabel"))->text(), QStringLiteral("点太快了"));
    QVERIFY(m_window->connection().queue().commandListMode());

    // 14 lines are the 6 opening ones and two rounds of 4 edges, enough to show that the frame
    // repeats.
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().size() >= 14; }));
    const QByteArrayList edges{"G1 X40 Y0 ", "G1 X40 Y30 ", "G1 X0 Y30 ", "G1 X0 Y0 "};
    // The start marker and "M4 S0" arrive as a bare ";", so the laser is not switched on. The S
    // words are cut from the edges, which leaves the trailing blank. The way to the first corner
    // still runs at the job's F3000; the preview speed of 6000 applies from there on.
    QCOMPARE(machine.receivedLines().mid(0, 14),
             QByteArrayList({";", "G90", ";", "F3000", "G1 X0 Y0 ", "F6000"}) + edges + edges);

    // Brings the next click past the guard that refused the second one.
    QTest::qWait(550);
    click("cmdFilePreView");
    QVERIFY(!m_window->connection().queue().commandListMode());
    QVERIFY(m_window->connection().queue().cmdCommands()->isEmpty());
    QCOMPARE(formChild<QPushButton>(m_window, QStringLiteral("cmdFilePreView"))->text(), QStringLiteral("开始预览"));
    // Emptying the queue does not stop moves the machine already holds; the feed hold byte does.
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kFeedHold) == 1; }));
}

// Two refusals with different messages: a job without a commented frame gives a toast, and a job
// of the single line G90 gives the status text for "no G-code data".
void tst_ControlsWindow::framePreviewRefusesJobWithoutFrame()
{
    GrblStandIn machine;
    QVERIFY(connectSerial(machine));
    m_window->loadGcodeLines(plainJob(10));
    m_window->refreshControlStates();
    machine.clearRecord();
    click("cmdFilePreView");
    QCOMPARE(toastTexts().last(), QStringLiteral("No preview information."));
    QVERIFY(!m_window->connection().queue().commandListMode());
    QTest::qWait(100);
    QVERIFY(machine.receivedLines().isEmpty());

    m_window->loadGcodeLines({"G90"});
    // The click above was just a moment ago, and a second one at once would be answered with the
    // "too fast" text instead.
    QTest::qWait(550);
    emit formChild<QAbstractButton>(m_window, QStringLiteral("cmdFilePreView"))->clicked();
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("statusMessageLabel"))->text(), QStringLiteral("没有GCode数据"));
}

// Power 10 is a percentage of the machine's maximum: with 1000 it gives S100. The stored user
// command " G0 X1 ; M5 " is split at the semicolon and trimmed, so it arrives as two lines.
void tst_ControlsWindow::laserButtonsAndUserCommands()
{
    GrblStandIn machine;
    QVERIFY(connectSerial(machine));
    m_window->findChild<parameterSettings *>()->setPreviewLaserPower(10);
    m_window->findChild<frmSettings *>()->setUserCommands(0, QStringLiteral(" G0 X1 ; M5 "));
    // The command was stored behind the window's back, so the window has to take over the stored
    // options before the button is used.
    m_window->applyStoredOptions();
    formChild<GroupBox>(m_window, QStringLiteral("grpUserCommands"))->setChecked(true);
    machine.clearRecord();

    formChild<InteractiveButtonBase>(m_window, QStringLiteral("toolBtn_laser"))->setChecked(true);
    click("cmdUser0");
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().size() >= 3; }));
    QCOMPARE(machine.receivedLines(), QByteArrayList({"M3 S100", "G0 X1", "M5"}));

    // While a job is paused the laser buttons only toggle the spindle stop.
    machine.clearRecord();
    // The checked pause button alone stands for a paused job here; no job is running.
    formChild<QPushButton>(m_window, QStringLiteral("cmdFilePause"))->setChecked(true);
    formChild<SliderBox>(m_window, QStringLiteral("slbSpindle"))->setValue(37);
    click("cmdSpindle");
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kSpindleStopToggle) == 1; }));
    // Leaves time for an M3 or M5 line that must not come while paused.
    QTest::qWait(50);
    QVERIFY(machine.receivedLines().isEmpty());
    // The title shows the slider's value, and the group is marked as overridden.
    QCOMPARE(formChild<QGroupBox>(m_window, QStringLiteral("grpSpindle"))->title(), QStringLiteral("Laser power (37)"));
    QCOMPARE(formChild<QGroupBox>(m_window, QStringLiteral("grpSpindle"))->property("overrided").toBool(), true);
}

// The same call with power 0 means different things: in glue removal mode it switches on the
// preview power, 10 % of 1000 = S100, and in film cutting mode it switches the laser off.
void tst_ControlsWindow::laserPowerFollowsWorkMode()
{
    GrblStandIn machine;
    QVERIFY(connectSerial(machine));
    // The expected S100 holds only for this maximum, so it is checked first.
    QCOMPARE(GrblSettingsMirror::instance().laserPowerMax(), 1000.f);
    m_window->findChild<parameterSettings *>()->setPreviewLaserPower(10);
    machine.clearRecord();

    m_window->setProperty("workMode", WorkMode::GlueRemoval);
    m_window->setLaserPower(0);
    m_window->setProperty("workMode", WorkMode::FilmCutting);
    m_window->setLaserPower(0);
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().size() >= 2; }));
    QCOMPARE(machine.receivedLines(), QByteArrayList({"M3 S100", "M5"}));
    // The lines are booked, so their "ok" answers them and nobody else.
    QTRY_COMPARE(m_window->connection().queue().pendingBufferBytes(), 0);
}

// Here the whole preview travels as one text: 4 opening lines and three rounds of 4 edges, 16
// lines in all, each ended by a newline. Unlike over serial, blanks and bare ";" lines are left
// out.
void tst_ControlsWindow::framePreviewOverWifiIsOneRequest()
{
    WifiStandIn module;
    module.setReportStatus("<Idle|MPos:0.000,0.000,0.000|FS:0,0>\n");
    m_window->findChild<DialogConnectComList *>()->setIpText(module.address());
    emit m_window->findChild<DialogConnectComList *>()->wirelessConnection();
    QVERIFY(m_window->isWifiConnected());
    m_window->loadGcodeLines(framedJob());
    m_window->findChild<parameterSettings *>()->setPreviewSpeed(6000);
    m_window->refreshControlStates();
    module.clearRecord();

    click("cmdFilePreView");
    QStringList edges{"G1X40Y0", "G1X40Y30", "G1X0Y30", "G1X0Y0"};
    const QStringList expected = QStringList{"G90", "F3000", "G1X0Y0", "F6000"} + edges + edges + edges;
    QTRY_VERIFY(module.commands().contains(expected.join(QLatin1Char('\n')) + QLatin1Char('\n')));
    // The module is a local and goes away next, so the window is told first that the link is gone.
    m_window->connection().wifiConnectedFlag() = false;
}

void tst_ControlsWindow::keysOfTheWindow()
{
    QVERIFY(!formChild<QMenu>(m_window, QStringLiteral("mnuService"))->menuAction()->isVisible());
    QTest::keyClick(m_window, Qt::Key_F1);
    QVERIFY(formChild<QMenu>(m_window, QStringLiteral("mnuService"))->menuAction()->isVisible());
    QVERIFY(formChild<QMenu>(m_window, QStringLiteral("menuPreViewModel"))->menuAction()->isVisible());
    // The menu hides itself after eight seconds. The test checks the timer and then calls its
    // hiding step directly instead of waiting.
    QCOMPARE(m_window->findChild<ServiceMenu *>()->hideTimer().interval(), 8000);
    QVERIFY(m_window->findChild<ServiceMenu *>()->hideTimer().isActive());
    m_window->findChild<ServiceMenu *>()->hideUnlessInUse();
    QVERIFY(!formChild<QMenu>(m_window, QStringLiteral("mnuService"))->menuAction()->isVisible());
    // On the layout editor's page too, whatever of it has the focus.
    formChild<QTabWidget>(m_window, QStringLiteral("tabWidget"))->setCurrentIndex(1);
    // The key goes to a widget deep in the editor, so it proves that F1 is not swallowed on its
    // way to the window.
    for (const char *name : {"toolButtonCursor", "workingView"}) {
        auto *inEditor = m_window->findChild<layerMainWindow *>()->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(inEditor, name);
        QTest::keyClick(inEditor, Qt::Key_F1);
        QVERIFY2(formChild<QMenu>(m_window, QStringLiteral("mnuService"))->menuAction()->isVisible(), name);
        m_window->findChild<ServiceMenu *>()->hideUnlessInUse();
    }
    formChild<QTabWidget>(m_window, QStringLiteral("tabWidget"))->setCurrentIndex(0);

    // The starting state is read, not assumed; the key only has to reverse it.
    const bool keyboard = formChild<QCheckBox>(m_window, QStringLiteral("chkKeyboardControl"))->isChecked();
    QTest::keyClick(m_window, Qt::Key_ScrollLock);
    QCOMPARE(formChild<QCheckBox>(m_window, QStringLiteral("chkKeyboardControl"))->isChecked(), !keyboard);

    QSignalSpy saveAs(formChild<QAction>(m_window, QStringLiteral("actFileSaveAs")), &QAction::triggered);
    // A disabled action ignores its shortcut, and no program is loaded that would have enabled
    // this one.
    formChild<QAction>(m_window, QStringLiteral("actFileSaveAs"))->setEnabled(true);
    QTest::keyClick(m_window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saveAs.count(), 1);
    // In the layout editor too, once.
    QTest::keyClick(m_window->findChild<layerMainWindow *>(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saveAs.count(), 2);
}

void tst_ControlsWindow::timedStatusTextClears()
{
    // The time is taken when a text is set, so it must be chosen before each call. Raising it
    // afterwards does not lengthen the first text's clock.
    m_window->findChild<frmSettings *>()->setHttpQueryStateTime(300);
    m_window->setTimedStatusText(QStringLiteral("first"));
    m_window->findChild<frmSettings *>()->setHttpQueryStateTime(60000);
    m_window->setTimedStatusText(QStringLiteral("second"));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("statusMessageLabel"))->text(), QStringLiteral("second"));
    // The timer of the first text clears the second, long before the
    // second's own would: one label, one clock each.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<QLabel *>(QStringLiteral("statusMessageLabel"))->text().isEmpty(), 20000);
}

void tst_ControlsWindow::optionPanelSlidesAndFollowsResize()
{
    QWidget *area = formChild<QWidget>(m_window, QStringLiteral("widgetProgram"));
    QWidget *panel = formChild<QWidget>(m_window, QStringLiteral("widget_2"));
    // Closed, the panel is the lowest 200 pixels of the program area: at a height of 500 it starts
    // at y 300. The tabs and the progress row share what is left above it.
    QCOMPARE(panel->geometry(), QRect(0, area->height() - 200, area->width(), 200));
    QCOMPARE(formChild<QTabWidget>(m_window, QStringLiteral("tabWidget"))->height() + formChild<QWidget>(m_window, QStringLiteral("widget_progress"))->height() + 200, area->height());

    click("btn_MainOptionPopUp");
    // The slide takes time, hence the polling. It ends one pixel below the top, while a resize of
    // the open panel sets it to the full area from y 0.
    QTRY_COMPARE(panel->geometry(), QRect(0, 1, area->width(), area->height() - 1));
    m_window->resize(m_window->width(), m_window->height() + 60);
    QTRY_COMPARE(panel->geometry(), QRect(0, 0, area->width(), area->height()));

    // The height is read anew at each poll, so the closed position is measured against the
    // enlarged window.
    click("btn_MainOptionPopUp");
    QTRY_COMPARE(panel->geometry(), QRect(0, area->height() - 200, area->width(), 200));
}

void tst_ControlsWindow::driverAndDownloadActionsExplain()
{
    QString text;
    // Must be arranged before the trigger, because a modal message box holds the call until it is
    // answered. Its words are left in text.
    answerNextMessageBox(QMessageBox::Ok, &text);
    formChild<QAction>(m_window, QStringLiteral("actionDrive_instatllation"))->trigger();
    // dialout is the Linux group that commonly grants access to serial ports.
    QVERIFY(text.contains(QStringLiteral("dialout")));
    QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/drive.exe")));

    formChild<QAction>(m_window, QStringLiteral("actionDownload_Portal"))->trigger();
    QVERIFY(toastTexts().last().startsWith(QStringLiteral("No download page is set")));
}

// A picture of the idle, connected window for a person to look at; written
// only when FENLOW_SCREENSHOT_DIR names a folder.
void tst_ControlsWindow::screenshot()
{
    const QString folder = qEnvironmentVariable("FENLOW_SCREENSHOT_DIR");
    // Reported as skipped, not as passed.
    if (folder.isEmpty())
        QSKIP("FENLOW_SCREENSHOT_DIR is not set");
    GrblStandIn machine;
    machine.setBanner({QByteArray(), QByteArray("Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 X1Y1Z0 W2MAX")});
    m_window->findChild<frmSettings *>()->setAutoHome(false);
    QVERIFY(connectSerial(machine));
    for (int mode : {WorkMode::FilmCutting, WorkMode::Custom}) {
        m_window->switchWorkMode(mode);
        QTest::qWait(4000);   // the connection toasts have faded
        // The mode's number is part of the name, so the pictures do not overwrite each other. A
        // folder that cannot be written to makes save() return false and fails the test.
        QVERIFY(m_window->grab().save(folder + QStringLiteral("/main-window-mode%1.png").arg(mode)));
    }
}

// Entry point for a main() that runs several test objects; it returns Qt Test's result, where 0
// means that nothing failed.
int runControlsWindowTests(int argc, char **argv)
{
    tst_ControlsWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controlswindow.moc"
