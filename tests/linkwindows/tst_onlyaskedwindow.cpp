// The machine does only what the user asked: an abort ends once and never
// after its job, the settings of a model go only to that model, homing only
// follows the identification, and moves are planned from what the machine
// reports. Each case runs the main window against the GRBL stand-in.
#include "commandqueue.h"
#include "frmmachinesettings.h"
#include "frmmain.h"
#include "frmsettings.h"
#include "grblprotocol.h"
#include "grblreplies.h"
#include "grblsettingsmirror.h"
#include "grblstandin.h"
#include "layermainwindow.h"
#include "mainwindowrig.h"
#include "myprogress.h"
#include "parametersettings.h"

#include <QAbstractSlider>
#include <QDoubleSpinBox>
#include <QGraphicsEllipseItem>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

using namespace GrblProtocol;

namespace {

// Ends with a model field after the axes; identify() sends this banner, while the two banners of
// defaultMachineKeepsItsSettings stop before such a field.
const QByteArray kW2MaxBanner = "Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 X1Y1Z0 W2MAX";
// Compared with the whole text of the box. lateYesAfterTheJobSendsNothing also uses it to tell
// this question from the "Job done." box that opens while it is still up.
const QString kInterruptQuestion = QStringLiteral("Confirm to interrupt the laser?");

// Builds exactly the asked number of lines from three upwards: two opening lines, the moves and a
// closing M5. job(5) gives G90, M4 S0, a move to 2,2, a move to 3,3 and M5; with less than three
// the loop is skipped and the result still has three lines.
QStringList job(int lines)
{
    QStringList program{QStringLiteral("G90"), QStringLiteral("M4 S0")};
    // The size is read before the new line is appended, so the first move goes to 2,2. The
    // remainder keeps the coordinates below 100 however long the job is.
    while (program.size() < lines - 1)
        program << QStringLiteral("G1 X%1 Y%1 S300 F3000").arg(program.size() % 100);
    program << QStringLiteral("M5");
    return program;
}

// The state may carry its sub-state, as in "Hold:0". The default position has no WCO field, so a
// case that depends on a work offset has to pass its own fields.
QByteArray report(const char *state, const char *rest = "MPos:0.000,0.000,0.000|FS:0,0")
{
    return QByteArray("<") + state + "|" + rest + ">";
}

// Matches by prefix, so a setting is counted whatever its value. Callers include the equals sign,
// which keeps "$10=" from matching "$100=20"; for whole lines they use count() of the list
// instead.
int countStartingWith(const QByteArrayList &lines, const QByteArray &start)
{
    return int(std::count_if(lines.begin(), lines.end(), [&](const QByteArray &line) { return line.startsWith(start); }));
}

} // namespace

class tst_OnlyAskedWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void abortInCheckModeEndsTheJobOnce();
    void abortNeverStallsTheWindow();
    void defaultMachineKeepsItsSettings_data();
    void defaultMachineKeepsItsSettings();
    void lateYesAfterTheJobSendsNothing();
    void cancelResumesTheHeldJob();
    void closeQuestionHoldsTheJob();
    void abortKeepsWithinTheReceiveBuffer();
    void returnMoveFollowsTheReset();
    void ignoreResumesOnceTheHoldIsComplete();
    void closingSettingsDialogDoesNotHome();
    void queriesGoOutBeforeTheModesList();
    void movesArePlannedFromReportedPositions();
    void positionThatIsNoNumberKeepsTheLastOne();
    void clearedProgramClearsTheTitle();
    void sliderTakesTheWheelOnlyWhenFocused();
    void layoutCommandIsRelayedOnce();
    void jobTimeIsShown();
    void requestErrorTextIsCleared();

private:
    bool connectMachine(GrblStandIn &machine) { return m_rig->connectSerial(machine); }
    bool identify(GrblStandIn &machine);
    void startJob(GrblStandIn &machine, int lines, const QByteArray &state);
    bool waitForState(GrblStandIn &machine, int state)
    {
        return machine.waitFor([&] { return m_window->connection().queue().machineState() == state; });
    }
    // Counts further status queries from the moment of the call, not replies taken in by the
    // window, which is why callers ask for several. At the 20 ms polling of init(), 10 reports are
    // also about 200 ms in which an unwanted command would show up.
    bool waitForReports(GrblStandIn &machine, int reports)
    {
        const int polls = machine.realtimeCount(kStatusQuery);
        return machine.waitFor([&] { return machine.realtimeCount(kStatusQuery) >= polls + reports; });
    }
    template<typename T> T *child(const char *name) const
    {
        return m_window->findChild<T *>(QLatin1String(name));
    }

    // Owns the window; m_window is a borrowed pointer into it, valid from init() until cleanup().
    std::unique_ptr<MainWindowRig> m_rig;
    frmMain *m_window = nullptr;
};

// Runs before each test row, so every case starts with a new window and no connection.
void tst_OnlyAskedWindow::init()
{
    m_rig = std::make_unique<MainWindowRig>();
    m_window = &m_rig->open();
    // Polls every 20 ms, which keeps the waits on states and reports short.
    m_window->findChild<frmSettings *>()->setQueryStateTime(20);
    // The mirror is a single instance that outlives the window. Without the reset, the travel
    // stored by one case, such as $130=400, would shape the moves planned in the next.
    GrblSettingsMirror::instance() = GrblSettingsMirror();
}

void tst_OnlyAskedWindow::cleanup()
{
    m_rig.reset();
    m_window = nullptr;
}

// Connects a machine that names its model, and waits until the queries and
// the motion settings of the mode in use are through.
bool tst_OnlyAskedWindow::identify(GrblStandIn &machine)
{
    machine.setBanner({QByteArray(), kW2MaxBanner});
    // Returns false instead of using QVERIFY, which cannot leave a function that returns a value.
    // The cases wrap the call in QVERIFY themselves.
    if (!connectMachine(machine))
        return false;
    // The order of the two waits matters: the queue can also be empty before the settings of the
    // mode have been queued. So a line of that list has to arrive first, and then the queue has to
    // drain.
    return machine.waitFor([&] { return machine.receivedLines().contains("$27=11.5"); })
           && machine.waitFor([&] {
                  return m_window->connection().queue().pendingBufferBytes() == 0
                         && m_window->connection().queue().cmdCommands()->isEmpty();
              });
}

// Brings the window to the wanted state before the job starts, so that an abort right afterwards
// acts on that state. A QVERIFY that fails in here records the failure but leaves just this
// helper; the calling case runs on.
void tst_OnlyAskedWindow::startJob(GrblStandIn &machine, int lines, const QByteArray &state)
{
    machine.setStatusReport(state);
    QVERIFY(waitForState(machine, stateIndex(statusStateWord(QString::fromLatin1(state)))));
    m_window->loadGcodeLines(job(lines));
    // The slot is called by name, so the compiler does not notice when it is renamed. The call is
    // direct because both sides live in one thread, and therefore the next line can already expect
    // the queue to be sending.
    QMetaObject::invokeMethod(m_window, "on_cmdFileSend_clicked");
    QVERIFY(m_window->connection().queue().sending());
}

void tst_OnlyAskedWindow::abortInCheckModeEndsTheJobOnce()
{
    GrblStandIn machine;
    QVERIFY(identify(machine));
    machine.setReplyDelay(20);   // the job is still streaming when it is aborted
    // Drops the soft reset of the connect from the record, so the single reset expected at the end
    // is that of the abort. Cases that do not clear the record count the connect's reset as well.
    machine.clearRecord();
    startJob(machine, 400, report("Check"));

    // The hold goes out on the answer.
    bool answered = false;
    // The watch has to exist before the slot is called, because the slot does not return until its
    // question is answered. A failed check inside the handler leaves just the handler.
    MessageBoxWatch boxes([&](QMessageBox *box) {
        QCOMPARE(box->text(), kInterruptQuestion);
        answered = true;
        MessageBoxWatch::answer(box, QMessageBox::Yes);
    });
    QMetaObject::invokeMethod(m_window, "on_cmdFileAbort_clicked");
    // Shows that the question was asked at all; without it, an abort that skips the question would
    // get past this point unnoticed.
    QVERIFY(answered);
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kFeedHold) >= 1; }));

    // The check-mode report ends the job with a reset, and the user is told.
    QVERIFY(machine.waitFor([&] { return !m_window->connection().queue().sending(); }));
    QVERIFY(toastTexts().contains(
        QStringLiteral("The machine is in check mode: the job was ended and the head was not moved back.")));
    // About half a second of further polling, in which a second reset or a repeated settings list
    // would be recorded.
    QVERIFY(waitForReports(machine, 25));
    QCOMPARE(machine.realtimeCount(kSoftReset), 1);
    // One list is allowed, since this machine has named its model and an unlock may bring the
    // settings of its mode. Two would mean that the abort was carried out twice.
    QVERIFY(countStartingWith(machine.receivedLines(), "$100=") <= 1);
    QVERIFY(machine.receivedLines().count("$X") <= 1);
    QVERIFY(!m_window->connection().queue().abortPending());
}

// A machine that does not take the bytes: the window does not wait for it.
// The answer returns, and an event posted after it is served, while the
// machine still reads nothing and the abort is still to go out; the hold
// and the reset follow once it reads again. (How long the window's loop is kept from its events
// during an abort is a figure of bench_link.)
void tst_OnlyAskedWindow::abortNeverStallsTheWindow()
{
    GrblStandIn machine;
    QVERIFY(connectMachine(machine));
    // With no line acknowledged the job cannot finish, so it is still sending when the abort
    // comes.
    machine.holdAcknowledgements(true);
    startJob(machine, 200, report("Run"));
    machine.setReading(false);
    // Fills the way to the machine while nobody reads, so the bytes of the abort get stuck behind
    // it. A smaller amount could vanish in the buffers of the system, and the hold would count as
    // delivered.
    m_window->writeSerial(QByteArray(512 * 1024, '\n'));   // more than the line holds

    bool answered = false;
    MessageBoxWatch boxes([&](QMessageBox *box) {
        answered = true;
        MessageBoxWatch::answer(box, QMessageBox::Yes);
    });
    QMetaObject::invokeMethod(m_window, "on_cmdFileAbort_clicked");
    QVERIFY(answered);
    bool served = false;
    // Queued, so it runs when the event loop is next served and not within this call. The flag is
    // captured by reference and has to live until then.
    QMetaObject::invokeMethod(m_window, [&served] { served = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(served, 20000);
    QCOMPARE(machine.realtimeCount(kFeedHold), 0);   // nothing read yet
    QVERIFY(m_window->connection().queue().abortPending());
    QVERIFY(m_window->serialPort().isOpen());

    machine.setReading(true);
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kFeedHold) == 1; }, 10000));
    // Two resets: that of the connect, since the record was not cleared, and that of the abort.
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kSoftReset) == 2; }, 10000));
}

// Neither banner names a model. The second one has the maker and firmware fields but ends at the
// axes, so it checks that those fields alone do not count as an identification.
void tst_OnlyAskedWindow::defaultMachineKeepsItsSettings_data()
{
    QTest::addColumn<QByteArray>("banner");
    QTest::newRow("plain GRBL") << QByteArray("Grbl 1.1h ['$' for help]");
    QTest::newRow("maker banner without a model") << QByteArray("Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 X1Y1");
}

void tst_OnlyAskedWindow::defaultMachineKeepsItsSettings()
{
    QFETCH(QByteArray, banner);
    GrblStandIn machine;
    machine.setBanner({QByteArray(), banner});
    machine.setReplyDelay(10);
    QVERIFY(connectMachine(machine));
    // A precondition: with this option off, the missing settings lines at the end would prove
    // nothing.
    QVERIFY(m_window->findChild<frmSettings *>()->autoMachineChangeArgs());
    // Lets everything the connect has queued go out first, so the steps below start from an idle
    // queue.
    QVERIFY(machine.waitFor([&] {
        return m_window->connection().queue().pendingBufferBytes() == 0 && m_window->connection().queue().cmdCommands()->isEmpty();
    }));

    // Unlock, a work mode, an alarm and an aborted job: each unlocks, none rescales.
    m_window->on_cmdUnlock_clicked();
    m_window->switchWorkMode(1);
    machine.setStatusReport(report("Alarm"));
    QVERIFY(waitForReports(machine, 5));
    startJob(machine, 200, report("Run"));
    MessageBoxWatch boxes([](QMessageBox *box) { MessageBoxWatch::answer(box, QMessageBox::Yes); });
    QMetaObject::invokeMethod(m_window, "on_cmdFileAbort_clicked");
    // The abort's unlock goes out with the way back after it.
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("G90 G1 X10 Y200 Z0F4000"); }));
    QTest::qWait(400);   // a list would follow an unlock 200 ms later

    const QByteArrayList lines = machine.receivedLines();
    // One unlock from the button and one from the abort. This is the trigger that the four counts
    // below rely on: they mean something because unlocks did happen.
    QVERIFY(lines.count("$X") >= 2);
    QCOMPARE(countStartingWith(lines, "$100="), 0);
    QCOMPARE(countStartingWith(lines, "$101="), 0);
    QCOMPARE(countStartingWith(lines, "$23="), 0);
    QCOMPARE(countStartingWith(lines, "$27="), 0);
}

void tst_OnlyAskedWindow::lateYesAfterTheJobSendsNothing()
{
    GrblStandIn machine;
    QVERIFY(identify(machine));
    // Keeps the five-line job unfinished until the handler below lets the answers go.
    machine.holdAcknowledgements(true);
    startJob(machine, 5, report("Run"));

    // The job ends while the question is open; the user answers Yes after it.
    QPointer<QMessageBox> question;
    bool heldWhileAsking = false;
    QByteArray afterYes;
    // The handler serves two boxes. For the question it waits for the hold, lets the job finish
    // and returns without answering, so the question stays open. The "Job done." box that follows
    // is closed, and a timer then answers the question.
    MessageBoxWatch boxes([&](QMessageBox *box) {
        if (box->text() == kInterruptQuestion) {
            question = box;
            heldWhileAsking = machine.waitFor([&] { return machine.realtimeCount(kFeedHold) == 1; }, 20000);
            machine.setStatusReport(report("Idle"));
            // New lines are answered again from here on; the next call lets go of the answers
            // already held back. Both are needed for the job to reach its end.
            machine.holdAcknowledgements(false);
            machine.releaseAcknowledgements();
            return;
        }
        QVERIFY(box->text().startsWith(QStringLiteral("Job done.")));
        MessageBoxWatch::answer(box, QMessageBox::Ok);
        // The question is the timer's context, so the timer does not fire if the box is gone by
        // then. The record is cleared right before the Yes, so whatever it holds later came after
        // the answer.
        QTimer::singleShot(100, question, [&] {
            machine.clearRecord();
            MessageBoxWatch::answer(question, QMessageBox::Yes);
        });
    });
    QMetaObject::invokeMethod(m_window, "on_cmdFileAbort_clicked");
    QVERIFY(heldWhileAsking);   // held while the question was open
    QVERIFY(waitForReports(machine, 10));
    QTest::qWait(300);
    // Polling goes on after the job, so the status queries are taken out. Any byte left was sent
    // because of the late answer.
    afterYes = machine.received().replace(kStatusQuery, QByteArray());
    QVERIFY2(afterYes.isEmpty(), afterYes.constData());
}

void tst_OnlyAskedWindow::cancelResumesTheHeldJob()
{
    GrblStandIn machine;
    QVERIFY(connectMachine(machine));
    machine.holdAcknowledgements(true);
    startJob(machine, 200, report("Run"));
    MessageBoxWatch boxes([&](QMessageBox *box) {
        machine.setStatusReport(report("Hold:0"));
        // The window has to know of the completed hold before Cancel is answered.
        // ignoreResumesOnceTheHoldIsComplete shows that a resume waits for Hold:0.
        QVERIFY(waitForState(machine, StateHold0));
        MessageBoxWatch::answer(box, QMessageBox::Cancel);
    });
    QMetaObject::invokeMethod(m_window, "on_cmdFileAbort_clicked");
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kCycleResume) == 1; }));
    QCOMPARE(machine.realtimeCount(kFeedHold), 1);
    QCOMPARE(machine.realtimeCount(kSoftReset), 1);   // that of the connect
    QVERIFY(m_window->connection().queue().sending());
    QVERIFY(!m_window->connection().queue().abortPending());
}

// While the user is asked whether to stop, the job neither moves on nor
// takes more lines; "No" lets it go on.
void tst_OnlyAskedWindow::closeQuestionHoldsTheJob()
{
    GrblStandIn machine;
    QVERIFY(connectMachine(machine));
    machine.setReplyDelay(2);
    startJob(machine, 3000, report("Run"));
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().size() > 50; }));
    // Starting at -1 exposes a handler that did not run: both values would be equal, but the check
    // that the first is above zero would fail.
    int linesWhenAsked = -1;
    int linesWhenAnswered = -1;
    MessageBoxWatch boxes([&](QMessageBox *box) {
        QCOMPARE(box->text(), QStringLiteral("File sending in progress. Terminate and exit?"));
        QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kFeedHold) == 1; }));
        // What was on its way is answered; nothing follows it.
        QVERIFY(machine.waitFor([&] { return m_window->connection().queue().pendingBufferBytes() == 0; }));
        linesWhenAsked = machine.receivedLines().size();
        machine.setStatusReport(report("Hold:0"));
        // Ten more polls with the question still open give a line that slips through the hold time
        // to arrive before the second count.
        QVERIFY(waitForReports(machine, 10));
        linesWhenAnswered = machine.receivedLines().size();
        MessageBoxWatch::answer(box, QMessageBox::No);
    });
    // close() returns false when the window refuses the close event, which is what "No" has to
    // lead to.
    QVERIFY(!m_window->close());
    QVERIFY(linesWhenAsked > 0);
    QCOMPARE(linesWhenAnswered, linesWhenAsked);
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kCycleResume) == 1; }));
    machine.setStatusReport(report("Run"));
    // More than 20 new lines show that streaming really goes on, beyond a line or two that might
    // have been left over.
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().size() > linesWhenAnswered + 20; }));
    QVERIFY(m_window->connection().queue().sending());
    QCOMPARE(machine.realtimeCount(kSoftReset), 1);   // that of the connect
}

// The machine's receive buffer never holds more than 127 line bytes, the
// end marker of the abort included.
void tst_OnlyAskedWindow::abortKeepsWithinTheReceiveBuffer()
{
    GrblStandIn machine;
    QVERIFY(connectMachine(machine));
    machine.holdAcknowledgements(true);
    machine.setStatusReport(report("Run"));
    QVERIFY(waitForState(machine, StateRun));
    // Four lines of 30 bytes fill the buffer to 120: no room for the 12 of the marker.
    m_window->loadGcodeLines(QVector<QString>(200, QStringLiteral("G1 X10.000 Y10.000 S300 F3000")).toList());
    QMetaObject::invokeMethod(m_window, "on_cmdFileSend_clicked");
    // Each line has 29 characters and its line end, so four make 120 and a fifth would make 150.
    // The marker would bring it to 132, also above 127, so the abort has to make room before
    // sending it.
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().pendingBufferBytes() == 120; }));
    MessageBoxWatch boxes([](QMessageBox *box) { MessageBoxWatch::answer(box, QMessageBox::Yes); });
    QMetaObject::invokeMethod(m_window, "on_cmdFileAbort_clicked");
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("$X"); }));
    // A peak and not the current level, so a brief overrun at any point of the abort is caught as
    // well.
    QVERIFY2(machine.maxUnacknowledged() <= 127, qPrintable(QString::number(machine.maxUnacknowledged())));
}

void tst_OnlyAskedWindow::returnMoveFollowsTheReset()
{
    GrblStandIn machine;
    QVERIFY(connectMachine(machine));
    machine.setReplyDelay(20);
    machine.clearRecord();
    startJob(machine, 200, report("Run", "MPos:-150.500,20.000,0.000|FS:3000,300|WCO:-300.000,0.000,0.000"));
    MessageBoxWatch boxes([](QMessageBox *box) { MessageBoxWatch::answer(box, QMessageBox::Yes); });
    QMetaObject::invokeMethod(m_window, "on_cmdFileAbort_clicked");

    // The head is sent to machine X 10, given in work coordinates: 10 - (-300) = 310. Y has no
    // offset and stays 200.
    const QByteArray move = "G90 G1 X310 Y200 Z0F4000";
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains(move); }));
    QVERIFY(waitForReports(machine, 10));
    QCOMPARE(machine.receivedLines().count(move), 1);
    QCOMPARE(machine.receivedLines().count("$X"), 1);
    // On the wire: the hold, the reset, the unlock and only then the move.
    const QByteArray wire = machine.received();
    // The record was cleared after the connect, so the first reset found on the wire is that of
    // the abort.
    const int reset = wire.indexOf(kSoftReset);
    QVERIFY(wire.indexOf(kFeedHold) < reset);
    QVERIFY(reset < wire.indexOf("$X\r"));
    QVERIFY(wire.indexOf("$X\r") < wire.indexOf(move));
    QVERIFY(!m_window->connection().queue().abortPending());
}

void tst_OnlyAskedWindow::ignoreResumesOnceTheHoldIsComplete()
{
    GrblStandIn machine;
    // The second of the three lines is refused, which opens the error box in the middle of the
    // job.
    machine.setReply("G1 X2", "error:20");
    QVERIFY(connectMachine(machine));
    machine.setStatusReport(report("Run"));
    QVERIFY(waitForState(machine, StateRun));
    MessageBoxWatch boxes([&](QMessageBox *box) {
        if (!box->text().startsWith(QStringLiteral("Error message(s) received:"))) {
            MessageBoxWatch::answer(box, QMessageBox::Ok);   // the job is done
            return;
        }
        machine.setStatusReport(report("Hold:1"));   // still slowing down
        QVERIFY(waitForState(machine, StateHold1));
        MessageBoxWatch::answer(box, QMessageBox::Ignore);
    });
    // Created before the job starts, so that no end of the job can be missed.
    QSignalSpy done(&m_window->connection().queue(), &CommandQueue::jobDone);
    m_window->loadGcodeLines({QStringLiteral("G1 X1"), QStringLiteral("G1 X2"), QStringLiteral("G1 X3")});
    QMetaObject::invokeMethod(m_window, "on_cmdFileSend_clicked");
    // The closed box shows that Ignore has been taken, and the hold that the error did stop the
    // machine. Only then is it worth checking that no resume goes out during Hold:1.
    QVERIFY(machine.waitFor([&] { return QApplication::activeModalWidget() == nullptr
                                         && machine.realtimeCount(kFeedHold) == 1; }));
    QVERIFY(waitForReports(machine, 10));
    QCOMPARE(machine.realtimeCount(kCycleResume), 0);   // GRBL would ignore it now

    machine.setStatusReport(report("Hold:0"));
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kCycleResume) == 1; }));
    machine.setStatusReport(report("Idle"));
    // wait() sees just a signal emitted after it is called, so nothing that runs the event loop
    // may be put between the Idle report and this line.
    QVERIFY(done.wait(5000));
    QCOMPARE(machine.realtimeCount(kCycleResume), 1);
}

void tst_OnlyAskedWindow::closingSettingsDialogDoesNotHome()
{
    GrblStandIn machine;   // a banner that names no model: nothing identified
    machine.setSettingsList({"$130=400.000", "$131=300.000"});
    // Homing is switched on, so a missing $H is due to the missing identification and not to the
    // option.
    m_window->findChild<frmSettings *>()->setAutoHome(true);
    QVERIFY(connectMachine(machine));
    QMetaObject::invokeMethod(m_window, "on_actionMachineSeeting_triggered");
    // Opening the dialog reads the settings once. The list has to be answered in full before the
    // dialog is closed, so that the second $$ can be told apart as the one that closing causes.
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().count("$$") == 1 && machine.unacknowledged() == 0; }));
    m_window->findChild<frmMachineSettings *>()->close();
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().count("$$") == 2; }));
    QVERIFY(machine.waitFor([&] { return GrblSettingsMirror::instance().travelY() == 300; }));
    QVERIFY(waitForReports(machine, 10));
    QVERIFY(!machine.receivedLines().contains("$H"));
    QCOMPARE(countStartingWith(machine.receivedLines(), "G90 X10"), 0);
}

void tst_OnlyAskedWindow::queriesGoOutBeforeTheModesList()
{
    GrblStandIn machine;
    machine.setReplyDelay(50);   // slower than the mode's list, which starts after 200 ms
    QVERIFY(identify(machine));
    const QByteArrayList lines = machine.receivedLines();
    const int modeList = lines.indexOf("$100=20");
    // indexOf gives -1 for a missing line, and at 0 no query could stand before it; both are ruled
    // out here.
    QVERIFY(modeList > 0);
    for (const QString &query : GrblReplies::identificationQueries()) {
        // Checked before the order, because a query that was not sent has index -1 and would pass
        // as being earlier than the list.
        QVERIFY2(lines.contains(query.toLatin1()), qPrintable(query));
        QVERIFY(lines.indexOf(query.toLatin1()) < modeList);
    }
    QCOMPARE(lines.count("$100=20"), 1);
}

void tst_OnlyAskedWindow::movesArePlannedFromReportedPositions()
{
    GrblStandIn machine;
    machine.setStatusReport(report("Idle", "MPos:-150.500,20.000,0.000|FS:0,0|WCO:-300.000,0.000,0.000"));
    QVERIFY(connectMachine(machine));
    QVERIFY(machine.waitFor([&] { return child<QDoubleSpinBox>("txtMPosX")->value() == -150.5; }));
    // The work position is the machine position less the offset: -150.5 - (-300) = 149.5.
    QCOMPARE(child<QDoubleSpinBox>("txtWPosX")->value(), 149.5);
    machine.clearRecord();
    m_window->runCmdCommandsBackToSafePos({});
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().size() >= 2; }));
    // The move is the second line sent, hence the wait for two. Its X is again 10 - (-300) = 310.
    QCOMPARE(machine.receivedLines().at(1), QByteArray("G90 G1 X310 Y200 F6000"));

    // A 400 mm machine at X 250: a continuous jog runs to its edge, 150 mm on.
    GrblSettingsMirror::instance().store(SettingReply::parse(QStringLiteral("$130=400")));
    machine.setStatusReport(report("Idle", "MPos:250.000,20.000,0.000|FS:0,0"));
    QVERIFY(machine.waitFor([&] { return child<QDoubleSpinBox>("txtMPosX")->value() == 250; }));
    m_window->findChild<parameterSettings *>()->setMoveDistance(0);
    m_window->setProperty("workMode", 0);
    machine.clearRecord();
    QMetaObject::invokeMethod(m_window, "on_cmdXPlus_pressed");
    QVERIFY(machine.waitFor([&] { return !machine.receivedLines().isEmpty(); }));
    // G91 makes the distance relative: 400 of travel less the reported 250 leaves 150. The work
    // offset of the earlier report has no part in it.
    QCOMPARE(machine.receivedLines().first(), QByteArray("$J=G21G91X150.000Y0.000F2000"));
    QMetaObject::invokeMethod(m_window, "on_cmdXPlus_released");
}

void tst_OnlyAskedWindow::positionThatIsNoNumberKeepsTheLastOne()
{
    GrblStandIn machine;
    machine.setStatusReport(report("Idle", "MPos:10.000,20.000,0.000|FS:0,0|WCO:0.000,0.000,0.000"));
    QVERIFY(connectMachine(machine));
    QVERIFY(machine.waitFor([&] { return child<QDoubleSpinBox>("txtMPosX")->value() == 10; }));
    // The first report has no usable number on any axis. The second has a valid Y of 5 beside a
    // bad X and a bad offset; Y still has to stay 20, so a position is taken as a whole or not at
    // all.
    for (const char *position : {"MPos:nan,inf,-inf|FS:0,0", "MPos:nan,5.000,0.000|FS:0,0|WCO:inf,0,0"}) {
        machine.setStatusReport(report("Idle", position));
        QVERIFY(waitForReports(machine, 5));
        QCOMPARE(child<QDoubleSpinBox>("txtMPosX")->value(), 10.0);
        QCOMPARE(child<QDoubleSpinBox>("txtWPosY")->value(), 20.0);
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("machinePosLabel"))->text(), QStringLiteral("机器坐标(X Y Z) : 10 20 0"));
        // The scene's Y axis points down, so machine Y 20 is drawn at -20.
        QCOMPARE(m_window->headMarker()->pos(), QPointF(10, -20));
    }
}

void tst_OnlyAskedWindow::clearedProgramClearsTheTitle()
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/a.nc");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("G90\nG1 X1 F1000\nM5\n");
    file.close();
    // The mode is set before the file is opened, since a change to another tool's mode empties the
    // program, as the end of this case shows.
    m_window->switchWorkMode(1);
    m_window->openGcodeFile(path);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("a.nc - ") + QApplication::applicationDisplayName());

    // The mode applied again after the identification changes no tool: job and title stay.
    GrblStandIn machine;
    QVERIFY(identify(machine));
    QCOMPARE(m_window->programLines().size(), 3);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("a.nc - ") + QApplication::applicationDisplayName());

    // Switched to another tool's mode, the program is emptied and the title names none.
    m_window->switchWorkMode(0);
    QVERIFY(m_window->programLines().isEmpty());
    QCOMPARE(m_window->windowTitle(), QApplication::applicationDisplayName());
}

void tst_OnlyAskedWindow::sliderTakesTheWheelOnlyWhenFocused()
{
    GrblStandIn machine;
    QVERIFY(connectMachine(machine));
    auto *slider = child<QWidget>("slbSpindle")->findChild<QAbstractSlider *>();
    QVERIFY(slider);
    QScrollBar *columnBar = child<QScrollArea>("scrollArea_2")->verticalScrollBar();
    columnBar->setValue(0);
    // Two steps above the minimum, so a turn down has room to move the slider. At the minimum, an
    // ignored wheel and an accepted one would look the same.
    slider->setValue(slider->minimum() + 2);
    auto wheelDown = [slider] {
        QWheelEvent wheel(QPointF(5, 5), QPointF(slider->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Marks the event as coming from the window system, as a real wheel turn would. It is then
        // passed to notify() because sendEvent() would take the mark away again.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::instance()->notify(slider, &wheel);
    };

    const int before = slider->value();
    const int columnBefore = columnBar->value();
    wheelDown();
    QCOMPARE(slider->value(), before);
    // Under the column's scrolling part, the laser group passes the wheel on
    // without scrolling the column under the pointer.
    QCOMPARE(columnBar->value(), columnBefore);

    m_window->activateWindow();
    // A widget has the keyboard focus just while its window is active, so the focus cannot be
    // checked before this.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    slider->setFocus();
    QVERIFY(slider->hasFocus());
    wheelDown();
    QVERIFY(slider->value() != before);
}

void tst_OnlyAskedWindow::layoutCommandIsRelayedOnce()
{
    GrblStandIn machine;
    QVERIFY(connectMachine(machine));
    emit m_window->findChild<layerMainWindow *>()->sendCmd(QStringLiteral("G0 X7"));
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("G0 X7"); }));
    // Leaves time for a second copy to arrive; the wait before it ends with the first.
    QVERIFY(waitForReports(machine, 5));
    QCOMPARE(machine.receivedLines().count("G0 X7"), 1);
}

void tst_OnlyAskedWindow::jobTimeIsShown()
{
    GrblStandIn machine;
    QVERIFY(connectMachine(machine));
    machine.holdAcknowledgements(true);
    startJob(machine, 200, report("Run"));
    // Its form, whatever the time: a busy machine may take seconds to here.
    const QRegularExpression shown(QStringLiteral("^Time:\\d\\d:\\d\\d:\\d\\ds$"));
    QVERIFY(machine.waitFor([&] { return shown.match(m_window->findChild<myProgress *>()->leftText()).hasMatch(); }));

    // A job on the machine's card shows its time with its progress.
    m_window->findChild<myProgress *>()->setLeftText(QString());
    m_window->setSdEngraveStarted(true);
    m_window->httpReturnedMessagesHandle(QStringLiteral("<Run|MPos:0.000,0.000,0.000|FS:0,0|SD:20.0,/a.nc>"));
    // Checked without waiting: the report is handed straight to the handler, which has to set the
    // text before it returns.
    QVERIFY(shown.match(m_window->findChild<myProgress *>()->leftText()).hasMatch());
}

void tst_OnlyAskedWindow::requestErrorTextIsCleared()
{
    m_window->findChild<frmSettings *>()->setHttpQueryStateTime(50);
    // Port 1 of the local machine is used as one where no server is expected, so the request fails
    // without a network. The error text has to be in the label by the time the call returns.
    QVERIFY(!m_window->httpGetRequest(QStringLiteral("http://127.0.0.1:1/command?commandText=M5&PAGEID=0")));
    QVERIFY(m_window->findChild<QLabel *>(QStringLiteral("statusMessageLabel"))->text().startsWith(QStringLiteral("错误信息:")));
    // Tries again until the label is empty, since the text is removed some time after the call and
    // not by it.
    QTRY_VERIFY(m_window->findChild<QLabel *>(QStringLiteral("statusMessageLabel"))->text().isEmpty());
}

// The cases open windows, so the application object has to exist before this is called. The
// arguments go on to Qt Test, which accepts names of single cases, and the result is nonzero when
// a case fails.
int runOnlyAskedWindowTests(int argc, char **argv)
{
    tst_OnlyAskedWindow tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_onlyaskedwindow.moc"
