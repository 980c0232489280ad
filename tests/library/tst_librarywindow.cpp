/*
 * Drives a real main window through loading jobs and pictures, in the different work modes and
 * with offsets applied. For each test init makes a fresh rig, openWindow stores the work mode and
 * then opens the window, and cleanup takes the rig down again. Most tests hand a path to
 * soltDoubleClickFile and then read back the program lines, the label with the job's size, the
 * page in front and the items on the layout. One enciphered job, written once at the start, is
 * shared by the tests.
 */
#include "caisa.h"
#include "frmmain.h"
#include "librarybrowser.h"
#include "layergraphicsitem.h"
#include "layergraphicsscene.h"
#include "layermainwindow.h"
#include "mainwindowrig.h"
#include "modalanswer.h"
#include "mygraphicsview.h"
#include "ui_frmmain.h"
#include "utils.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The job spans X20 to 25 and Y0 to 20, which gives the caption 5.00,20.00. Placed as below, X
// moves by 10 and Y by 200 - 5 - 20 = 175, and the depth Z-1 becomes Z-3.5.
const QStringList kJob = {"G0 X20 Y0", "G1 X25 Y0 Z-1 F800", "G1 X25 Y20"};
// The job placed with the head at the machine origin, no offsets and a
// travel of 200 mm.
const QStringList kPlacedJob = {";G90",      ";F1000",     ";G1X30Y195",     ";G1X35Y195", ";G1X35Y175",
                                ";G1X30Y175", ";G1X30Y195", ";M5",            "G0X30Y175",  "G1X35Y175Z-3.5F800",
                                "G1X35Y195", "G1Z0"};

QString writeCipheredJob(const QTemporaryDir &dir, const QStringList &lines)
{
    QByteArray bytes;
    CaiSa::instance()->caesarEncryptLines(lines, bytes, 5);
    // The name is fixed, so a second job written to the same folder replaces the first one.
    const QString path = dir.filePath(QStringLiteral("user job.nc"));
    QFile file(path);
    // A short write counts as a failure too, and the caller then gets an empty path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QStringList plainTwin(const QString &libraryPath)
{
    // Dropping the ":" turns the resource path into "/ResourceMode/...", which fits straight
    // behind "/plain".
    QFile file(QStringLiteral(FENLOW_LIBRARY_DIR "/plain") + libraryPath.mid(1));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The text ends with a line break, so the split leaves an empty last entry that is not a line
    // of the job.
    lines.removeLast();
    return lines;
}

int layoutItems(layerMainWindow *editor)
{
    int count = 0;
    // The scene's list can hold items of other kinds, so only those that really are layer items
    // are counted.
    for (QGraphicsItem *item : editor->getScene()->items())
        count += dynamic_cast<layerGraphicsItem *>(item) ? 1 : 0;
    return count;
}

} // namespace

class tst_LibraryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storedModeAppliedAtStart_data();
    void storedModeAppliedAtStart();
    void filmJobLandsOnTheBed();
    void otherModesLoadTheJobAsItIs();
    void libraryJobAsItsPlainTwin();
    void sampleGoesToTheLayout();
    void unreadablePictureChangesNothing_data();
    void unreadablePictureChangesNothing();
    void foldersAndNothingDoNothing();
    void cropEncryptionOpensTheChosenFile();
    void offsetsShiftTheFilmJob();
    void offsetsKeptWhileSending();
    void importedArtIsPlaced();
    void placementThatWouldOverflowALineIsRefused();

private:
    void openWindow(int storedMode);
    myGraphicsView *view() const { return formChild<myGraphicsView>(m_window, QStringLiteral("graphicsView")); }
    QString label() const { return formChild<QLabel>(m_window, QStringLiteral("label_11"))->text(); }

    QTemporaryDir m_files;
    // Written once in initTestCase and only read after that; it lies in m_files, which removes it
    // with the test object.
    QString m_userJob;
    std::unique_ptr<MainWindowRig> m_rig;
    // Set by openWindow and not owned here. It is null until a test has opened its window.
    frmMain *m_window = nullptr;
};

void tst_LibraryWindow::initTestCase()
{
    m_userJob = writeCipheredJob(m_files, kJob);
    QVERIFY(!m_userJob.isEmpty());
}

void tst_LibraryWindow::init()
{
    // Qt Test calls this before each row as well as before each test, so no window state carries
    // over from one row to the next.
    m_rig = std::make_unique<MainWindowRig>();
}

void tst_LibraryWindow::cleanup()
{
    m_rig.reset();
    // The rig and its window are gone by now, so the pointer must not be kept.
    m_window = nullptr;
}

void tst_LibraryWindow::openWindow(int storedMode)
{
    {
        // The inner block ends the QSettings object, which writes the value to the file, before
        // the window is opened and reads it.
        QSettings settings(m_rig->settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("MainPageMode"), storedMode);
    }
    m_window = &m_rig->open();
}

void tst_LibraryWindow::storedModeAppliedAtStart_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("tab");
    QTest::newRow("glue removal") << 1 << 1 << 0;
    QTest::newRow("engraving") << 2 << 2 << 1;
    QTest::newRow("choose") << -1 << -1 << 0;
    // A number that names no mode starts like -1, with no mode chosen and the first page in front.
    QTest::newRow("no such mode") << 9 << -1 << 0;
}

void tst_LibraryWindow::storedModeAppliedAtStart()
{
    QFETCH(int, stored);
    openWindow(stored);
    QTEST(m_window->getWorkMode(), "mode");
    QTEST(formChild<QTabWidget>(m_window, QStringLiteral("tabWidget"))->currentIndex(), "tab");
    auto *root = m_window->findChild<LibraryBrowser *>()->root();
    QCOMPARE(root->name(), QStringLiteral("ResourceMode"));
    QCOMPARE(root->path(), QStringLiteral(":/ResourceMode"));
    QCOMPARE(root->rowCount(), 3);
    QVERIFY(formChild<QTabWidget>(m_window, QStringLiteral("tabWidget_2"))->tabBar()->isHidden());
    QVERIFY(formChild<QPushButton>(m_window, QStringLiteral("btn_MainOptionPopUp"))->isCheckable());
}

void tst_LibraryWindow::filmJobLandsOnTheBed()
{
    openWindow(0);
    // Gives the label a known text, so that the size added by loading can be compared exactly.
    formChild<QLabel>(m_window, QStringLiteral("label_11"))->setText(QStringLiteral("jobs"));
    m_window->soltDoubleClickFile(m_userJob);
    QCOMPARE(QStringList(m_window->programLines()), kPlacedJob);
    QCOMPARE(formChild<QTabWidget>(m_window, QStringLiteral("tabWidget"))->currentIndex(), 0);
    QCOMPARE(label(), QStringLiteral("jobs [<span style=\"color:red;\">5.00,20.00</span>] "));
    // The placement leaves the offsets already applied as they were.
    QCOMPARE(view()->incrementMode(), int(myGraphicsView::PhoneSet));
    // The Z offset counted as applied stays 0, although placing has just set the depth to -3.5.
    QCOMPARE(view()->zIncrementHisPhone(), 0.0);
}

void tst_LibraryWindow::otherModesLoadTheJobAsItIs()
{
    openWindow(1);
    m_window->soltDoubleClickFile(m_userJob);
    // In mode 1 the job is not placed: no outline, no move and the original depth.
    QCOMPARE(QStringList(m_window->programLines()), kJob);

    // A job of one circle has the circle's size; one without moves has none.
    const QStringList circle = {"G0 X10 Y0", "M3 S300 F1000", "G2 X10 Y0 I-5 J0 S300", "M5"};
    // The arc starts and ends at X10 Y0 with its centre at X5 Y0, so it is a full circle of radius
    // 5. It covers X0 to 10 and Y-5 to 5, hence the size 10.00,10.00, which its end points alone
    // would not give.
    QTemporaryDir dir;
    const QString path = writeCipheredJob(dir, circle);
    formChild<QLabel>(m_window, QStringLiteral("label_11"))->setText(QStringLiteral("jobs"));
    m_window->soltDoubleClickFile(path);
    QCOMPARE(QStringList(m_window->programLines()), circle);
    QCOMPARE(label(), QStringLiteral("jobs [<span style=\"color:red;\">10.00,10.00</span>] "));
    // The size is the library job's: another job loaded takes it away.
    m_window->loadGcodeLines({QStringLiteral("G0 X1"), QStringLiteral("G1 X30 S300")});
    // The size is taken off and the text in front of it is left alone.
    QCOMPARE(label(), QStringLiteral("jobs"));
    m_window->soltDoubleClickFile(path);
    const QStringList noMoves = {"M3 S300", "M5"};
    // Returns the same path as before and overwrites the circle, which is why the circle is loaded
    // again ahead of this line.
    const QString still = writeCipheredJob(dir, noMoves);
    formChild<QLabel>(m_window, QStringLiteral("label_11"))->setText(QStringLiteral("jobs"));
    m_window->soltDoubleClickFile(still);
    QCOMPARE(QStringList(m_window->programLines()), noMoves);
    QCOMPARE(label(), QStringLiteral("jobs"));
}

void tst_LibraryWindow::libraryJobAsItsPlainTwin()
{
    openWindow(0);
    const QString job = QStringLiteral(":/ResourceMode/cuttingMembrane/星河/前膜（screen）/星河 S2.nc");
    QList<QString> expected = plainTwin(job);
    // An unreadable twin gives an empty list, which this catches before it is used as the expected
    // text.
    QVERIFY(expected.size() > 10);
    // Placed with the same values as the window is expected to use: head at the origin, a travel
    // of 200 mm and a depth of -3.5.
    Utils::getInstance()->relocateGcode(expected, 0, -200, -3.5);
    m_window->soltDoubleClickFile(job);
    QCOMPARE(m_window->programLines(), expected);
    QVERIFY(label().contains(QLatin1String("<span style=\"color:red;\">")));

    // A job over 2000 lines loads behind its progress dialog.
    const QString hatch = QStringLiteral(":/ResourceMode/removeGlue/backCover/X12Promax/X12Promax back.nc");
    // Mode 1 loads a job unplaced, so the twin can be compared without moving it first.
    m_window->switchWorkMode(1);
    m_window->soltDoubleClickFile(hatch);
    QCOMPARE(QStringList(m_window->programLines()), plainTwin(hatch));
}

void tst_LibraryWindow::sampleGoesToTheLayout()
{
    openWindow(2);
    // The picture must reach the layout in film mode as well, so the mode is changed after the
    // start and a job is loaded on the edit page first.
    m_window->switchWorkMode(0);
    m_window->loadGcodeLines(kJob);
    // Counted before the picture is opened, so the test asks for one more item and not for a fixed
    // number.
    const int items = layoutItems(m_window->findChild<layerMainWindow *>());
    formChild<QPushButton>(m_window, QStringLiteral("btn_MainOptionPopUp"))->setChecked(true);
    m_window->soltDoubleClickFile(QStringLiteral(":/ResourceMode/sculpture/3.jpg"));
    QCOMPARE(formChild<QTabWidget>(m_window, QStringLiteral("tabWidget"))->currentIndex(), 1);
    QCOMPARE(layoutItems(m_window->findChild<layerMainWindow *>()), items + 1);
    QVERIFY(!formChild<QPushButton>(m_window, QStringLiteral("btn_MainOptionPopUp"))->isChecked());
    // The edit page's job is the layout's, counted and named as Start would send it.
    const QStringList layoutJob = m_window->programLines();
    // The job that the window now gives out is built from the layout and has replaced the kJob
    // loaded above.
    QVERIFY(layoutJob.contains(QStringLiteral(";engrave_start")));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->text(),
             QStringLiteral("rows %1").arg(layoutJob.size()));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("3.jpg - ") + QApplication::applicationDisplayName());
}

void tst_LibraryWindow::unreadablePictureChangesNothing_data()
{
    QTest::addColumn<bool>("pictureOnLayout");
    QTest::newRow("empty layout") << false;
    QTest::newRow("a picture on the layout") << true;
}

// A picture whose header reads but whose content does not is refused by the
// layout (with a toast); the loaded job, its name and the page stay.
void tst_LibraryWindow::unreadablePictureChangesNothing()
{
    QFETCH(bool, pictureOnLayout);
    openWindow(0);
    if (pictureOnLayout)
        m_window->soltDoubleClickFile(QStringLiteral(":/ResourceMode/sculpture/3.jpg"));
    // Opening a job after the picture brings the edit page back to the front, which the check of
    // the tab below relies on.
    m_window->soltDoubleClickFile(m_userJob);
    const QString title = m_window->windowTitle();
    QVERIFY(title.startsWith(QStringLiteral("user job.nc")));
    auto *tabs = formChild<QTabWidget>(m_window, QStringLiteral("tabWidget"));
    QCOMPARE(tabs->currentIndex(), 0);
    const int items = layoutItems(m_window->findChild<layerMainWindow *>());

    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer png;
    QVERIFY(png.open(QIODevice::WriteOnly) && image.save(&png, "PNG"));
    QTemporaryDir dir;
    QFile truncated(dir.filePath(QStringLiteral("cut short.png")));
    // A PNG starts with an 8-byte signature and a 25-byte header chunk, 33 bytes together. The
    // first 40 bytes therefore still tell the size of the picture but hold none of its pixels.
    QVERIFY(truncated.open(QIODevice::WriteOnly) && truncated.write(png.data().left(40)) == 40);
    truncated.close();

    m_window->soltDoubleClickFile(truncated.fileName());
    // The refusal may arrive some time after the call. Waiting for the toast makes sure that the
    // checks below look at the state after it.
    QTRY_VERIFY_WITH_TIMEOUT(!toastTexts().isEmpty(), 20000);
    QCOMPARE(QStringList(m_window->programLines()), kPlacedJob);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(m_window->windowTitle(), title);
    QCOMPARE(layoutItems(m_window->findChild<layerMainWindow *>()), items);
}

void tst_LibraryWindow::foldersAndNothingDoNothing()
{
    openWindow(0);
    m_window->loadGcodeLines(kJob);
    // The layout page is put in front, so the loaded job has to survive these paths from there
    // too.
    formChild<QTabWidget>(m_window, QStringLiteral("tabWidget"))->setCurrentIndex(1);
    // Three things that cannot be opened: a folder of the library, an empty path and a file that
    // does not exist.
    for (const QString &path : {QStringLiteral(":/ResourceMode/removeGlue/backCover"), QString(),
                                m_files.filePath(QStringLiteral("missing.nc"))}) {
        m_window->soltDoubleClickFile(path);
        QCOMPARE(QStringList(m_window->programLines()), kJob);
    }
    QCOMPARE(layoutItems(m_window->findChild<layerMainWindow *>()), 0);
}

void tst_LibraryWindow::cropEncryptionOpensTheChosenFile()
{
    openWindow(0);
    const QString folderBefore = m_window->lastFolder();
    QString caption;
    // Has to be set up before the action is triggered, because the modal dialog keeps trigger from
    // returning until it is answered.
    answerNextModal<QFileDialog>([this, &caption](QFileDialog *dialog) {
        caption = dialog->windowTitle();
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(m_userJob);
        // Called by name through the meta-object, since accept is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    formChild<QAction>(m_window, QStringLiteral("actionCrop_Encryption"))->trigger();
    QCOMPARE(caption, QStringLiteral("Open file"));
    QCOMPARE(QStringList(m_window->programLines()), kPlacedJob);
    // A file chosen through this action must not change the folder the window remembers.
    QCOMPARE(m_window->lastFolder(), folderBefore);

    // A cancelled dialog leaves the loaded job as it is.
    answerNextModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    formChild<QAction>(m_window, QStringLiteral("actionCrop_Encryption"))->trigger();
    QCOMPARE(QStringList(m_window->programLines()), kPlacedJob);
}

// "Z +0.1" raises the asked Z offset: the knife cuts 0.1 mm deeper.
void tst_LibraryWindow::offsetsShiftTheFilmJob()
{
    openWindow(0);
    m_window->soltDoubleClickFile(m_userJob);
    // Each button applies its offset to the loaded job at once: this one makes Z-3.5 into Z-3.6,
    // and the next adds 1 to X.
    view()->handleBtnZReduUM();
    view()->handleBtnRightMM();
    // The expected text comes from the placed job by replacing the moved words. X30 and X35 each
    // gain 1, in the outline as well as in the job, and the Y words stay.
    QStringList expected = kPlacedJob;
    expected.replaceInStrings(QStringLiteral("Z-3.5"), QStringLiteral("Z-3.6"));
    expected.replaceInStrings(QStringLiteral("G0X30"), QStringLiteral("G0X31"));
    expected.replaceInStrings(QStringLiteral("X35"), QStringLiteral("X36"));
    expected.replaceInStrings(QStringLiteral(";G1X30"), QStringLiteral(";G1X31"));
    QCOMPARE(QStringList(m_window->programLines()), expected);
    // Once the job has been shifted, the new offsets count as the applied ones, so the next change
    // starts from them.
    QCOMPARE(view()->zIncrementHisPhone(), 0.1);
    QCOMPARE(view()->xIncrementHisPhone(), 1.0);
    QVERIFY(toastTexts().contains(QStringLiteral("[ 0 , 0 , 0.1 ]")));
    QVERIFY(toastTexts().contains(QStringLiteral("[ 1 , 0 , 0.1 ]")));

    // Glue-removal jobs are not shifted.
    m_window->switchWorkMode(1);
    // Loaded in mode 1, the job is unplaced, and the Z button then has to leave its lines as they
    // are.
    m_window->soltDoubleClickFile(m_userJob);
    view()->handleBtnZReduUM();
    QCOMPARE(QStringList(m_window->programLines()), kJob);
}

void tst_LibraryWindow::offsetsKeptWhileSending()
{
    openWindow(0);
    m_window->soltDoubleClickFile(m_userJob);
    // Puts the queue into sending, the state in which the program must not change.
    QVERIFY(m_window->connection().queue().startSending());
    view()->setZIncrementCurPhone(0.5);
    m_window->applyJobOffset();
    QCOMPARE(QStringList(m_window->programLines()), kPlacedJob);
    // The applied offset stays 0 and the asked one stays 0.5. If the refused change were counted
    // as applied, the job would later be taken for shifted when it is not.
    QCOMPARE(view()->zIncrementHisPhone(), 0.0);
    QCOMPARE(view()->zIncrementCurPhone(), 0.5);
    QVERIFY(toastTexts().contains(
        QStringLiteral("A job is being sent: no other job can be loaded until it ends.")));
}

// Art from the import panel lands like a film job, cut at -3.1 mm less the
// paper set's Z offset, in every work mode.
void tst_LibraryWindow::importedArtIsPlaced()
{
    // Mode 1 is chosen because a library job would not be placed there, while imported art is.
    openWindow(1);
    view()->setZIncrementCurPaper(0.2);
    // X moves by 10. The art is 3 high, so Y moves by 200 - 5 - 3 = 192, taking Y0 to 192 and Y3
    // to 195. The depth is -3.1 - 0.2 = -3.3.
    emit view()->loadGcode({QStringLiteral("G1 X0 Y0 Z-1 F800"), QStringLiteral("G1 X4 Y3")});
    QCOMPARE(QStringList(m_window->programLines()),
             QStringList({";G90", ";F1000", ";G1X10Y195", ";G1X14Y195", ";G1X14Y192", ";G1X10Y192",
                          ";G1X10Y195", ";M5", "G1X10Y192Z-3.3F800", "G1X14Y195", "G1Z0"}));
}

// A line that placing would make longer than the machine takes: the job is
// not loaded, the user is told which line, the loaded job stays.
void tst_LibraryWindow::placementThatWouldOverflowALineIsRefused()
{
    openWindow(0);
    m_window->soltDoubleClickFile(m_userJob);
    QTemporaryDir dir;
    // This line is 12 + 31 + 5 + 30 = 78 characters long. Placing turns X1 into X11 and Y1 into
    // Y195, three characters more. The line has no spaces that placing could drop to make up for
    // them.
    const QString longLine = QStringLiteral("G1X1Y1F1000.") + QString(31, QLatin1Char('0')) + QStringLiteral("S100.")
                             + QString(30, QLatin1Char('0'));
    const QString path = writeCipheredJob(dir, {"G0 X0 Y0", longLine});
    QString message;
    // Set up before loading, so that the message box is answered and its text is kept for the
    // checks.
    answerNextMessageBox(QMessageBox::Ok, &message);
    m_window->soltDoubleClickFile(path);
    QTRY_VERIFY(!message.isEmpty());
    // The line number refers to the job as the user has it, without the outline lines that placing
    // puts in front.
    QVERIFY2(message.contains(QStringLiteral("cannot be placed")) && message.contains(QStringLiteral("line 2")),
             qPrintable(message));
    QCOMPARE(QStringList(m_window->programLines()), kPlacedJob);
}

// Returns 0 when no test failed.
int runLibraryWindowTests(int argc, char **argv)
{
    tst_LibraryWindow tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_librarywindow.moc"
