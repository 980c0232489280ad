/*
 * Checks how the main window takes in a job and passes it on, by driving a real frmMain and
 * comparing its program lines, its rows label, its preview segments and the file that reaches an
 * FTP server. One server runs for the whole object, while init() opens a new window for each run
 * of a test and gives its FTP client the server's login and port. cleanup() closes that window and
 * then deletes temp.nc, so a temp.nc found on the server comes from the running test. The last
 * test starts the program as a separate process instead of using the window.
 */
#include "appdirs.h"
#include "caisa.h"
#include "dialogconnectcomlist.h"
#include "frmmain.h"
#include "jobfile.h"
#include "jobfiles.h"
#include "ftpserverfixture.h"
#include "mainwindowrig.h"
#include "myprogress.h"
#include "ncgraphicsitem.h"
#include "qftpdemo.h"
#include "settingskeys.h"
#include "wifistandin.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

// The server fixture is built with this login and init() hands the same pair to the window's FTP
// client, so both sides have to use these constants.
const QString kUser = QStringLiteral("sdcard");
const QString kPassword = QStringLiteral("s3cret-pass");

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The file closes when this object goes out of scope, so the content can be read by path as
    // soon as the function returns. A file that does not open, or a short write, gives false.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Line k moves to X (k % 100) * 0.1 with power k % 1000, so k = 1234 gives "G1 X3.4 S234 F3000".
// Neighbouring lines differ in X, which makes every line a move of its own.
QList<QString> rasterJob(int lines)
{
    QList<QString> job;
    for (int k = 0; k < lines; ++k)
        job << QStringLiteral("G1 X%1 S%2 F3000").arg(k % 100 * 0.1, 0, 'f', 1).arg(k % 1000);
    return job;
}

// Counts the progress dialogs of the job loads that show.
class DialogWatcher : public QObject
{
public:
    // Installed on the application object, the filter sees events on their way to any widget of
    // the main thread, so it needs no pointer to a dialog that does not exist yet.
    DialogWatcher() { qApp->installEventFilter(this); }
    ~DialogWatcher() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The dialog is recognised by its object name alone; renaming it in the window would leave
        // the count at 0.
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("loadDataProgress"))
            ++shown;
        // False passes the event on to its receiver, so watching does not change how the dialog
        // behaves.
        return false;
    }
};

// Cancels the job load's progress dialog at the first pass of events that
// finds it (a file is read before it shows).
void cancelLoadWhenShown(QWidget *window)
{
    // The window owns the timer, so a load that shows no dialog leaves nothing behind once the
    // window is gone. With interval 0 it fires whenever events are processed, which the load has
    // to do while it runs.
    auto *poll = new QTimer(window);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll] {
        if (auto *dialog = window->findChild<QProgressDialog *>(QStringLiteral("loadDataProgress"))) {
            dialog->cancel();
            // Deleted later and not at once, because this code runs inside the timer's own signal.
            poll->deleteLater();
        }
    });
    poll->start();
}

// The message box that opens next, a window-modal one included; none when
// it never opens (the bound only keeps the test from hanging).
QMessageBox *waitForMessageBox()
{
    // The wait processes events, so a box opened from the event loop can appear meanwhile. Another
    // kind of modal widget casts to null and the wait goes on.
    QMessageBox *box = nullptr;
    const bool opened = QTest::qWaitFor([&box] {
        box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        return box != nullptr;
    }, 10000);
    return opened ? box : nullptr;
}

// Job paths that cannot be opened, and what the message says of each.
void addUnopenableJobs()
{
    // The table serves both the test of the open window and the one of the command line. The
    // message column holds a part of the expected text, looked for with contains().
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing.nc" << "there is no such file";
    QTest::newRow("folder") << "folder.nc" << "it is not a regular file";
    QTest::newRow("FIFO") << "pipe.nc" << "it is not a regular file";
    QTest::newRow("binary") << "binary.nc" << "holds binary data";
}

// Creates the folder, the FIFO and the binary file; "missing.nc" is left out on purpose. The FIFO
// has no writer, so a plain open for reading would block: its row hangs or times out if the job is
// opened before its file type is checked.
bool makeUnopenableJobs(const QTemporaryDir &dir)
{
    // The size 13 is given because the text holds zero bytes, at which a length taken from the
    // literal would stop: 6 for the first line, 4 up to the G and 3 zeros.
    return QDir(dir.path()).mkdir(QStringLiteral("folder.nc"))
           && ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.nc"))).constData(), 0600) == 0
           && writeFile(dir.filePath(QStringLiteral("binary.nc")), QByteArray("G1 X1\n\x89PNG\0\0\0", 13));
}

} // namespace

// QtTest runs the private slots in the order declared, with init() and cleanup() around each test
// and each of its data rows. A slot ending in _data fills the table for the test of the same name.
class tst_JobsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileLinesLoseTheirSpaces();
    void rowsCountTheLoad();
    void previewOfTheLoadedJob();
    void progressDialogAboveTwoThousandLines();
    void cancelledLoadLeavesNothing();
    void uploadsOverWifi_data();
    void uploadsOverWifi();
    void noUploadWithoutCardConnection();
    void loadsWaitWhileSending();
    void loadsAreBounded();
    void unopenedFilesAreSaid_data();
    void unopenedFilesAreSaid();
    void tempJobAndSlots();
    void cipherKeyFromTheSettingsFile();
    void commandLineJobsNeverHoldTheWindow_data();
    void commandLineJobsNeverHoldTheWindow();

private:
    // Reads the label the user sees, so a test also notices a count that was stored but not
    // displayed.
    QString rowsText() const { return m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->text(); }
    const QVector<ncSegment> &segments() const { return m_window->jobPreview()->segmentList(); }
    void connectWifi(WifiStandIn &module);

    FtpServerFixture m_card{kUser, kPassword};
    std::unique_ptr<MainWindowRig> m_rig;
    // Borrowed from m_rig: it is valid from open() until the rig closes or is reset, and has to be
    // taken again after a reopening.
    frmMain *m_window = nullptr;
    // Shared by all tests of this object, which is why they write to different names in it: a.nc,
    // long.nc and b.nc.
    QTemporaryDir m_files;
};

void tst_JobsWindow::initTestCase()
{
    // A failure here makes QtTest skip the tests, which could not upload anything without the
    // server.
    QVERIFY2(m_card.start(), qPrintable(m_card.errorString()));
}

void tst_JobsWindow::init()
{
    // A new rig for each run keeps lines, connections and settings of one window from reaching the
    // next test. The port can be asked for here because initTestCase() has started the server.
    m_rig = std::make_unique<MainWindowRig>();
    m_window = &m_rig->open();
    m_window->findChild<QFtpDemo *>()->setFtpUser(kUser);
    m_window->findChild<QFtpDemo *>()->setFtpPassword(kPassword);
    m_window->findChild<QFtpDemo *>()->setFtpPort(m_card.port());
}

void tst_JobsWindow::cleanup()
{
    // The window goes before the uploaded file is removed. Removing a file that is not there
    // merely returns false, which suits the tests that upload nothing.
    m_rig.reset();
    m_window = nullptr;
    QFile::remove(m_card.localPath(QStringLiteral("temp.nc")));
}

void tst_JobsWindow::connectWifi(WifiStandIn &module)
{
    // Stands in for the user's choice in the connection dialog: the address has to be set before
    // the signal that makes the window connect.
    m_window->findChild<DialogConnectComList *>()->setIpText(module.address());
    emit m_window->findChild<DialogConnectComList *>()->wirelessConnection();
    // A failed check marks the test as failed but returns from this helper only; the calling test
    // goes on with its next statement.
    QVERIFY(m_window->isWifiConnected());
    QVERIFY(m_window->findChild<QFtpDemo *>()->hasConnection());
}

void tst_JobsWindow::fileLinesLoseTheirSpaces()
{
    const QString path = m_files.filePath(QStringLiteral("a.nc"));
    QVERIFY(writeFile(path, "G1 X20 Y30 F900\n"));
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // Starting on the second tab makes the return to tab 0 visible as the work of opening the
    // file.
    tabs->setCurrentIndex(1);
    m_window->openGcodeFile(path);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(m_window->programLines(), QList<QString>({"G1X20Y30F900"}));
    QCOMPARE(m_window->jobFiles().currentFileName(), path);
    QCOMPARE(rowsText(), QStringLiteral("rows 1"));
    // A list of lines keeps its spaces, unlike the same line read from a file.
    m_window->loadGcodeLines({QStringLiteral("G1 X20 Y30")});
    QCOMPARE(m_window->programLines(), QList<QString>({"G1 X20 Y30"}));
}

void tst_JobsWindow::rowsCountTheLoad()
{
    m_window->loadGcodeLines({QStringLiteral("G90"), QStringLiteral("G1 X1"), QStringLiteral("M5")});
    QCOMPARE(rowsText(), QStringLiteral("rows 3"));
    // An empty list is a valid load that replaces the job, the label and the preview, not a
    // request to be ignored.
    m_window->loadGcodeLines({});
    QCOMPARE(rowsText(), QStringLiteral("rows 0"));
    QVERIFY(m_window->programLines().isEmpty());
    QVERIFY(segments().isEmpty());
}

// The program holds every line; the preview only the moves, a trailing
// comment hiding none of them.
void tst_JobsWindow::previewOfTheLoadedJob()
{
    const QList<QString> job{";engrave_start", "G90", "M3 S500 F3000", "G1 X10 Y20", "G1 X30 Y20 ;edge", "M5",
                             "G0 X0 Y0"};
    m_window->loadGcodeLines(job);
    QCOMPARE(m_window->programLines(), job);
    // A load sets the queue to the first line, so sending starts at the beginning of the new job.
    QCOMPARE(m_window->connection().queue().nextLine(), 0);
    QCOMPARE(segments().size(), 3);
    // The preview turns the sign of Y, as the scene's Y grows downwards: Y20 becomes -20.
    QCOMPARE(QPointF(segments().at(0).x, segments().at(0).y), QPointF(10, -20));
    QCOMPARE(segments().at(0).S, 500);
    QCOMPARE(QPointF(segments().at(1).x, segments().at(1).y), QPointF(30, -20));
    // This move names no power and keeps the 500 of the M3 line; the G0 after M5 gets 0.
    QCOMPARE(segments().at(1).S, 500);
    QCOMPARE(segments().at(2).S, 0);
    // The moves end at (10, -20), (30, -20) and (0, 0), so the extents run from (0, -20) to (30,
    // 0), a rectangle 30 wide and 20 high.
    const VERTEX extents = m_window->jobPreview()->extents();
    QCOMPARE(QRectF(QPointF(extents.minX, extents.minY), QPointF(extents.maxX, extents.maxY)),
             QRectF(0, -20, 30, 20));
    QVERIFY(m_window->jobPreview()->isDirty());
    // The picture is drawn after the load has returned, hence the wait that lets events run.
    QTRY_VERIFY(!m_window->jobPreview()->pixmap().isNull());
}

void tst_JobsWindow::progressDialogAboveTwoThousandLines()
{
    DialogWatcher watcher;
    // 2000 lines is the largest load without a dialog and 2001 the smallest with one. The
    // watcher's count runs on over both loads.
    m_window->loadGcodeLines(rasterJob(2000));
    QCOMPARE(watcher.shown, 0);
    QCOMPARE(rowsText(), QStringLiteral("rows 2000"));
    m_window->loadGcodeLines(rasterJob(2001));
    QCOMPARE(watcher.shown, 1);
    QCOMPARE(rowsText(), QStringLiteral("rows 2001"));
    QCOMPARE(segments().size(), 2001);
    // The dialog must be gone when the load returns, or a later search by name would find the old
    // one.
    QVERIFY(!m_window->findChild<QProgressDialog *>(QStringLiteral("loadDataProgress")));
}

// Cancelled on Wi-Fi with the card connected: nothing loaded, nothing sent,
// through either road.
void tst_JobsWindow::cancelledLoadLeavesNothing()
{
    // Wi-Fi and the card are connected first, since without them the absence of an upload would
    // prove nothing.
    WifiStandIn module;
    connectWifi(module);
    // Armed before the load, which does not return until it is finished or cancelled. Its 5000
    // lines are above the 2000 that load without a dialog.
    cancelLoadWhenShown(m_window);
    m_window->loadGcodeLines(rasterJob(5000));
    QVERIFY(m_window->programLines().isEmpty());
    QVERIFY(segments().isEmpty());
    QCOMPARE(rowsText(), QStringLiteral("rows 0"));

    const QString path = m_files.filePath(QStringLiteral("long.nc"));
    QVERIFY(writeFile(path, rasterJob(3000).join('\n').toLatin1()));
    cancelLoadWhenShown(m_window);
    m_window->openGcodeFile(path);
    QVERIFY(m_window->programLines().isEmpty());
    QCOMPARE(rowsText(), QStringLiteral("rows 0"));
    // An upload runs through the event loop, so it gets 300 ms to show itself before the server is
    // checked.
    QTest::qWait(300);
    QVERIFY(!m_card.exists(QStringLiteral("temp.nc")));
}

void tst_JobsWindow::uploadsOverWifi_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("enciphered");
    QTest::newRow("Default") << int(MachineType::Default) << false;
    QTest::newRow("W1") << int(MachineType::W1) << true;
    QTest::newRow("W2") << int(MachineType::W2) << true;
    QTest::newRow("W2MAX") << int(MachineType::W2MAX) << false;
}

void tst_JobsWindow::uploadsOverWifi()
{
    QFETCH(int, model);
    QFETCH(bool, enciphered);
    WifiStandIn module;
    connectWifi(module);
    // The machine type decides whether the upload is enciphered, so it is set before the load that
    // starts the upload.
    m_window->setProperty("machineType", QVariant::fromValue(MachineType(model)));
    const QList<QString> job{QStringLiteral("G1 X20 Y30"), QStringLiteral(";切割 线")};
    m_window->loadGcodeLines(job);
    QCOMPARE(m_window->programLines(), job);
    QTRY_VERIFY(m_card.exists(QStringLiteral("temp.nc")));
    // The file can exist on the server before its bytes have arrived, so its content is waited for
    // separately.
    QTRY_VERIFY(!m_card.readFile(QStringLiteral("temp.nc")).isEmpty());
    const QByteArray uploaded = m_card.readFile(QStringLiteral("temp.nc"));
    if (!enciphered) {
        // A plain upload drops the spaces, even within the comment, and ends each line with a
        // newline, while the program in the window keeps the lines as given.
        QCOMPARE(uploaded, QByteArray("G1X20Y30\n;切割线\n"));
        return;
    }
    QByteArray expected;
    // The expected bytes come from the instance the window uses too, so the comparison holds for
    // whichever key is set. Deciphering then shows that the spaces survive on this road.
    CaiSa::instance()->caesarEncryptLines(job, expected, 5);
    QCOMPARE(uploaded, expected);
    QList<QString> deciphered;
    CaiSa::instance()->caesarDecryptFile(m_card.localPath(QStringLiteral("temp.nc")), deciphered, 5);
    QCOMPARE(deciphered, job);
}

void tst_JobsWindow::noUploadWithoutCardConnection()
{
    WifiStandIn module;
    connectWifi(module);
    // The click drops the card connection that connectWifi() made, leaving the window on Wi-Fi
    // without a card. The job must still load; the label tells why it was not sent.
    m_window->findChild<QPushButton *>(QStringLiteral("btn_sdCardConnect"))->click();
    QVERIFY(!m_window->findChild<QFtpDemo *>()->hasConnection());
    m_window->loadGcodeLines({QStringLiteral("G0 X2")});
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("label_scCardInfo"))->text(),
             QStringLiteral("请先打开(sdCard)连接"));
    QCOMPARE(m_window->programLines(), QList<QString>({"G0 X2"}));
    QTest::qWait(200);
    QVERIFY(!m_card.exists(QStringLiteral("temp.nc")));
}

// A load under a running job would replace the lines being streamed.
void tst_JobsWindow::loadsWaitWhileSending()
{
    const QList<QString> running{QStringLiteral("G1 X1 F900"), QStringLiteral("G1 X2")};
    m_window->loadGcodeLines(running);
    // Sending starts after the first load, which would otherwise be refused like the three below.
    QVERIFY(m_window->connection().queue().startSending());
    const QString path = m_files.filePath(QStringLiteral("b.nc"));
    QVERIFY(writeFile(path, "G0 X9\n"));

    m_window->loadGcodeLines({QStringLiteral("G0 X5")});
    m_window->openGcodeFile(path);
    m_window->loadData({QStringLiteral("G0 X6")});
    QCOMPARE(m_window->programLines(), running);
    QCOMPARE(segments().size(), 2);
    QCOMPARE(rowsText(), QStringLiteral("rows 2"));
    // One message for each refused road: the list, the file and the loadData() slot.
    QCOMPARE(toastTexts().count(QStringLiteral("A job is being sent: no other job can be loaded until it ends.")), 3);
}

// Blank lines are rows of the job but give the preview nothing to keep; a
// list of more lines than a job may hold is refused, the job kept.
void tst_JobsWindow::loadsAreBounded()
{
    QList<QString> job{QStringLiteral("G1 X1 Y1 S1 F1000")};
    while (job.size() < 100000)
        job.append(QString());
    m_window->loadGcodeLines(job);
    QCOMPARE(rowsText(), QStringLiteral("rows 100000"));
    QCOMPARE(segments().size(), 1);
    // The small capacity shows that room is not reserved by the number of lines, which would be
    // 100000 here for one move.
    QVERIFY2(segments().capacity() < 16, qPrintable(QString::number(segments().capacity())));

    QList<QString> tooMany;
    tooMany.reserve(JobLimits::MaximumLines + 1);
    // The loop stops at MaximumLines + 1 entries, the smallest list that is refused.
    while (tooMany.size() <= JobLimits::MaximumLines)
        tooMany.append(QStringLiteral("G1"));
    QString message;
    // Prepared before the load, so the answer is ready when the box opens.
    answerNextMessageBox(QMessageBox::Ok, &message);
    m_window->loadGcodeLines(tooMany);
    QTRY_VERIFY(!message.isEmpty());
    QVERIFY2(message.contains(QString::number(JobLimits::MaximumLines + 1)), qPrintable(message));
    QCOMPARE(m_window->programLines().size(), 100000);
    QCOMPARE(rowsText(), QStringLiteral("rows 100000"));
}

void tst_JobsWindow::unopenedFilesAreSaid_data()
{
    addUnopenableJobs();
}

void tst_JobsWindow::unopenedFilesAreSaid()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Each row gets its own folder, because mkdir and mkfifo fail on names that already exist.
    QTemporaryDir dir;
    QVERIFY(makeUnopenableJobs(dir));

    const QString kept = dir.filePath(QStringLiteral("kept.nc"));
    QVERIFY(writeFile(kept, "G0 X1 Y1\nG1 X2 Y2 S500 F900\n"));
    // A good job is loaded first, so the checks after the refusal can tell that its lines, preview
    // and file name were kept.
    m_window->openGcodeFile(kept);
    QCOMPARE(m_window->programLines().size(), 2);

    const QString path = dir.filePath(name);
    m_window->openGcodeFile(path);
    QMessageBox *box = waitForMessageBox();
    QVERIFY(box);
    QVERIFY2(box->text().contains(path) && box->text().contains(message), qPrintable(box->text()));
    box->button(QMessageBox::Ok)->click();
    QCOMPARE(m_window->programLines(), QList<QString>({"G0X1Y1", "G1X2Y2S500F900"}));
    QCOMPARE(segments().size(), 2);
    QCOMPARE(rowsText(), QStringLiteral("rows 2"));
    QCOMPARE(m_window->jobFiles().currentFileName(), kept);
}

void tst_JobsWindow::tempJobAndSlots()
{
    QVERIFY(QDir().mkpath(AppDirs::workingDir()));
    // The last line has no newline and must still be read as a line.
    QVERIFY(writeFile(AppDirs::tempJobPath(), "G0 X1 Y1\nM5"));
    // Gives the bar a width first, so the 0 checked after the load can only come from a reset.
    m_window->findChild<myProgress *>()->setValue(40);
    m_window->loadTempNC();
    QCOMPARE(m_window->programLines(), QList<QString>({"G0X1Y1", "M5"}));
    QCOMPARE(m_window->jobFiles().currentFileName(), AppDirs::tempJobPath());
    QCOMPARE(m_window->findChild<myProgress *>()->barWidth(), 0);

    m_window->findChild<myProgress *>()->setValue(40);
    m_window->loadData({QStringLiteral("G0 X3")});
    QCOMPARE(m_window->programLines(), QList<QString>({"G0 X3"}));
    QCOMPARE(m_window->findChild<myProgress *>()->barWidth(), 0);
}

// The card jobs of a machine enciphered with other values: the user writes
// them into the settings file; they are written back as they were.
void tst_JobsWindow::cipherKeyFromTheSettingsFile()
{
    // The window is closed before its settings file is edited, and the new values are looked for
    // after reopening it. The names are ordered start, step, bound.
    m_rig->close();
    const QStringList names = SettingsKeys::jobCipherKeys();
    {
        // The inner block destroys this object, which writes the values to the file before the
        // window is opened again.
        QSettings settings(m_rig->settingsPath(), QSettings::IniFormat);
        settings.setValue(names.at(0), 3);
        settings.setValue(names.at(1), 7);
        settings.setValue(names.at(2), 99);
    }
    m_window = &m_rig->open();
    QCOMPARE(CaiSa::instance()->key().start, 3);
    QCOMPARE(CaiSa::instance()->key().step, 7);
    QCOMPARE(CaiSa::instance()->key().bound, 99);
    m_rig->close();
    QSettings settings(m_rig->settingsPath(), QSettings::IniFormat);
    QCOMPARE(settings.value(names.at(2)).toInt(), 99);
    CaiSa::instance()->setKey(CaiSa::defaultKey());
    m_window = &m_rig->open();
}

void tst_JobsWindow::commandLineJobsNeverHoldTheWindow_data()
{
    addUnopenableJobs();
}

// The program started with a job that cannot be opened: the window comes up
// and says why.
void tst_JobsWindow::commandLineJobsNeverHoldTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    TestDataDir data;
    QTemporaryDir dir;
    QVERIFY(makeUnopenableJobs(dir));

    QProcess fenlow;
    // Messages may go to either output stream, so both are read as one.
    fenlow.setProcessChannelMode(QProcess::MergedChannels);
    fenlow.start(runtimeDir() + QStringLiteral("/Fenlow"), {dir.filePath(name)});
    QVERIFY(fenlow.waitForStarted());
    QByteArray output;
    // readAll() takes the bytes away, so they are gathered in one buffer that both waits search. A
    // message that arrives during the first wait is still found by the second.
    QTRY_VERIFY_WITH_TIMEOUT((output += fenlow.readAll()).contains("进度100%"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT((output += fenlow.readAll()).contains(message.toUtf8()), 5000);
    QVERIFY(output.contains(dir.filePath(name).toUtf8()));
    // The program must survive the bad job and not merely report it before ending.
    QCOMPARE(fenlow.state(), QProcess::Running);
    fenlow.kill();
    QVERIFY(fenlow.waitForFinished());
}

// Returns the number of failed tests, 0 when all passed. An application object has to exist
// already, as the tests open widgets.
int runJobsWindowTests(int argc, char **argv)
{
    tst_JobsWindow tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_jobswindow.moc"
