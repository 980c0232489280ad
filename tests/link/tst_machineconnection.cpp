#include "grblprotocol.h"
#include "grblreplies.h"
#include "grblstandin.h"
#include "movejob.h"
#include "quietconsole.h"
#include "machineconnection.h"
#include "wifistandin.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace GrblProtocol;

// Lets these types travel in a QVariant, which is how signal spies store arguments and test tables
// store columns. The macro must stand outside any namespace and before the first use of value<T>()
// with the type.
Q_DECLARE_METATYPE(MachineConnection::JobStop)
Q_DECLARE_METATYPE(MachineConnection::LinkNotice)
Q_DECLARE_METATYPE(FirmwareBanner)
Q_DECLARE_METATYPE(StatusReportLine)
namespace {

// The window as the connection sees it: a port named in the dialog, the
// options of the settings dialog, a console.
class ConnectionHost : public QuietConsole<MachineConnectionHost>
{
public:
    // Handed out whatever the flag given to listedPort(), so a test chooses the port by setting
    // this before it connects.
    QString port;
    QString ip;
    Options options;

    Options connectionOptions() const override { return options; }
    QString listedPort(bool) override { return port; }
    QString getDeviceIp() const override { return ip; }
    bool takeSettingInDialog(const QString &) override { return false; }
    QStringList unlockCommands() const override { return {QStringLiteral("$X")}; }
};


// One connection on one GRBL stand-in, connected over serial.
struct Rig
{
    Rig()
    {
        host.port = QString::fromLatin1(machine->slavePath());
        host.options.queryStateTime = 20;
        connection.initHttpClient();
    }

    // Returns false at once if the port did not open; otherwise waits until the queue has seen the
    // reset through. Tests that need a silent machine call connectSerial() directly, as this wait
    // could not succeed there.
    bool connect()
    {
        connection.connectSerial();
        return connection.isSerialOpen()
               && machine->waitFor([this] { return connection.queue().resetCompleted(); });
    }

    // A job of the given length, the machine holding its answers until the
    // first lines have gone: true once the job waits on line first.
    bool startJobAt(int lines, int first)
    {
        connection.setProgram(moveJob(lines));
        machine->holdAcknowledgements(true);
        if (!connection.queue().startSending())
            return false;
        connection.queue().streamProgramLines();
        // At least, not exactly: the queue sends ahead, so more lines than needed may already be
        // waiting for answers.
        if (!machine->waitFor([&] { return machine->heldAcknowledgements() >= first - 1; }))
            return false;
        machine->releaseAcknowledgements(first - 1);
        // The released answers still have to travel back over the link, so the queue's state is
        // polled and not read straight away.
        return machine->waitFor([&] {
            const QList<SentCommand> &sent = connection.queue().sentCommands();
            return !sent.isEmpty() && sent.first().tableIndex == first - 1;
        });
    }

    // Held by pointer so that a test can destroy it in mid-run, which stands for a pulled cable.
    std::unique_ptr<GrblStandIn> machine = std::make_unique<GrblStandIn>();
    ConnectionHost host;
    // Declared after the host it points to, so it is destroyed first and the pointer stays valid
    // throughout its life.
    MachineConnection connection{&host};
};

} // namespace

// The connection without a window: it connects, reads the replies and tells
// by its signals what the window would show.
class tst_MachineConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serialConnectResetsAndPolls();
    void bannerIdentifiesAndQueries_data();
    void bannerIdentifiesAndQueries();
    void statusReportCarriesPositionsAndState();
    void jobStopsWithItsReason_data();
    void jobStopsWithItsReason();
    void busyPortIsSaid();
    void programChangedFollowsEveryProgram();
    void dataCheckEndsWithTheSerialLink_data();
    void dataCheckEndsWithTheSerialLink();
    void wifiDisconnectEndsTheCardJob();
};

// Qt Test runs this once before the first test. The types must be registered by then, so that the
// spies can record signals that carry them.
void tst_MachineConnection::initTestCase()
{
    qRegisterMetaType<MachineConnection::JobStop>();
    qRegisterMetaType<MachineConnection::LinkNotice>();
    qRegisterMetaType<FirmwareBanner>();
    qRegisterMetaType<StatusReportLine>();
}

void tst_MachineConnection::serialConnectResetsAndPolls()
{
    Rig rig;
    QSignalSpy opened(&rig.connection, &MachineConnection::serialOpened);
    QVERIFY(rig.connect());
    QCOMPARE(opened.count(), 1);
    // The end marker goes out directly before the reset byte, with no line end between them.
    QVERIFY(rig.machine->received().startsWith(QByteArray(";engrave_end") + kSoftReset));
    QCOMPARE(rig.machine->realtimeCount(kSoftReset), 1);
    QVERIFY(rig.connection.statusTimer().isActive());
    QCOMPARE(rig.connection.statusTimer().interval(), 20);

    // The poll is the single byte "?", never booked; the report sets the state.
    QSignalSpy state(&rig.connection, &MachineConnection::stateChanged);
    QVERIFY(state.wait());
    QCOMPARE(state.first().first().toInt(), int(StateIdle));
    // A poll byte is no line, so nothing is listed here. Had it been booked, the pending count
    // below would not be zero.
    QVERIFY(rig.machine->receivedLines().isEmpty());
    QCOMPARE(rig.connection.queue().pendingBufferBytes(), 0);

    QSignalSpy closed(&rig.connection, &MachineConnection::linkClosed);
    rig.connection.disconnectSerial();
    QVERIFY(!rig.connection.isSerialOpen());
    QVERIFY(!rig.connection.statusTimer().isActive());
    QCOMPARE(closed.count(), 1);
}

// The two banners differ only in the last word, so the model must come from that word. Without it
// the banner is still reported, but with the default type and not as identified.
void tst_MachineConnection::bannerIdentifiesAndQueries_data()
{
    QTest::addColumn<QByteArray>("banner");
    QTest::addColumn<MachineType>("type");
    QTest::addColumn<bool>("identified");
    QTest::newRow("maker's model") << QByteArray("Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 X1Y1Z0 W2MAX")
                                   << MachineType::W2MAX << true;
    QTest::newRow("maker without a model") << QByteArray("Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 X1Y1Z0")
                                           << MachineType::Default << false;
}

void tst_MachineConnection::bannerIdentifiesAndQueries()
{
    QFETCH(QByteArray, banner);
    QFETCH(MachineType, type);
    QFETCH(bool, identified);
    Rig rig;
    // Set before connecting, because the banner is the machine's answer to the reset made during
    // the connect.
    rig.machine->setBanner({QByteArray(), banner});
    QSignalSpy banners(&rig.connection, &MachineConnection::bannerIdentified);
    QSignalSpy started(&rig.connection, &MachineConnection::identificationStarted);
    QVERIFY(rig.connect());
    // The signal may already have come while connecting. Waiting without looking at the count
    // first would then wait for a second one and time out.
    QVERIFY(started.count() == 1 || started.wait());
    QCOMPARE(banners.count(), 1);
    QCOMPARE(banners.first().first().value<FirmwareBanner>().machineType, type);
    QCOMPARE(rig.connection.modelIdentified(), identified);

    // The queries go out one per "ok"; the last answered ends the identification.
    QStringList sent;
    QVERIFY(rig.machine->waitFor([&] {
        // The condition is evaluated repeatedly, so the list is rebuilt each time. The comparison
        // is for equality: a missing, extra or reordered query fails the test.
        sent.clear();
        for (const QByteArray &line : rig.machine->receivedLines())
            sent << QString::fromLatin1(line);
        return sent == GrblReplies::identificationQueries();
    }));
    // The peak of unanswered bytes must stay within the machine's receive buffer, or characters
    // would be lost there.
    QVERIFY(rig.machine->maxUnacknowledged() <= kReceiveBufferBytes);
}

// The report gives the machine position and the work offset, and the work position is their
// difference: 10 - 5 = 5 in X, 20 - 5 = 15 in Y and 3 - 1 = 2 in Z. The power is the second number
// of the FS field, 300.
void tst_MachineConnection::statusReportCarriesPositionsAndState()
{
    Rig rig;
    rig.machine->setStatusReport("<Run|MPos:10.000,20.000,3.000|FS:1200,300|WCO:5.000,5.000,1.000>");
    rig.connection.setHasZAxis(true);
    QSignalSpy reports(&rig.connection, &MachineConnection::statusReport);
    QVERIFY(rig.connect());
    QVERIFY(reports.wait());
    // Polling goes on during the test, so several reports may have come; the latest is read.
    const StatusReportLine report = reports.last().at(0).value<StatusReportLine>();
    QCOMPARE(report.state, int(StateRun));
    QCOMPARE(report.powerText, QStringLiteral("300"));
    QCOMPARE(reports.last().at(2).toBool(), false);   // over serial
    QCOMPARE(rig.connection.machinePosition().x, 10.0);
    QCOMPARE(rig.connection.workX(), 5.0);
    QCOMPARE(rig.connection.workY(), 15.0);
    QCOMPARE(rig.connection.workZ(), 2.0);
    QCOMPARE(rig.connection.queue().machineState(), int(StateRun));
}

// The two rows stop at different lines, so a fixed or left-over line number cannot satisfy both.
void tst_MachineConnection::jobStopsWithItsReason_data()
{
    QTest::addColumn<bool>("portLost");
    QTest::addColumn<MachineConnection::JobStop>("reason");
    QTest::addColumn<int>("line");
    QTest::newRow("machine restarted") << false << MachineConnection::JobStop::MachineRestarted << 4;
    QTest::newRow("port lost") << true << MachineConnection::JobStop::LinkLost << 3;
}

void tst_MachineConnection::jobStopsWithItsReason()
{
    QFETCH(bool, portLost);
    QFETCH(MachineConnection::JobStop, reason);
    QFETCH(int, line);
    Rig rig;
    QVERIFY(rig.connect());
    // The job is far longer than what can be sent ahead, so it is still running when it is
    // interrupted.
    QVERIFY(rig.startJobAt(300, line));

    // The spies start only now, so nothing from the connect or the start of the job is counted.
    QSignalSpy stopped(&rig.connection, &MachineConnection::jobStopped);
    QSignalSpy lost(&rig.connection, &MachineConnection::linkLost);
    if (portLost)
        rig.machine.reset();   // the cable is pulled
    else
        rig.machine->send("\r\nGrbl 1.1h ['$' for help]\r\n");   // a power dip
    QVERIFY(stopped.wait());
    QCOMPARE(stopped.first().at(0).value<MachineConnection::JobStop>(), reason);
    QCOMPARE(stopped.first().at(1).toInt(), line);
    QCOMPARE(stopped.first().at(2).toInt(), 300);
    // A restart ends the job but leaves the port open, so only the lost port may report a lost
    // link.
    QCOMPARE(lost.count(), portLost ? 1 : 0);
    if (portLost) {
        QVERIFY(!stopped.first().at(3).toString().isEmpty());
        // Both signals must carry the same error text, so that the user is not told two reasons
        // for one event.
        QCOMPARE(lost.first().at(0).toString(), stopped.first().at(3).toString());
        QVERIFY(lost.first().at(1).toBool());
        QVERIFY(rig.connection.connectionTimer().isActive());
    }
    // Whatever the reason, nothing may stay booked: the answers to the lines already sent will not
    // come, and their bytes would take room from the next job.
    QVERIFY(!rig.connection.queue().sending());
    QCOMPARE(rig.connection.queue().pendingBufferBytes(), 0);
}

void tst_MachineConnection::busyPortIsSaid()
{
    Rig rig;
    rig.host.port = QStringLiteral("/nonexistent/ttyNothing");
    QSignalSpy notices(&rig.connection, &MachineConnection::linkNotice);
    rig.connection.connectSerial();
    QVERIFY(!rig.connection.isSerialOpen());
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().value<MachineConnection::LinkNotice>(), MachineConnection::LinkNotice::PortBusy);
    QVERIFY(!rig.connection.identifyPending());
}

void tst_MachineConnection::programChangedFollowsEveryProgram()
{
    Rig rig;
    QSignalSpy changed(&rig.connection, &MachineConnection::programChanged);
    rig.connection.setProgram(moveJob(5));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rig.connection.programLines(), moveJob(5));
    // An empty program is a change like any other and must be signalled too, or listeners would
    // keep showing the old one.
    rig.connection.setProgram({});
    QCOMPARE(changed.count(), 2);
    QVERIFY(rig.connection.programLines().isEmpty());
}

void tst_MachineConnection::dataCheckEndsWithTheSerialLink_data()
{
    QTest::addColumn<bool>("portLost");
    QTest::newRow("cable pulled") << true;
    QTest::newRow("Wi-Fi takes over") << false;
}

// The check that the machine speaks is about an open port: once the port is
// closed it no longer tells the user to check the baud rate.
void tst_MachineConnection::dataCheckEndsWithTheSerialLink()
{
    QFETCH(bool, portLost);
    // Declared before the Rig, so the module outlives the connection that talks to it.
    WifiStandIn module;
    Rig rig;
    rig.host.ip = module.address();
    rig.machine->setReading(false);   // a machine that has said nothing yet
    rig.connection.connectSerial();
    QVERIFY(rig.connection.isSerialOpen());
    QVERIFY(rig.connection.checkDataTimer().isActive());

    if (portLost) {
        QSignalSpy lost(&rig.connection, &MachineConnection::linkLost);
        rig.machine.reset();
        // The loss is noticed only once events are processed, hence the wait. The Wi-Fi branch
        // needs none: the switch is complete when connectWifi() returns.
        QVERIFY(lost.wait());
    } else {
        rig.connection.connectWifi();
        QVERIFY(rig.connection.isWifiConnected());
    }
    QVERIFY(!rig.connection.isSerialOpen());
    QVERIFY(!rig.connection.checkDataTimer().isActive());
}

// The disconnect's reset ends a card job on the machine; the next Wi-Fi link
// neither shows it running nor ends it (with the way back) at its first report.
void tst_MachineConnection::wifiDisconnectEndsTheCardJob()
{
    WifiStandIn module;
    Rig rig;
    rig.host.ip = module.address();
    rig.connection.connectWifi();
    QVERIFY(rig.connection.isWifiConnected());
    rig.connection.setSdEngraveStarted(true);
    // The report is handed in directly, so the test does not depend on a poll. Its SD field,
    // together with the start flag set above, makes the card job count as running.
    rig.connection.httpReturnedMessagesHandle(QStringLiteral("<Run|MPos:0.000,0.000,0.000|FS:0,0|SD:20.0,/a.nc>"));
    QVERIFY(rig.connection.sdJobRunning());
    QCOMPARE(rig.connection.runningJob(), 0);

    // Watches from before the disconnect to the end, so a completion signalled at the disconnect,
    // the reconnect or the first report would be caught.
    QSignalSpy done(&rig.connection, &MachineConnection::sdJobDone);
    rig.connection.disconnectWifi();
    QVERIFY(module.commands().contains(QString(QChar(kSoftReset))));
    QVERIFY(!rig.connection.sdJobRunning());

    rig.connection.connectWifi();
    QVERIFY(rig.connection.isWifiConnected());
    QCOMPARE(rig.connection.runningJob(), -1);
    // An Idle report without an SD field is what the end of a card job looks like. If the old
    // job's state had survived the disconnect, this report would signal it as done.
    rig.connection.httpReturnedMessagesHandle(QStringLiteral("<Idle|MPos:0.000,0.000,0.000|FS:0,0>"));
    QCOMPARE(done.count(), 0);
    QVERIFY(!rig.connection.sdJobRunning());
}

// Gives the caller the result of qExec, zero when all tests passed, so that this class can share a
// program with other test classes.
int runMachineConnectionTests(int argc, char **argv)
{
    tst_MachineConnection connection;
    return QTest::qExec(&connection, argc, argv);
}

#include "tst_machineconnection.moc"
