#include "commandqueue.h"
#include "curlthread.h"
#include "dialogconnectcomlist.h"
#include "frmmachinesettings.h"
#include "frmmain.h"
#include "frmsettings.h"
#include "grblprotocol.h"
#include "grblsettingsmirror.h"
#include "grblstandin.h"
#include "layermainwindow.h"
#include "mainwindowrig.h"
#include "matrixtext.h"
#include "mygraphicsscene.h"
#include "mygraphicsview.h"
#include "modalanswer.h"
#include "parametersettings.h"

#include <QAbstractButton>
#include <QGraphicsEllipseItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

using namespace GrblProtocol;

class tst_RepliesWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statusReportShowsPositionsAndState();
    void badStatusLinesKeepTheValues();
    void bannerIdentifiesTheMachine_data();
    void bannerIdentifiesTheMachine();
    void identifiedModelReadsItsCameraSet();
    void identificationQueriesGoOutOnePerOk();
    void homingFollowsTheLastQuery_data();
    void homingFollowsTheLastQuery();
    void settingRepliesResizeTheWorkArea();
    void peerTextAcknowledgesNothing();
    void ipLineGoesToTheAddressHolders();
    void alarmIsFollowedOncePerEntry();
    void laserFollowIsBookedAndSentOncePerChange();
    void beamIndicatorFollowsTheBeam();
    void hardwareResetOffersHoming();

private:
    // Finds a widget below the window by its object name. The callers use the result without a
    // null check, so renaming a widget in the window crashes the test instead of failing a
    // comparison.
    template<typename T> T *child(const char *name) const
    {
        return m_rig->window()->findChild<T *>(QLatin1String(name));
    }
    // The index is the place in the names list, 0 to 4, without a range check: label(1) is the
    // machine position and label(4) the power. Reordering the list changes what the tests read.
    QString label(int index) const
    {
        static const char *const names[] = {"workPosLabel", "machinePosLabel", "stateLabel", "speedLabel",
                                            "powerLabel"};
        return m_window->findChild<QLabel *>(QLatin1String(names[index]))->text();
    }
    // A direct call, without port or event loop, so a check may follow on the next line without
    // waiting. The line is passed without its line ending.
    void feed(const QString &line) { m_window->serialPortReturnedMessagesHandle(line); }
    QString console() const { return child<QPlainTextEdit>("txtConsole")->toPlainText(); }

    // Owns the window for the length of one test; m_window is a plain pointer that is valid until
    // the rig is reset.
    std::unique_ptr<MainWindowRig> m_rig;
    frmMain *m_window = nullptr;
};

void tst_RepliesWindow::init()
{
    m_rig = std::make_unique<MainWindowRig>();
    m_window = &m_rig->open();
    // Several tests wait until 10 or 20 "?" queries have been counted, so this interval sets how
    // long they run.
    m_window->findChild<frmSettings *>()->setQueryStateTime(20);
    // The mirror outlives the window, so a "$30" or "$130" fed by one test would otherwise still
    // hold in the next.
    GrblSettingsMirror::instance() = GrblSettingsMirror();
}

void tst_RepliesWindow::cleanup()
{
    // The window goes with the rig, so the pointer is cleared right after and cannot be used
    // stale.
    m_rig.reset();
    m_window = nullptr;
}

void tst_RepliesWindow::statusReportShowsPositionsAndState()
{
    // With a Z axis the third number of a position is read as well.
    m_window->connection().setHasZAxis(true);
    // The work position is MPos minus WCO: 10 - 5 = 5 and 20 - 5 = 15, with Z at 0 - 0 = 0.
    feed(QStringLiteral("<Idle|MPos:10.000,20.000,0.000|FS:0,0|WCO:5.000,5.000,0.000>"));
    QCOMPARE(label(1), QStringLiteral("机器坐标(X Y Z) : 10 20 0"));
    QCOMPARE(label(0), QStringLiteral("工作坐标(X Y Z) : 5 15 0"));
    QCOMPARE(child<QLineEdit>("txtStatus")->text(), QStringLiteral("Idle"));
    QCOMPARE(child<QLineEdit>("txtStatus")->styleSheet(), QStringLiteral("background-color: white; color: black;"));
    QCOMPARE(label(2), QStringLiteral("机器状态 : Idle"));
    QCOMPARE(label(3), QStringLiteral("速度(毫米/分钟) : 0"));
    // Scene Y grows downwards, so the work position (5, 15) puts the marker at (5, -15).
    QCOMPARE(m_window->headMarker()->pos(), QPointF(5, -15));

    // Without a Z axis the third number is not read; the offset is kept.
    m_window->connection().setHasZAxis(false);
    // This report has no WCO, so 5 and 15 come out again only if the offset from the first report
    // was kept. The 3 in MPos would show up as the third number if it were read.
    feed(QStringLiteral("<Run|MPos:10,20,3|FS:1200,300>"));
    QCOMPARE(label(1), QStringLiteral("机器坐标(X Y Z) : 10 20 0"));
    QCOMPARE(label(0), QStringLiteral("工作坐标(X Y Z) : 5 15 0"));
    QCOMPARE(label(4), QStringLiteral("功率 : 300"));
    QCOMPARE(child<QLineEdit>("txtStatus")->styleSheet(), QStringLiteral("background-color: lime; color: black;"));
}

void tst_RepliesWindow::badStatusLinesKeepTheValues()
{
    // With a Z axis three numbers are expected, which makes "MPos:1,2" in the list below too
    // short.
    m_window->connection().setHasZAxis(true);
    // The good values to be kept. The speed is 100 and not 0, so a field wrongly reset to zero
    // would be noticed.
    feed(QStringLiteral("<Idle|MPos:10.000,20.000,0.000|FS:100,0|WCO:5.000,5.000,0.000>"));
    // Covers letters for digits, empty fields, lines cut off at different places, bytes outside
    // ASCII, a number too large for a double, a double minus sign and "nan".
    for (const char *line : {"<Idle|MPos:1,x,3|FS:a,b|WCO:,,>", "<", "<Idle|MPos:", "<Idle|MPos:1,2|FS:7",
                             "<\xff\xfe|WCO:1e999999,2,3>", "<Idle|MPos:--1,2,3|WCO:nan|FS:,>"}) {
        // Latin-1 maps each byte to one character, so "\xff\xfe" reaches the handler as two odd
        // characters instead of being dropped in decoding.
        feed(QString::fromLatin1(line));
        QCOMPARE(label(1), QStringLiteral("机器坐标(X Y Z) : 10 20 0"));
        QCOMPARE(label(0), QStringLiteral("工作坐标(X Y Z) : 5 15 0"));
        QCOMPARE(label(3), QStringLiteral("速度(毫米/分钟) : 100"));
    }
}

void tst_RepliesWindow::bannerIdentifiesTheMachine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<MachineType>("type");
    QTest::addColumn<bool>("hasZ");
    // One digit per axis, 1 where the axis is homed.
    QTest::addColumn<QString>("homing");   // X, Y, Z
    QTest::addColumn<QString>("button");
    // "Z0" means that the Z axis exists but is not homed: hasZ is true while the homing digits are
    // "110".
    QTest::newRow("W2MAX") << "Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 X1Y1Z0 W2MAX" << MachineType::W2MAX
                           << true << "110" << "W2MAX";
    // Axis letters without digits: X and Y count as homed, and the missing Z means no Z axis.
    QTest::newRow("W1 without Z") << "Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 XY W1" << MachineType::W1
                                  << false << "110" << "W1";
    // The model name ends in "H2", which is a model of its own, so a plain search for "H2" would
    // pick the wrong type.
    QTest::newRow("KERU_H2, not H2") << "Grbl 1.1h DORVANTA FW.1.0.0 X1Y1Z1 KERU_H2"
                                     << MachineType::KERU_H2 << true << "111" << "KERU_H2";
    // "X0Y1Z1" gives "011": an axis can be present without homing on X too.
    QTest::newRow("maker word opens the line") << "KEMBA FW.1.0.2 X0Y1Z1 H2" << MachineType::H2 << true
                                               << "011" << "H2";
    // No axis word can be read here, which leaves no Z axis and homing on X and Y; the model at
    // the end is still found.
    QTest::newRow("junk after the maker word") << "Grbl KEMBA FW ###### \x01 N8" << MachineType::N8 << false
                                               << "110" << "N8";
    // Nothing is identified: the type stays at the L2 set up first and the button keeps the text
    // "before".
    QTest::newRow("no maker word") << "Grbl 1.1h ['$' for help]" << MachineType::L2 << false << "110"
                                   << "before";
}

void tst_RepliesWindow::bannerIdentifiesTheMachine()
{
    QFETCH(QString, line);
    m_window->connection().expectIdentification();
    // Gives the rows a common start, so a row that changes nothing can be told from one that sets
    // its type.
    feed(QStringLiteral("Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 L2"));   // an L2 to start from
    QCOMPARE(m_window->getMachineType(), MachineType::L2);
    // A marker text no model uses; it survives only if the banner leaves the button alone.
    child<QPushButton>("pushButton_open")->setText(QStringLiteral("before"));
    m_window->connection().expectIdentification();
    feed(line);
    // QTEST compares with the named column of the current data row.
    QTEST(m_window->getMachineType(), "type");
    QTEST(m_window->property("hasZAxis").toBool(), "hasZ");
    // Built in the order X, Y, Z to match the digits of the "homing" column.
    const QString homing = QString(m_window->property("homeAxisX").toBool() ? '1' : '0') + (m_window->property("homeAxisY").toBool() ? '1' : '0')
                           + (m_window->property("homeAxisZ").toBool() ? '1' : '0');
    QTEST(homing, "homing");
    QTEST(child<QPushButton>("pushButton_open")->text(), "button");
    // isHidden() tells whether the widget itself was hidden, so the result does not depend on its
    // parents being on screen.
    QCOMPARE(child<QWidget>("cmdZeroZ")->isHidden(), !m_window->property("hasZAxis").toBool());
}

void tst_RepliesWindow::identifiedModelReadsItsCameraSet()
{
    {
        // The inner block ends the QSettings object, which writes the values to the file before
        // the banner makes the window read them.
        QSettings file(m_rig->settingsPath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Skinq_cameraWidth"), 640);
        file.setValue(QStringLiteral("Skinq_cameraMatrix"), QStringLiteral("[1, 0, 2;\n 0, 1, 3;\n 0, 0, 1]"));
        // The closing bracket is missing on purpose, so this text must be refused and the
        // coefficients set below kept.
        file.setValue(QStringLiteral("Skinq_cameraDistCoeffs"), QStringLiteral("[1, 2, 3"));
        // Stored under the other spelling: reading it would give a height of 480 instead of the
        // 720 expected below.
        file.setValue(QStringLiteral("Skink_cameraHeight"), 480);
    }
    layerMainWindow *layer = m_window->findChild<layerMainWindow *>();
    // Neither this height nor the coefficients have a usable key in the file, so both must come
    // through the model change as set here.
    layer->setCameraLowMM(12.5);
    layer->setDistCoeffsText(QStringLiteral("[0.1, 0.2, 0, 0, 0.3]"));
    m_window->connection().expectIdentification();
    feed(QStringLiteral("Grbl 1.1h KEMBA FW.1.0.0 X1Y1 SKINK"));
    QCOMPARE(child<QPushButton>("pushButton_open")->text(), QStringLiteral("Skink"));
    QCOMPARE(layer->getCameraWidth(), 640.0);
    QCOMPARE(layer->getCameraHeight(), 720.0);   // kept under "Skinq", not "Skink"
    QCOMPARE(layer->getCameraMatrixText(), QStringLiteral("[1, 0, 2;\n 0, 1, 3;\n 0, 0, 1]"));
    QCOMPARE(layer->getDistCoeffsText(), QStringLiteral("[0.1, 0.2, 0, 0, 0.3]"));   // truncated: kept
    QCOMPARE(layer->getCameraLowMM(), 12.5);

    // A model with no keys keeps heights and points, and gets the frame size and zero matrices.
    feed(QStringLiteral("Grbl 1.1h KEMBA FW.1.0.0 X1Y1 H2"));
    QCOMPARE(layer->getCameraWidth(), 1280.0);
    QCOMPARE(layer->getCameraMatrixText(), MatrixText::zeros(3, 3));
    QCOMPARE(layer->getDistCoeffsText(), MatrixText::zeros(1, 5));
    QCOMPARE(layer->getCameraLowMM(), 12.5);
}

void tst_RepliesWindow::identificationQueriesGoOutOnePerOk()
{
    GrblStandIn machine;
    machine.setBanner({QByteArray(), QByteArray("Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 X1Y1Z0 W2MAX")});
    // The value line comes before its "ok", so the value has been handled by the time the next
    // query is let go.
    machine.setReply("$ESP111", "192.168.4.1\r\nok");
    machine.setReply("$130", "$130=400.000\r\nok");
    machine.setReply("$131", "$131=300.000\r\nok");
    // Keeps the motion settings of the work mode out of the traffic, since the sent lines are
    // compared exactly.
    m_window->findChild<frmSettings *>()->setAutoMachineChangeArgs(false);
    m_window->findChild<frmSettings *>()->setAutoHome(true);
    // Must be set before connecting, or the first query would be answered before the loop can look
    // at it.
    machine.holdAcknowledgements(true);
    LogCapture log;
    QVERIFY(m_rig->connectSerial(machine));

    // Mode -1 is applied again after the banner, and its "M5" is booked in
    // between; every "ok" still lets exactly one more query go.
    auto queriesSent = [&machine] {
        QByteArrayList lines = machine.receivedLines();
        lines.removeAll("M5");
        return lines;
    };
    const QStringList queries = GrblReplies::identificationQueries();
    // In round n the first n queries and no others have gone out; one "ok" is then released to let
    // number n + 1 follow.
    for (int sent = 1; sent <= queries.size(); ++sent) {
        QVERIFY(machine.waitFor([&] { return queriesSent().size() >= sent; }));
        // The wait above ends as soon as enough queries are there; this pause gives one too many
        // the time to show up in the comparison.
        QTest::qWait(30);   // nothing more goes out before the next answer
        QByteArrayList expected;
        for (const QString &query : queries.mid(0, sent))
            expected << query.toLatin1();
        QCOMPARE(queriesSent(), expected);
        // Homing must hold back while queries are still open.
        QCOMPARE(log.count(QStringLiteral("machineHomeToHome")), 0);
        machine.releaseAcknowledgements(1);
    }
    // The laser goes to its preview state (off in this mode), then mode -1 turns it off again.
    QCOMPARE(machine.receivedLines().count("M5"), 2);
    machine.releaseAcknowledgements();
    QVERIFY(machine.waitFor([&] { return !m_window->connection().identifyPending(); }));
    QCOMPARE(m_window->getMachineType(), MachineType::W2MAX);
    QCOMPARE(log.count(QStringLiteral("machineHomeToHome")), 1);
    QCOMPARE(m_window->findChild<DialogConnectComList *>()->ipText(), QStringLiteral("192.168.4.1"));
    // The 400 and 300 come from the "$130" and "$131" replies set above.
    QCOMPARE(m_window->findChild<myGraphicsScene *>()->regionWidth(), 400.0);
    QCOMPARE(m_window->findChild<myGraphicsScene *>()->regionHeight(), 300.0);
    // The homing that follows goes out one entry per answer and is answered too.
    machine.holdAcknowledgements(false);
    machine.releaseAcknowledgements();
    // No pending bytes means that whatever was booked has been answered, so the test does not end
    // with commands still open.
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().pendingBufferBytes() == 0; }));
}

void tst_RepliesWindow::homingFollowsTheLastQuery_data()
{
    QTest::addColumn<bool>("autoHome");
    QTest::newRow("automatic homing") << true;
    QTest::newRow("no automatic homing") << false;
}

void tst_RepliesWindow::homingFollowsTheLastQuery()
{
    QFETCH(bool, autoHome);
    m_window->findChild<frmSettings *>()->setAutoHome(autoHome);
    m_window->connection().expectIdentification();
    LogCapture log;
    feed(QStringLiteral("Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 XY W1"));   // the queries go out
    // An answer to an earlier query: identification goes on, so nothing is homed yet.
    feed(QStringLiteral("$130=200.000"));
    QCOMPARE(log.count(QStringLiteral("machineHomeToHome")), 0);
    // "$131" answers the last query and ends the identification in both rows; the setting decides
    // whether homing follows.
    feed(QStringLiteral("$131=200.000"));
    QCOMPARE(log.count(QStringLiteral("machineHomeToHome")), autoHome ? 1 : 0);
    QVERIFY(!m_window->connection().identifyPending());
    // The two values read while identifying do not count as having read the machine's settings.
    QVERIFY(!m_window->connection().settingsRead());
}

void tst_RepliesWindow::settingRepliesResizeTheWorkArea()
{
    // The height comes first, so the order of the two replies does not matter for the size.
    feed(QStringLiteral("$131=200.000"));
    feed(QStringLiteral("$130=400.000"));
    QCOMPARE(m_window->findChild<myGraphicsScene *>()->regionWidth(), 400.0);
    // The layout canvas follows the travel and places the work area's bed.
    // The work area's view; the calibration panel has a view of that name too.
    QCOMPARE(child<myGraphicsView>("graphicsView")->sceneRect(), QRectF(-20, -220, 440, 240));
    feed(QStringLiteral("$30=255"));
    // laserPower() turns a percentage into an S value, so 100 % gives the full "$30" value.
    QCOMPARE(GrblSettingsMirror::instance().laserPower(100), 255.0f);
    feed(QStringLiteral("$110=5000.000"));
    // The slider ends one below the "$110" rate: 5000 - 1 = 4999.
    QCOMPARE(m_window->findChild<layerMainWindow *>()->findChild<QSlider *>(QStringLiteral("runSpeed"))->maximum(), 4999);
    feed(QStringLiteral("$130="));   // no number: nothing changes
    QCOMPARE(m_window->findChild<myGraphicsScene *>()->regionWidth(), 400.0);

    // While the GRBL settings dialog is open its table takes the replies.
    m_window->findChild<frmMachineSettings *>()->setDialogOpen(true);
    feed(QStringLiteral("$130=300.000"));
    QCOMPARE(m_window->findChild<myGraphicsScene *>()->regionWidth(), 400.0);
    m_window->findChild<frmMachineSettings *>()->setDialogOpen(false);
}

void tst_RepliesWindow::peerTextAcknowledgesNothing()
{
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    // Set after connecting, so the move below stays outstanding while the peer text arrives.
    machine.holdAcknowledgements(true);
    m_window->queueCommand(QStringLiteral("G0 X1"), -1, false);
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("G0 X1"); }));
    // These lines contain "ok" inside a word or a message. Taking one of them for an
    // acknowledgement would remove the move from the queue.
    machine.send("Facebook\r\n$ESP100=Brooklyn\r\n[MSG:ok]\r\n");
    // A fixed pause, because the check is that nothing happens and there is no event to wait for.
    QTest::qWait(100);
    QCOMPARE(m_window->connection().queue().sentCommands().size(), 1);
    machine.releaseAcknowledgements();
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().sentCommands().isEmpty(); }));

    // With nothing outstanding, peer lines reach the console as they are, never as markup.
    machine.send("Brooklyn <b>net</b> &amp;\r\n");
    // Tags and "&amp;" must be found letter for letter; rendered as markup they would be missing
    // from the plain text.
    QVERIFY(machine.waitFor([&] { return console().contains(QStringLiteral("Brooklyn <b>net</b> &amp;")); }));
}

void tst_RepliesWindow::ipLineGoesToTheAddressHolders()
{
    feed(QStringLiteral("192.168.4.7"));
    QCOMPARE(m_window->findChild<DialogConnectComList *>()->ipText(), QStringLiteral("192.168.4.7"));
    // The status poller needs the same address as the dialog, so both are checked.
    QCOMPARE(m_window->connection().statusPoller()->ip(), QStringLiteral("192.168.4.7"));
    // A line taken as an address is used up and not shown in the console.
    QVERIFY(!console().contains(QStringLiteral("192.168.4.7")));
    // 256 is above the largest value of an address part, so the line is ordinary text: it goes to
    // the console and the old address stays.
    feed(QStringLiteral("256.168.4.7"));
    QCOMPARE(m_window->findChild<DialogConnectComList *>()->ipText(), QStringLiteral("192.168.4.7"));
    QVERIFY(console().contains(QStringLiteral("256.168.4.7")));
}

void tst_RepliesWindow::alarmIsFollowedOncePerEntry()
{
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,0>");
    // The window must have seen Idle first, or the Alarm below would not be a change of state.
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().machineState() == StateIdle; }));
    // Connecting may send resets of its own, so the later counts are measured from here.
    const int resets = machine.realtimeCount(kSoftReset);
    // The unlock alone: no motion settings of the work mode left outstanding.
    m_window->findChild<frmSettings *>()->setAutoMachineChangeArgs(false);
    LogCapture log;

    // With a command outstanding, the entry into Alarm resets the machine once.
    machine.holdAcknowledgements(true);
    // The open command decides the reaction: with it the window resets, without one it unlocks.
    m_window->queueCommand(QStringLiteral("G0 X1"), -1, false);
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("G0 X1"); }));
    machine.setStatusReport("<Alarm|MPos:0.000,0.000,0.000|FS:0,0>");
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount('?') >= 20; }, 5000));
    QCOMPARE(machine.realtimeCount(kSoftReset), resets + 1);
    QCOMPARE(log.count(QStringLiteral("重置 on_cmdReset_clicked")), 1);
    QCOMPARE(log.count(QStringLiteral("解锁 on_cmdUnlock_clicked")), 0);

    // Back to Idle and into Alarm again: one unlock, however many reports follow.
    machine.holdAcknowledgements(false);
    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,0>");
    // Leaving Alarm has to be noticed before the next Alarm is set, or the two would look like one
    // entry.
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().machineState() == StateIdle; }));
    machine.setStatusReport("<Alarm|MPos:0.000,0.000,0.000|FS:0,0>");
    // Taken after the new report is set, so the 10 further queries are answered with Alarm.
    const int polls = machine.realtimeCount('?');
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount('?') >= polls + 10; }));
    QCOMPARE(log.count(QStringLiteral("解锁 on_cmdUnlock_clicked")), 1);
    QCOMPARE(machine.realtimeCount(kSoftReset), resets + 1);
}

void tst_RepliesWindow::laserFollowIsBookedAndSentOncePerChange()
{
    GrblStandIn machine;
    // The second FS number is the laser power, so this machine reports its beam on while work mode
    // 0 wants it off.
    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,500>");
    QVERIFY(m_rig->connectSerial(machine));
    // Booked like any command, without an echo, so its "ok" is its own.
    machine.holdAcknowledgements(true);
    m_window->setProperty("workMode", 0);
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("M5"); }));
    QCOMPARE(m_window->connection().queue().sentCommands().size(), 1);
    QCOMPARE(m_window->connection().queue().sentCommands().first().command, QStringLiteral("M5"));
    QCOMPARE(m_window->connection().queue().sentCommands().first().consoleLine, -1);
    machine.holdAcknowledgements(false);
    machine.releaseAcknowledgements();
    // The report still says 500 for 10 more queries after the "ok"; a second "M5" here would mean
    // one per report instead of one per change.
    int polls = machine.realtimeCount('?');
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount('?') >= polls + 10; }));
    QCOMPARE(machine.receivedLines().count("M5"), 1);
    QCOMPARE(m_window->connection().queue().pendingBufferBytes(), 0);

    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,0>");
    // A few reports with power 0 let the window see the beam off, so the next 500 counts as a new
    // change.
    polls = machine.realtimeCount('?');
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount('?') >= polls + 3; }));
    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,500>");   // on again
    polls = machine.realtimeCount('?');
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount('?') >= polls + 10; }));
    QCOMPARE(machine.receivedLines().count("M5"), 2);

    // Glue removal keeps the laser at the preview power: 10 % of "$30".
    machine.clearRecord();
    m_window->setProperty("workMode", 1);
    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,0>");
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount('?') >= 10; }));
    // The list must match exactly, so the pair was sent once although the reports keep saying
    // power 0. S100 is 10 % of 1000.
    QCOMPARE(machine.receivedLines(), QByteArrayList({"M3 S100", "G1 F1000"}));
    QCOMPARE(m_window->connection().queue().pendingBufferBytes(), 0);
    QVERIFY(!console().contains(QStringLiteral("M3 S100")));
    // The beam the program switched on shows as one the user switched on.
    auto *laserButton = m_window->findChild<QAbstractButton *>(QStringLiteral("cmdSpindle"));
    auto *powerTitle = m_window->findChild<QGroupBox *>(QStringLiteral("grpSpindle"));
    QVERIFY(laserButton->isChecked());
    QVERIFY2(powerTitle->title().endsWith(QStringLiteral(" (100)")), qPrintable(powerTitle->title()));

    // Film cutting takes it off again, and the button says so.
    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,100>");
    m_window->setProperty("workMode", 0);
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("M5"); }));
    QTRY_VERIFY(!laserButton->isChecked());
    QCOMPARE(powerTitle->title(), QStringLiteral("Laser power"));
}

// The laser button is lit exactly while the commands written to the machine
// leave the beam on: the preview beam the program switches on at connect, a
// job's beam until the job ends or is aborted, the user's beam until the mode
// switch takes it off.
void tst_RepliesWindow::beamIndicatorFollowsTheBeam()
{
    auto *beam = child<QAbstractButton>("cmdSpindle");
    auto *tabs = child<QTabWidget>("tabWidget");
    CommandQueue &queue = m_window->connection().queue();
    GrblStandIn machine;
    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,0>");
    // Chosen before connecting, so the preview beam is lit as part of the connect.
    m_window->switchWorkMode(2);
    QVERIFY(m_rig->connectSerial(machine));
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("M3 S100"); }));
    QTRY_VERIFY(beam->isChecked());

    // From here on the program lights nothing by itself.
    m_window->findChild<parameterSettings *>()->setPreviewLaserPower(0);
    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,100>");
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("M5"); }));
    QTRY_VERIFY(!beam->isChecked());
    // The queue has to be empty before the job starts, or the "ok" of the "M5" would mix with
    // those of the job.
    QVERIFY(machine.waitFor([&] { return queue.pendingBufferBytes() == 0; }));

    // A job that leaves its beam on: the end of the job takes it off.
    tabs->setCurrentIndex(0);
    // The job has no "M5" of its own, so one received later was added by the program.
    m_window->loadGcodeLines({"G90", "M4 S500", "G1 X1 F1000", "G1 X2"});
    machine.clearRecord();
    // With the answers held the job cannot finish, which leaves time to look at the button while
    // it runs.
    machine.holdAcknowledgements(true);
    QMetaObject::invokeMethod(m_window, "on_cmdFileSend_clicked");
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("G1 X2"); }));
    QTRY_VERIFY(beam->isChecked());   // a job's beam shows at the next status report
    QString done;
    // Set up before the acknowledgements are released, since they end the job and bring up the
    // box.
    answerNextMessageBox(QMessageBox::Ok, &done);
    machine.holdAcknowledgements(false);
    machine.releaseAcknowledgements();
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("M5"); }));
    QVERIFY(!beam->isChecked());
    QVERIFY(machine.waitFor([&] { return !queue.sending() && queue.pendingBufferBytes() == 0; }));
    // The job-done box does not wait for its answer; it is answered before
    // the next question comes, which would otherwise take that answer.
    QVERIFY(machine.waitFor([&] { return done.startsWith(QStringLiteral("Job done.")); }));

    // An aborted job: the reset takes its beam off.
    machine.holdAcknowledgements(true);
    QMetaObject::invokeMethod(m_window, "on_cmdFileSend_clicked");
    // The first run already left a "G1 X2" in the record, so contains() would be true at once; the
    // last line tells that the second run got there.
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().endsWith("G1 X2"); }));
    QTRY_VERIFY(beam->isChecked());
    machine.setStatusReport("<Run|MPos:0.000,0.000,0.000|FS:1000,500>");
    // The question comes up inside the abort call, so its answer has to be arranged first.
    answerNextMessageBox(QMessageBox::Yes);   // interrupt it
    QMetaObject::invokeMethod(m_window, "on_cmdFileAbort_clicked");
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount(kSoftReset) == 1; }));
    QTRY_VERIFY(!beam->isChecked());
    machine.holdAcknowledgements(false);
    machine.releaseAcknowledgements();
    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,0>");
    // The abort and its reset must be over before the user's click, or the click would meet a
    // queue still being reset.
    QVERIFY(machine.waitFor([&] { return !queue.abortPending() && queue.resetCompleted(); }));

    // The user's beam, taken off by the switch to film cutting.
    machine.clearRecord();
    beam->click();
    // The user's beam goes out as "M4", unlike the "M3" of the preview beam, so the wait cannot be
    // met by the program's own command.
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("M4 S100"); }));
    QVERIFY(beam->isChecked());
    machine.setStatusReport("<Idle|MPos:0.000,0.000,0.000|FS:0,100>");
    // Cleared again, so the "M5" waited for belongs to the mode switch.
    machine.clearRecord();
    m_window->switchWorkMode(0);
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("M5"); }));
    QTRY_VERIFY(!beam->isChecked());
    QCOMPARE(child<QGroupBox>("grpSpindle")->title(), QStringLiteral("Laser power"));
}

void tst_RepliesWindow::hardwareResetOffersHoming()
{
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    machine.clearRecord();
    // A banner that arrives on an open connection means that the machine restarted by itself.
    machine.send("Grbl 1.1h ['$' for help]\r\n");
    QVERIFY(machine.waitFor([&] { return m_window->property("hardwareResetSeen").toBool(); }));
    QVERIFY(console().contains(QStringLiteral("Grbl 1.1h")));

    QString question;
    // Arranged before the signal: the question is asked while the signal is handled, so its text
    // is there when emit returns.
    answerNextMessageBox(QMessageBox::No, &question);
    emit m_window->findChild<frmMachineSettings *>()->closeDialog();
    QCOMPARE(question, QStringLiteral("硬件(网络)已初始化"));
    // The question is asked once per restart: the mark is cleared even when homing is declined.
    QVERIFY(!m_window->property("hardwareResetSeen").toBool());
    // "$$" asks GRBL for its settings; it is sent although the answer was No.
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("$$"); }));
}

// Runs the test functions of this class and returns Qt Test's result, 0 when none failed, so a
// caller can combine it with other test classes.
int runRepliesWindowTests(int argc, char **argv)
{
    tst_RepliesWindow tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_replieswindow.moc"
