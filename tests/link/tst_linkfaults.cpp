/*
 * Checks line framing, character rules, URL encoding and the command queue's bookkeeping with no
 * machine attached. Most tests are table-driven: a _data method fills rows, and its partner runs
 * once per row and fetches the columns by name. The queue tests build their own host and queue,
 * mark the reset as completed before queueing anything, then feed replies in by hand through
 * acknowledge(). Results are read from the bytes the host collected and from signal spies, so no
 * event loop is needed and no state passes between tests.
 */
#include "commandqueue.h"
#include "grbllinereader.h"
#include "grblprotocol.h"
#include "grblstandin.h"
#include "movejob.h"
#include "httpcommandurl.h"
#include "quietconsole.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace GrblProtocol;

namespace {

// The window as the queue sees it: a serial link that is up.
class SerialHost : public QuietConsole<CommandQueueHost>
{
public:
    // Everything written so far, joined without separators and never cleared. A comparison
    // therefore covers the whole stream since the host was made.
    QByteArray written;

    bool isWifiConnected() const override { return false; }
    bool isSerialOpen() const override { return true; }
    // Reports every byte as accepted, so a short or failed write does not occur in these tests.
    qint64 writeSerial(const QByteArray &bytes) override
    {
        written += bytes;
        return bytes.size();
    }
    void sendWifiCommand(const QString &) override {}
};


} // namespace

// The link's faults, read without a window: framing, what the machine can
// take, and what the queue tells of a failed command or a stopped job.
class tst_LinkFaults : public QObject
{
    Q_OBJECT

private slots:
    void replyFraming_data();
    void replyFraming();
    void startupBanner_data();
    void startupBanner();
    void noiseWithoutLineEndIsDropped();
    void serialLineBytes_data();
    void serialLineBytes();
    void unsendableCommandIsRefused();
    void moduleCommandsGoAsUtf8_data();
    void moduleCommandsGoAsUtf8();
    void echoedCommandErrorIsReported();
    void jobLineIsTheOldestUnanswered();
};

// Each row pairs the reads as they arrive with the lines that must come out. Grbl answers each
// line once, so a reply lost or invented in framing would shift every later answer onto the wrong
// command.
void tst_LinkFaults::replyFraming_data()
{
    QTest::addColumn<QByteArrayList>("arrivals");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::newRow("CR LF") << QByteArrayList{"ok\r\nok\r\n"} << QByteArrayList{"ok", "ok"};
    QTest::newRow("CR alone") << QByteArrayList{"ok\r", "ok\r\n"} << QByteArrayList{"ok", "ok"};
    QTest::newRow("LF alone") << QByteArrayList{"ok\nok\n"} << QByteArrayList{"ok", "ok"};
    // The buffer holds "okok" before the line end arrives and must still count as two replies.
    QTest::newRow("line end lost") << QByteArrayList{"ok", "ok\r\n"} << QByteArrayList{"ok", "ok"};
    // The error number ends where the digits end: "error:20ok" is error 20 followed by an ok.
    QTest::newRow("error run on") << QByteArrayList{"error:20ok\r\n"} << QByteArrayList{"error:20", "ok"};
    QTest::newRow("ok before a report") << QByteArrayList{"ok<Idle|MPos:0,0,0>\r\n"}
                                        << QByteArrayList{"ok", "<Idle|MPos:0,0,0>"};
    // The LF that opens the second read belongs to the CR before it and must not produce a line of
    // its own.
    QTest::newRow("CR LF split over reads") << QByteArrayList{"ok\r", "\nok", "\r\n"}
                                            << QByteArrayList{"ok", "ok"};
    QTest::newRow("empty lines are no replies") << QByteArrayList{"\r\n\r\n\n\r"} << QByteArrayList{};
    QTest::newRow("blanks trimmed") << QByteArrayList{"  ok \r\n"} << QByteArrayList{"ok"};
    // There is a blank instead of a number after the colon, so the text is not split.
    QTest::newRow("old error text kept whole") << QByteArrayList{"error: Bad number format\r\n"}
                                               << QByteArrayList{"error: Bad number format"};
    QTest::newRow("partial line waits") << QByteArrayList{"<Idle|MPos:0"} << QByteArrayList{};
}

void tst_LinkFaults::replyFraming()
{
    QFETCH(QByteArrayList, arrivals);
    QFETCH(QByteArrayList, lines);
    GrblLineReader reader;
    QByteArrayList taken;
    QByteArray line;
    for (const QByteArray &bytes : arrivals) {
        reader.append(bytes);
        // Drained after each arrival, not once at the end, so what the reader remembers between
        // reads is tested too.
        while (reader.takeLine(&line))
            taken << line;
    }
    QCOMPARE(taken, lines);
}

void tst_LinkFaults::startupBanner_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("restart");
    QTest::newRow("grbl greeting") << "Grbl 1.1h ['$' for help]" << true;
    QTest::newRow("maker banner") << "Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 X1Y1Z0 W2MAX" << true;
    QTest::newRow("maker word first") << "DORVANTA FW.2.0.1 XY W1" << true;
    // The unlock message follows a reset (and an alarm): it is no restart.
    QTest::newRow("unlock message") << "[MSG:'$H'|'$X' to unlock]" << false;
    QTest::newRow("network name") << "$ESP100=grblnet" << false;
    QTest::newRow("reply") << "ok" << false;
}

void tst_LinkFaults::startupBanner()
{
    QFETCH(QString, line);
    // QTEST compares the result with the current row's "restart" column.
    QTEST(isStartupBanner(line), "restart");
}

void tst_LinkFaults::noiseWithoutLineEndIsDropped()
{
    GrblLineReader reader;
    QByteArray line;
    // One byte over the limit is the smallest overflow. If the noise stayed in the buffer, the
    // next reply would come out as a run of x ending in "ok".
    reader.append(QByteArray(GrblLineReader::kMaxLineBytes + 1, 'x'));
    QVERIFY(!reader.takeLine(&line));
    reader.append("ok\r\n");
    QVERIFY(reader.takeLine(&line));
    QCOMPARE(line, QByteArray("ok"));
}

// The bytes column counts only for sendable rows; refused rows leave it empty.
void tst_LinkFaults::serialLineBytes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("sendable");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("g-code") << "G1 X10\tY5" << true << QByteArray("G1 X10\tY5");
    QTest::newRow("module name in Chinese") << "$ESP100=咖啡" << false << QByteArray();
    QTest::newRow("latin-1 is a real-time byte") << "$ESP100=café" << false << QByteArray();
    // The machine would see two lines and answer twice for one command.
    QTest::newRow("line break inside") << "G0 X1\nG0 X2" << false << QByteArray();
    // 0x18 is Grbl's soft reset, which acts wherever it stands in the stream.
    QTest::newRow("reset byte inside") << QStringLiteral("G0 X1") + QChar(0x18) << false << QByteArray();
    // Characters the machine cannot take are dropped singly from a comment, blanks stay: without
    // the two Chinese characters two blanks remain, and "café" becomes "caf".
    QTest::newRow("comment keeps what the machine takes") << "G1 X1 ; 切割 café edge" << true
                                                           << QByteArray("G1 X1 ;  caf edge");
    QTest::newRow("bracket comment") << "G1 (刀 knife) X1" << true << QByteArray("G1 ( knife) X1");
    // The comment ends at the closing bracket, so the é counts as code and the whole line is
    // refused.
    QTest::newRow("after a bracket comment") << "G1 (note) X1 é" << false << QByteArray();
    QTest::newRow("pass marker") << ";paintCounts|3" << true << QByteArray(";paintCounts|3");
}

void tst_LinkFaults::serialLineBytes()
{
    QFETCH(QString, command);
    QFETCH(bool, sendable);
    QFETCH(QByteArray, bytes);
    QByteArray line;
    QCOMPARE(serialLine(command, &line), sendable);
    if (sendable)
        QCOMPARE(line, bytes);
    // The quick test a program's lines pass first never calls a line plain
    // that the machine would get otherwise than as written.
    QCOMPARE(holdsOnlyMachineCharacters(command), sendable && line == command.toLatin1());
}

void tst_LinkFaults::unsendableCommandIsRefused()
{
    SerialHost host;
    CommandQueue queue(&host);
    queue.setResetCompleted(true);
    QSignalSpy refused(&queue, &CommandQueue::commandRefused);

    QCOMPARE(queue.queueCommand(QStringLiteral("$ESP100=咖啡"), -1, true), CommandQueue::Result::Refused);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().first().toString(),
             QStringLiteral("The machine cannot take the character \u201C咖\u201D (U+5496); "
                            "the command was not sent: $ESP100=咖啡"));
    QVERIFY(host.written.isEmpty());
    // A refused command must book no bytes, since no answer will ever free them.
    QCOMPARE(queue.pendingBufferBytes(), 0);
    // A password stays out of the message as it does out of the console.
    queue.queueCommand(QStringLiteral("$ESP101=密码"), -1, true);
    QCOMPARE(refused.last().first().toString(),
             QStringLiteral("The machine cannot take a character of the command; it was not sent: $ESP101="));

    // A job with such a line outside its comments is not started at all.
    queue.setProgramLines({QStringLiteral("G90"), QStringLiteral("G1 X1 ; 切割"), QStringLiteral("G1 Xé")});
    QVERIFY(!queue.startSending());
    QVERIFY(!queue.sending());
    QCOMPARE(refused.last().first().toString(),
             QStringLiteral("Line 3 holds the character \u201Cé\u201D (U+00E9), which the machine cannot take; "
                            "nothing was sent."));
    queue.setProgramLines({QStringLiteral("G90"), QStringLiteral("G1 X1 ; 切割")});
    QVERIFY(queue.startSending());
    queue.streamProgramLines();
    QCOMPARE(host.written, QByteArray("G90\rG1 X1 ; \r"));

    // A command list holding one is refused whole.
    const int before = refused.size();
    queue.startCmdCommands({QStringLiteral("$ESP111"), QStringLiteral("$ESP100=咖啡")});
    QCOMPARE(refused.size(), before + 1);
    QVERIFY(queue.cmdCommands()->isEmpty());
}

void tst_LinkFaults::moduleCommandsGoAsUtf8_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("network name") << "$ESP100=咖啡" << "%24ESP100%3D%E5%92%96%E5%95%A1";
    QTest::newRow("latin-1 letter") << "$ESP100=café" << "%24ESP100%3Dcaf%C3%A9";
    // As UTF-8 this would become two bytes, C2 85, but a real-time command is a single byte.
    QTest::newRow("jog cancel stays one byte") << QString(QChar(0x85)) << "%85";
    // The choice is made per character: é becomes two bytes while 0x9E in the same text stays one.
    QTest::newRow("spindle stop after text") << QStringLiteral("né") + QChar(0x9E) << "n%C3%A9%9E";
}

void tst_LinkFaults::moduleCommandsGoAsUtf8()
{
    QFETCH(QString, command);
    QFETCH(QString, encoded);
    QCOMPARE(HttpCommandUrl::percentEncode(command), encoded);
}

void tst_LinkFaults::echoedCommandErrorIsReported()
{
    SerialHost host;
    CommandQueue queue(&host);
    queue.setResetCompleted(true);
    QSignalSpy failed(&queue, &CommandQueue::echoedCommandFailed);
    queue.queueCommand(QStringLiteral("$ESP101=secret"), -1, true);
    queue.queueCommand(QStringLiteral("G0 X1"), -1, false);   // not in the console
    queue.queueCommand(QStringLiteral("G0 X2"), -1, true);
    // Replies match commands in sending order: error:3 belongs to the password command, error:2 to
    // the unechoed G0 X1, and ok to G0 X2. Only the first is both echoed and failed, and its value
    // is cut from the signal.
    queue.acknowledge(QStringLiteral("error:3"), false);
    queue.acknowledge(QStringLiteral("error:2"), false);
    queue.acknowledge(QStringLiteral("ok"), false);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first(), QVariantList({QStringLiteral("$ESP101="), QStringLiteral("error:3")}));
}

// The job line counts from 1 and is the oldest line without an answer, not the last one sent: 1
// before any reply, 3 after two. It is 0 when no job runs.
void tst_LinkFaults::jobLineIsTheOldestUnanswered()
{
    SerialHost host;
    CommandQueue queue(&host);
    queue.setResetCompleted(true);
    QCOMPARE(queue.jobLine(), 0);
    queue.setProgramLines(moveJob(50));
    QVERIFY(queue.startSending());
    queue.streamProgramLines();
    QCOMPARE(queue.jobLine(), 1);
    queue.acknowledge(QStringLiteral("ok"), false);
    queue.acknowledge(QStringLiteral("ok"), false);
    QCOMPARE(queue.jobLine(), 3);
    queue.dropEverything();
    QCOMPARE(queue.jobLine(), 0);
}

// Returns the result of qExec, which is zero only when every test passed.
int runLinkFaultTests(int argc, char **argv)
{
    tst_LinkFaults plain;
    return QTest::qExec(&plain, argc, argv);
}

#include "tst_linkfaults.moc"
