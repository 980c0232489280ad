#include "buffergauge.h"
#include "commandqueue.h"
#include "dialogconnectcomlist.h"
#include "frmmain.h"
#include "grblstandin.h"
#include "movejob.h"
#include "mainwindowrig.h"
#include "modalanswer.h"
#include "serialportlister.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

// The link's faults as the window meets them on the GRBL stand-in.
class tst_LinkFaultsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restartMidJobEndsTheJob();
    void lostPortMidJobEndsTheJob();
    void okWithLostLineEndAcknowledgesBoth();
    void consoleCommandErrorShowsInConsole();

private:
    // Both accessors reach through m_rig, so they are valid only between init() and cleanup().
    frmMain &window() { return *m_rig->window(); }
    CommandQueue &queue() { return window().connection().queue(); }
    // Starts a job of the given length while the machine holds its answers,
    // then lets the first ones through; true once the job waits on line first.
    bool startJobAt(GrblStandIn &machine, int lines, int first);

    std::unique_ptr<MainWindowRig> m_rig;
};

void tst_LinkFaultsWindow::init()
{
    m_rig = std::make_unique<MainWindowRig>();
    m_rig->open();
}

void tst_LinkFaultsWindow::cleanup()
{
    m_rig.reset();
}

bool tst_LinkFaultsWindow::startJobAt(GrblStandIn &machine, int lines, int first)
{
    window().loadGcodeLines(moveJob(lines));
    // Holding must begin before the job starts, or answers would pass at once and the job would
    // run beyond the wanted line.
    machine.holdAcknowledgements(true);
    QMetaObject::invokeMethod(&window(), "on_cmdFileSend_clicked");
    if (!queue().sending() || !machine.waitFor([&] { return machine.heldAcknowledgements() >= first - 1; }))
        return false;
    machine.releaseAcknowledgements(first - 1);
    return machine.waitFor([&] {
        return !queue().sentCommands().isEmpty() && queue().sentCommands().first().tableIndex == first - 1;
    });
}

void tst_LinkFaultsWindow::restartMidJobEndsTheJob()
{
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    QVERIFY(startJobAt(machine, 300, 4));

    QString text;
    // The answer is arranged before the banner goes out, so that it is ready when the box opens.
    // The text stays empty until then, which is what the wait looks for.
    answerNextMessageBox(QMessageBox::Ok, &text);
    machine.send("\r\nGrbl 1.1h ['$' for help]\r\n");   // a power dip: the machine starts afresh
    QVERIFY(machine.waitFor([&] { return !text.isEmpty(); }));
    QCOMPARE(text, QStringLiteral("The machine restarted during the job, at line 4 of 300. The job was stopped."));
    QVERIFY(!queue().sending());
    // A stopped job must not count as a finished one, although neither is sending.
    QVERIFY(!queue().transferDone());
    QCOMPARE(queue().pendingBufferBytes(), 0);
    QVERIFY(queue().pendingCommands().isEmpty());

    // The link goes on: a command now is written and booked.
    machine.holdAcknowledgements(false);
    machine.clearRecord();
    QCOMPARE(window().queueCommand(QStringLiteral("G0 X7"), -1, true), CommandQueue::Result::Sent);
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("G0 X7"); }));
}

void tst_LinkFaultsWindow::lostPortMidJobEndsTheJob()
{
    // Held by pointer so that the test can destroy the machine, and its port with it, in the
    // middle of the job.
    auto machine = std::make_unique<GrblStandIn>();
    QVERIFY(m_rig->connectSerial(*machine));
    QVERIFY(startJobAt(*machine, 300, 3));

    QString text;
    answerNextMessageBox(QMessageBox::Ok, &text);
    machine.reset();   // the cable is pulled
    // The machine that usually does the waiting is gone, so the test's own retry loop has to keep
    // the events running.
    QTRY_VERIFY(!text.isEmpty());
    // The reason in the brackets comes from the failing port and may differ, so only the text
    // around it is compared, and that it is not "Unknown error".
    QVERIFY2(text.startsWith(QStringLiteral("The connection to the machine was lost during the job, at line 3 of 300 (")),
             qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("). The job was stopped.")));
    QVERIFY2(!text.contains(QStringLiteral("Unknown error")), qPrintable(text));
    QVERIFY(!window().serialPort().isOpen());
    QVERIFY(!queue().sending());
    QCOMPARE(queue().pendingBufferBytes(), 0);
    // Reconnect attempts may have said more since.
    QVERIFY(!toastTexts().filter(QRegularExpression(QStringLiteral("^Connection to the machine lost: "))).isEmpty());
    QCOMPARE(window().findChild<BufferGauge *>()->value(), 0);

    // Plugged in again: the connection dialog lists the machine as it opens.
    auto *dialog = window().findChild<DialogConnectComList *>();
    auto *ports = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_connect_list"));
    QCOMPARE(ports->count(), 0);
    GrblStandIn again;
    // The temporary QSettings object ends with this statement and writes the new path, so the file
    // is ready before the dialog is opened.
    QSettings(m_rig->settingsPath(), QSettings::IniFormat)
        .setValue(SerialPortLister::settingsKey(), QString::fromLatin1(again.slavePath()));
    QStringList listed;
    // Arranged before the click, because a modal dialog can keep click() from returning until it
    // is closed. The ports are copied while it is shown, which proves the list was filled on
    // opening.
    answerNextModal<DialogConnectComList>([&](DialogConnectComList *shown) {
        for (int i = 0; i < ports->count(); ++i)
            listed << ports->itemText(i);
        shown->close();
    });
    window().findChild<QPushButton *>(QStringLiteral("pushButton_open"))->click();
    QCOMPARE(listed, QStringList({QString::fromLatin1(again.slavePath())}));
}

// The two replies arrive run together as "okok" and a line end. Counted as one, they would leave
// the second command booked for good.
void tst_LinkFaultsWindow::okWithLostLineEndAcknowledgesBoth()
{
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    machine.holdAcknowledgements(true);
    window().queueCommand(QStringLiteral("G0 X1"), -1, false);
    window().queueCommand(QStringLiteral("G0 X2"), -1, false);
    QVERIFY(machine.waitFor([&] { return machine.heldAcknowledgements() == 2; }));
    QCOMPARE(queue().sentCommands().size(), 2);

    machine.send("ok");   // its line end lost on the way
    machine.send("ok\r\n");
    QVERIFY(machine.waitFor([&] { return queue().sentCommands().isEmpty(); }));
    QCOMPARE(queue().pendingBufferBytes(), 0);
}

void tst_LinkFaultsWindow::consoleCommandErrorShowsInConsole()
{
    GrblStandIn machine;
    machine.setReply("G1 X", "error:2");
    QVERIFY(m_rig->connectSerial(machine));
    auto *command = window().findChild<QComboBox *>(QStringLiteral("cboCommand"));
    auto *console = window().findChild<QPlainTextEdit *>(QStringLiteral("txtConsole"));
    command->setEditText(QStringLiteral("G1 X"));
    QMetaObject::invokeMethod(&window(), "on_cmdCommandSend_clicked");
    // The reply is added to the console line of the command that caused it, not written on a line
    // of its own.
    QVERIFY(machine.waitFor([&] { return console->toPlainText().endsWith(QStringLiteral("G1 X < error:2")); }));
    QCOMPARE(queue().pendingBufferBytes(), 0);

    // A line the machine cannot take never leaves: it is said why.
    machine.clearRecord();
    command->setEditText(QStringLiteral("$ESP100=咖啡"));
    QMetaObject::invokeMethod(&window(), "on_cmdCommandSend_clicked");
    QVERIFY(toastTexts().last().startsWith(QStringLiteral("The machine cannot take the character")));
    // That nothing was sent can only be shown by giving it time to arrive. Status polls do not
    // disturb this, as they are not counted among the received lines.
    QTest::qWait(100);
    QVERIFY(machine.receivedLines().isEmpty());
}

int runLinkFaultWindowTests(int argc, char **argv)
{
    tst_LinkFaultsWindow window;
    return QTest::qExec(&window, argc, argv);
}

#include "tst_linkfaultswindow.moc"
