#include "commandqueue.h"
#include "dialogconnectcomlist.h"
#include "frmmain.h"
#include "frmsettings.h"
#include "globalerrortips.h"
#include "grblprotocol.h"
#include "grblstandin.h"
#include "mygraphicsscene.h"
#include "ncgraphicsitem.h"
#include "prompterrorwidget.h"
#include "serialportlister.h"
#include "testenv.h"
#include "wifistandin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

using namespace GrblProtocol;

namespace {

// Answers every message box that opens, keeping its text.
class BoxAnswerer : public QObject
{
public:
    // A timer looks for an active message box every 10 ms, which also works while the box runs an
    // event loop inside the call under test. Without a given answer the box's default button is
    // pressed.
    explicit BoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::NoButton)
        : m_answer(answer)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A box stays active until its click is delivered, so a later tick can meet it again;
            // without the list it would be recorded and answered twice.
            if (!box || m_answered.contains(box))
                return;
            m_answered.append(box);
            texts.append(box->text());
            // Called before the click, so a test can change the machine's report or take a count
            // while the box is still open.
            if (onBox)
                onBox(box);
            QAbstractButton *button = m_answer == QMessageBox::NoButton ? box->defaultButton()
                                                                         : box->button(m_answer);
            // The click is put off until this handler has returned. The button or box is the
            // timer's context object, so the click is dropped if that object is deleted first.
            QTimer::singleShot(0, button ? static_cast<QObject *>(button) : box, [box, button] {
                if (button)
                    button->click();
                else
                    box->accept();
            });
        });
        m_timer.start();
    }

    QStringList texts;
    std::function<void(QMessageBox *)> onBox;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
    // Guarded pointers turn null when a box is deleted, so a later box at the same address is not
    // mistaken for an answered one.
    QList<QPointer<QMessageBox>> m_answered;
};

// Gives only the toasts still standing, the newest last; faded ones are gone, so tests read it
// soon after the event.
QStringList toastTexts()
{
    QStringList texts;
    for (promptErrorWidget *toast : GlobalErrorTips::instance()->toastList())
        texts << toast->text();
    return texts;
}

// Builds a job of exactly the given number of lines, three at least. rasterJob(30) has two opening
// lines, 27 rows for i = 2 to 28, and M5. Every third row is long: i = 2 gives "G1 X2.25 Y2.5 S2
// F3000" and a comment, i = 3 only "G1 X3 S3", so the buffer has to cope with mixed lengths.
QStringList rasterJob(int lines)
{
    QStringList job{QStringLiteral("G90"), QStringLiteral("M4 S0")};
    for (int i = job.size(); i < lines - 1; ++i) {
        if (i % 3 == 2)
            job << QStringLiteral("G1 X%1.25 Y%2.5 S%3 F3000 ; a long raster row with a comment")
                       .arg(i % 150).arg(i % 120).arg(i % 1000);
        else
            job << QStringLiteral("G1 X%1 S%2").arg(i % 150).arg(i % 1000);
    }
    job << QStringLiteral("M5");
    return job;
}

} // namespace

class tst_LinkWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wiredConnectResetsAndPolls();
    void reconnectAfterDisconnectStays();
    void jobStreamsToTheEnd();
    void errorReplyShowsTheErrorBox();
    void errorBoxLeavesRepliesFlowing();
    void resetDropsCommandsUntilBanner();
    void abortHoldsThenResets_data();
    void abortHoldsThenResets();
    void pauseFollowsTheState();
    void consoleSendsAndMasks();
    void serialErrorRetriesThenGivesUp();
    void silentPortIsReported();
    void wirelessUnreachable();
    void wirelessConnectPolls();
    void wirelessInfoFailureLeavesLinkDown();
    void pictureFollowsTheProgram();

private:
    void listPort(const QByteArray &path);
    template<typename T> T *child(const char *name) const
    {
        // Looks the widget up by its object name and returns null if none has that name and type;
        // the callers use the result unchecked.
        return m_window->findChild<T *>(QLatin1String(name));
    }
    bool connectSerial(GrblStandIn &machine);

    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<frmMain> m_window;
};

void tst_LinkWindow::init()
{
    // The data directory has to exist before the window that keeps its settings there.
    m_data = std::make_unique<TestDataDir>();
    m_window = std::make_unique<frmMain>();
    m_window->show();
    GlobalErrorTips::instance(m_window.get());
    // Short times keep the waits short, and two different ones let the tests tell from the timer's
    // interval which poll is running: 20 ms for serial, 50 ms for Wi-Fi.
    m_window->findChild<frmSettings *>()->setQueryStateTime(20);
    m_window->findChild<frmSettings *>()->setHttpQueryStateTime(50);
}

void tst_LinkWindow::cleanup()
{
    // Reverse order of init(), so the directory outlives the window using it.
    m_window.reset();
    m_data.reset();
}

void tst_LinkWindow::listPort(const QByteArray &path)
{
    QSettings settings(m_data->path() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    settings.setValue(SerialPortLister::settingsKey(), QString::fromLatin1(path));
    // The dialog reads the file through its own settings object, so the path must be written
    // before the refresh.
    settings.sync();
    m_window->findChild<DialogConnectComList *>()->reflashCom();
}

// Emits the signal the connect button would send. That signal is a toggle and closes an open port,
// so call this only while disconnected. A port that fails to open returns false at once; otherwise
// the result is true when the machine's banner has completed the reset.
bool tst_LinkWindow::connectSerial(GrblStandIn &machine)
{
    listPort(machine.slavePath());
    emit m_window->findChild<DialogConnectComList *>()->wiredConnection();
    return m_window->serialPort().isOpen()
           && machine.waitFor([&] { return m_window->connection().queue().resetCompleted(); });
}

void tst_LinkWindow::wiredConnectResetsAndPolls()
{
    GrblStandIn machine;
    QVERIFY(connectSerial(machine));
    QCOMPARE(machine.realtimeCount(kSoftReset), 1);
    // The reset byte follows the text directly, with no line end between them.
    QVERIFY(machine.received().startsWith(QByteArray(";engrave_end") + kSoftReset));
    QCOMPARE(m_window->findChild<DialogConnectComList *>()->portName(), QString::fromLatin1(machine.slavePath()));
    QVERIFY(toastTexts().contains(QStringLiteral("有线已连接")));
    QVERIFY(m_window->connection().statusTimer().isActive());
    QCOMPARE(m_window->connection().statusTimer().interval(), 20);

    // The status poll is the single byte "?", never booked; reports set the state.
    machine.clearRecord();
    // Three polls have to arrive, so that the checks after this look at a running poll and not at
    // a single query.
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount('?') >= 3; }));
    QVERIFY(machine.receivedLines().isEmpty());
    QCOMPARE(m_window->connection().queue().pendingBufferBytes(), 0);
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().machineState() == StateIdle; }));
    QCOMPARE(child<QLineEdit>("txtStatus")->text(), QStringLiteral("Idle"));
}

void tst_LinkWindow::reconnectAfterDisconnectStays()
{
    GrblStandIn machine;
    QVERIFY(connectSerial(machine));
    emit m_window->findChild<DialogConnectComList *>()->wiredConnection();   // disconnect
    QVERIFY(!m_window->serialPort().isOpen());
    QVERIFY(!m_window->connection().statusTimer().isActive());

    // The next connection must survive its own reset banner.
    QVERIFY(connectSerial(machine));
    // Time for a late banner or a leftover of the first connection to do its harm before the port
    // is checked again.
    QTest::qWait(100);
    QVERIFY(m_window->serialPort().isOpen());
    QVERIFY(m_window->queueCommand(QStringLiteral("G0 X1"), -1, false) == CommandQueue::Result::Sent);
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("G0 X1"); }));
}

void tst_LinkWindow::jobStreamsToTheEnd()
{
    GrblStandIn machine;
    QVERIFY(connectSerial(machine));
    machine.clearRecord();
    const QStringList job = rasterJob(20000);
    m_window->loadGcodeLines(job);

    BoxAnswerer answerer;
    int linesAtBox = 0;
    // Remembers how many lines the machine had when the box opened, to show below that the box did
    // not come before the end of the job.
    answerer.onBox = [&](QMessageBox *) { linesAtBox = machine.receivedLines().size(); };
    QSignalSpy done(&m_window->connection().queue(), &CommandQueue::jobDone);
    // The job-done box opens once the report that ended the job is handled:
    // nothing has shown it when the end's handling returns.
    int boxesWhileEnding = -1;
    // The signal is delivered directly, so this runs inside the handling of the end. A box opened
    // from within that handling could already have been counted here.
    connect(&m_window->connection().queue(), &CommandQueue::jobDone, this,
            [&] { boxesWhileEnding = answerer.texts.size(); });
    // While the machine holds its answers the program fills the buffer and stops.
    machine.holdAcknowledgements(true);
    QMetaObject::invokeMethod(m_window.get(), "on_cmdFileSend_clicked");
    QVERIFY(m_window->connection().queue().sending());
    const int booked = m_window->connection().queue().pendingBufferBytes();
    // A line books its length plus one. The first five take 4 + 6 + 58 + 9 + 9 = 86 bytes, and the
    // next long row would make 144, so sending stops. The lower bound shows that it stops only
    // when less than one long row's room is left.
    QVERIFY(booked > 127 - 60 && booked <= 127);
    QVERIFY(machine.waitFor([&] { return machine.unacknowledged() == booked; }));
    // With every answer held, nothing more may be sent; the pause gives a surplus line time to
    // show up.
    QTest::qWait(50);
    QCOMPARE(machine.unacknowledged(), booked);
    // Holding ends before the held answers are released, so the lines they let through are
    // answered at once as well.
    machine.holdAcknowledgements(false);
    machine.releaseAcknowledgements();
    QVERIFY(done.wait(60000));
    QCOMPARE(boxesWhileEnding, 0);

    QTRY_COMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().startsWith(QStringLiteral("Job done.\nTime elapsed: ")));
    // Every line once, in order, and only then the laser off and the way home.
    // The stand-in reads on its own thread: the last two lines may still be on their way.
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().size() >= job.size() + 2; }));
    const QByteArrayList received = machine.receivedLines();
    // Guards the loop below, which would read past the end if lines were missing.
    QCOMPARE(received.mid(0, job.size()).size(), job.size());
    for (int i = 0; i < job.size(); ++i)
        QCOMPARE(received.at(i), job.at(i).toLatin1());
    // The job's own last line is M5 too, so the machine gets it twice: once from the job and once
    // from the window after the job.
    QCOMPARE(received.mid(job.size()),
             QByteArrayList({"M5", "G90 G1 X5 Y200 F4000"}));
    QVERIFY(linesAtBox >= job.size());   // the whole job was through before the box
    // The highest filling over all 20000 lines, so even a brief overrun in the middle of the job
    // would show.
    QVERIFY2(machine.maxUnacknowledged() <= 127, qPrintable(QString::number(machine.maxUnacknowledged())));
    QVERIFY(!m_window->connection().queue().sending());
    // Polling waits for the box and comes back once it is closed.
    QTRY_VERIFY(m_window->connection().statusTimer().isActive());
}

void tst_LinkWindow::errorReplyShowsTheErrorBox()
{
    GrblStandIn machine;
    machine.setReply("G1 X2", "error:20");
    QVERIFY(connectSerial(machine));
    m_window->loadGcodeLines({QStringLiteral("G1 X1"), QStringLiteral("G1 X2"), QStringLiteral("G1 X3")});
    machine.setStatusReport("<Run|MPos:0.000,0.000,0.000|FS:3000,0>");
    // The running state must have reached the queue through a poll before the job starts, because
    // the box's hold and resume depend on it.
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().machineState() == StateRun; }));
    BoxAnswerer answerer(QMessageBox::Ignore);
    // The box's feed hold holds the machine; the resume follows the hold.
    answerer.onBox = [&machine](QMessageBox *) { machine.setStatusReport("<Hold:0|MPos:0.000,0.000,0.000|FS:0,0>"); };
    QSignalSpy done(&m_window->connection().queue(), &CommandQueue::jobDone);
    QMetaObject::invokeMethod(m_window.get(), "on_cmdFileSend_clicked");
    // Idle is held back until the resume has been seen, so the job cannot end while the error box
    // is still being dealt with.
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount('~') == 1; }));
    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,0>");
    QVERIFY(done.wait(5000));
    // Only the first text is compared, as the job-done box may have added another. The line number
    // counts from 1.
    QCOMPARE(answerer.texts.first(), QStringLiteral("Error message(s) received:\n2: G1 X2 < error:20\n"));
    QCOMPARE(machine.realtimeCount('!'), 1);
    QCOMPARE(machine.realtimeCount('~'), 1);
}

// The box opens once the reply that reported the error is handled, and
// waits in no event loop of its own: the replies after it are handled in
// their order while it is open, and every line of the job reaches the
// machine once.
void tst_LinkWindow::errorBoxLeavesRepliesFlowing()
{
    GrblStandIn machine;
    QVERIFY(connectSerial(machine));
    CommandQueue &queue = m_window->connection().queue();
    QStringList job;
    for (int i = 1; i <= 40; ++i)
        job << QStringLiteral("G1 X%1 F3000").arg(i);
    // Both failing lines are within the first filling of the buffer: nine lines of 12 bytes and
    // one of 13 make 121, and an eleventh would not fit into 127. So the second error is already
    // due when the first opens the box.
    machine.setReply("G1 X3 F3000", "error:20");
    machine.setReply("G1 X6 F3000", "error:22");
    m_window->loadGcodeLines(job);
    machine.setStatusReport("<Run|MPos:0.000,0.000,0.000|FS:3000,0>");
    QVERIFY(machine.waitFor([&] { return queue.machineState() == StateRun; }));
    machine.clearRecord();

    int nestedAcknowledgements = 0;
    QMetaObject::Connection atAck = connect(&queue, &CommandQueue::bufferChanged, [&] {
        // Counts answers handled inside a nested event loop. The waits up to the disconnect below
        // run no such loop, so a level above 0 can only come from a box waiting in its own.
        nestedAcknowledgements += QThread::currentThread()->loopLevel() > 0 ? 1 : 0;
    });
    // A box waiting in a loop of its own would hold this test inside it until
    // it closed: it is closed then, and the test fails below.
    QTimer unblock;
    connect(&unblock, &QTimer::timeout, [] {
        if (QThread::currentThread()->loopLevel() > 0 && QApplication::activeModalWidget())
            QTimer::singleShot(0, QApplication::activeModalWidget(), &QWidget::close);
    });
    unblock.start(50);
    machine.holdAcknowledgements(true);
    QMetaObject::invokeMethod(m_window.get(), "on_cmdFileSend_clicked");
    QVERIFY(machine.waitFor([&] { return machine.heldAcknowledgements() >= 6; }));

    // The answers up to the first error: the box opens after them.
    machine.releaseAcknowledgements(3);
    QMessageBox *box = nullptr;
    QVERIFY(machine.waitFor([&] {
        box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        return box != nullptr;
    }));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->standardButtons(), QMessageBox::Ignore | QMessageBox::Abort);
    QVERIFY(!box->checkBox()->isChecked());
    QCOMPARE(box->text(), QStringLiteral("Error message(s) received:\n3: G1 X3 F3000 < error:20\n"));
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kFeedHold) == 1; }));

    // The answers still due come while the box is open, the second error
    // among them: each is taken for its own line, and no line follows them.
    QVERIFY(machine.waitFor([&] { return machine.unacknowledged() == queue.pendingBufferBytes(); }));
    const QByteArrayList sentBeforeBox = machine.receivedLines();
    // nextLine() counts from 0, so it equals the number of lines sent: none was taken from the
    // program without reaching the machine.
    QCOMPARE(sentBeforeBox.size(), queue.nextLine());
    machine.holdAcknowledgements(false);
    machine.releaseAcknowledgements();
    QVERIFY(machine.waitFor([&] { return queue.pendingBufferBytes() == 0; }));
    const int polls = machine.realtimeCount('?');
    // Five more polls serve as a clock: long enough for a line wrongly sent during the box to
    // arrive, and proof that polling goes on behind it.
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount('?') >= polls + 5; }));
    QCOMPARE(QApplication::activeModalWidget(), box);
    // The second error is added to the open box; there is no second box and, as checked below, no
    // second feed hold.
    QCOMPARE(box->text(), QStringLiteral("Error message(s) received:\n3: G1 X3 F3000 < error:20\n"
                                         "6: G1 X6 F3000 < error:22\n"));
    QCOMPARE(machine.receivedLines(), sentBeforeBox);
    QCOMPARE(machine.realtimeCount(kFeedHold), 1);
    QCOMPARE(machine.realtimeCount(kCycleResume), 0);
    QCOMPARE(nestedAcknowledgements, 0);
    // The waits for jobDone below run an event loop of their own. The counter would take their
    // answers as nested ones, and the unblocking timer would close the job-done box.
    disconnect(atAck);
    unblock.stop();

    // Ignore, once the hold is complete, and no more boxes: the machine
    // resumes and the job goes on from the first line it had not had.
    machine.setStatusReport("<Hold:0|MPos:0.000,0.000,0.000|FS:0,0>");
    // The resume has to follow a completed hold, so Ignore is clicked only after the queue knows
    // of it.
    QVERIFY(machine.waitFor([&] { return queue.machineState() == StateHold0; }));
    box->checkBox()->setChecked(true);
    box->button(QMessageBox::Ignore)->click();
    // The tick in the box is stored in the settings, so later errors open no box.
    QVERIFY(m_window->findChild<frmSettings *>()->ignoreErrors());
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kCycleResume) == 1; }));
    machine.setStatusReport("<Run|MPos:0.000,0.000,0.000|FS:3000,0>");
    // Created only now, as an earlier one would have answered the error box that this test
    // examines and clicks itself.
    BoxAnswerer answerer;
    QSignalSpy done(&queue, &CommandQueue::jobDone);
    // Idle is reported only after the last line has arrived, so the end of the job cannot be seen
    // too early.
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().size() >= job.size(); }, 20000));
    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,0>");
    QVERIFY(done.wait(10000));
    QTRY_COMPARE(answerer.texts.size(), 1);   // only the job-done box

    // Every line once, in order; after them only the laser off and the way home.
    QByteArrayList lines;
    for (const QString &line : qAsConst(job))
        lines << line.toLatin1();
    const QByteArrayList received = machine.receivedLines();
    QCOMPARE(received.mid(0, job.size()), lines);
    for (const QByteArray &after : received.mid(job.size()))
        QVERIFY(!lines.contains(after));
    // On the wire: the hold after the line that erred, the resume before the
    // first line sent after the box.
    const QByteArray wire = machine.received();
    // The number of lines sent before the box is also the zero-based index of the first one after
    // it.
    const QByteArray firstAfterBox = job.at(sentBeforeBox.size()).toLatin1() + '\r';
    // Positions in the raw bytes are compared because the hold and resume bytes are not part of
    // any line, so the record of lines cannot show their order.
    QVERIFY(wire.indexOf("G1 X3 F3000\r") < wire.indexOf(kFeedHold));
    QVERIFY(wire.indexOf(kFeedHold) < wire.indexOf(kCycleResume));
    QVERIFY(wire.indexOf(kCycleResume) < wire.indexOf(firstAfterBox));
    QCOMPARE(machine.realtimeCount(kFeedHold), 1);
    QCOMPARE(machine.realtimeCount(kCycleResume), 1);
}

void tst_LinkWindow::resetDropsCommandsUntilBanner()
{
    GrblStandIn machine;
    QVERIFY(connectSerial(machine));
    machine.clearRecord();
    m_window->connection().grblReset();
    QCOMPARE(m_window->connection().queue().sentCommands().size(), 1);
    QCOMPARE(m_window->connection().queue().sentCommands().first().command, QStringLiteral("[CTRL+X]"));
    // The reset is a single byte on the wire but is booked under its console text: "[CTRL+X]" has
    // 8 characters, plus one makes 9.
    QCOMPARE(m_window->connection().queue().pendingBufferBytes(), 9);
    // No events run between the reset and this call, so the banner cannot have been read yet.
    // Until it is, a command is refused and not kept for later, as the record shows below.
    QCOMPARE(m_window->queueCommand(QStringLiteral("G0 X7"), -1, true), CommandQueue::Result::Dropped);
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().resetCompleted(); }));
    QCOMPARE(machine.realtimeCount(kSoftReset), 1);
    QVERIFY(!machine.receivedLines().contains("G0 X7"));
    QCOMPARE(m_window->connection().queue().pendingBufferBytes(), 0);
}

void tst_LinkWindow::abortHoldsThenResets_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("job");
    QTest::addColumn<QString>("question");
    // Mode 1 has the laser mounted and mode 0 the knife. Both jobs have about 200 lines, far more
    // than the buffer holds, so each is still sending when it is aborted.
    QTest::newRow("laser mounted") << 1 << rasterJob(200) << QStringLiteral("Confirm to interrupt the laser?");
    QStringList knifeJob{QStringLiteral("G90"), QStringLiteral("G1 Z-1 F800")};
    for (int i = 0; i < 200; ++i)
        knifeJob << QStringLiteral("G1 X%1 Y%2").arg(i % 150).arg(i % 120);
    QTest::newRow("knife mounted") << 0 << knifeJob << QStringLiteral("Confirm to interrupt the knife?");
}

// The question names the tool the work mode has mounted.
void tst_LinkWindow::abortHoldsThenResets()
{
    QFETCH(int, mode);
    QFETCH(QStringList, job);
    QFETCH(QString, question);
    GrblStandIn machine;
    QVERIFY(connectSerial(machine));
    m_window->switchWorkMode(mode);
    // Switching the mode can send commands of its own. They have to be answered before the machine
    // starts to hold its answers, or they would stay booked in front of the job.
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().cmdCommands()->isEmpty()
                                         && m_window->connection().queue().pendingBufferBytes() == 0; }));
    machine.holdAcknowledgements(true);
    m_window->loadGcodeLines(job);
    QMetaObject::invokeMethod(m_window.get(), "on_cmdFileSend_clicked");
    machine.setStatusReport("<Run|MPos:10.000,20.000,0.000|FS:3000,500>");
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().machineState() == StateRun; }));

    BoxAnswerer answerer(QMessageBox::Yes);
    QMetaObject::invokeMethod(m_window.get(), "on_cmdFileAbort_clicked");
    // The question waits in an event loop inside the call, so its text is already recorded when
    // the call returns.
    QCOMPARE(answerer.texts, QStringList{question});
    QVERIFY(m_window->connection().queue().abortPending());
    // The next report of a machine still running resets it; Idle ends the abort.
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kSoftReset) == 2; }));
    QCOMPARE(machine.realtimeCount('!'), 1);
    QVERIFY(!m_window->connection().queue().sending());
    machine.holdAcknowledgements(false);
    // The machine goes on reporting Run until the reset has been seen; only then does it report
    // Idle, so the pending abort is checked in both stages.
    machine.setStatusReport("<Idle|MPos:10.000,20.000,0.000|FS:0,0>");
    QVERIFY(machine.waitFor([&] { return !m_window->connection().queue().abortPending(); }));
}

void tst_LinkWindow::pauseFollowsTheState()
{
    GrblStandIn machine;
    QVERIFY(connectSerial(machine));
    // With the poll running, the machine's own reports would overwrite the states set by hand
    // below.
    m_window->connection().statusTimer().stop();
    machine.clearRecord();
    // Three clicks in three states: running sends the hold, a complete hold sends the resume, and
    // idle sends nothing, so exactly "!~" may arrive.
    m_window->connection().queue().setMachineState(StateRun);
    QMetaObject::invokeMethod(m_window.get(), "on_cmdFilePause_clicked", Q_ARG(bool, true));
    m_window->connection().queue().setMachineState(StateHold0);
    QMetaObject::invokeMethod(m_window.get(), "on_cmdFilePause_clicked", Q_ARG(bool, false));
    m_window->connection().queue().setMachineState(StateIdle);
    QMetaObject::invokeMethod(m_window.get(), "on_cmdFilePause_clicked", Q_ARG(bool, false));
    // A status query written before the poll stopped may still be on its way.
    auto pauseBytes = [&machine] { return machine.received().replace(kStatusQuery, QByteArray()); };
    QVERIFY(machine.waitFor([&] { return pauseBytes().size() >= 2; }));
    // Two bytes are already there; the pause would let a third one from the idle click show up.
    QTest::qWait(50);
    QCOMPARE(pauseBytes(), QByteArray("!~"));

    m_window->updateStateControls(StateHold0);
    QCOMPARE(child<QPushButton>("cmdFilePause")->text(), QStringLiteral("继续"));
    QVERIFY(child<QPushButton>("cmdFilePause")->isEnabled());
    // While the door state lasts, the button is disabled, whereas in a hold it is enabled and
    // offers to continue.
    m_window->updateStateControls(StateDoor1);
    QVERIFY(!child<QPushButton>("cmdFilePause")->isEnabled());
}

void tst_LinkWindow::consoleSendsAndMasks()
{
    GrblStandIn machine;
    QVERIFY(connectSerial(machine));
    child<QComboBox>("cboCommand")->setEditText(QStringLiteral("$ESP101=secret"));
    QMetaObject::invokeMethod(m_window.get(), "on_cmdCommandSend_clicked");
    // The machine must get the whole command, value included; only the console's copy is cut after
    // the equals sign.
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("$ESP101=secret"); }));
    QVERIFY(child<QPlainTextEdit>("txtConsole")->toPlainText().endsWith(QStringLiteral("$ESP101=")));
    QVERIFY(!child<QPlainTextEdit>("txtConsole")->toPlainText().contains(QStringLiteral("secret")));
    QVERIFY(child<QComboBox>("cboCommand")->currentText().isEmpty());
    QMetaObject::invokeMethod(m_window.get(), "on_cmdClearConsole_clicked");
    QVERIFY(child<QPlainTextEdit>("txtConsole")->toPlainText().isEmpty());
}

void tst_LinkWindow::serialErrorRetriesThenGivesUp()
{
    auto machine = std::make_unique<GrblStandIn>();
    QVERIFY(connectSerial(*machine));
    machine.reset();   // the adapter is pulled out
    // The loss is noticed only when events are processed, so the closed port has to be waited for.
    QTRY_VERIFY(!m_window->serialPort().isOpen());
    QVERIFY(m_window->connection().connectionTimer().isActive());
    QCOMPARE(m_window->connection().connectionTimer().interval(), 1000);

    m_window->connection().connectionTimer().stop();   // the ticks are driven here
    // Three ticks each announce an attempt, and the fourth gives up. The comparison takes the
    // newest four toasts, since those from connecting and losing the port may still stand before
    // them.
    for (int tick = 0; tick < 4; ++tick)
        m_window->connection().onTimerConnection();
    QCOMPARE(toastTexts().mid(toastTexts().size() - 4),
             QStringList({"尝试连接中", "尝试连接中", "尝试连接中", "连接失败"}));
    QVERIFY(!m_window->connection().connectionTimer().isActive());

    // A second adapter that fails the same way later is handled again.
    GrblStandIn second;
    QVERIFY(connectSerial(second));
    // A ninth toast is not shown while eight stand: wait until one has faded.
    const auto &toasts = GlobalErrorTips::instance()->toastList();
    QTRY_VERIFY_WITH_TIMEOUT(toasts.size() < GlobalErrorTips::kMaxToasts, 10000);
    // A new toast is recognised by its address and not by the count, as others may fade at the
    // same time and leave the count unchanged.
    const promptErrorWidget *newestBefore = toasts.isEmpty() ? nullptr : toasts.last();
    // The error is reported by hand while the second machine is still there, so the handling is
    // tested without waiting for the system to notice a loss.
    m_window->connection().onSerialPortError(QSerialPort::ResourceError);
    QVERIFY(!m_window->serialPort().isOpen());
    QVERIFY(m_window->connection().connectionTimer().isActive());
    QVERIFY(!toasts.isEmpty());
    QVERIFY(toasts.last() != newestBefore);
    QVERIFY(toasts.last()->text().startsWith(QStringLiteral("Connection to the machine lost: ")));
}

void tst_LinkWindow::silentPortIsReported()
{
    GrblStandIn machine;
    // Without a banner the reset gets no reply. connectSerial() would wait for one in vain, so
    // this test emits the signal itself.
    machine.setBanner({});
    listPort(machine.slavePath());
    emit m_window->findChild<DialogConnectComList *>()->wiredConnection();
    QVERIFY(m_window->serialPort().isOpen());
    QVERIFY(m_window->connection().checkDataTimer().isActive());
    QCOMPARE(m_window->connection().checkDataTimer().interval(), 2000);

    // Called directly to save the two seconds. With nothing received it warns and leaves the timer
    // running, so the check is repeated.
    m_window->connection().onCheckDataReceived();
    QCOMPARE(toastTexts().last(), QStringLiteral("没有数据返回,检测波特率是否设置成功"));
    QVERIFY(m_window->connection().checkDataTimer().isActive());

    machine.send("Grbl 1.1h ['$' for help]\r\n");
    QTRY_VERIFY(m_window->connection().checkDataReceived());
    const int toastsBefore = toastTexts().size();
    // Data has arrived since, so the same check now stops its timer and says nothing.
    m_window->connection().onCheckDataReceived();
    QVERIFY(!m_window->connection().checkDataTimer().isActive());
    QCOMPARE(toastTexts().size(), toastsBefore);
}

void tst_LinkWindow::wirelessUnreachable()
{
    WifiStandIn module;
    // The module answers, but with 404: an HTTP error counts as unreachable, just like no answer
    // at all.
    module.setProbeStatus(404);
    m_window->findChild<DialogConnectComList *>()->setIpText(module.address());
    emit m_window->findChild<DialogConnectComList *>()->wirelessConnection();
    QVERIFY(!m_window->isWifiConnected());
    QCOMPARE(toastTexts().last(), QStringLiteral("IP is not reachable"));
    // Time for an information request or a status poll to arrive, which a refused connection must
    // not send.
    QTest::qWait(100);
    QCOMPARE(module.requests().size(), 1);
    QCOMPARE(module.requests().first().method, QByteArray("HEAD"));
    QCOMPARE(module.requests().first().target, QByteArray("/"));
}

void tst_LinkWindow::wirelessConnectPolls()
{
    WifiStandIn module;
    module.setReportStatus("<Idle|MPos:0.000,0.000,0.000|FS:0,0>\n");
    m_window->findChild<DialogConnectComList *>()->setIpText(module.address());
    emit m_window->findChild<DialogConnectComList *>()->wirelessConnection();
    // Checked without waiting: the probe and the information request are both finished before the
    // emit returns.
    QVERIFY(m_window->isWifiConnected());
    QCOMPARE(module.targets().mid(0, 2), QList<QByteArray>({"/", "/reportinfo"}));
    QVERIFY(toastTexts().contains(QStringLiteral("无线已连接")));
    QCOMPARE(child<QLabel>("label_IP")->text(), module.address());
    // 50 ms is the Wi-Fi time set in init(); 20 would mean the serial poll is still in use.
    QCOMPARE(m_window->connection().statusTimer().interval(), 50);
    QTRY_VERIFY(module.count("/reportstatus") >= 2);
    QTRY_COMPARE(m_window->connection().queue().machineState(), int(StateIdle));

    // Commands go to the module unbooked, each in its own request.
    module.clearRecord();
    for (int i = 0; i < 20; ++i)
        m_window->queueCommand(QStringLiteral("G0 X%1 Y100.000").arg(i), -1, false);
    m_window->sendCommandByLink(QStringLiteral("G90 G1 X5"));
    // The 20 queued commands and the one sent directly, all there without a wait. Over serial so
    // many would have filled the buffer.
    QCOMPARE(module.commands().size(), 21);
    // The module receives the command with its spaces removed.
    QCOMPARE(module.commands().last(), QStringLiteral("G90G1X5"));
    QCOMPARE(m_window->connection().queue().pendingBufferBytes(), 0);

    // Disconnect: reset request, poll stopped.
    emit m_window->findChild<DialogConnectComList *>()->wirelessConnection();
    QVERIFY(!m_window->isWifiConnected());
    QVERIFY(!m_window->connection().statusTimer().isActive());
    QCOMPARE(module.commands().last(), QString(QChar(kSoftReset)));
}

void tst_LinkWindow::wirelessInfoFailureLeavesLinkDown()
{
    // The module answers the probe but not its information in time.
    WifiStandIn module;
    // Only the information is delayed, so the probe succeeds and the connection fails at its
    // second step; the delay is ten times the query time set below.
    module.setResponseDelay(1000, "/reportinfo");
    m_window->findChild<frmSettings *>()->setQueryStateTime(100);
    m_window->findChild<DialogConnectComList *>()->setIpText(module.address());
    emit m_window->findChild<DialogConnectComList *>()->wirelessConnection();
    QVERIFY(!m_window->isWifiConnected());
    // The timer may stand still or run at another interval; what must not run is the 50 ms poll of
    // the module.
    QVERIFY(!m_window->connection().statusTimer().isActive() || m_window->connection().statusTimer().interval() != 50);
    QVERIFY(m_window->findChild<QLabel *>(QStringLiteral("statusMessageLabel"))->text().startsWith(QStringLiteral("错误信息:")));
    QVERIFY(!toastTexts().contains(QStringLiteral("无线已连接")));
}

// Whoever changes the program, the work area's job item is drawn from it.
void tst_LinkWindow::pictureFollowsTheProgram()
{
    ncGraphicsItem *jobItem = nullptr;
    // A graphics item need not be a QObject, so findChild cannot find it by type; each item of the
    // scene is tried with a dynamic cast.
    for (QGraphicsItem *item : m_window->findChild<myGraphicsScene *>()->items())
        if (auto *found = dynamic_cast<ncGraphicsItem *>(item))
            jobItem = found;
    QVERIFY(jobItem);
    m_window->loadGcodeLines(rasterJob(30));
    QVERIFY(!jobItem->segmentList().isEmpty());

    // Set on the connection, past the window's own loading, to show that the picture follows the
    // program itself. Each of the two moves gives one segment.
    m_window->connection().setProgram({QStringLiteral("G1 X1 Y1 F1000"), QStringLiteral("G1 X2 Y2")});
    QCOMPARE(jobItem->segmentList().size(), 2);
    // An empty program must clear the picture, or the previous job would still be shown.
    m_window->connection().setProgram({});
    QVERIFY(jobItem->segmentList().isEmpty());
}

int runLinkWindowTests(int argc, char **argv)
{
    tst_LinkWindow tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_linkwindow.moc"
