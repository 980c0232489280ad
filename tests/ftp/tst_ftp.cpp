/*
 * Tests an FTP client at three depths: parsing and formatting functions fed from tables, whole
 * sessions against a real server, and sessions against a scripted server that misbehaves on
 * purpose. A session test queues commands on a QFtp while a Recorder collects its signals until
 * done(); the checks then compare that record with what the server holds or has received. The real
 * server is started once and shared, while each scripted server belongs to one test. Client and
 * scripted server run on the test's thread, so they advance only while an event loop or a blocking
 * wait runs.
 */
#include "ftpreplyreader.h"
#include "ftpserverfixture.h"
#include "milestone.h"
#include "qftp.h"
#include "qftpdtp.h"
#include "qftppi.h"
#include "scriptedftpserver.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

// Lets the enum travel inside a QVariant, which the mode column of roundTrip and its QFETCH need.
Q_DECLARE_METATYPE(FtpTransferMode)

namespace {

// Everything a client reports, in order, for the checks after a run.
class Recorder : public QObject
{
public:
    // Signals sent before construction are lost, so the tests create the recorder before they
    // queue the first command. As context object it also ends the connections when it is
    // destroyed.
    explicit Recorder(QFtp *ftp)
    {
        connect(ftp, &QFtp::commandStarted, this, [this](int id) { started << id; });
        // Both lists grow together: the same index in finished and failed means the same command,
        // and hasFailed() relies on that.
        connect(ftp, &QFtp::commandFinished, this, [this](int id, bool error) {
            finished << id;
            failed << error;
        });
        connect(ftp, &QFtp::listInfo, this, [this](const QUrlInfo &info) { entries << info; });
        connect(ftp, &QFtp::stateChanged, this, [this](int state) { states << state; });
        connect(ftp, &QFtp::dataTransferProgress, this, [this](qint64 done, qint64 total) {
            progress << qMakePair(done, total);
        });
        // The count lets waitForDone() notice a new signal, while the flag keeps only the outcome
        // of the latest batch.
        connect(ftp, &QFtp::done, this, [this](bool error) {
            ++doneCount;
            doneFailed = error;
        });
    }

    // Waits for the next done(); false when it never comes. The bound only
    // keeps a broken client from hanging the test.
    bool waitForDone(int timeoutMs = 10000)
    {
        // Only a done() after this point counts. Call it once for each batch of commands, while
        // that batch is still pending; a signal that came earlier would leave it waiting until the
        // bound.
        const int before = doneCount;
        return QTest::qWaitFor([&] { return doneCount > before; }, timeoutMs);
    }

    // With finished {1, 2, 3} and failed {false, false, true}, id 3 is found at index 2 and gives
    // true. An id that has not finished gives index -1 and so false: a false alone does not prove
    // that the command ran.
    bool hasFailed(int id) const { return failed.value(finished.indexOf(id), false); }
    QStringList names() const
    {
        QStringList result;
        for (const QUrlInfo &info : entries)
            result << info.name();
        return result;
    }
    // Points into entries, so the result holds only until that list is changed or cleared. The
    // first of several equal names wins; null means that the name was not listed.
    const QUrlInfo *entry(const QString &name) const
    {
        for (const QUrlInfo &info : entries) {
            if (info.name() == name)
                return &info;
        }
        return nullptr;
    }

    QList<int> started, finished, states;
    QList<bool> failed;
    QList<QUrlInfo> entries;
    // Pairs of bytes done and bytes in total, in the order reported.
    QList<QPair<qint64, qint64>> progress;
    int doneCount = 0;
    bool doneFailed = false;
};

// Needs a size of at least four. The first four bytes are replaced by four others, so 70000 stays
// 70000; the explicit length is needed because a C string would end at the NUL.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return bytes.replace(0, 4, QByteArray("\r\n\0\n", 4));   // line ends and NUL must pass untouched
}

// Builds local time, without a zone. Hour and minute default to midnight, which is what the tables
// expect for a line that gives only a date.
QDateTime local(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot ending in
// _data first, to fill the table for its namesake. The helper logIn stays outside the slots, or it
// would be taken for a test.
class tst_Ftp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Reading the server
    void replyAssembly_data();
    void replyAssembly();
    void listingLine_data();
    void listingLine();
    void dataConnectionLines_data();
    void dataConnectionLines();

    // Against a real FTP server
    void roundTrip_data();
    void roundTrip();
    void uploads_data();
    void uploads();
    void thousandFileListing();
    void failingCommandDropsTheQueue();

    // Against a scripted server
    void lineBreakInArgumentFails_data();
    void lineBreakInArgumentFails();
    void userAnsweredWith230SkipsPass();
    void passiveReplyHostIsIgnored_data();
    void passiveReplyHostIsIgnored();
    void activeModeAcceptsOnlyThePeer();
    void activeTransferEndsAfterItsConnection_data();
    void activeTransferEndsAfterItsConnection();
    void refusedDataConnectionFails();
    void silentServerTimesOut_data();
    void silentServerTimesOut();
    void malformedReplyLinesAreDropped();
    void transferReplyBeforeDataClose();
    void droppedConnectionFailsTheCommand_data();
    void droppedConnectionFailsTheCommand();
    void abortDuringDownload();
    void abortBeforeTransfer();
    void abortDuringUpload();
    void clientGoneMidDownloadWritesNothing();
    void shortDownloadFailsAndKeepsTheTarget_data();
    void shortDownloadFailsAndKeepsTheTarget();
    void floodIsCutAtTheBound_data();
    void floodIsCutAtTheBound();

private:
    void logIn(QFtp &ftp, ScriptedFtpServer &server, Recorder &recorder);

    // One server for the whole run, so its root may hold files from earlier tests. The tests
    // therefore look for single names there, or list a folder of their own.
    FtpServerFixture m_card;
};

// When this fails, Qt Test runs none of the test functions, including those that need no real
// server.
void tst_Ftp::initTestCase()
{
    QVERIFY2(m_card.start(), qPrintable(m_card.errorString()));
}

// Brings a client to the logged-in state and uses up the done() of that batch, so that the next
// waitForDone() belongs to the test's own command. A failed check marks the test as failed but
// returns only from this helper.
void tst_Ftp::logIn(QFtp &ftp, ScriptedFtpServer &server, Recorder &recorder)
{
    ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    ftp.login(QStringLiteral("user"), QStringLiteral("secret"));
    QVERIFY(recorder.waitForDone());
    QVERIFY(!recorder.doneFailed);
}

// --- Reading the server ----------------------------------------------------

void tst_Ftp::replyAssembly_data()
{
    // Each element of arrivals is handed to the reader as one piece, as if it came from one read
    // of the socket. Codes and texts run in parallel, one element for each complete reply.
    QTest::addColumn<QByteArrayList>("arrivals");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("texts");

    // The expected text of a reply over several lines: code and separator are cut from each line
    // that has them, and the lines stay joined by CR LF.
    const QString welcome = QStringLiteral("Welcome\r\nmore\r\nok");
    QTest::newRow("one line") << QByteArrayList{"220 Service ready\r\n"}
                              << QList<int>{220} << QStringList{"Service ready"};
    QTest::newRow("230 in one arrival") << QByteArrayList{"230-Welcome\r\n230-more\r\n230 ok\r\n"}
                                        << QList<int>{230} << QStringList{welcome};
    // The cut falls inside "more", so the reader has to keep "230-mo" until "re" and the line end
    // arrive.
    QTest::newRow("230 split inside a line") << QByteArrayList{"230-Welcome\r\n230-mo", "re\r\n230 ok\r\n"}
                                             << QList<int>{230} << QStringList{welcome};
    QTest::newRow("230 split between lines") << QByteArrayList{"230-Welcome\r\n", "230-more\r\n230 ok\r\n"}
                                             << QList<int>{230} << QStringList{welcome};
    // A line without a code belongs to the open reply and keeps its leading blank; only "214 "
    // with a blank after the code closes the reply.
    QTest::newRow("line without code inside a reply") << QByteArrayList{"214-Help\r\n USER PASS\r\n214 end\r\n"}
                                                      << QList<int>{214} << QStringList{"Help\r\n USER PASS\r\nend"};
    QTest::newRow("two replies in one arrival") << QByteArrayList{"331 Password\r\n230 In\r\n"}
                                                << QList<int>{331, 230} << QStringList{"Password", "In"};
    // Three lines are dropped here: one without a code, one whose code starts with 6 where FTP
    // codes start with 1 to 5, and an empty one. They must not spoil the 250 behind them.
    QTest::newRow("malformed lines before a reply") << QByteArrayList{"garbage\r\n600 no\r\n\r\n250 ok\r\n"}
                                                    << QList<int>{250} << QStringList{"ok"};
    // The last line has no CR LF yet, so nothing may be delivered, not even the first line, which
    // is complete.
    QTest::newRow("incomplete reply waits") << QByteArrayList{"230-Welcome\r\n230 o"}
                                            << QList<int>{} << QStringList{};
}

void tst_Ftp::replyAssembly()
{
    QFETCH(QByteArrayList, arrivals);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, texts);

    // One reader serves all arrivals of a row, because what is left of one piece has to meet the
    // next.
    FtpReplyReader reader;
    QList<int> gotCodes;
    QStringList gotTexts;
    for (const QByteArray &arrival : arrivals) {
        reader.append(arrival);
        FtpReply reply;
        // An arrival can complete no reply, one or several, so the reader is emptied before the
        // next piece is added.
        while (reader.takeReply(&reply)) {
            gotCodes << reply.code;
            gotTexts << reply.text;
        }
    }
    QCOMPARE(gotCodes, codes);
    QCOMPARE(gotTexts, texts);
}

// Some rows keep the CR LF of the network and others do not; the parser has to give the same kind
// of result for both. In the long form the expected rights follow the last three permission
// letters: r-x is readable but not writable, rwx is both.
void tst_Ftp::listingLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isDir");
    QTest::addColumn<bool>("isSymLink");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QDateTime>("modified");

    // A line with a time of day carries no year, and the current one is expected. The rows use
    // January 1 at 00:00 because that moment is never in the future, whatever day the test runs.
    const int thisYear = QDate::currentDate().year();
    QTest::newRow("long form, directory")
        << QByteArray("drwxr-xr-x 3 ftp ftp 4096 Apr 14  2000 gcode\r\n") << true << "gcode" << true << false
        << qint64(4096) << "ftp" << "ftp" << 0755 << true << false << local(2000, 4, 14);
    // The name is everything after the date, so the blank in "my job.nc" must survive.
    QTest::newRow("long form, file name with blanks")
        << QByteArray("-rw-r--r-- 1 owner group 12 Jan 02  2019 my job.nc") << true << "my job.nc" << false << false
        << qint64(12) << "owner" << "group" << 0644 << true << false << local(2019, 1, 2);
    // The name ends before the arrow, and the target is not part of it. A link counts as a
    // directory as well as a link, so isFile() has to be false for it.
    QTest::newRow("long form, link")
        << QByteArray("lrwxrwxrwx 1 root root 7 Jan  2  2019 card -> /mnt/sd") << true << "card" << true << true
        << qint64(7) << "root" << "root" << 0777 << true << true << local(2019, 1, 2);
    // The month comes first and the year has two digits: 01-16-02 is January 16, 2002. 12:14PM
    // stays 12:14, since twelve hours are added only from 1 PM on. A directory has no size here,
    // and 0 is expected.
    QTest::newRow("DOS form, directory")
        << QByteArray("01-16-02  12:14PM <DIR> jobs") << true << "jobs" << true << false
        << qint64(0) << "" << "" << 0666 << true << false << local(2002, 1, 16, 12, 14);
    QTest::newRow("DOS form, program")
        << QByteArray("03-05-19  09:30AM 1234 SETUP.EXE") << true << "SETUP.EXE" << false << false
        << qint64(1234) << "" << "" << 0777 << true << true << local(2019, 3, 5, 9, 30);
    // Three numbers stand before the date: owner 1, group 0 and size 52310. In this form the
    // permission letters are not turned into a value, so 0 is expected although the line shows
    // rw-rw-rw-, and the entry counts as readable and writable.
    QTest::newRow("short form")
        << QByteArray("-rw-rw-rw- 1 0 52310 Jan 01 00:00 temp.nc") << true << "temp.nc" << false << false
        << qint64(52310) << "1" << "0" << 0 << true << true << local(thisYear, 1, 1);
    // With a fourth number the line is a long-form line (link count, owner, group, size).
    QTest::newRow("short form with a fourth number")
        << QByteArray("-rw-rw-rw- 1 0 0 52310 Jan 01 00:00 temp.nc") << true << "temp.nc" << false << false
        << qint64(52310) << "0" << "0" << 0666 << true << true << local(thisYear, 1, 1);
    // The letter d alone is enough to make a directory; the three zeros are owner, group and size.
    QTest::newRow("short form, directory")
        << QByteArray("d 0 0 0 Jan 01 00:00 jobs") << true << "jobs" << true << false
        << qint64(0) << "0" << "0" << 0 << true << true << local(thisYear, 1, 1);
    // For an invalid line only the second column matters. The values after it just fill the row,
    // since listingLine() returns before it reads them.
    QTest::newRow("total line") << QByteArray("total 12\r\n") << false << "" << false << false
                                << qint64(0) << "" << "" << 0 << true << true << QDateTime();
    QTest::newRow("empty line") << QByteArray() << false << "" << false << false
                                << qint64(0) << "" << "" << 0 << true << true << QDateTime();
}

void tst_Ftp::listingLine()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, valid);

    QUrlInfo info;
    QCOMPARE(QFtpDTP::parseDir(line, QString(), &info), valid);
    // A rejected line promises nothing about the contents of info, so they are not looked at.
    if (!valid)
        return;
    QTEST(info.name(), "name");
    QTEST(info.isDir(), "isDir");
    // File and directory must exclude each other in every valid row; a link to a directory would
    // show a mismatch.
    QCOMPARE(info.isFile(), !info.isDir());
    QTEST(info.isSymLink(), "isSymLink");
    QTEST(info.size(), "size");
    QTEST(info.owner(), "owner");
    QTEST(info.group(), "group");
    QTEST(info.permissions(), "permissions");
    QTEST(info.isReadable(), "readable");
    QTEST(info.isWritable(), "writable");
    QTEST(info.lastModified(), "modified");
}

// Port 5000 is used for all rows. PORT splits it into two bytes, 19 * 256 + 136, hence 19,136;
// EPRT writes it in decimal after the protocol number 2, which stands for IPv6.
void tst_Ftp::dataConnectionLines_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QByteArray>("activeLine");
    QTest::addColumn<QByteArray>("passiveLine");

    QTest::newRow("IPv4") << "192.168.4.2" << true << QByteArray("PORT 192,168,4,2,19,136\r\n")
                          << QByteArray("PASV\r\n");
    // An IPv4 address wrapped in IPv6 has to be unwrapped: the server expects the dotted form, and
    // the extended commands are not needed for it.
    QTest::newRow("IPv4 inside IPv6") << "::ffff:192.168.4.2" << true
                                      << QByteArray("PORT 192,168,4,2,19,136\r\n") << QByteArray("PASV\r\n");
    QTest::newRow("IPv6") << "2001:db8::5" << true << QByteArray("EPRT |2|2001:db8::5|5000|\r\n")
                          << QByteArray("EPSV\r\n");
    // PORT has room for four address bytes only, so without EPRT there is no active line for IPv6
    // and an empty one is expected. PASV remains possible, because the client takes only the port
    // from the answer.
    QTest::newRow("IPv6 after EPSV or EPRT failed") << "2001:db8::5" << false << QByteArray()
                                                    << QByteArray("PASV\r\n");
}

void tst_Ftp::dataConnectionLines()
{
    QFETCH(QString, local);
    QFETCH(bool, extended);
    const QHostAddress address(local);
    QTEST(QFtpPI::activeModeLine(address, 5000, extended), "activeLine");
    QTEST(QFtpPI::passiveModeLine(address, extended), "passiveLine");
}

// --- Against a real FTP server ---------------------------------------------

void tst_Ftp::roundTrip_data()
{
    QTest::addColumn<FtpTransferMode>("mode");
    QTest::newRow("passive") << FtpTransferMode::Passive;
    QTest::newRow("active") << FtpTransferMode::Active;
}

// Takes one connection through its whole life: log in, upload, list, download, delete, change
// folders and close. Each step depends on what the previous one left on the server, so their order
// matters.
void tst_Ftp::roundTrip()
{
    QFETCH(FtpTransferMode, mode);
    // Also makes sure that the folder jobs exists before the first listing looks for it.
    QVERIFY(m_card.writeFile(QStringLiteral("jobs/a.nc"), "G0 X1\n"));
    // The bytes begin with line ends and a NUL, so a transfer that converted text would change
    // them and fail the comparisons below.
    const QByteArray job = randomBytes(70000);

    QFtp ftp;
    Recorder recorder(&ftp);
    ftp.setTransferMode(mode);
    ftp.connectToHost(m_card.host(), m_card.port());
    ftp.login(m_card.user(), m_card.password());
    // The four commands are queued without waiting and end in a single done(). The listing comes
    // after the upload and therefore has to show the new file.
    ftp.put(job, QStringLiteral("temp.nc"));
    ftp.list();
    QVERIFY(recorder.waitForDone());
    QVERIFY2(!recorder.doneFailed, qPrintable(ftp.errorString()));
    QCOMPARE(ftp.state(), FtpState::LoggedIn);
    QCOMPARE(m_card.readFile(QStringLiteral("temp.nc")), job);
    // This pointer leads into recorder.entries and must not be used after the list is cleared
    // further down.
    const QUrlInfo *listed = recorder.entry(QStringLiteral("temp.nc"));
    QVERIFY(listed);
    QVERIFY(listed->isFile());
    QCOMPARE(listed->size(), qint64(job.size()));
    QVERIFY(recorder.entry(QStringLiteral("jobs")) && recorder.entry(QStringLiteral("jobs"))->isDir());

    QBuffer download;
    download.open(QIODevice::WriteOnly);
    ftp.get(QStringLiteral("temp.nc"), &download);
    QVERIFY(recorder.waitForDone());
    QVERIFY2(!recorder.doneFailed, qPrintable(ftp.errorString()));
    QCOMPARE(download.data(), job);
    // The final report has to name the full size on both sides, so the client must know the total
    // as well as the bytes received.
    QCOMPARE(recorder.progress.last(), qMakePair(qint64(job.size()), qint64(job.size())));

    ftp.remove(QStringLiteral("temp.nc"));
    QVERIFY(recorder.waitForDone());
    QVERIFY(!recorder.doneFailed);
    QVERIFY(!m_card.exists(QStringLiteral("temp.nc")));

    // The recorder gathers the entries of all listings; without clearing, the names of the root
    // would be mixed with those of the folder.
    recorder.entries.clear();
    ftp.cd(QStringLiteral("jobs"));
    ftp.list();
    QVERIFY(recorder.waitForDone());
    QCOMPARE(recorder.names(), QStringList{"a.nc"});

    recorder.entries.clear();
    // An absolute path leads back to the root, whatever folder the session is in.
    ftp.cd(QStringLiteral("/"));
    ftp.list();
    QVERIFY(recorder.waitForDone());
    QVERIFY(!recorder.doneFailed);
    QVERIFY(recorder.names().contains(QStringLiteral("jobs")));

    // Closing is a command like the others: it ends with its own done(), and only then is the
    // state checked.
    ftp.close();
    QVERIFY(recorder.waitForDone());
    QVERIFY(!recorder.doneFailed);
    QCOMPARE(ftp.state(), FtpState::Unconnected);
}

// Covers both forms of put(), from bytes in memory and from a device, each with much data and with
// none.
void tst_Ftp::uploads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("bytes") << randomBytes(100000) << false;
    QTest::newRow("no bytes") << QByteArray() << false;
    QTest::newRow("file in many blocks") << randomBytes(100000) << true;
    QTest::newRow("empty file") << QByteArray() << true;
}

void tst_Ftp::uploads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fromFile);
    QTemporaryDir folder;
    // The file is declared before the client and so outlives it; the client reads from the device
    // while the upload runs.
    QFile source(folder.filePath(QStringLiteral("job.nc")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write(bytes);
    // Flushes the bytes to disk and leaves the file closed, so put() is handed a device that is
    // not open.
    source.close();

    QFtp ftp;
    Recorder recorder(&ftp);
    ftp.connectToHost(m_card.host(), m_card.port());
    ftp.login(m_card.user(), m_card.password());
    if (fromFile)
        ftp.put(&source, QStringLiteral("upload.nc"));
    else
        ftp.put(bytes, QStringLiteral("upload.nc"));
    QVERIFY(recorder.waitForDone());
    QVERIFY2(!recorder.doneFailed, qPrintable(ftp.errorString()));
    // For the two empty rows equal bytes would prove little, so the file itself has to exist as
    // well.
    QVERIFY(m_card.exists(QStringLiteral("upload.nc")));
    QCOMPARE(m_card.readFile(QStringLiteral("upload.nc")), bytes);
    // Even an empty upload has to report progress at least once, with 0 of 0 as the last report.
    QVERIFY(!recorder.progress.isEmpty());
    QCOMPARE(recorder.progress.last(), qMakePair(qint64(bytes.size()), qint64(bytes.size())));
}

void tst_Ftp::thousandFileListing()
{
    QStringList expected;
    for (int i = 0; i < 1000; ++i) {
        // Padding to four digits makes the order by text equal to the order by number: 7 becomes
        // job0007.nc and stands before job0010.nc. The list of expected names is therefore sorted
        // from the start.
        expected << QStringLiteral("job%1.nc").arg(i, 4, 10, QLatin1Char('0'));
        QVERIFY(m_card.writeFile(QStringLiteral("many/") + expected.last(), "G0\n"));
    }

    QFtp ftp;
    Recorder recorder(&ftp);
    ftp.connectToHost(m_card.host(), m_card.port());
    ftp.login(m_card.user(), m_card.password());
    ftp.cd(QStringLiteral("many"));
    // Each name has ten characters, so the listing is over 10000 bytes long and may reach the
    // client in many pieces, cut anywhere inside a line.
    ftp.list();
    QVERIFY(recorder.waitForDone());
    QVERIFY(!recorder.doneFailed);
    QStringList names = recorder.names();
    // The order in which a server lists its files is its own affair, so only the set of names is
    // compared.
    names.sort();
    QCOMPARE(names, expected);
}

void tst_Ftp::failingCommandDropsTheQueue()
{
    QFtp ftp;
    Recorder recorder(&ftp);
    ftp.connectToHost(m_card.host(), m_card.port());
    ftp.login(m_card.user(), m_card.password());
    // The login gets a batch of its own. The failure below then belongs to the download alone.
    QVERIFY(recorder.waitForDone());

    QBuffer download;
    download.open(QIODevice::WriteOnly);
    // The download fails, and the two commands behind it must be dropped without ever starting.
    // One done() still ends the whole batch.
    const int get = ftp.get(QStringLiteral("missing.nc"), &download);
    const int list = ftp.list();
    const int cd = ftp.cd(QStringLiteral("jobs"));
    QVERIFY(recorder.waitForDone());
    QVERIFY(recorder.doneFailed);
    QVERIFY(recorder.hasFailed(get));
    // No finished signal may follow that of the failed command: dropped commands are not reported
    // as finished.
    QCOMPARE(recorder.finished.last(), get);
    QVERIFY(!recorder.started.contains(list) && !recorder.started.contains(cd));
    QCOMPARE(ftp.error(), FtpError::UnknownError);
    // Only the client's own first line is compared, since the text after it comes from the server.
    QVERIFY(ftp.errorString().startsWith(QStringLiteral("Downloading file failed:\n")));
    QVERIFY(download.data().isEmpty());

    // The connection stays usable.
    ftp.list();
    QVERIFY(recorder.waitForDone());
    QVERIFY(!recorder.doneFailed);
}

// --- Against a scripted server ---------------------------------------------

void tst_Ftp::lineBreakInArgumentFails_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("argument");
    QTest::newRow("cd with CR LF") << "cd" << "jobs\r\nDELE victim.nc";
    QTest::newRow("remove with LF") << "remove" << "a.nc\nDELE victim.nc";
    QTest::newRow("get with CR") << "get" << "a.nc\rDELE victim.nc";
    // The NUL is added as a QChar because a plain string literal would end there when converted.
    QTest::newRow("put with NUL") << "put" << QStringLiteral("a.nc") + QChar(0) + "DELE victim.nc";
    QTest::newRow("list with LF") << "list" << "jobs\nDELE victim.nc";
    QTest::newRow("password with CR LF") << "login" << "secret\r\nDELE victim.nc";
}

void tst_Ftp::lineBreakInArgumentFails()
{
    QFETCH(QString, operation);
    QFETCH(QString, argument);
    ScriptedFtpServer server;
    QFtp ftp;
    Recorder recorder(&ftp);
    // Connects without logging in, so that the login row can send the first login of the session.
    // The scripted server answers the other commands without one.
    ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    QVERIFY(recorder.waitForDone());

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    int id = 0;
    if (operation == QLatin1String("cd"))
        id = ftp.cd(argument);
    else if (operation == QLatin1String("remove"))
        id = ftp.remove(argument);
    else if (operation == QLatin1String("get"))
        id = ftp.get(argument, &buffer);
    else if (operation == QLatin1String("put"))
        id = ftp.put(QByteArray("G0\n"), argument);
    else if (operation == QLatin1String("list"))
        id = ftp.list(argument);
    else
        id = ftp.login(QStringLiteral("user"), argument);
    QVERIFY(recorder.waitForDone());
    // The argument is refused when the command's turn comes, not when it is queued: the command
    // starts, and then fails.
    QVERIFY(recorder.started.contains(id));
    QVERIFY(recorder.hasFailed(id));
    // Two checks: no line begins with DELE, and the loop below makes sure that the hidden text was
    // not sent inside another line either.
    QVERIFY(!server.received("DELE"));
    for (const QByteArray &line : server.receivedLines())
        QVERIFY2(!line.contains("victim"), line.constData());

    // Nothing is left half-sent: the next command runs as usual.
    ftp.cd(QStringLiteral("jobs"));
    QVERIFY(recorder.waitForDone());
    QVERIFY(!recorder.doneFailed);
}

void tst_Ftp::userAnsweredWith230SkipsPass()
{
    ScriptedFtpServer server;
    // 230 in answer to USER means that the login is already complete. It comes as a reply over two
    // lines, so the client must read it to its end before it decides to leave out PASS.
    server.on("USER", [&server](const QByteArray &) { server.reply("230-Welcome\r\n230 No password needed\r\n"); });
    QFtp ftp;
    Recorder recorder(&ftp);
    logIn(ftp, server, recorder);
    QCOMPARE(ftp.state(), FtpState::LoggedIn);
    QVERIFY(recorder.states.contains(int(FtpState::LoggedIn)));
    QVERIFY(server.received("USER"));
    QVERIFY(!server.received("PASS"));
}

void tst_Ftp::passiveReplyHostIsIgnored_data()
{
    QTest::addColumn<bool>("extended");
    // The rows differ in the form of the answer to PASV: 227 carries a host and a port, 229
    // carries a port between bars and no host at all.
    QTest::newRow("227 naming another host") << false;
    QTest::newRow("229 with the port only") << true;
}

// The data connection goes to the server of the control connection, whatever
// host a passive reply names (127.0.0.2 has no listener here).
void tst_Ftp::passiveReplyHostIsIgnored()
{
    QFETCH(bool, extended);
    ScriptedFtpServer server;
    server.setListing("-rw-r--r-- 1 owner group 5 Jan 02  2019 a.nc\r\n");
    // The port is opened before the reply names it, so that a client connecting at once finds a
    // listener.
    server.on("PASV", [&server, extended](const QByteArray &) {
        const quint16 port = server.openPassivePort();
        server.reply(extended ? "229 Entering Extended Passive Mode (|||" + QByteArray::number(port) + "|)\r\n"
                              : server.passiveReply("127,0,0,2", port));
    });
    QFtp ftp;
    Recorder recorder(&ftp);
    logIn(ftp, server, recorder);
    ftp.list();
    QVERIFY(recorder.waitForDone());
    QVERIFY2(!recorder.doneFailed, qPrintable(ftp.errorString()));
    QCOMPARE(recorder.names(), QStringList{"a.nc"});
    QCOMPARE(server.lastDataPeer(), QHostAddress(QHostAddress::LocalHost));
}

void tst_Ftp::activeModeAcceptsOnlyThePeer()
{
    ScriptedFtpServer server;
    server.setListing("-rw-r--r-- 1 owner group 5 Jan 02  2019 real.nc\r\n");
    QTcpSocket intruder;
    server.on("PORT", [&server, &intruder](const QByteArray &argument) {
        // A stranger on another address connects first and offers a listing.
        intruder.bind(QHostAddress(QStringLiteral("127.0.0.2")));
        // The client shares this thread and cannot run now, but the system completes the
        // connection and keeps it in the queue of the client's listener. The stranger is therefore
        // first in line when the client looks.
        intruder.connectToHost(QHostAddress::LocalHost, ScriptedFtpServer::portOf(argument));
        intruder.waitForConnected(3000);
        intruder.write("-rw-r--r-- 1 evil evil 5 Jan 02  2019 fake.nc\r\n");
        // Pushes the false listing out at once, without waiting for an event loop.
        intruder.flush();
        // Remembers the port and answers 200. The server's own data connection follows only with
        // LIST, after the stranger's.
        server.acceptPort(argument);
    });
    QFtp ftp;
    Recorder recorder(&ftp);
    ftp.setTransferMode(FtpTransferMode::Active);
    logIn(ftp, server, recorder);
    ftp.list();
    QVERIFY(recorder.waitForDone());
    QVERIFY2(!recorder.doneFailed, qPrintable(ftp.errorString()));
    QCOMPARE(recorder.names(), QStringList{"real.nc"});
    // The client has to close the stranger's connection, not merely ignore it. The news reaches
    // this socket through the event loop, hence the repeated check.
    QTRY_COMPARE(intruder.state(), QAbstractSocket::UnconnectedState);
}

void tst_Ftp::activeTransferEndsAfterItsConnection_data()
{
    QTest::addColumn<QByteArray>("verb");
    QTest::newRow("listing") << QByteArray("LIST");
    QTest::newRow("download") << QByteArray("RETR");
}

// In active mode the server's data connection and its "226" travel apart: the
// reply can be read before the connection it ends has been accepted. The
// server here has connected, sent and closed before it answers, and both
// replies come in one piece, so the client finds the "226" and the waiting
// connection at the same turn of its event loop; the transfer still arrives
// whole.
void tst_Ftp::activeTransferEndsAfterItsConnection()
{
    QFETCH(QByteArray, verb);
    const QByteArray listing = "-rw-r--r-- 1 owner group 5 Jan 02  2019 real.nc\r\n";
    const QByteArray file = "G90\nG1 X1\nM5\n";
    ScriptedFtpServer server;
    // The handler captures the local variables by reference; they live until the test ends, longer
    // than the session that uses them.
    server.on(verb, [&server, &verb, &listing, &file](const QByteArray &) {
        QTcpSocket *data = server.dataConnection();
        QVERIFY(data);
        data->write(verb == "LIST" ? listing : file);
        // Blocks until bytes have left the socket's buffer, because no event loop runs inside the
        // handler to send them. Without it the replies could overtake the data.
        QVERIFY(data->waitForBytesWritten(5000));
        data->disconnectFromHost();
        // One write carries both replies, so the client is likely to find them in one read.
        server.reply("150 Opening data connection\r\n226 Transfer complete\r\n");
    });
    QFtp ftp;
    Recorder recorder(&ftp);
    ftp.setTransferMode(FtpTransferMode::Active);
    logIn(ftp, server, recorder);
    QBuffer download;
    download.open(QIODevice::WriteOnly);
    const int id = verb == "LIST" ? ftp.list() : ftp.get(QStringLiteral("job.nc"), &download);
    QVERIFY(recorder.waitForDone());
    // Success alone is not enough: the contents are compared as well, because a transfer ended too
    // early could look complete and be empty.
    QVERIFY2(!recorder.hasFailed(id), qPrintable(ftp.errorString()));
    if (verb == "LIST")
        QCOMPARE(recorder.names(), QStringList{"real.nc"});
    else
        QCOMPARE(download.data(), file);
}

void tst_Ftp::refusedDataConnectionFails()
{
    ScriptedFtpServer server;
    quint16 closedPort;
    {
        // Takes a free port from the system and gives it back at the end of the block. The number
        // is then one on which nothing listens, so connecting to it is refused.
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost, 0));
        closedPort = gone.serverPort();
    }
    server.on("PASV", [&server, closedPort](const QByteArray &) {
        server.reply(server.passiveReply("127,0,0,1", closedPort));
    });
    QFtp ftp;
    // Longer than the 10 seconds that waitForDone() allows: a client that noticed the refusal only
    // through its time-out would fail the next wait.
    ftp.setTimeout(20000);
    Recorder recorder(&ftp);
    logIn(ftp, server, recorder);

    const int list = ftp.list();
    QVERIFY(recorder.waitForDone());
    QVERIFY(recorder.hasFailed(list));
    // At once, not after the time-out: a time-out would say "timed out".
    QCOMPARE(ftp.error(), FtpError::ConnectionRefused);
    QCOMPARE(ftp.errorString(), QStringLiteral("Listing directory failed:\nConnection refused for data connection"));
    // The data connection is made before the command is sent; as it was refused, the server must
    // never have seen LIST.
    QVERIFY(!server.received("LIST"));

    // Only the data connection failed. The control connection has to stay usable for the next
    // command.
    ftp.cd(QStringLiteral("jobs"));
    QVERIFY(recorder.waitForDone());
    QVERIFY(!recorder.doneFailed);
}

void tst_Ftp::silentServerTimesOut_data()
{
    QTest::addColumn<bool>("greets");
    QTest::newRow("no greeting") << false;
    QTest::newRow("no answer to PASV") << true;
}

void tst_Ftp::silentServerTimesOut()
{
    QFETCH(bool, greets);
    ScriptedFtpServer server;
    // Without a greeting the connection opens but no reply ever comes, so the client waits in its
    // very first command.
    if (!greets)
        server.setGreeting(QByteArray());
    // Records the command and says nothing. Only the row with a greeting gets this far.
    server.on("PASV", [](const QByteArray &) {});
    QFtp ftp;
    ftp.setTimeout(300);
    Recorder recorder(&ftp);
    ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    ftp.login(QStringLiteral("user"), QStringLiteral("secret"));
    ftp.list();
    // Not before the time-out: a moment a little before it, marked once the
    // commands are queued, has passed when the command fails.
    Milestone nearlyTimedOut(250);
    nearlyTimedOut.noteAt(&ftp, &QFtp::done);
    QVERIFY(recorder.waitForDone());
    QVERIFY(recorder.doneFailed);
    // A coarse Qt timer may fire five percent early, at 285 ms for 300, so the moment is set at
    // 250 to leave room for that.
    QVERIFY(nearlyTimedOut.passedAtSignal());
    // The start of the message depends on the command that was waiting, which differs between the
    // rows; only the common end is compared.
    QVERIFY2(ftp.errorString().endsWith(QStringLiteral("Connection timed out to host 127.0.0.1")),
             qPrintable(ftp.errorString()));
    // Unlike a refused data connection, a silent server costs the control connection too.
    QCOMPARE(ftp.state(), FtpState::Unconnected);
}

void tst_Ftp::malformedReplyLinesAreDropped()
{
    ScriptedFtpServer server;
    // The first line has no reply code. The client must drop it and wait for the 220, neither
    // failing nor taking it for the greeting.
    server.setGreeting("Hello from the card\r\n220 Ready\r\n");
    server.on("USER", [&server](const QByteArray &) { server.reply("\x01\x02 noise\r\n331 Password required\r\n"); });
    QFtp ftp;
    Recorder recorder(&ftp);
    logIn(ftp, server, recorder);
    QCOMPARE(ftp.state(), FtpState::LoggedIn);
}

// A server may answer 226 before the data connection has closed; the lines
// still on their way belong to the listing.
void tst_Ftp::transferReplyBeforeDataClose()
{
    ScriptedFtpServer server;
    server.on("LIST", [&server](const QByteArray &) {
        // Sends the 150 and the first line, and keeps the data connection open for the second.
        QTcpSocket *data = server.beginTransfer("-rw-r--r-- 1 owner group 5 Jan 02  2019 first.nc\r\n");
        server.reply("226 Transfer complete\r\n");
        // The delay gives the client time to read the 226 while the data connection is still open.
        // The socket is the timer's context, so nothing is written if it has been deleted.
        QTimer::singleShot(200, data, [data] {
            data->write("-rw-r--r-- 1 owner group 5 Jan 02  2019 last.nc");   // no line end
            data->disconnectFromHost();
        });
    });
    QFtp ftp;
    Recorder recorder(&ftp);
    logIn(ftp, server, recorder);
    ftp.list();
    QVERIFY(recorder.waitForDone());
    QVERIFY(!recorder.doneFailed);
    // Both names have to be there: the second arrives after the 226 and has no line end, so only
    // the close completes it. The extra parentheses keep the comma from splitting the macro's
    // arguments.
    QCOMPARE(recorder.names(), (QStringList{"first.nc", "last.nc"}));
}

void tst_Ftp::droppedConnectionFailsTheCommand_data()
{
    QTest::addColumn<QByteArray>("verb");
    QTest::newRow("mid-listing") << QByteArray("LIST");
    QTest::newRow("mid-download") << QByteArray("RETR");
}

void tst_Ftp::droppedConnectionFailsTheCommand()
{
    QFETCH(QByteArray, verb);
    ScriptedFtpServer server;
    server.on(verb, [&server](const QByteArray &) {
        // The same line serves as a listing for LIST and as file contents for RETR; what matters
        // is that the transfer has begun.
        QTcpSocket *data = server.beginTransfer("-rw-r--r-- 1 owner group 5 Jan 02  2019 first.nc\r\n");
        // The pause lets the first bytes arrive. Then the data connection is cut without a proper
        // close and the control connection follows, so no 226 can ever come.
        QTimer::singleShot(100, &server, [&server, data] {
            data->abort();
            server.dropControl();
        });
    });
    QFtp ftp;
    Recorder recorder(&ftp);
    logIn(ftp, server, recorder);
    QBuffer download;
    download.open(QIODevice::WriteOnly);
    const int id = verb == "LIST" ? ftp.list() : ftp.get(QStringLiteral("first.nc"), &download);
    QVERIFY(recorder.waitForDone());
    QVERIFY(recorder.hasFailed(id));
    QVERIFY2(ftp.errorString().endsWith(QStringLiteral("Connection closed")), qPrintable(ftp.errorString()));
    // Must be unconnected, or the connection attempt below would not start from the same state as
    // the first one.
    QCOMPARE(ftp.state(), FtpState::Unconnected);

    // The client connects again as before.
    ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    QVERIFY(recorder.waitForDone());
    QVERIFY(!recorder.doneFailed);
}

void tst_Ftp::abortDuringDownload()
{
    ScriptedFtpServer server;
    // Shared by the RETR and ABOR handlers: the first one sets it, the second one goes on writing
    // to the same connection.
    QPointer<QTcpSocket> data;
    server.on("RETR", [&server, &data](const QByteArray &) {
        data = server.beginTransfer("part one");
    });
    server.on("ABOR", [&server, &data](const QByteArray &) {
        data->write("part two");   // already on its way when the abort comes
        data->flush();
        // Two replies answer one abort: the 426 ends the download, and the 226 answers ABOR
        // itself. The client has to take both before it sends another command.
        QTimer::singleShot(100, &server, [&server, &data] {
            server.reply("426 Transfer aborted\r\n");
            server.reply("226 ABOR command successful\r\n");
            data->disconnectFromHost();
        });
    });
    // Fails on purpose: a 226 left over from the abort would make this command look successful.
    server.on("CWD", [&server](const QByteArray &) { server.reply("550 No such directory\r\n"); });
    QFtp ftp;
    Recorder recorder(&ftp);
    logIn(ftp, server, recorder);

    QBuffer download;
    download.open(QIODevice::WriteOnly);
    // Aborts from inside the first progress report, while the download is handling its data.
    connect(&ftp, &QFtp::dataTransferProgress, &ftp, &QFtp::abort);
    const int get = ftp.get(QStringLiteral("job.nc"), &download);
    QVERIFY(recorder.waitForDone());
    QVERIFY(recorder.hasFailed(get));
    // Only what came before the abort is kept; "part two" reaches the client later and must be
    // thrown away.
    QCOMPARE(download.data(), QByteArray("part one"));
    // Otherwise a later progress report would abort again.
    disconnect(&ftp, &QFtp::dataTransferProgress, &ftp, &QFtp::abort);

    // The answer to ABOR is not taken for the answer to the next command.
    const int cd = ftp.cd(QStringLiteral("missing"));
    QVERIFY(recorder.waitForDone());
    QVERIFY(recorder.hasFailed(cd));
    // The server's own text shows that the client read the 550 and not an older reply.
    QCOMPARE(ftp.errorString(), QStringLiteral("Changing directory failed:\nNo such directory"));
}

// Aborted before its transfer began, a download fails even though the server
// answers the line in flight with success.
void tst_Ftp::abortBeforeTransfer()
{
    ScriptedFtpServer server;
    // Leaves SIZE without an answer, which holds the client at a point before the transfer. The
    // ABOR handler below supplies the missing 213 first and then the 225 for ABOR.
    server.on("SIZE", [](const QByteArray &) {});
    server.on("ABOR", [&server](const QByteArray &) {
        server.reply("213 5\r\n");
        server.reply("225 No transfer to abort\r\n");
    });
    server.on("CWD", [&server](const QByteArray &) { server.reply("550 No such directory\r\n"); });
    QFtp ftp;
    Recorder recorder(&ftp);
    logIn(ftp, server, recorder);

    QBuffer download;
    download.open(QIODevice::WriteOnly);
    const int get = ftp.get(QStringLiteral("job.nc"), &download);
    // Waits until SIZE has reached the server, so that the abort surely meets a command in flight.
    QTRY_VERIFY(server.received("SIZE"));
    ftp.abort();
    QVERIFY(recorder.waitForDone());
    QVERIFY(recorder.hasFailed(get));
    QCOMPARE(ftp.errorString(), QStringLiteral("Downloading file failed:\nAborted"));
    // The 213 is a success and would normally lead on to RETR; after the abort it must not.
    QVERIFY(!server.received("RETR"));

    const int cd = ftp.cd(QStringLiteral("missing"));
    // The 550 has to reach this command. If the 225 were still unread, the command would seem to
    // succeed.
    QVERIFY(recorder.waitForDone());
    QVERIFY(recorder.hasFailed(cd));
}

void tst_Ftp::abortDuringUpload()
{
    ScriptedFtpServer server;
    server.on("ABOR", [&server](const QByteArray &) {
        server.reply("426 Transfer aborted\r\n");
        server.reply("226 ABOR command successful\r\n");
    });
    QFtp ftp;
    Recorder recorder(&ftp);
    logIn(ftp, server, recorder);

    // 16777216 bytes, far more than is sent by the first progress report, so the abort comes while
    // most of the job is still waiting.
    const QByteArray job(16 * 1024 * 1024, 'G');
    connect(&ftp, &QFtp::dataTransferProgress, &ftp, &QFtp::abort);
    const int put = ftp.put(job, QStringLiteral("big.nc"));
    QVERIFY(recorder.waitForDone());
    QVERIFY(recorder.hasFailed(put));
    // The server learns of the closed data connection through its own socket, possibly after the
    // client's done(), so this check is repeated.
    QTRY_VERIFY(server.uploadClosed());
    // Less than the whole job must have arrived, or the abort would have had no effect.
    QVERIFY(server.uploaded().size() < job.size());
}

// Once the client is gone (as when the user closes the connection during a
// download), nothing more is written into the target.
void tst_Ftp::clientGoneMidDownloadWritesNothing()
{
    ScriptedFtpServer server;
    QPointer<QTcpSocket> data;
    server.on("RETR", [&server, &data](const QByteArray &) {
        data = server.beginTransfer("part one");
    });
    // Lives on the heap because it is deleted in the middle of the test, while server and target
    // go on.
    auto *ftp = new QFtp;
    Recorder recorder(ftp);
    logIn(*ftp, server, recorder);

    QBuffer download;
    download.open(QIODevice::WriteOnly);
    // Deletion is left to the event loop: destroying the client inside its own signal would pull
    // the object away from the code that is sending it.
    connect(ftp, &QFtp::dataTransferProgress, ftp, &QObject::deleteLater);
    // Becomes null when the client is destroyed, which is what the test waits for.
    QPointer<QFtp> watch(ftp);
    ftp->get(QStringLiteral("job.nc"), &download);
    QTRY_VERIFY(!watch);
    QVERIFY(data);
    data->write("part two");
    data->flush();
    // A fixed wait, since the check is that nothing happens: a late write would need the event
    // loop to run and gets 100 ms for it.
    QTest::qWait(100);
    QCOMPARE(download.data(), QByteArray("part one"));
}

void tst_Ftp::shortDownloadFailsAndKeepsTheTarget_data()
{
    // The client may learn of the 226 and of the closed data connection in either order; the
    // missing bytes must be noticed in both.
    QTest::addColumn<bool>("replyFirst");
    QTest::newRow("226 after the data closed") << false;
    QTest::newRow("226 before the data closed") << true;
}

// The server gave the size, sent less and said the transfer was complete:
// the download fails and the file on the computer stays as it was.
void tst_Ftp::shortDownloadFailsAndKeepsTheTarget()
{
    QFETCH(bool, replyFirst);
    ScriptedFtpServer server;
    // Announces 1200 bytes while RETR sends only the 6 of "G0 X1\n", which gives the "6 of 1200"
    // in the message below.
    server.on("SIZE", [&server](const QByteArray &) { server.reply("213 1200\r\n"); });
    server.on("RETR", [&server, replyFirst](const QByteArray &) {
        QTcpSocket *data = server.beginTransfer("G0 X1\n");
        if (replyFirst)
            server.reply("226 Transfer complete\r\n");
        // First the data connection closes. In the row where the reply comes last, a second timer
        // sends it; that timer belongs to the server because the socket may be gone by then.
        QTimer::singleShot(100, data, [&server, data, replyFirst] {
            data->disconnectFromHost();
            if (!replyFirst)
                QTimer::singleShot(100, &server, [&server] { server.reply("226 Transfer complete\r\n"); });
        });
    });
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("job.nc"));
    QFile older(target);
    QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
    older.close();

    QFtp ftp;
    Recorder recorder(&ftp);
    logIn(ftp, server, recorder);
    // QSaveFile writes to a temporary file and replaces the target only on commit(). The pointer
    // allows it to be destroyed before the checks, while the client has finished with it.
    auto download = std::make_unique<QSaveFile>(target);
    QVERIFY(download->open(QIODevice::WriteOnly));
    const int get = ftp.get(QStringLiteral("job.nc"), download.get());
    QVERIFY(recorder.waitForDone());
    QVERIFY(recorder.hasFailed(get));
    QCOMPARE(ftp.errorString(),
             QStringLiteral("Downloading file failed:\nThe download ended after 6 of 1200 bytes"));
    download.reset();   // not committed, as the drawer does with a failed download
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older"));
    // The temporary file has to be gone as well, leaving just the old file.
    QCOMPARE(QDir(local.path()).entryList(QDir::Files), QStringList{"job.nc"});

    // The connection goes on: the next download of the whole size succeeds.
    server.setFile("G0 X1\n");
    // Replaces the earlier handler. The size now equals the bytes sent, so the same length check
    // lets the download pass.
    server.on("SIZE", [&server](const QByteArray &) { server.reply("213 6\r\n"); });
    server.on("RETR", [&server](const QByteArray &) {
        server.reply("150 Opening data connection\r\n");
        server.sendData("G0 X1\n");
        server.reply("226 Transfer complete\r\n");
    });
    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    const int again = ftp.get(QStringLiteral("job.nc"), &whole);
    QVERIFY(recorder.waitForDone());
    QVERIFY(!recorder.hasFailed(again));
    QCOMPARE(whole.data(), QByteArray("G0 X1\n"));
}

void tst_Ftp::floodIsCutAtTheBound_data()
{
    QTest::addColumn<QByteArray>("flood");
    // 1048576 bytes in one piece without a line end: the reader never gets a complete line.
    QTest::newRow("a line without end") << QByteArray(1 << 20, 'A');
    // 17 bytes repeated 60000 times make 1020000. Here each line is complete, but the hyphen after
    // the code keeps the reply open, so the bound must cover the whole reply and not just one
    // line.
    QTest::newRow("a reply without end") << QByteArray("230-more to say\r\n").repeated(60000);
}

// A server that floods its control connection is cut off once a reply
// passes the bound, and the command fails.
void tst_Ftp::floodIsCutAtTheBound()
{
    QFETCH(QByteArray, flood);
    ScriptedFtpServer server;
    qint64 sent = 0;
    QTimer pump;
    // Sends again after each millisecond at the earliest, so that the client always has more to
    // read; the timer leaves the event loop free for the client in between.
    pump.setInterval(1);
    // Starts the flood when USER arrives, after a normal greeting, so the failure belongs to the
    // login. The flood is captured by value; timer and counter belong to the test.
    server.on("USER", [&server, &pump, &sent, flood](const QByteArray &) {
        QObject::connect(&pump, &QTimer::timeout, &server, [&server, &sent, flood] {
            server.reply(flood);
            sent += flood.size();
        });
        pump.start();
    });
    QFtp ftp;
    ftp.setTimeout(5000);
    Recorder recorder(&ftp);
    ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    QVERIFY(recorder.waitForDone());
    ftp.login(QStringLiteral("user"), QStringLiteral("secret"));
    // The flood never pauses, so the client's time-out never fires: only the
    // bound ends the command.
    QVERIFY(recorder.waitForDone());
    // Stops the flood before the checks, since the timer would otherwise go on as long as an event
    // loop runs.
    pump.stop();
    QVERIFY(recorder.doneFailed);
    QVERIFY2(ftp.errorString().endsWith(QStringLiteral("The server sent an overlong reply; the connection was closed")),
             qPrintable(ftp.errorString()));
    QCOMPARE(ftp.state(), FtpState::Unconnected);
    // Guards against a cut that comes too soon: more than the bound must have been handed to the
    // server's socket by then.
    QVERIFY(sent > FtpReplyReader::kMaxReplyBytes);
}

// Provides a main() with an event loop for the sockets but no GUI, so the tests need no display.
QTEST_GUILESS_MAIN(tst_Ftp)

#include "tst_ftp.moc"
