#include "commandqueue.h"
#include "curlthread.h"
#include "gcodereader.h"
#include "grblprotocol.h"
#include "httpclient.h"
#include "httpcommandurl.h"
#include "linklossreason.h"
#include "serialportlister.h"
#include "testenv.h"
#include "wifistandin.h"

#include <QSignalSpy>
#include <QtTest>

using namespace GrblProtocol;

namespace {

// The window as the queue sees it, recording what the queue asks of it.
class FakeHost : public CommandQueueHost
{
public:
    // Independent of open: the tests that set it leave open true, so an empty written shows that
    // the queue chose Wi-Fi, not that the port was shut.
    bool wifi = false;
    bool open = true;
    bool ignore = false;
    // Bytes in the order they were written, real-time characters such as "!" and "~" included.
    // Tests clear it when only the later bytes matter.
    QByteArray written;
    QStringList wifiCommands;
    QStringList console;

    bool isWifiConnected() const override { return wifi; }
    bool isSerialOpen() const override { return open; }
    qint64 writeSerial(const QByteArray &bytes) override
    {
        // A closed port takes nothing and answers -1, as a failed QIODevice write does, so written
        // never holds bytes that a real port would have refused.
        if (!open)
            return -1;
        written += bytes;
        return bytes.size();
    }
    void sendWifiCommand(const QString &command) override { wifiCommands.append(command); }
    // Returns the row the text landed on. resetBooksMarkerUntilBanner compares this row with the
    // one stored in the reset marker, so it must stay the index of the line just appended.
    int echoCommand(const QString &text) override
    {
        console.append(text);
        return console.size() - 1;
    }
    bool showProgramCommands() const override { return false; }
    bool ignoreErrors() const override { return ignore; }
};

// A queue whose machine answered its reset: ready for commands.
struct ReadyQueue
{
    FakeHost host;
    // The queue is given the host's address, so host has to stay declared before it: members are
    // built in this order and destroyed in reverse, which keeps the host alive as long as the
    // queue.
    CommandQueue queue{&host};
    // Without this, serial commands come back as Dropped, as
    // commandsWhileDownOrResettingAreDropped shows.
    ReadyQueue() { queue.setResetCompleted(true); }
    // Answers the oldest command still in flight. The false says that the line is no firmware
    // banner; the one test that needs a banner calls acknowledge itself with true.
    void ack(const QString &reply = QStringLiteral("ok")) { queue.acknowledge(reply, false); }
    void report(int state)
    {
        // The state is stored before the report is handled, so whatever onStatusReport decides
        // from the machine's state already sees the new one.
        queue.setMachineState(state);
        queue.onStatusReport(state);
    }
};

// Makes a command of an exact length. Each character is one byte in Latin-1 and the queue books
// one more for the carriage return, so filled(59) costs 60 bytes.
QString filled(int characters)
{
    return QString(characters, QLatin1Char('X'));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and runs a slot once per row when
// a twin with the suffix _data exists. A failed check leaves its slot at once, so later checks in
// that slot may rely on earlier ones. Tests of the queue build their own ReadyQueue and pass no
// state on to the next.
class tst_Link : public QObject
{
    Q_OBJECT

private slots:
    // The firmware's words
    void programEnd_data();
    void programEnd();
    void replyClasses_data();
    void replyClasses();
    void stateOfStatusReport_data();
    void stateOfStatusReport();
    void secretsAreMasked_data();
    void secretsAreMasked();
    void lostLinkNamesItsReason_data();
    void lostLinkNamesItsReason();

    // Requests to the Wi-Fi module
    void moduleAddress_data();
    void moduleAddress();
    void wifiCommandText_data();
    void wifiCommandText();
    void commandIsPercentEncoded_data();
    void commandIsPercentEncoded();

    // The budget
    void budget_data();
    void budget();
    void waitingCommandKeepsItsPlace();
    void commandsWhileDownOrResettingAreDropped();
    void commandThatCanNeverFitIsRefused();
    void resetBooksMarkerUntilBanner();

    // Over Wi-Fi
    void wifiCommandsAreNotBooked();
    void wifiCommandListIsOneRequest();

    // Streaming
    void streamStopsAtProgramEnd();
    void beamFollowsTheCommandsWritten_data();
    void beamFollowsTheCommandsWritten();
    void rasterBeamIsToldPerReportNotPerLine();
    void delimiterLinesAreNeverSent_data();
    void delimiterLinesAreNeverSent();
    void sendRefusesProgramWithOverlongLine();
    void errorReplyHoldsAndAsks();
    void errorBoxAbortAsksForAbort();
    void jobErrorsAreAskedBeforeTheList();
    void passMarkersAndOneLineProgress();

    // Command lists
    void emptyCommandListChangesNothing();
    void commandListEndsOnReport();
    void waitForIdleThenHomeZ();
    void waitForIdleGivesUp();

    // HTTP
    void replyLinesKeepEmptyPieces_data();
    void replyLinesKeepEmptyPieces();
    void httpAnswersAndFailures();
    void statusPollerOnItsThread();

    // Ports
    void machineAdapter_data();
    void machineAdapter();

private:
    // A member, so that it lives from before the first test until after the last one.
    TestDataDir m_dataDir;
};

// The number after M has to be 2 or 30 as a whole, leading zeros aside: "M0002" ends a program,
// while "M20" and "M2.5" do not, although both begin with "M2". Case and blanks do not count, and
// a code inside a comment is no code.
void tst_Link::programEnd_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("ends");
    QTest::newRow("M2") << "M2" << true;
    QTest::newRow("M02") << "M02" << true;
    QTest::newRow("M0002") << "M0002" << true;
    QTest::newRow("M30") << "M30" << true;
    QTest::newRow("inside") << "G1 X5 M30" << true;
    QTest::newRow("M20 is no end") << "M20" << false;
    QTest::newRow("M3") << "M3 S100" << false;
    QTest::newRow("M0") << "M0" << false;
    QTest::newRow("lower case") << "m30" << true;
    QTest::newRow("blanks inside") << "M 3 0" << true;
    QTest::newRow("in a comment") << "G1 X5 (M2 end)" << false;
    QTest::newRow("after a semicolon") << "G1 X5 ; M30" << false;
    QTest::newRow("M2.5 is no code") << "M2.5" << false;
    QTest::newRow("G2") << "G2 X1 Y1 I1" << false;
}

void tst_Link::programEnd()
{
    QFETCH(QString, command);
    QFETCH(bool, ends);
    QCOMPARE(gcodeEndsProgram(gcodeWords(command)), ends);
}

// A reply settles a command, so a line must not pass for one by chance: "Brooklyn" holds the
// letters "ok" and is still no reply. The unlock message counts as a banner beside the "Grbl"
// lines. No row is both a reply and a banner.
void tst_Link::replyClasses_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("reply");
    QTest::addColumn<bool>("banner");
    QTest::newRow("ok") << "ok" << true << false;
    QTest::newRow("error:N") << "error:20" << true << false;
    QTest::newRow("error") << "error" << true << false;
    QTest::newRow("network name with ok") << "$ESP100=Brooklyn" << false << false;
    QTest::newRow("message") << "[MSG:Pgm End]" << false << false;
    QTest::newRow("grbl") << "Grbl 1.1h ['$' for help]" << false << true;
    QTest::newRow("maker") << "Grbl 1.1h KEMBA FW.1.0.2 X1Y1 W2" << false << true;
    QTest::newRow("unlock") << "[MSG:'$H'|'$X' to unlock]" << false << true;
}

void tst_Link::replyClasses()
{
    QFETCH(QString, line);
    QFETCH(bool, reply);
    QFETCH(bool, banner);
    QCOMPARE(isCommandReply(line), reply);
    QCOMPARE(isFirmwareBanner(line), banner);
}

// The digit after the colon takes part in the state, so "Hold:0" and "Door:1" have indexes of
// their own. The word may end at "|" or, as in "<Jog>", at the closing bracket. An unknown word
// still makes a status report, only with StateUnknown.
void tst_Link::stateOfStatusReport_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("state");
    QTest::newRow("idle") << "<Idle|MPos:1.000,2.000,0.000|FS:0,0>" << int(StateIdle);
    QTest::newRow("hold") << "<Hold:0|MPos:0,0,0>" << int(StateHold0);
    QTest::newRow("door") << "<Door:1|MPos:0,0,0>" << int(StateDoor1);
    QTest::newRow("jog") << "<Jog>" << int(StateJog);
    QTest::newRow("unknown word") << "<Sleep|MPos:0,0,0>" << int(StateUnknown);
}

void tst_Link::stateOfStatusReport()
{
    QFETCH(QString, line);
    QFETCH(int, state);
    QVERIFY(isStatusReport(line));
    QCOMPARE(stateIndex(statusStateWord(line)), state);
}

void tst_Link::secretsAreMasked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");
    QTest::newRow("station password") << "$ESP101=secret" << "$ESP101=";
    // The digits of this row are the ones secretsAreMasked searches for in the log form of the
    // request, so the two must be changed together.
    QTest::newRow("access point password") << "$ESP106=90817263" << "$ESP106=";
    // The value is cut up to the end of its line, blank included, and the line feed stays. The
    // commands before and after it keep their text.
    QTest::newRow("in a list") << "$ESP100=net\n$ESP101=pw 1\n$ESP444=RESTART\n"
                               << "$ESP100=net\n$ESP101=\n$ESP444=RESTART\n";
    QTest::newRow("other commands") << "$ESP100=home" << "$ESP100=home";
}

void tst_Link::secretsAreMasked()
{
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QCOMPARE(maskSecrets(text), masked);
    // Neither may reach a log line through the request either.
    QVERIFY(!HttpCommandUrl::commandForLog(QStringLiteral("10.0.0.1"), text).contains("90817263"));
}

// The rows fix an order of precedence. A device that no longer exists wins over any words from the
// port; otherwise the port's own words are used; if these are empty or "Unknown error", the error
// code picks the text, with read and write errors giving one reason and a resource error the
// other.
void tst_Link::lostLinkNamesItsReason_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("portText");
    QTest::addColumn<bool>("deviceExists");
    QTest::addColumn<QString>("reason");

    QTest::newRow("system's words") << int(QSerialPort::ResourceError) << "Input/output error" << true
                                    << "Input/output error";
    QTest::newRow("adapter pulled, nothing said") << int(QSerialPort::ReadError) << "Unknown error" << false
                                                  << "设备已被移除";
    // The port has words of its own here, yet the missing device decides. With the device still
    // present, the same kind of error would show the port's words, as in the first row.
    QTest::newRow("adapter pulled, words said") << int(QSerialPort::ResourceError) << "No such device" << false
                                                << "设备已被移除";
    QTest::newRow("read failed, nothing said") << int(QSerialPort::ReadError) << "Unknown error" << true
                                               << "设备输入/输出错误";
    QTest::newRow("write failed, empty") << int(QSerialPort::WriteError) << "" << true << "设备输入/输出错误";
    QTest::newRow("gone, nothing said") << int(QSerialPort::ResourceError) << "Unknown error" << true
                                        << "设备已被移除";
    QTest::newRow("other, nothing said") << int(QSerialPort::UnknownError) << "" << true << "Unknown error";
}

void tst_Link::lostLinkNamesItsReason()
{
    QFETCH(int, error);
    QFETCH(QString, portText);
    QFETCH(bool, deviceExists);
    // QTEST compares with the column named "reason" of the current row, so that column needs no
    // QFETCH.
    QTEST(LinkLossReason::text(QSerialPort::SerialPortError(error), portText, deviceExists), "reason");
}

// An address is a host with an optional port and nothing else, because it is put into a URL as it
// stands: a path, user, scheme or query would change where the request goes. Digits and dots alone
// must form four groups up to 255, so "192.168.4" does not pass as a host name.
void tst_Link::moduleAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("access point") << "192.168.4.1" << true;
    QTest::newRow("with port") << "127.0.0.1:8080" << true;
    QTest::newRow("host name") << "machine.local" << true;
    QTest::newRow("three groups") << "192.168.4" << false;
    QTest::newRow("group above 255") << "192.168.4.256" << false;
    QTest::newRow("path") << "192.168.4.1/admin" << false;
    QTest::newRow("user") << "user@192.168.4.1" << false;
    QTest::newRow("scheme") << "http://192.168.4.1" << false;
    QTest::newRow("query") << "192.168.4.1?x=1" << false;
    QTest::newRow("blank") << "192.168.4.1 x" << false;
    QTest::newRow("port out of range") << "192.168.4.1:70000" << false;
    QTest::newRow("empty") << "" << false;
    // In many regular expression dialects "$" also matches just before a final line feed, so a
    // pattern ending in it would let these three rows through.
    QTest::newRow("trailing line feed") << "127.0.0.1\n" << false;
    QTest::newRow("host name and line feed") << "machine.local\n" << false;
    QTest::newRow("port and line feed") << "127.0.0.1:80\n" << false;
}

void tst_Link::moduleAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QCOMPARE(HttpCommandUrl::isValidAddress(address), valid);
    // The builders check the address themselves and return an empty URL for a bad one. HttpClient
    // in turn fails on an empty URL, as httpAnswersAndFailures checks, so no request goes out.
    QCOMPARE(HttpCommandUrl::command(address, QStringLiteral("M5")).isEmpty(), !valid);
    QCOMPARE(HttpCommandUrl::probe(address).isEmpty(), !valid);
}

// G-code may lose blanks and comments without changing its meaning. Network names, passwords and
// file paths may hold blanks and semicolons that count, so the "$ESP" and "[ESP" rows must come
// out unchanged.
void tst_Link::wifiCommandText_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("sent");
    QTest::newRow("g-code loses its blanks") << "G1 X10 Y5" << "G1X10Y5";
    QTest::newRow("comment cut") << "G1 X10 ; to the edge" << "G1X10";
    // A line that is only a comment becomes empty. The command list leaves such entries out, as
    // wifiCommandListIsOneRequest shows.
    QTest::newRow("comment only") << ";engrave_start" << "";
    QTest::newRow("network name kept whole") << "$ESP100=My Home;5G" << "$ESP100=My Home;5G";
    QTest::newRow("password kept whole") << "$ESP101=a b;c" << "$ESP101=a b;c";
    QTest::newRow("card job kept") << "[ESP220]/jobs/my job.nc" << "[ESP220]/jobs/my job.nc";
}

void tst_Link::wifiCommandText()
{
    QFETCH(QString, command);
    QTEST(CommandQueue::wifiCommandText(command), "sent");
}

void tst_Link::commandIsPercentEncoded_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("plain") << "M5" << "M5";
    QTest::newRow("reset") << QString(QChar(0x18)) << "%18";
    QTest::newRow("hold") << "!" << "%21";
    QTest::newRow("resume") << "~" << "%7E";
    // One character must become one byte. Encoded as UTF-8, 0x85 would turn into the two bytes
    // "%C2%85", and the machine would not get the single real-time byte.
    QTest::newRow("jog cancel") << QString(QChar(0x85)) << "%85";
    QTest::newRow("interrupt") << QStringLiteral("!\n") + QChar(0x18) << "%21%0A%18";
    // Unencoded, "&" would start another parameter, "#" would cut the URL off, and "+" may be read
    // as a blank.
    QTest::newRow("query breakers") << "G1 X5&PAGEID=9#x?y+z" << "G1%20X5%26PAGEID%3D9%23x%3Fy%2Bz";
    QTest::newRow("settings") << "$$" << "%24%24";
    // The slashes stay as they are while the brackets are encoded, so this is not a plain encoding
    // of every reserved character.
    QTest::newRow("card path") << "[ESP220]/jobs/a.nc" << "%5BESP220%5D/jobs/a.nc";
}

void tst_Link::commandIsPercentEncoded()
{
    QFETCH(QString, command);
    QFETCH(QString, encoded);
    QCOMPARE(HttpCommandUrl::command(QStringLiteral("192.168.4.1"), command),
             QStringLiteral("http://192.168.4.1/command?commandText=") + encoded
                 + QStringLiteral("&PAGEID=0"));
}

// "G0 X10" costs 7 bytes with its carriage return. With 120 bytes booked the sum is 127, which is
// still allowed; with 121 it would be 128, so the command is parked. The two rows sit on either
// side of the limit.
void tst_Link::budget_data()
{
    QTest::addColumn<int>("booked");
    QTest::addColumn<bool>("sentAtOnce");
    QTest::newRow("120 booked: 127 in all") << 120 << true;
    QTest::newRow("121 booked: waits") << 121 << false;
}

void tst_Link::budget()
{
    QFETCH(int, booked);
    QFETCH(bool, sentAtOnce);
    ReadyQueue rig;
    // One character fewer than booked, because the carriage return is counted too: for 120 the
    // command has 119 characters.
    QCOMPARE(rig.queue.queueCommand(filled(booked - 1), -1, false), CommandQueue::Result::Sent);
    QCOMPARE(rig.queue.pendingBufferBytes(), booked);
    rig.host.written.clear();

    const auto result = rig.queue.queueCommand(QStringLiteral("G0 X10"), -1, true);
    QCOMPARE(result, sentAtOnce ? CommandQueue::Result::Sent : CommandQueue::Result::Parked);
    QCOMPARE(rig.host.written, sentAtOnce ? QByteArray("G0 X10\r") : QByteArray());
    QCOMPARE(rig.queue.pendingBufferBytes(), sentAtOnce ? 127 : booked);
    QCOMPARE(rig.queue.pendingCommands().size(), sentAtOnce ? 0 : 1);

    // The next "ok" frees the room and the waiting command goes out.
    QSignalSpy buffer(&rig.queue, &CommandQueue::bufferChanged);
    rig.ack();
    // The first signal after the acknowledgement tells the two cases apart. With 120 and 7 booked,
    // freeing the 120 leaves 7. With 121 booked alone it leaves 0, and only then is the waiting
    // command written and its 7 bytes booked.
    QCOMPARE(buffer.first().first().toInt(), sentAtOnce ? 7 : 0);
    QCOMPARE(rig.host.written, QByteArray("G0 X10\r"));
    QCOMPARE(rig.queue.pendingBufferBytes(), 7);
    QCOMPARE(rig.queue.sentCommands().last().command, QStringLiteral("G0 X10"));
}

// Parked commands leave strictly in the order they came, because overtaking would change the order
// in which the machine moves.
void tst_Link::waitingCommandKeepsItsPlace()
{
    ReadyQueue rig;
    rig.queue.queueCommand(filled(59), -1, false);   // 60 bytes
    rig.queue.queueCommand(filled(59), -1, false);   // 120 bytes
    // 120 bytes are booked and this one needs 70, so it waits. The "M5" after it needs only 3 and
    // 123 would fit, but it must line up behind.
    QCOMPARE(rig.queue.queueCommand(filled(69), -1, false), CommandQueue::Result::Parked);
    // A small command that would fit must not overtake the one waiting.
    QCOMPARE(rig.queue.queueCommand(QStringLiteral("M5"), -1, false), CommandQueue::Result::Parked);
    rig.host.written.clear();

    // 60 booked plus 70 makes 130, over the limit of 127. The queue looks only at the first
    // waiting command and does not let "M5" through instead.
    rig.ack();   // 60 booked: the 70-byte command still does not fit
    QCOMPARE(rig.host.written, QByteArray());
    QCOMPARE(rig.queue.pendingCommands().first().command, filled(69));

    // Nothing is booked now, so 70 and 3 bytes fit together and one acknowledgement sends both.
    rig.ack();   // room for both, in their order
    QCOMPARE(rig.host.written, filled(69).toLatin1() + "\rM5\r");
    QVERIFY(rig.queue.pendingCommands().isEmpty());
}

// Dropped differs from Parked: the command is neither written, echoed nor booked, and it does not
// turn up later when the port opens or the reset completes.
void tst_Link::commandsWhileDownOrResettingAreDropped()
{
    ReadyQueue rig;
    rig.host.open = false;
    QCOMPARE(rig.queue.queueCommand(QStringLiteral("G0 X1"), -1, true), CommandQueue::Result::Dropped);
    rig.host.open = true;
    rig.queue.setResetCompleted(false);
    QCOMPARE(rig.queue.queueCommand(QStringLiteral("G0 X1"), -1, true), CommandQueue::Result::Dropped);
    QVERIFY(rig.host.written.isEmpty());
    QVERIFY(rig.host.console.isEmpty());
    QCOMPARE(rig.queue.pendingBufferBytes(), 0);
}

void tst_Link::commandThatCanNeverFitIsRefused()
{
    ReadyQueue rig;
    QSignalSpy refused(&rig.queue, &CommandQueue::commandRefused);
    // 127 characters and the carriage return make 128 bytes, which would not fit even an empty
    // buffer. Parked, the command would block all that follow for good, so it is refused with a
    // message that names its length.
    QCOMPARE(rig.queue.queueCommand(filled(127), -1, true), CommandQueue::Result::Refused);
    QCOMPARE(refused.size(), 1);
    QVERIFY(refused.first().first().toString().contains(QStringLiteral("127")));
    QVERIFY(rig.host.written.isEmpty());
    // The queue is not blocked by it.
    QCOMPARE(rig.queue.queueCommand(filled(126), -1, true), CommandQueue::Result::Sent);

    // A list holding such an entry is refused whole.
    rig.queue.startCmdCommands({QStringLiteral("G0 X1"), filled(200)});
    // The long entry is found before the list starts, so the "G0 X1" ahead of it is not written
    // either and the machine is not left with half a list.
    QCOMPARE(refused.size(), 2);
    QVERIFY(!rig.queue.commandListMode());
    QCOMPARE(rig.host.written, filled(126).toLatin1() + '\r');
}

// A reset throws away what was booked and books a marker in its place. The 6 bytes of "G0 X1" are
// gone and only the marker's 9 remain: the 8 characters of "[CTRL+X]" and one more, as for any
// command.
void tst_Link::resetBooksMarkerUntilBanner()
{
    ReadyQueue rig;
    rig.queue.queueCommand(QStringLiteral("G0 X1"), -1, true);
    rig.queue.reset(true);
    QCOMPARE(rig.queue.sentCommands().size(), 1);
    const SentCommand marker = rig.queue.sentCommands().first();
    QCOMPARE(marker.command, QStringLiteral("[CTRL+X]"));
    QCOMPARE(marker.length, 9);
    QCOMPARE(marker.tableIndex, -1);
    QCOMPARE(marker.consoleLine, rig.host.console.size() - 1);
    QCOMPARE(rig.queue.pendingBufferBytes(), 9);
    QCOMPARE(rig.queue.machineState(), int(StateNone));

    // Before the banner: commands are dropped, "ok" acknowledges nothing.
    QCOMPARE(rig.queue.queueCommand(QStringLiteral("G0 X2"), -1, true), CommandQueue::Result::Dropped);
    // An "ok" still on its way from before the reset must not settle the marker. Only the banner
    // shows that the firmware has started again.
    QVERIFY(!rig.queue.isAcknowledgedBy(QStringLiteral("ok")));
    const QString banner = QStringLiteral("Grbl 1.1h ['$' for help]");
    QVERIFY(rig.queue.isAcknowledgedBy(banner));
    rig.queue.acknowledge(banner, true);
    QVERIFY(rig.queue.resetCompleted());
    QCOMPARE(rig.queue.pendingBufferBytes(), 0);
}

void tst_Link::wifiCommandsAreNotBooked()
{
    ReadyQueue rig;
    rig.host.wifi = true;
    // A reset that is not completed stops serial commands, but over Wi-Fi they still go out, as
    // the loop below shows.
    rig.queue.setResetCompleted(false);
    // On the serial road these would book 320 bytes: ten commands of 10 bytes and twenty of 11.
    // That is far over 127, so the absence of parked commands shows that the budget is not
    // applied.
    for (int i = 0; i < 30; ++i)
        QCOMPARE(rig.queue.queueCommand(QStringLiteral("G0 X%1 Y10").arg(i), -1, true),
                 CommandQueue::Result::Sent);
    QCOMPARE(rig.host.wifiCommands.size(), 30);
    QCOMPARE(rig.queue.pendingBufferBytes(), 0);
    QVERIFY(rig.queue.pendingCommands().isEmpty());
    QVERIFY(rig.host.written.isEmpty());

    rig.queue.queueCommand(QStringLiteral("$ESP101=secret"), -1, true);
    // The echo is masked, so a password typed as a command does not stay readable in the console.
    QCOMPARE(rig.host.console.last(), QStringLiteral("$ESP101="));

    rig.queue.sendCommandByLink(QStringLiteral("G90 G1 X5 Y5"));
    QCOMPARE(rig.host.wifiCommands.last(), QStringLiteral("G90G1X5Y5"));
    rig.queue.sendRealtime("!");
    QCOMPARE(rig.host.wifiCommands.last(), QStringLiteral("!"));
}

void tst_Link::wifiCommandListIsOneRequest()
{
    ReadyQueue rig;
    rig.host.wifi = true;
    rig.queue.startCmdCommands({QStringLiteral("G1 X5 ;note"), QStringLiteral(";"),
                                QStringLiteral("M5"), QStringLiteral("$ESP101=pw")});
    // Each entry goes through the Wi-Fi text rules and ends in a line feed. The lone ";" becomes
    // empty and leaves no blank line behind, and the password is sent in full although its echo is
    // masked.
    QCOMPARE(rig.host.wifiCommands, QStringList{QStringLiteral("G1X5\nM5\n$ESP101=pw\n")});
    QVERIFY(rig.host.written.isEmpty());
}

// A job ends in two steps. The transfer is done once all written lines are acknowledged and a
// report comes in; the job is done when a later report shows the machine idle.
void tst_Link::streamStopsAtProgramEnd()
{
    ReadyQueue rig;
    rig.queue.setProgramLines({QStringLiteral("G90"), QStringLiteral("G0 X1"), QStringLiteral("G1 X2"),
                               QStringLiteral("G1 X3"), QStringLiteral("M30"), QStringLiteral("G1 X9")});
    QSignalSpy done(&rig.queue, &CommandQueue::jobDone);
    QVERIFY(rig.queue.startSending());
    rig.queue.streamProgramLines();
    // These five lines book 26 bytes, so there was ample room for "G1 X9". The stream stopped
    // because of "M30", not because the buffer was full.
    QCOMPARE(rig.host.written, QByteArray("G90\rG0 X1\rG1 X2\rG1 X3\rM30\r"));
    QCOMPARE(rig.queue.nextLine(), 5);

    for (int i = 0; i < 5; ++i)
        rig.ack();
    QVERIFY(rig.queue.programEndReached());
    QCOMPARE(rig.host.written, QByteArray("G90\rG0 X1\rG1 X2\rG1 X3\rM30\r"));

    rig.report(StateRun);    // everything acknowledged: transfer done
    QVERIFY(rig.queue.transferDone());
    QVERIFY(!rig.queue.sending());
    QCOMPARE(done.size(), 0);
    rig.report(StateIdle);   // the machine stopped: job done
    QCOMPARE(done.size(), 1);
    // A second idle report must not announce the same job again.
    rig.report(StateIdle);
    QCOMPARE(done.size(), 1);
}

// The beam counts as on only when M3 or M4 is in force and the power is above zero. M5 and M30 put
// it out but keep the last S value, and so S300 alone gives a power of 300 with the beam off.
void tst_Link::beamFollowsTheCommandsWritten_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("on");
    QTest::addColumn<double>("power");
    QTest::addColumn<QString>("road");
    QTest::newRow("on with power") << QStringList({"M3 S100"}) << true << 100.0 << "serial";
    QTest::newRow("dynamic, power later") << QStringList({"M4 S0", "G1 X1 S500"}) << true << 500.0 << "serial";
    QTest::newRow("no power") << QStringList({"M3S0", "G1X5"}) << false << 0.0 << "serial";
    QTest::newRow("power alone") << QStringList({"S300", "G1 X1"}) << false << 300.0 << "serial";
    QTest::newRow("lower case, blanks") << QStringList({"m 4 s 250"}) << true << 250.0 << "serial";
    QTest::newRow("off") << QStringList({"M3 S100", "M5"}) << false << 100.0 << "serial";
    QTest::newRow("program end") << QStringList({"M4 S100", "M30"}) << false << 100.0 << "serial";
    QTest::newRow("comments") << QStringList({"M3 S100", ";M5", "(M5) G0 X1", "G1 X2 ; S0"}) << true << 100.0 << "serial";
    QTest::newRow("firmware commands") << QStringList({"M3 S100", "$SLP", "[ESP800]M5"}) << true << 100.0 << "serial";
    // A line that cannot be read as a whole changes nothing: neither the M5 of "M5 #" nor the S0
    // of "S0 X" counts.
    QTest::newRow("lines the machine refuses") << QStringList({"M3 S100", "M5 #", "S0 X"}) << true << 100.0 << "serial";
    QTest::newRow("Wi-Fi") << QStringList({"M4 S300", "G1 X1"}) << true << 300.0 << "wifi";
    QTest::newRow("Wi-Fi list") << QStringList({"M5", "$100=20", "M3 S100"}) << true << 100.0 << "wifi list";
}

// The beam as the written commands leave it, whichever road wrote them; a
// reset puts it out.
void tst_Link::beamFollowsTheCommandsWritten()
{
    QFETCH(QStringList, commands);
    QFETCH(bool, on);
    QFETCH(double, power);
    QFETCH(QString, road);
    ReadyQueue rig;
    rig.host.wifi = road.startsWith(QLatin1String("wifi"));
    QSignalSpy changes(&rig.queue, &CommandQueue::beamChanged);
    if (road == QLatin1String("wifi list"))
        rig.queue.startCmdCommands(commands);
    // The list road has already handed over all commands in one call, so there the loop runs over
    // nothing.
    for (const QString &command : road == QLatin1String("wifi list") ? QStringList() : commands) {
        rig.queue.queueCommand(command, -1, false);
        rig.ack();
    }
    QCOMPARE(rig.queue.beam().isOn(), on);
    QCOMPARE(rig.queue.beam().power(), power);
    if (on)
        QCOMPARE(changes.last(), QVariantList({true, power}));

    // Cleared so that only the reset is counted. It signals once for a beam that was on and stays
    // silent for one that was already out.
    changes.clear();
    rig.queue.reset(false);
    QVERIFY(!rig.queue.beam().isOn());
    QCOMPARE(changes.size(), on ? 1 : 0);
    if (rig.host.wifi)
        QVERIFY(!rig.host.wifiCommands.isEmpty());
}

// A raster job switches its beam on and off line by line: the queue tells
// the beam at each status report and when the stream ends, as the lines
// written so far leave it, never once per line.
void tst_Link::rasterBeamIsToldPerReportNotPerLine()
{
    // 404 lines: three to start, two for each of the 200 rows, and the final "M5". S500 turns the
    // beam on and S0 turns it off, which makes 400 switches.
    QStringList program{"G90", "M4 S0", "G1 F1000"};
    for (int row = 0; row < 200; ++row)
        program << QStringLiteral("G1 X%1 S500").arg(row) << QStringLiteral("G1 X%1 S0").arg(row + 1);
    program << "M5";
    ReadyQueue rig;
    rig.queue.setProgramLines(program);
    QSignalSpy changes(&rig.queue, &CommandQueue::beamChanged);
    // What a listener believes after the last signal. No signal yet counts as off, matching a new
    // queue.
    const auto shownOn = [&changes] { return !changes.isEmpty() && changes.last().first().toBool(); };
    QVERIFY(rig.queue.startSending());
    rig.queue.streamProgramLines();   // a buffer full of lines, the beam on and off
    QCOMPARE(changes.size(), 0);

    int reports = 0;
    bool shownBurning = false;
    for (int acks = 1; !rig.queue.sentCommands().isEmpty(); ++acks) {
        rig.ack();
        // A report on every seventh acknowledgement gives 57 reports for the 404 lines, so most
        // switches fall between two reports.
        if (acks % 7 == 0) {
            rig.report(StateRun);
            ++reports;
            QCOMPARE(shownOn(), rig.queue.beam().isOn());
            // Remembers that the beam was shown on at least once. A queue whose beam stayed off
            // throughout would pass the comparison above as well.
            shownBurning = shownBurning || shownOn();
        }
    }
    QVERIFY(shownBurning);
    QVERIFY(!shownOn());
    // One signal per report at most, and one more for the end of the stream: no more than 58 here,
    // against 400 if each line were told.
    QVERIFY2(changes.size() <= reports + 1, qPrintable(QString::number(changes.size())));

    // Once the job is over, the user's own commands are told at once.
    const int told = changes.size();
    // The count was taken before this report. The beam is already shown as out, so the report adds
    // no signal and the one that follows belongs to "M3 S20".
    rig.report(StateIdle);
    rig.queue.queueCommand(QStringLiteral("M3 S20"), -1, false);
    QCOMPARE(changes.size(), told + 1);
    QCOMPARE(changes.last(), QVariantList({true, 20.0}));
}

// Only a "%" that comes first on its line, blanks and tabs aside, makes a delimiter, and then the
// whole line is passed over. After a word, a comment or a slash it is ordinary text and is sent.
void tst_Link::delimiterLinesAreNeverSent_data()
{
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("around the job") << QStringList({"%", "G90", "G1 X1", "%"}) << QByteArray("G90\rG1 X1\r");
    QTest::newRow("indented, with a note") << QStringList({" \t% job 7", "G90", "%(end)"}) << QByteArray("G90\r");
    QTest::newRow("inside words") << QStringList({"G90", "(50%)", "M5 ;%"}) << QByteArray("G90\r(50%)\rM5 ;%\r");
    // The machine keeps these "%"s and refuses them: the load check names them.
    QTest::newRow("after a comment or a slash")
        << QStringList({"G90", "(start)%", "/%"}) << QByteArray("G90\r(start)%\r/%\r");
    // Never sent, so never judged for what the machine could take.
    QTest::newRow("with a note the machine cannot take")
        << QStringList({QStringLiteral("% 作业 7"), "G90", "%"}) << QByteArray("G90\r");
    QTest::newRow("nothing else") << QStringList({"%", "%"}) << QByteArray();
}

// A "%" line marks the file's start and end: the stream passes over it, and a
// job that ends on one (or holds nothing else) still ends.
void tst_Link::delimiterLinesAreNeverSent()
{
    QFETCH(QStringList, program);
    QFETCH(QByteArray, written);
    ReadyQueue rig;
    rig.queue.setProgramLines(program);
    QSignalSpy done(&rig.queue, &CommandQueue::jobDone);
    QVERIFY(rig.queue.startSending());
    rig.queue.streamProgramLines();
    QCOMPARE(rig.host.written, written);
    // The index has moved past the trailing "%" too. Left standing on it, the job would wait for a
    // line that is never written.
    QCOMPARE(rig.queue.nextLine(), program.size());
    // With lines in flight this report changes nothing. A program of delimiters alone has nothing
    // to wait for, so its transfer ends here, while jobDone still needs another report.
    rig.report(StateIdle);   // lines still in flight keep the job running
    QCOMPARE(rig.queue.sending(), !written.isEmpty());
    QCOMPARE(done.size(), 0);
    while (!rig.queue.sentCommands().isEmpty())
        rig.ack();
    QVERIFY(rig.queue.programEndReached());
    // After the acknowledgements the first report ends the transfer and the second the job. For
    // the program of delimiters alone, the first already ends the job and the second must stay
    // silent.
    rig.report(StateIdle);
    rig.report(StateIdle);
    QCOMPARE(done.size(), 1);
    QCOMPARE(rig.host.written, written);
}

void tst_Link::sendRefusesProgramWithOverlongLine()
{
    ReadyQueue rig;
    QSignalSpy refused(&rig.queue, &CommandQueue::commandRefused);
    // 130 characters need 131 bytes, over the limit of 127. The whole program is checked before
    // the start, so even the harmless "G90" is not written.
    rig.queue.setProgramLines({QStringLiteral("G90"), filled(130), QStringLiteral("M5")});
    QVERIFY(!rig.queue.startSending());
    QVERIFY(!rig.queue.sending());
    QCOMPARE(refused.size(), 1);
    QVERIFY(refused.first().first().toString().startsWith(QStringLiteral("Line 2 ")));
    QVERIFY(rig.host.written.isEmpty());
    // An empty program does not start either.
    rig.queue.setProgramLines({});
    QVERIFY(!rig.queue.startSending());
}

void tst_Link::errorReplyHoldsAndAsks()
{
    ReadyQueue rig;
    QSignalSpy reported(&rig.queue, &CommandQueue::errorReported);
    // The sizes are chosen to leave "M5" waiting: 6, 6 and 114 bytes make 126, and 3 more would be
    // 129.
    rig.queue.setProgramLines({QStringLiteral("G1 X1"), QStringLiteral("G1 X2"), filled(113),
                               QStringLiteral("M5")});
    QVERIFY(rig.queue.startSending());
    rig.queue.streamProgramLines();
    QCOMPARE(rig.queue.nextLine(), 3);   // "M5" waits for room

    // The reply is handled to its end: the machine is held and the question
    // stays open for whoever shows it.
    const QString first = QStringLiteral("Error message(s) received:\n1: G1 X1 < error:20\n");
    // The error reply frees the 6 bytes of the first line, so 120 stay booked and "M5" would now
    // fit. It is the open question that holds it back.
    rig.ack(QStringLiteral("error:20"));
    QCOMPARE(rig.host.written.count('!'), 1);
    QVERIFY(rig.queue.isErrorBoxOpen());
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().first().toString(), first);

    // A second error while the box is open joins the same box; nothing streams.
    const QString both = first + QStringLiteral("2: G1 X2 < error:22\n");
    rig.queue.setMachineState(StateHold0);   // the hold is complete
    rig.ack(QStringLiteral("error:22"));
    QCOMPARE(rig.queue.nextLine(), 3);
    QCOMPARE(rig.host.written.count('!'), 1);
    QCOMPARE(reported.size(), 2);
    QCOMPARE(reported.last().first().toString(), both);
    QCOMPARE(rig.queue.errorBoxText(), both);

    // Ignore resumes and streaming goes on, though no acknowledgement is due.
    rig.queue.answerErrorBox(true);
    // "!" and "~" stand side by side: nothing was written between the hold and the resume. "M5"
    // follows at once, because the answer itself restarts the stream.
    QVERIFY(rig.host.written.endsWith("!~M5\r"));
    QVERIFY(!rig.queue.isErrorBoxOpen());
    QVERIFY(rig.queue.errorBoxText().isEmpty());
    QCOMPARE(reported.size(), 2);

    // With errors ignored no box opens.
    rig.host.ignore = true;
    rig.ack(QStringLiteral("error:9"));
    QCOMPARE(reported.size(), 2);
    QVERIFY(!rig.queue.isErrorBoxOpen());
}

void tst_Link::errorBoxAbortAsksForAbort()
{
    ReadyQueue rig;
    QSignalSpy abort(&rig.queue, &CommandQueue::abortRequested);
    rig.queue.setProgramLines({QStringLiteral("G1 X1"), QStringLiteral("G1 X2")});
    QVERIFY(rig.queue.startSending());
    rig.queue.streamProgramLines();
    rig.ack(QStringLiteral("error:1"));
    QCOMPARE(abort.size(), 0);   // not before the user answered
    rig.queue.answerErrorBox(false);
    QCOMPARE(abort.size(), 1);
    // An abort leaves the machine held. A resume here would let it run on with the lines it
    // already has.
    QVERIFY(!rig.host.written.contains('~'));
    // A late second answer finds no question.
    rig.queue.answerErrorBox(false);
    QCOMPARE(abort.size(), 1);
}

// A program line answered while a command list runs is in both error lists:
// one box asks about the job, then about the list, each answer for its own.
void tst_Link::jobErrorsAreAskedBeforeTheList()
{
    ReadyQueue rig;
    QSignalSpy reported(&rig.queue, &CommandQueue::errorReported);
    QSignalSpy abort(&rig.queue, &CommandQueue::abortRequested);
    rig.queue.setProgramLines({QStringLiteral("G1 X1"), QStringLiteral("G1 X2")});
    QVERIFY(rig.queue.startSending());
    rig.queue.streamProgramLines();
    // A list sends one entry per acknowledgement, so only "G0 Z1" goes out now and "G0 Z2" waits.
    rig.queue.startCmdCommands({QStringLiteral("G0 Z1"), QStringLiteral("G0 Z2")});
    const QByteArray sent = rig.host.written;
    rig.ack(QStringLiteral("error:3"));
    const QString text = QStringLiteral("Error message(s) received:\n1: G1 X1 < error:3\n");
    QCOMPARE(rig.queue.errorBoxText(), text);
    QCOMPARE(reported.last().first().toString(), text);

    rig.queue.answerErrorBox(false);   // the job: abort
    QCOMPARE(abort.size(), 1);
    QVERIFY(rig.queue.isErrorBoxOpen());   // the list asks next, with its own text
    QCOMPARE(reported.last().first().toString(), text);
    QCOMPARE(rig.host.written, sent + "!!");   // each list held the machine

    rig.queue.setMachineState(StateHold0);
    rig.queue.answerErrorBox(true);   // the list: go on
    QCOMPARE(abort.size(), 1);
    QVERIFY(!rig.queue.isErrorBoxOpen());
    // The second answer sends the resume and then the list's next entry. Nothing of the aborted
    // job is written in between.
    QCOMPARE(rig.host.written, sent + "!!~G0 Z2\r");
}

void tst_Link::passMarkersAndOneLineProgress()
{
    ReadyQueue rig;
    QSignalSpy total(&rig.queue, &CommandQueue::passTotalChanged);
    QSignalSpy current(&rig.queue, &CommandQueue::passCurrentChanged);
    QSignalSpy progress(&rig.queue, &CommandQueue::progressChanged);
    // The two markers differ by one letter: "paintCounts" carries the total and "paintCount" the
    // current pass. A total of 0 is told as 1.
    rig.queue.setProgramLines({QStringLiteral(";paintCounts|0"), QStringLiteral(";paintCount|3"),
                               QStringLiteral("G1 X1"), QStringLiteral("M5")});
    QVERIFY(rig.queue.startSending());
    rig.queue.streamProgramLines();
    rig.ack();
    rig.ack();
    QCOMPARE(total.size(), 1);
    QCOMPARE(total.first().first().toInt(), 1);
    QCOMPARE(current.size(), 1);
    QCOMPARE(current.first().first().toInt(), 3);
    QCOMPARE(progress.last().first().toInt(), 100);

    // A program of one line does not divide by zero.
    ReadyQueue single;
    QSignalSpy singleProgress(&single.queue, &CommandQueue::progressChanged);
    single.queue.setProgramLines({QStringLiteral("G0 X1")});
    QCOMPARE(single.queue.progressPercent(), 0);
    QVERIFY(single.queue.startSending());
    single.queue.streamProgramLines();
    single.ack();
    // The first progress signal already says 100, as the only line is also the last.
    QCOMPARE(singleProgress.first().first().toInt(), 100);
}

void tst_Link::emptyCommandListChangesNothing()
{
    ReadyQueue rig;
    rig.queue.startCmdCommands({});
    QVERIFY(!rig.queue.commandListMode());
    QVERIFY(rig.host.written.isEmpty());
}

// A list is finished only when its last entry is acknowledged and a status report arrives after
// that. The idle report that comes while "$23" is still unanswered does not end it.
void tst_Link::commandListEndsOnReport()
{
    ReadyQueue rig;
    QSignalSpy finished(&rig.queue, &CommandQueue::commandListFinished);
    rig.queue.startCmdCommands({QStringLiteral("$3"), QStringLiteral("$23")});
    QCOMPARE(rig.host.written, QByteArray("$3\r"));   // one entry per acknowledgement
    rig.ack();
    QCOMPARE(rig.host.written, QByteArray("$3\r$23\r"));
    rig.report(StateIdle);
    QCOMPARE(finished.size(), 0);
    rig.ack();
    rig.report(StateIdle);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!rig.queue.commandListMode());
}

// The "~" at the end of "$HZ~" is an instruction to the queue: wait until the machine is idle,
// then send the entry without it.
void tst_Link::waitForIdleThenHomeZ()
{
    ReadyQueue rig;
    rig.queue.setWaitTickInterval(5);
    rig.queue.setMachineState(StateRun);
    rig.queue.startCmdCommands({QStringLiteral("G0 Z5"), QStringLiteral("$HZ~"), QStringLiteral("M5")});
    rig.ack();
    QVERIFY(rig.queue.isWaitingForIdle());
    // About six ticks of 5 ms pass here, so the wait has had its chances to end too early.
    QTest::qWait(30);
    QCOMPARE(rig.host.written, QByteArray("G0 Z5\r"));   // still running
    rig.report(StateIdle);
    // The report only stores the state and a later tick sends the entry, so the test has to let
    // the event loop run.
    QTRY_COMPARE(rig.host.written, QByteArray("G0 Z5\r$HZ\r"));
    QVERIFY(!rig.queue.isWaitingForIdle());
    rig.ack();
    QCOMPARE(rig.host.written, QByteArray("G0 Z5\r$HZ\r" "M5\r"));
}

void tst_Link::waitForIdleGivesUp()
{
    ReadyQueue rig;
    rig.queue.setWaitTickInterval(2);
    // An alarm does not turn into idle by itself here, so the wait can only run out. At 2 ms a
    // tick, it has to do so within about 500 ticks to meet the one second below.
    rig.queue.setMachineState(StateAlarm);
    QSignalSpy abandoned(&rig.queue, &CommandQueue::waitForIdleAbandoned);
    rig.queue.startCmdCommands({QStringLiteral("$HZ~"), QStringLiteral("M5")});
    QVERIFY(abandoned.wait(1000));
    QVERIFY(!rig.queue.commandListMode());
    // Giving up empties the list, so the "M5" behind the wait is not sent and cannot turn up in a
    // later list.
    QVERIFY(rig.queue.cmdCommands()->isEmpty());
    QVERIFY(rig.host.written.isEmpty());
    // A later list runs again, with a wait of its own.
    rig.queue.startCmdCommands({QStringLiteral("$HZ~")});
    // The new wait starts with its full number of ticks. If it took over the count that had run
    // out, it would be given up at once.
    QVERIFY(rig.queue.isWaitingForIdle());
    QVERIFY(abandoned.wait(1000));
}

// The body is split at line feeds only. Empty pieces and carriage returns are kept, so a body that
// ends in a line feed gives one empty line more.
void tst_Link::replyLinesKeepEmptyPieces_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty line between") << QByteArray("a\n\nb") << QStringList{"a", "", "b"};
    QTest::newRow("line feed at end") << QByteArray("a\n") << QStringList{"a", ""};
    QTest::newRow("untrimmed") << QByteArray("ok\r\n") << QStringList{"ok\r", ""};
}

void tst_Link::replyLinesKeepEmptyPieces()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, lines);
    QCOMPARE(HttpClient::replyLines(body), lines);
}

void tst_Link::httpAnswersAndFailures()
{
    WifiStandIn module;
    QVERIFY(module.isListening());
    HttpClient client;
    QVERIFY(client.isValid());

    HttpResult probe = client.head(HttpCommandUrl::probe(module.address()), 2000);
    QVERIFY(probe.ok);
    QCOMPARE(probe.responseCode, 200L);
    module.setProbeStatus(404);
    probe = client.head(HttpCommandUrl::probe(module.address()), 2000);
    // An answer with an error status is still an answer: the code is passed on for the caller to
    // judge.
    QCOMPARE(probe.responseCode, 404L);

    module.setCommandReply(QStringLiteral("$$"), "$130=400.000\n$131=300.000\nok\n");
    const HttpResult settings = client.get(HttpCommandUrl::command(module.address(), QStringLiteral("$$")), 2000);
    QVERIFY(settings.ok);
    QCOMPARE(HttpClient::replyLines(settings.body),
             QStringList({"$130=400.000", "$131=300.000", "ok", ""}));
    QCOMPARE(module.commands(), QStringList{"$$"});
    QCOMPARE(module.targets().last(), QByteArray("/command?commandText=%24%24&PAGEID=0"));

    // A module that does not answer in time: a time-out, reported as such.
    module.setResponseDelay(800);
    const HttpResult late = client.get(HttpCommandUrl::reportInfo(module.address()), 200);
    QVERIFY(!late.ok);
    QVERIFY(late.timedOut);
    QVERIFY(!late.errorText.isEmpty());

    // Refused, and other schemes than plain HTTP: failures too.
    const HttpResult refused = client.get(QStringLiteral("http://127.0.0.1:1/reportinfo"), 1000);
    QVERIFY(!refused.ok);
    // A refused connection fails too, but must not be reported as a time-out.
    QVERIFY(!refused.timedOut);
    QVERIFY(!client.get(QStringLiteral("file:///etc/hostname"), 1000).ok);
    // An empty URL is what HttpCommandUrl returns for an address it does not accept.
    QVERIFY(!client.get(QString(), 1000).ok);
}

void tst_Link::statusPollerOnItsThread()
{
    WifiStandIn module;
    module.setReportStatus("<Run|MPos:1.000,2.000,0.000|SD:42,>\n");
    QThread thread;
    auto *poller = new curlThread;
    // QObject only moves to another thread without a parent, so the poller is created with none.
    // Its deletion is tied to the end of the thread instead.
    poller->moveToThread(&thread);
    connect(&thread, &QThread::finished, poller, &QObject::deleteLater);
    thread.start();
    QSignalSpy lines(poller, &curlThread::curlThreadReturnMessage);
    QSignalSpy timeouts(poller, &curlThread::returnTimeOutInfo);

    poller->setIp(module.address());
    // Queued, so that the request runs on the poller's thread; a direct call would run it here and
    // block the test. The spies are set up before it, so no signal is missed.
    QMetaObject::invokeMethod(poller, &curlThread::sendRequest, Qt::QueuedConnection);
    // One report gives two signals, because the line feed at its end leaves an empty last piece.
    QTRY_COMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).first().toString(), QStringLiteral("<Run|MPos:1.000,2.000,0.000|SD:42,>"));
    QCOMPARE(lines.at(1).first().toString(), QString());
    QCOMPARE(module.targets(), QList<QByteArray>{"/reportstatus"});

    module.setResponseDelay(1500);
    poller->setTimeout(100);
    QMetaObject::invokeMethod(poller, &curlThread::sendRequest, Qt::QueuedConnection);
    // Waits up to 20 seconds rather than the macro's usual five.
    QTRY_COMPARE_WITH_TIMEOUT(timeouts.size(), 1, 20000);
    QVERIFY(timeouts.first().first().toString().startsWith(QStringLiteral("cmd=\"reportstatus\" 错误信息:")));
    // A request that timed out hands out no lines, so the count is still that of the first answer.
    QCOMPARE(lines.size(), 2);

    // A QThread must not be destroyed while it runs. Both calls are needed: quit only asks the
    // event loop to end, and wait returns once it has.
    thread.quit();
    thread.wait();
}

// Either sign is enough: "CH340" in the description where no vendor is known, or the vendor number
// when the description is a general one. Without a vendor, the number in the row has no meaning.
void tst_Link::machineAdapter_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("hasVendor");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<bool>("listed");
    QTest::newRow("windows description") << "USB-SERIAL CH340 (COM3)" << false << 0 << true;
    QTest::newRow("linux vendor id") << "USB Serial" << true << 0x1A86 << true;
    QTest::newRow("other adapter") << "FT232R USB UART" << true << 0x0403 << false;
    QTest::newRow("built-in port") << "" << false << 0 << false;
}

void tst_Link::machineAdapter()
{
    QFETCH(QString, description);
    QFETCH(bool, hasVendor);
    QFETCH(int, vendor);
    QFETCH(bool, listed);
    // The column is an int and the function takes 16 bits, so the value is narrowed here. The
    // numbers in the rows fit.
    QCOMPARE(SerialPortLister::isMachineAdapter(description, hasVendor, quint16(vendor)), listed);
}

// qExec returns 0 when all tests pass and otherwise a count of failures, which main adds to those
// of the other test runs to make the exit code.
int runLinkTests(int argc, char **argv)
{
    tst_Link tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_link.moc"
