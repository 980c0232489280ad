/*
 * Tries the main window, the start-up steps and the single-instance lock against temporary folders
 * and a simulated machine. The helpers at the top capture progress messages, write files, answer
 * modal boxes and forge the lock of a dead process; the tests build on them. A box blocks the call
 * that opens it, so its answer has to be scheduled before that call. The last test starts the
 * built program as a separate process and kills it, which leaves a real lock behind.
 */
#include "appdirs.h"
#include "fenlowresources.h"
#include "frmmain.h"
#include "grblstandin.h"
#include "initwindow.h"
#include "instanceguard.h"
#include "ordinaryuser.h"
#include "startup.h"
#include "testenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QSerialPort>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A message handler is a plain function with no state of its own, so what it captures has to land
// in a global, which the test clears first.
QStringList g_progress;

void captureProgress(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // A message holding 进度100% adds 100 to the list: the two marker characters are skipped, then
    // percent signs and the quotes QDebug puts round strings go. Messages without the marker are
    // dropped.
    const int at = message.indexOf(QStringLiteral("进度"));
    if (at >= 0)
        g_progress << message.mid(at + 2).remove(QLatin1Char('%')).remove(QLatin1Char('"'));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Answers the next modal box, keeping its title and text.
void answerNextBox(QString *title, QString *text)
{
    // Call this before the code that opens the box: that code blocks in the box's own event loop,
    // where the timer then fires. With no message box active after 200 ms, the strings stay as
    // they were.
    QTimer::singleShot(200, [title, text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *title = box->windowTitle();
            *text = box->text();
            box->accept();
        }
    });
}

// The lock file of a copy that died: its process no longer exists.
QByteArray deadProcessLock()
{
    // The id comes from a real child that has already ended. waitpid must reap it, since an ended
    // but unreaped child still holds its process id.
    const pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    waitpid(dead, nullptr, 0);
    return QByteArray::number(dead) + "\nFenlow\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n";
}

} // namespace

// QtTest runs the private slots in the order declared here, initTestCase first; a slot ending in
// _data fills the table of rows for the slot of the same name.
class tst_App : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructionReportsProgressInOrder();
    void workingFolderLivesWithTheWindow();
    void clearTempSvgDirLeavesOutsideAlone();
    void closingSwitchesTheLaserOff();
    void standInPathGoesWithItsMachine();
    void secondInstanceIsTurnedAway();
    void staleLockIsTakenOver();
    void startFacesLockAndFolder_data();
    void startFacesLockAndFolder();
    void windowOpensMaximisedOnASmallScreen_data();
    void windowOpensMaximisedOnASmallScreen();
    void gcodeSuffix_data();
    void gcodeSuffix();
    void openedJobShowsItsRows();
    void resourcesResolve();
    void programStartsAgainAfterACrash();
};

void tst_App::initTestCase()
{
    initFenlowResources();
}

void tst_App::constructionReportsProgressInOrder()
{
    TestDataDir data;
    g_progress.clear();
    // The handler is in place just for the life of the window, and is put back before the
    // comparison so that QtTest reports a failure through its own.
    const auto previous = qInstallMessageHandler(captureProgress);
    {
        frmMain window;
    }
    qInstallMessageHandler(previous);
    // The whole list is compared, so a step that is missing, repeated or out of order fails, as
    // does progress reported while the window is destroyed.
    QCOMPARE(g_progress, QStringList({"1", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
}

void tst_App::workingFolderLivesWithTheWindow()
{
    TestDataDir data;
    const QString outside = data.path() + QStringLiteral("/keep.txt");
    QVERIFY(writeFile(outside, "mine"));
    QVERIFY(Startup::initializeDirectories());
    const QString working = AppDirs::workingDir();
    QVERIFY(QFileInfo(working).isDir());
    {
        // The end of this block destroys the window, and the checks after it depend on that: the
        // destruction has to remove the folder, nested contents included.
        frmMain window;
        QVERIFY(writeFile(working + QStringLiteral("/temp.svg"), "<svg/>"));
        QVERIFY(QDir().mkpath(working + QStringLiteral("/nested/deeper")));
        QVERIFY(writeFile(working + QStringLiteral("/nested/deeper/a.bmp"), "BM"));
    }
    QVERIFY(!QFileInfo::exists(working));
    QVERIFY(QFileInfo::exists(outside));
    QVERIFY(QFileInfo(data.path()).isDir());
}

void tst_App::clearTempSvgDirLeavesOutsideAlone()
{
    QTemporaryDir root;
    const QString outsideDir = root.filePath(QStringLiteral("outside"));
    const QString working = root.filePath(QStringLiteral("work/svgDir"));
    QVERIFY(QDir().mkpath(outsideDir));
    QVERIFY(QDir().mkpath(working));
    QVERIFY(writeFile(outsideDir + QStringLiteral("/precious.nc"), "G0X0"));
    // Deleting through this link would take precious.nc with it, so the removal has to drop the
    // link and not enter it.
    QVERIFY(QFile::link(outsideDir, working + QStringLiteral("/link")));

    // An empty path has to be refused: QDir would read it as the current directory.
    QVERIFY(!frmMain::clearTempSvgDir(QString()));
    QVERIFY(frmMain::clearTempSvgDir(root.filePath(QStringLiteral("missing"))));
    QVERIFY(frmMain::clearTempSvgDir(working));
    QVERIFY(!QFileInfo::exists(working));
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("work"))).isDir()); // the parent stays
    QVERIFY(QFileInfo::exists(outsideDir + QStringLiteral("/precious.nc")));

    // A working folder that is itself a link: the link goes, its target stays.
    const QString linked = root.filePath(QStringLiteral("work/linked"));
    QVERIFY(QFile::link(outsideDir, linked));
    QVERIFY(frmMain::clearTempSvgDir(linked));
    QVERIFY(!QFileInfo(linked).isSymLink());
    QVERIFY(QFileInfo::exists(outsideDir + QStringLiteral("/precious.nc")));
}

void tst_App::closingSwitchesTheLaserOff()
{
    TestDataDir data;
    // Declared before the window, so it is destroyed after it and the terminal is still there
    // while the window goes.
    GrblStandIn machine;
    QVERIFY(machine.isOpen());
    frmMain window;
    window.serialPort().setPortName(QString::fromLocal8Bit(machine.slavePath()));
    QVERIFY(window.serialPort().open(QIODevice::ReadWrite));
    window.show();
    QVERIFY(window.close());
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("M5"); }, 20000));
    // M5, which stops the laser in GRBL, must also be the last thing sent, so that no later
    // command can switch it on again.
    QVERIFY(machine.received().endsWith("M5\r"));
}

// Terminal numbers come round again at once. A port that outlives its
// stand-in keeps a lock named after the path it opened, and a window may
// reopen that path: by the bare terminal path either would reach, or lock
// out, the next machine on that number (in this or another test run).
void tst_App::standInPathGoesWithItsMachine()
{
    QSerialPort leftOpen;
    QString first;
    {
        GrblStandIn machine;
        first = QString::fromLocal8Bit(machine.slavePath());
        leftOpen.setPortName(first);
        QVERIFY(leftOpen.open(QIODevice::ReadWrite));
    }
    QVERIFY(!QFileInfo::exists(first));
    GrblStandIn next;
    QVERIFY(QString::fromLocal8Bit(next.slavePath()) != first);
    leftOpen.close();   // frees the terminal the way a window's late close does
    // Once the number is free again, a machine that gets it must still be reachable; a lock left
    // over from the first path would make the open below fail.
    GrblStandIn reusing;
    QSerialPort port(QString::fromLocal8Bit(reusing.slavePath()));
    QVERIFY(port.open(QIODevice::ReadWrite));
}

void tst_App::secondInstanceIsTurnedAway()
{
    TestDataDir data;
    InstanceGuard first(QStringLiteral("Fenlow"), data.path());
    QCOMPARE(first.acquire(), InstanceGuard::Result::Acquired);

    InstanceGuard second(QStringLiteral("Fenlow"), data.path());
    QString title, text;
    answerNextBox(&title, &text);
    QVERIFY(!Startup::ensureSingleInstance(second));
    QCOMPARE(title, QStringLiteral("Error"));
    QCOMPARE(text, QStringLiteral("An instance of the application is already running."));

    first.release();
    QVERIFY(Startup::ensureSingleInstance(second));
}

void tst_App::staleLockIsTakenOver()
{
    TestDataDir data;
    InstanceGuard guard(QStringLiteral("Fenlow"), data.path());
    // A lock left by a copy that died: its process no longer exists.
    pid_t dead = fork();
    // The child has to leave here at once; otherwise it would run the rest of the tests as a
    // second process.
    if (dead == 0)
        _exit(0);
    QVERIFY(dead > 0);
    waitpid(dead, nullptr, 0);
    QVERIFY(writeFile(guard.lockFilePath(),
                      QByteArray::number(dead) + "\nFenlow\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n"));
    QCOMPARE(guard.acquire(), InstanceGuard::Result::Acquired);
}

void tst_App::startFacesLockAndFolder_data()
{
    QTest::addColumn<QByteArray>("lock");          // null: no lock file
    QTest::addColumn<bool>("lockReadOnly");
    QTest::addColumn<bool>("lockFresh");           // written just now, not a minute ago
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QString>("says");             // empty: the start goes on

    const QByteArray dead = deadProcessLock();
    // An empty array is not a null one: this row writes a lock file of no bytes, while the
    // QByteArray() of the last row writes none.
    QTest::newRow("empty lock") << QByteArray("") << false << false << true << QString();
    QTest::newRow("garbled lock") << QByteArray("\x01\xfe not a lock\n\n") << false << false << true << QString();
    QTest::newRow("empty lock just made") << QByteArray("") << false << true << true << QString();
    // Deleting a file needs write permission on its folder, not on the file: this read-only lock
    // can be removed, while the writable one in the next row cannot.
    QTest::newRow("stale read-only lock") << dead << true << false << true << QString();
    QTest::newRow("stale lock, folder read-only") << dead << false << false << false
                                                  << QStringLiteral("The lock file {lock} belongs to no running copy "
                                                                    "of the program, but it cannot be taken over "
                                                                    "(Permission denied). Remove that file and "
                                                                    "start the program again.");
    QTest::newRow("folder read-only") << QByteArray() << false << false << false
                                      << QStringLiteral("The program cannot write in its data folder {folder} (Permission denied).");
}

// Each start with an odd lock file or data folder goes on, or says why not
// in a box; run as an ordinary user, so that permissions count.
void tst_App::startFacesLockAndFolder()
{
    QFETCH(QByteArray, lock);
    QFETCH(bool, lockReadOnly);
    QFETCH(bool, lockFresh);
    QFETCH(bool, folderWritable);
    QFETCH(QString, says);
    QTemporaryDir base;
    // QTemporaryDir gives access to its owner alone; another user needs read and execute here to
    // reach the data folder inside.
    QVERIFY(QFile::setPermissions(base.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                   | QFileDevice::ExeOther));
    const QString folder = base.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    InstanceGuard guard(QStringLiteral("Fenlow"), folder);
    if (!lock.isNull()) {
        QVERIFY(writeFile(guard.lockFilePath(), lock));
        QFile file(guard.lockFilePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (!lockFresh)
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        if (lockReadOnly)
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadOther));
    }
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // Comes after the lock is written, since a read-only folder takes no new files from an
    // ordinary user.
    QVERIFY(QFile::setPermissions(folder, folderWritable ? readable | QFileDevice::WriteOwner : readable));

    QString title, text;
    answerNextBox(&title, &text);
    bool started = false;
    {
        // The block keeps the change of user to the start alone; the set-up before it and the
        // clean-up after it run as the test's own user.
        const OrdinaryUser user(folder);
        started = Startup::ensureSingleInstance(guard);
    }
    QCOMPARE(started, says.isEmpty());
    if (started) {
        guard.release();
        return;
    }
    QTRY_VERIFY(!text.isEmpty());
    QCOMPARE(title, QStringLiteral("Error"));
    const QString expected = QString(says).replace(QLatin1String("{lock}"), guard.lockFilePath())
                                 .replace(QLatin1String("{folder}"), folder);
    QVERIFY2(text.startsWith(expected), qPrintable(text));
    // QTemporaryDir needs a writable folder to delete the lock file inside it when the test ends.
    QVERIFY(QFile::setPermissions(folder, readable | QFileDevice::WriteOwner));
}

void tst_App::windowOpensMaximisedOnASmallScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("laptop, whole") << QSize(1366, 768) << true;
    QTest::newRow("laptop, under a panel") << QSize(1366, 740) << true;
    QTest::newRow("smaller") << QSize(1280, 720) << true;
    // Height alone is enough to maximise: the width here is that of a full HD screen.
    QTest::newRow("wide but low") << QSize(1920, 768) << true;
    QTest::newRow("full HD") << QSize(1920, 1050) << false;
    QTest::newRow("just larger") << QSize(1440, 900) << false;
}

void tst_App::windowOpensMaximisedOnASmallScreen()
{
    QFETCH(QSize, screen);
    QTEST(Startup::opensMaximised(screen), "maximised");
}

void tst_App::gcodeSuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("isJob");
    QTest::newRow("upper case") << "/jobs/A.NC" << true;
    QTest::newRow("ngc") << "x.ngc" << true;
    QTest::newRow("ncc") << "x.NcC" << true;
    QTest::newRow("tap") << "x.tap" << true;
    QTest::newRow("txt") << "x.txt" << true;
    QTest::newRow("svg") << "a.svg" << false;
    QTest::newRow("no suffix") << "nc" << false;
}

void tst_App::gcodeSuffix()
{
    QFETCH(QString, path);
    QFETCH(bool, isJob);
    QCOMPARE(frmMain::hasGcodeSuffix(path), isJob);
}

void tst_App::openedJobShowsItsRows()
{
    TestDataDir data;
    const QString job = data.path() + QStringLiteral("/A.NC");
    QVERIFY(writeFile(job, "G90\nG1 X10 Y10 F1000\nG1 X0 Y0\n"));
    frmMain window;
    window.openGcodeFile(job);
    // Blanks inside a line are dropped, so G1 X10 Y10 F1000 becomes G1X10Y10F1000, and the newline
    // at the end of the file adds no fourth row.
    QCOMPARE(window.programLines(), QList<QString>({"G90", "G1X10Y10F1000", "G1X0Y0"}));
    bool rowsShown = false;
    for (QLabel *label : window.findChildren<QLabel *>())
        rowsShown = rowsShown || label->text() == QStringLiteral("rows 3");
    QVERIFY(rowsShown);
}

void tst_App::resourcesResolve()
{
    for (const char *path : {Startup::kWindowIcon, Startup::kFontResource, Startup::kStyleSheetResource,
                             ":/images/zefa/init.jpg"})
        QVERIFY2(QFileInfo::exists(QString::fromLatin1(path)), path);
    QVERIFY(Startup::initializeFont());
    QCOMPARE(QApplication::font().pointSize(), 13);
    QVERIFY(Startup::loadStyleSheet());
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("font-size")));
}

void tst_App::programStartsAgainAfterACrash()
{
    TestDataDir data;
    const QString program = runtimeDir() + QStringLiteral("/Fenlow");
    QVERIFY(QFileInfo(program).isExecutable());
    const QString lock = data.path() + QStringLiteral("/Fenlow.lock");
    // Run 0 starts with no lock, run 1 finds the one left by the killed run 0, and run 2 finds an
    // empty read-only one. Each has to come up all the way.
    for (int run = 0; run < 3; ++run) {
        if (run == 2) {
            // Emptied and made read-only, as a crash while it was written may leave it.
            QVERIFY(QFile::remove(lock) && writeFile(lock, QByteArray()));
            QFile emptied(lock);
            QVERIFY(emptied.open(QIODevice::ReadOnly));
            QVERIFY(emptied.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
            QVERIFY(emptied.setPermissions(QFileDevice::ReadOwner));
        }
        QProcess fenlow;
        // Qt writes debug messages to standard error by default, and readAll reads standard
        // output, so the two are merged.
        fenlow.setProcessChannelMode(QProcess::MergedChannels);
        fenlow.start(program, QStringList());
        QVERIFY(fenlow.waitForStarted());
        QByteArray output;
        // The macro evaluates its condition again and again; adding each piece to output finds the
        // text even when it arrives split over two reads.
        QTRY_VERIFY_WITH_TIMEOUT((output += fenlow.readAll()).contains("进度100%"), 15000);
        QVERIFY(QFileInfo(AppDirs::workingDir()).isDir());
        QCOMPARE(fenlow.state(), QProcess::Running);
        // kill sends SIGKILL, which the program cannot catch, so none of its own clean-up runs.
        fenlow.kill(); // a crash: the lock file stays behind
        QVERIFY(fenlow.waitForFinished());
        QVERIFY(QFileInfo::exists(lock));
    }
}

QTEST_MAIN(tst_App)
#include "tst_app.moc"
