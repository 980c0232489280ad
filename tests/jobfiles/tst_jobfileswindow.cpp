/*
 * Drives the program's main window through its menus, dialogs, drops, command line and layout
 * editor, and checks where a job ends up. The same facts are compared again and again: the program
 * lines, the rows label, the window title, the recent list and the lines a simulated GRBL machine
 * receives after Start. Each test gets a window of its own from the rig, while the folder of job
 * files is shared by the whole run. Dialogs and message boxes are answered by handlers that must
 * be queued before the action that raises them, so the order of statements inside a test matters.
 */
#include "appdirs.h"
#include "caisa.h"
#include "commandlinejob.h"
#include "dialogconnectcomlist.h"
#include "dxffixture.h"
#include "dxfparmeter.h"
#include "dropfixture.h"
#include "frmmain.h"
#include "jobfiles.h"
#include "grblstandin.h"
#include "layergraphicsitem.h"
#include "layergraphicsscene.h"
#include "layergraphicsshapes.h"
#include "layermainwindow.h"
#include "librarybrowser.h"
#include "layouttools.h"
#include "mainwindowrig.h"
#include "modalanswer.h"
#include "mygraphicsview.h"
#include "ncgraphicsitem.h"
#include "parametersettings.h"
#include "previewthread.h"
#include "startup.h"
#include "serialportlister.h"
#include "svginputinfo.h"
#include "switchmodetips.h"
#include "ui_frmmain.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace DropFixture;
using namespace DxfFixture;

namespace {

// The viewBox spans 20 by 10 units on a page of 20 by 10 mm, so one unit is one millimetre. The
// single polygon makes the drawing come in as exactly one layout item.
const QByteArray kSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20mm\" height=\"10mm\" "
                        "viewBox=\"0 0 20 10\"><polygon points=\"0,0 20,0 20,10 0,10\"/></svg>";

// Queues the answer and returns at once; nothing is accepted until a dialog of this type opens.
// Call it before the step that opens the dialog. The conversion settings stay as the dialog shows
// them.
void acceptDxfDialog()
{
    answerNextModal<dxfParmeter>([](dxfParmeter *dialog) { dialog->accept(); });
}

// Queued in advance like the DXF answer, but this one clicks the OK button instead of calling
// accept(), so whatever the dialog has tied to that button runs too.
void acceptSvgDialog()
{
    answerNextModal<svgInputInfo>([](svgInputInfo *dialog) {
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
}

// The lines Start streams of a job: all but its "%" lines, up to and with its
// program end, after which nothing more is sent.
QByteArrayList linesSentOf(const QList<QString> &job)
{
    // The zeros are optional, so M2, M02 and M30 all end a program, wherever in the line they
    // stand.
    static const QRegularExpression programEnd(QStringLiteral("M0*2|M30"));
    QByteArrayList lines;
    for (const QString &line : job) {
        // The line is added before it is tested for the program end, so the end line itself counts
        // as sent. For example "%", "G90", "M30", "G1 X1" gives G90 and M30.
        if (!line.startsWith(QLatin1Char('%')))
            lines << line.toLatin1();
        if (line.contains(programEnd))
            break;
    }
    return lines;
}

// A separator is an action with an empty text, so it appears in the result as an empty string. The
// expected lists below write it as QString().
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

// Holds the rig, the window it opened and the folder for the test files, together with helpers
// that read the window and run a job on the machine.
class tst_JobFilesWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: init and cleanup run around every test and around every
    // data row, and a slot ending in _data supplies the rows of the test it is named after.
    void init();
    void cleanup();

    void recentListKeepsTheFiveNewest();
    void recentEntriesOpenBySuffix();
    void openDialogsListWhatTheRoadOpens_data();
    void openDialogsListWhatTheRoadOpens();
    void openSvgGoesToTheLayoutEditor();
    void dragsAccepted();
    void droppedTextAndFiles();
    void saveAsNeedsALayout();
    void savedFileHoldsTheLayoutJob();
    void dxfRoadLoadsTheJob();
    void failedConversionsKeepTheProgram();
    void layoutEditorHandsOverItsJob();
    void scannerIsWiredNotStarted();
    void commandLineJobOpensInEveryMode_data();
    void commandLineJobOpensInEveryMode();
    void commandLineNameNotInTheSystemEncoding();
    void sendStreamsTheJobOnShow();
    void customModeShowsTheLayoutJobItSends();
    void commandLineJobSurvivesTheFirstModeChoice_data();
    void commandLineJobSurvivesTheFirstModeChoice();
    void percentLinesNeverReachTheMachine();
    void filmModeAsksBeforeALaserJob();
    void screenshots();
    void layoutItemOffTheBedIsRefused();
    void closingWarnsOfTheLayout();
    void encipheredOpenRefusesWhatIsNoJob_data();
    void encipheredOpenRefusesWhatIsNoJob();
    void filesThatAreNoJobAreRefused_data();
    void filesThatAreNoJobAreRefused();
    void encipheredJobIsNamedAndSent();
    void refusedFileIsNotListed_data();
    void refusedFileIsNotListed();

private:
    // What the window shows of its job, and what Start sends of it.
    QString rows() const { return m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->text(); }
    // The window built again, as the program starts with these arguments and work mode.
    void restart(const QList<QByteArray> &arguments, int workMode)
    {
        // The old window is closed before the settings and arguments change, and the new one is
        // opened last, so that it starts with both in place. Pointers to the old window or its
        // children must not be used after this.
        m_rig->close();
        {
            // The inner block ends the QSettings object before the window is opened; its
            // destructor writes pending changes to the file.
            QSettings settings(m_rig->settingsPath(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("MainPageMode"), workMode);
        }
        // The first argument is the program's own name, as in argv, so a list with that name alone
        // means a start without a job.
        CommandLineJob::setProcessArguments(arguments);
        m_window = &m_rig->open();
    }
    QString file(const QString &name, const QByteArray &bytes)
    {
        // All tests share the folder, so a name used twice stands for the same path. A failed
        // write gives back an empty path.
        const QString path = m_files.filePath(name);
        return write(path, bytes) ? path : QString();
    }
    QString titleOf(const QString &name) const { return name + QStringLiteral(" - ") + QApplication::applicationDisplayName(); }
    // Start once the machine has taken every earlier command, with the
    // job-done box answered; `received` the lines the machine then receives,
    // as many as linesSentOf(job). False when the machine stays busy or fewer
    // lines arrive.
    bool sendAndReceive(GrblStandIn &machine, const QList<QString> &job, QByteArrayList &received);
    // Page 0 is the work area and page 1 the layout editor.
    QTabWidget *tabs() const { return formChild<QTabWidget>(m_window, QStringLiteral("tabWidget")); }
    QMenu *recentMenu() const { return formChild<QMenu>(m_window, QStringLiteral("mnuRecent")); }
    // Opening a converted file lists the working job too, which rebuilds the menu.
    QAction *recentEntry(const QString &path) const
    {
        // Entries are found by their full path and looked up anew for each use instead of being
        // kept. The result is null for a path that is not in the menu, so callers that trigger it
        // at once need the path to be listed.
        for (QAction *action : recentMenu()->actions())
            if (action->text() == path)
                return action;
        return nullptr;
    }

    // Owns the window; resetting or reopening the rig ends the validity of m_window.
    std::unique_ptr<MainWindowRig> m_rig;
    // Borrowed from the rig and set again after every open().
    frmMain *m_window = nullptr;
    // Lives as long as the test object, so the files outlast the window of a single test and are
    // removed at the end of the run.
    QTemporaryDir m_files;
};

void tst_JobFilesWindow::init()
{
    m_rig = std::make_unique<MainWindowRig>();
    m_window = &m_rig->open();
}

void tst_JobFilesWindow::cleanup()
{
    // This also runs after a test that stopped at a failed check. An answer still queued then
    // would otherwise go to the first box of a later test.
    dropPendingAnswers();
    // The arguments are process-wide and outlive the window. Left in place, they would name an
    // earlier test's job to the next window.
    CommandLineJob::setProcessArguments({});
    m_rig.reset();
    m_window = nullptr;
}

// Six jobs are opened one after the other and job0 must drop out. The list runs from oldest to
// newest, job1 to job5, while the menu shows the same five the other way round, newest first.
void tst_JobFilesWindow::recentListKeepsTheFiveNewest()
{
    QStringList paths;
    for (int i = 0; i < 6; ++i)
        paths << file(QStringLiteral("job%1.nc").arg(i), QByteArray("G1 X") + QByteArray::number(i) + " Y1 S1 F100\n");
    for (const QString &path : paths)
        m_window->jobFiles().openChosenFile(0, path);
    QCOMPARE(m_window->jobFiles().recentFiles(), paths.mid(1));
    QCOMPARE(m_window->lastFolder(), m_files.path());
    // Each opening replaces the program, so just the sixth job is left. Spaces are taken out of a
    // job file's lines on loading: "G1 X5 Y1 S1 F100" becomes "G1X5Y1S1F100".
    QCOMPARE(m_window->programLines(), QList<QString>({"G1X5Y1S1F100"}));
    QCOMPARE(menuTexts(recentMenu()),
             QStringList({paths[5], paths[4], paths[3], paths[2], paths[1], QString(), "&Clear"}));

    // Opening a file that is already listed moves it to the top without a second entry: 5, 4, 3,
    // 2, 1 becomes 1, 5, 4, 3, 2. The sixth text compared is the separator, which shows that the
    // list is still five long.
    m_window->jobFiles().openChosenFile(3, paths[1]);
    QCOMPARE(menuTexts(recentMenu()).mid(0, 6),
             QStringList({paths[1], paths[5], paths[4], paths[3], paths[2], QString()}));

    // Clearing leaves the fixed end of the menu, the separator and the Clear entry.
    formChild<QAction>(m_window, QStringLiteral("actRecentClear"))->trigger();
    QVERIFY(m_window->jobFiles().recentFiles().isEmpty());
    QCOMPARE(menuTexts(recentMenu()), QStringList({QString(), "&Clear"}));
}

// The suffix decides the road, in any case; a vanished entry opens nothing
// and stays listed.
void tst_JobFilesWindow::recentEntriesOpenBySuffix()
{
    // The capital suffix is deliberate here, since a recent entry must be recognised in either
    // case.
    const QString dxf = file(QStringLiteral("part.DXF"), drawing(line(0, 0, 10, 5)));
    const QString svg = file(QStringLiteral("logo.svg"), kSvg);
    const QString tap = file(QStringLiteral("job.tap"), "G1 X7 Y7 S1 F100\n");
    // The three files are listed without being opened, so each trigger below is the first time
    // that file is read.
    m_window->addRecentFile(dxf);
    m_window->addRecentFile(svg);
    m_window->addRecentFile(tap);
    m_window->rebuildRecentMenu();

    acceptDxfDialog();
    recentEntry(dxf)->trigger();
    // The marker line identifies a converted DXF job, and the G1 line checked next ends at the
    // drawing's own end point, 10 by 5.
    QCOMPARE(m_window->programLines().first(), QStringLiteral(";engrave_start"));
    QVERIFY(m_window->programLines().contains(QStringLiteral("G1X10.00Y5.00S1000F1000")));

    acceptSvgDialog();
    recentEntry(svg)->trigger();
    QCOMPARE(m_window->jobFiles().currentFileName(), svg);
    QVERIFY(m_window->programLines().size() > 2);
    // The marker of the DXF job must be gone; otherwise the program would still be the previous
    // entry's, although the name already says SVG.
    QVERIFY(!m_window->programLines().contains(QStringLiteral(";engrave_start")));

    recentEntry(tap)->trigger();
    QCOMPARE(m_window->programLines(), QList<QString>({"G1X7Y7S1F100"}));
    QCOMPARE(m_window->jobFiles().currentFileName(), tap);

    // The file vanishes while its job is loaded. The failed opening must leave both the program
    // and the entry alone.
    QVERIFY(QFile::remove(tap));
    answerNextMessageBox(QMessageBox::Ok);
    recentEntry(tap)->trigger();
    QCOMPARE(m_window->programLines(), QList<QString>({"G1X7Y7S1F100"}));
    QVERIFY(m_window->jobFiles().recentFiles().contains(tap));
    // The converters' hand-over file is no file of the user's.
    QVERIFY(!m_window->jobFiles().recentFiles().contains(AppDirs::tempJobPath()));
}

void tst_JobFilesWindow::openSvgGoesToTheLayoutEditor()
{
    // Opening a drawing as kind 2 adds it to the layout. The last folder and the recent list are
    // noted first because this road must change neither.
    const QString svg = file(QStringLiteral("logo.svg"), kSvg);
    const QString folder = m_window->lastFolder();
    const QStringList recent = m_window->jobFiles().recentFiles();
    // Starting on the work page makes the switch to the editor visible; the check below would
    // prove nothing if page 1 were already showing.
    tabs()->setCurrentIndex(0);
    m_window->jobFiles().openChosenFile(2, svg);
    QCOMPARE(tabs()->currentIndex(), 1);
    int items = 0;
    // The cast counts layout items alone and passes over anything else that the scene holds.
    for (QGraphicsItem *item : m_window->findChild<layerMainWindow *>()->getScene()->items())
        items += dynamic_cast<layerGraphicsItem *>(item) ? 1 : 0;
    QCOMPARE(items, 1);
    QCOMPARE(m_window->lastFolder(), folder);
    QCOMPARE(m_window->jobFiles().recentFiles(), recent);
    // The layout's job is the program: drawn, counted and named.
    const QList<QString> layout = m_window->findChild<layerMainWindow *>()->savePicToGcode();
    // Two empty lists would also compare equal, so the layout's job is first shown to have lines.
    QVERIFY(!layout.isEmpty());
    QCOMPARE(m_window->programLines(), layout);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->text(), QStringLiteral("rows %1").arg(layout.size()));
    QVERIFY(!m_window->jobPreview()->segmentList().isEmpty());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("logo.svg - ") + QApplication::applicationDisplayName());
}

// One local file or a piece of text may be dragged in, two files at once may not, and while a job
// is being sent text is turned down as well.
void tst_JobFilesWindow::dragsAccepted()
{
    const QUrl local = QUrl::fromLocalFile(file(QStringLiteral("a.nc"), "G0 X1\n"));
    QVERIFY(!Drag(urls({local, local})).acceptedBy(m_window));
    QVERIFY(Drag(urls({local})).acceptedBy(m_window));
    QVERIFY(Drag(text(QStringLiteral("G0 X1"))).acceptedBy(m_window));

    m_window->loadGcodeLines({QStringLiteral("G1 X1")});
    // No machine is connected in this test. Starting the queue directly is enough to put the
    // window into the state in which a job is being sent.
    QVERIFY(m_window->connection().queue().startSending());
    QVERIFY(!Drag(text(QStringLiteral("G0 X1"))).acceptedBy(m_window));
    // The work area takes any drag; its drop is refused all the same.
    Drag(text(QStringLiteral("G0 X2"))).dropOn(formChild<myGraphicsView>(m_window, QStringLiteral("graphicsView"))->viewport());
    // The view accepted the drag, so the refusal has to come from the drop itself: the program
    // stays and a toast gives the reason.
    QCOMPARE(m_window->programLines(), QList<QString>({"G1 X1"}));
    QVERIFY(toastTexts().contains(QStringLiteral("A job is being sent: no other job can be loaded until it ends.")));
}

// Onto the window and onto the work area alike.
void tst_JobFilesWindow::droppedTextAndFiles()
{
    const QString job = file(QStringLiteral("dropped.nc"), "G1 X3 Y4 S9 F100\n");
    // Both targets run on the same window. The first pass ends with a text job that has no file
    // name, so the second pass really has to load the file again to meet the checks.
    for (QWidget *target : {static_cast<QWidget *>(m_window), formChild<myGraphicsView>(m_window, QStringLiteral("graphicsView"))->viewport()}) {
        Drag(urls({QUrl::fromLocalFile(job)})).dropOn(target);
        QCOMPARE(m_window->programLines(), QList<QString>({"G1X3Y4S9F100"}));
        QCOMPARE(m_window->jobFiles().currentFileName(), job);
        QCOMPARE(m_window->jobFiles().recentFiles().last(), job);
        // The working copy keeps the file's bytes with their spaces, although the program lines
        // have lost them.
        QCOMPARE(read(AppDirs::tempJobPath()), QByteArray("G1 X3 Y4 S9 F100\n"));

        // Text is read as a job file is: what is no job is refused and the
        // job on show stays.
        QString message;
        answerNextMessageBox(QMessageBox::Ok, &message);
        Drag(text(QStringLiteral("a\nb"))).dropOn(target);
        // The box may come up after the drop has returned, so the check keeps the event loop
        // running until the text has been caught.
        QTRY_VERIFY(!message.isEmpty());
        QVERIFY2(message.contains(QStringLiteral("the dropped text")), qPrintable(message));
        QCOMPARE(m_window->programLines(), QList<QString>({"G1X3Y4S9F100"}));
        QCOMPARE(m_window->jobFiles().currentFileName(), job);

        // Windows and Unix line ends are mixed on purpose. The final line end adds no third, empty
        // line.
        Drag(text(QStringLiteral("G0 X1\r\nG1 X2 F100\n"))).dropOn(target);
        QCOMPARE(m_window->programLines(), QList<QString>({"G0X1", "G1X2F100"}));
        // Dropped text belongs to no file, so the name of the file dropped before it must not
        // linger.
        QVERIFY(m_window->jobFiles().currentFileName().isEmpty());

        // A web address is no local file: nothing is loaded and the text job stays.
        Drag(urls({QUrl(QStringLiteral("http://127.0.0.1/job.nc"))})).dropOn(target);
        QCOMPARE(m_window->programLines(), QList<QString>({"G0X1", "G1X2F100"}));
    }
}

void tst_JobFilesWindow::saveAsNeedsALayout()
{
    tabs()->setCurrentIndex(0);
    // Emitting the signal runs the connected code even if the action is disabled, which trigger()
    // would not do.
    emit formChild<QAction>(m_window, QStringLiteral("actFileSaveAs"))->triggered();
    // The toast says that this mode does not support generating a file: the work page has no
    // layout to save.
    QVERIFY(toastTexts().contains(QStringLiteral("该模式不支持生成文件")));
    tabs()->setCurrentIndex(1);
    emit formChild<QAction>(m_window, QStringLiteral("actFileSaveAs"))->triggered();
    // "No data": the editor is showing, but its layout is still empty.
    QVERIFY(toastTexts().contains(QStringLiteral("没有数据")));
}

void tst_JobFilesWindow::savedFileHoldsTheLayoutJob()
{
    tabs()->setCurrentIndex(1);
    m_window->findChild<layerMainWindow *>()->addSvgItem(file(QStringLiteral("logo.svg"), kSvg), 6);
    const QString path = m_files.filePath(QStringLiteral("kemba.nc"));
    // A file already stands at the chosen path, so the comparison of the contents below also
    // proves that its old text is replaced and not added to.
    QVERIFY(write(path, "old job\n"));
    m_window->jobFiles().saveAsChosenPath(path);
    const QList<QString> layout = m_window->findChild<layerMainWindow *>()->savePicToGcode();
    QVERIFY(!layout.isEmpty());
    QCOMPARE(m_window->programLines(), layout);
    // The work area draws what was saved.
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->text(), QStringLiteral("rows %1").arg(layout.size()));
    QVERIFY(!m_window->jobPreview()->segmentList().isEmpty());
    // The lines are joined by "\n" with one more at the end, so "M5" as the last line is written
    // as "M5\n".
    QCOMPARE(QString::fromUtf8(read(path)), QStringList(layout).join(QLatin1Char('\n')) + QLatin1Char('\n'));
    QCOMPARE(m_window->jobFiles().currentFileName(), path);
    QCOMPARE(m_window->jobFiles().recentFiles().last(), path);

    // Saving from the work page into a folder that does not exist must return false and say so;
    // the folder is not created to make it work.
    tabs()->setCurrentIndex(0);
    QVERIFY(!m_window->saveGcodeToFile(m_files.filePath(QStringLiteral("no/such/folder/x.nc"))));
    QVERIFY(toastTexts().contains(QStringLiteral("The targetFile is open failed.")));

    // In the edit tab saving rewrites the program: not under a running job.
    tabs()->setCurrentIndex(1);
    m_window->loadGcodeLines({QStringLiteral("G1 X1")});
    // As no machine is connected, starting the queue by hand stands for a running job. The refused
    // save must leave the one-line program instead of putting the layout's job in its place.
    QVERIFY(m_window->connection().queue().startSending());
    QVERIFY(!m_window->saveGcodeToFile(path));
    QCOMPARE(m_window->programLines(), QList<QString>({"G1 X1"}));
}

void tst_JobFilesWindow::openDialogsListWhatTheRoadOpens_data()
{
    // The kind is the number that openFileOfKind and openChosenFile take: 0 for a job, 1 for DXF,
    // 2 for SVG and 3 for any of them. A job dialog offers DXF as a second filter, while the
    // dialog for any file puts all suffixes into one.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("filters");

    const QString jobs = QStringLiteral("*.nc *.NC *.ncc *.NCC *.ngc *.NGC *.tap *.TAP *.txt *.TXT");
    QTest::newRow("job") << 0
                         << QStringList{QStringLiteral("GCode file (%1)").arg(jobs), QStringLiteral("CAD file (*.dxf *.DXF)")};
    QTest::newRow("DXF") << 1 << QStringList{QStringLiteral("CAD file (*.dxf *.DXF)")};
    QTest::newRow("SVG") << 2 << QStringList{QStringLiteral("SVG file (*.svg *.SVG)")};
    QTest::newRow("any") << 3 << QStringList{QStringLiteral("whole file (%1 *.dxf *.DXF *.svg *.SVG)").arg(jobs)};
}

// Every file the road opens is listed, and no empty filter follows a stray ";".
void tst_JobFilesWindow::openDialogsListWhatTheRoadOpens()
{
    QFETCH(int, kind);
    QStringList shown;
    // The handler reads the filters while the dialog is open and then rejects it, so no file is
    // opened.
    answerNextModal<QFileDialog>([&shown](QFileDialog *dialog) {
        shown = dialog->nameFilters();
        dialog->reject();
    });
    m_window->openFileOfKind(kind);
    // Compares with the "filters" column of the current row.
    QTEST(shown, "filters");
}

// Follows a DXF file from the job dialog through conversion to the hand-over file and the loaded
// program. The user's file, and not the hand-over file, must be the one listed and named in the
// title.
void tst_JobFilesWindow::dxfRoadLoadsTheJob()
{
    // The expected outline below carries S100 with this setting at 10. Checking the setting first
    // makes a changed default fail here and not as a puzzling difference in the job lines.
    QCOMPARE(m_window->findChild<parameterSettings *>()->previewLaserPower(), 10);
    const QString dxf = file(QStringLiteral("frame.dxf"), drawing(line(0, 0, 50, 20)));
    QString title;
    QString tip;
    // The title and tool tip are copied inside the handler, the one moment at which the dialog is
    // certain to be open.
    answerNextModal<dxfParmeter>([&](dxfParmeter *dialog) {
        title = dialog->windowTitle();
        tip = dialog->toolTip();
        dialog->accept();
    });
    m_window->jobFiles().openChosenFile(0, dxf);   // chosen in the Open nc dialog
    // The dialog names the file it converts, in its small title bar by name.
    QCOMPARE(title, QStringLiteral("frame.dxf"));
    QCOMPARE(tip, dxf);
    // The file ends with a line end, so split() adds an empty last element. That is why the
    // program and the rows label are compared with the size less one.
    const QList<QByteArray> job = read(AppDirs::tempJobPath()).split('\n');
    // The line from 0,0 to 50,20 spans a box of 50 by 20. Its outline is written as comment lines:
    // to the corner 50,20 with S0, then 50,0, 0,0, 0,20 and back to 50,20 with S100.
    QCOMPARE(job.mid(0, 9), QList<QByteArray>({";engrave_start", "G90", "M4 S0", "F3000", ";G1 X50 Y20 S0",
                                               ";G1 X50 Y0 S100", ";G1 X0 Y0 S100", ";G1 X0 Y20 S100",
                                               ";G1 X50 Y20 S100"}));
    QVERIFY(QFile::exists(AppDirs::workingDir() + QStringLiteral("/tempFile.nc")));
    QCOMPARE(m_window->programLines().size(), job.size() - 1);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->text(), QStringLiteral("rows %1").arg(job.size() - 1));
    QVERIFY(!m_window->jobPreview()->segmentList().isEmpty());
    QCOMPARE(m_window->jobFiles().recentFiles(), QStringList({dxf}));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("frame.dxf - ") + QApplication::applicationDisplayName());
}

// An earlier conversion's job never shows up as this file's.
void tst_JobFilesWindow::failedConversionsKeepTheProgram()
{
    QVERIFY(QDir().mkpath(AppDirs::workingDir()));
    // An older job waits in the hand-over file. If a failed conversion were loaded all the same,
    // the program would become this X9 Y9 line.
    QVERIFY(write(AppDirs::tempJobPath(), "G1 X9 Y9 S1\n"));
    m_window->loadGcodeLines({QStringLiteral("G1 X1")});

    acceptDxfDialog();
    // The polyline announces 99999 vertices and the file ends without giving one.
    m_window->openDxfFile(file(QStringLiteral("bad.dxf"), "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n99999\n"));
    QCOMPARE(m_window->programLines(), QList<QString>({"G1 X1"}));
    // The failed conversion must not touch the hand-over file either, and the user is told exactly
    // once.
    QCOMPARE(read(AppDirs::tempJobPath()), QByteArray("G1 X9 Y9 S1\n"));
    QVERIFY(toastTexts().filter(QStringLiteral("Cannot read the DXF file")).size() == 1);

    answerNextModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    m_window->openSvgFile(m_files.filePath(QStringLiteral("missing.svg")));
    QCOMPARE(m_window->programLines(), QList<QString>({"G1 X1"}));
}

void tst_JobFilesWindow::layoutEditorHandsOverItsJob()
{
    // The editor's signal passes lines on as they are: "G0 X1" keeps its space here, while the
    // same line read from a job file would lose it.
    emit m_window->findChild<layerMainWindow *>()->loadFile({QStringLiteral("G0 X1"), QStringLiteral("M5")});
    QCOMPARE(m_window->programLines(), QList<QString>({"G0 X1", "M5"}));
}

void tst_JobFilesWindow::scannerIsWiredNotStarted()
{
    preViewThread *scanner = m_window->findChild<preViewThread *>();
    // The scanner exists as soon as the window does, but it must not run by itself.
    QVERIFY(!scanner->isRunning());
    QVERIFY(QDir().mkpath(AppDirs::workingDir()));
    // The two moves reach X 10 and 30.5 and Y 20 and -15. The smallest X expected is 10 and not 0,
    // so the starting point at the origin does not count.
    QVERIFY(write(AppDirs::tempJobPath(), "G0 X10 Y20\nM3 S100 F500\nG1 X30.5 Y-15\n"));
    scanner->start();
    // The scan runs in its own thread, so this check waits for the result to arrive. The other
    // three limits can then be compared directly.
    QTRY_COMPARE(m_window->jobFiles().scannedExtents().maxX, 30.5f);
    QCOMPARE(m_window->jobFiles().scannedExtents().minX, 10.0f);
    QCOMPARE(m_window->jobFiles().scannedExtents().minY, -15.0f);
    QCOMPARE(m_window->jobFiles().scannedExtents().maxY, 20.0f);
    // The thread has to be finished before the second start, because start() does nothing while a
    // thread is still running.
    QVERIFY(scanner->wait(5000));

    QVERIFY(QFile::remove(AppDirs::tempJobPath()));
    QString said;
    answerNextMessageBox(QMessageBox::Ok, &said);
    scanner->start();
    QTRY_COMPARE(said, QStringLiteral("Can't open file: \"temp.nc\"\n"));
    // Looking for a missing job must not leave an empty file behind.
    QVERIFY(!QFile::exists(AppDirs::tempJobPath()));
}

void tst_JobFilesWindow::commandLineJobOpensInEveryMode_data()
{
    QTest::addColumn<int>("mode");
    // Mode -1 is the state in which no work mode has been chosen yet.
    for (int mode : {-1, 0, 1, 2})
        QTest::addRow("mode %d", mode) << mode;
}

// The start-up's work mode empties the program: the job opens after it.
void tst_JobFilesWindow::commandLineJobOpensInEveryMode()
{
    QFETCH(int, mode);
    const QString job = file(QStringLiteral("cut.nc"), "G1 X1 Y1 S1 F100\nG1 X2 Y2\nG1 X3 Y1\n");
    // Command line arguments are bytes, so the path is encoded the way the system encodes file
    // names.
    restart({"Fenlow", QFile::encodeName(job)}, mode);
    // The job is opened some time after the window is built, hence the wait. The checks that
    // follow then need none.
    QTRY_COMPARE(m_window->programLines(), QList<QString>({"G1X1Y1S1F100", "G1X2Y2", "G1X3Y1"}));
    QCOMPARE(m_window->getWorkMode(), mode);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->text(), QStringLiteral("rows 3"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("cut.nc - ") + QApplication::applicationDisplayName());
    // The job Send would stream is the one on show.
    QCOMPARE(tabs()->currentIndex(), 0);
    QVERIFY(!m_window->jobPreview()->segmentList().isEmpty());
}

void tst_JobFilesWindow::commandLineNameNotInTheSystemEncoding()
{
    // The byte E9 followed by a full stop is not valid UTF-8. No such file is created, yet the
    // message has to blame the encoding and show the byte, and must not claim that the file is
    // missing.
    const QByteArray name = QFile::encodeName(m_files.path()) + "/lat\xe9.nc";
    QString said;
    answerNextMessageBox(QMessageBox::Ok, &said);
    restart({"Fenlow", name}, 2);
    QTRY_VERIFY(!said.isEmpty());
    QVERIFY2(said.contains(QStringLiteral("lat\\xE9.nc")) && said.contains(QStringLiteral("UTF-8: E9")), qPrintable(said));
    QVERIFY(!said.contains(QStringLiteral("no such file")));
    QVERIFY(m_window->programLines().isEmpty());
}

// A drawing opened into the layout: the machine gets the job the work area
// draws, the rows label counts and the title names.
void tst_JobFilesWindow::sendStreamsTheJobOnShow()
{
    // The machine is a local object, so it goes away at the end of the test, before cleanup()
    // closes the window.
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    m_window->jobFiles().openChosenFile(2, file(QStringLiteral("logo.svg"), kSvg));
    const QList<QString> shown = m_window->programLines();
    // An empty program would make the comparison of sent and expected lines succeed without
    // anything having been sent.
    QVERIFY(!shown.isEmpty());
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->text(), QStringLiteral("rows %1").arg(shown.size()));
    QByteArrayList sent;
    QVERIFY(sendAndReceive(machine, shown, sent));
    QCOMPARE(sent, linesSentOf(shown));
    QCOMPARE(m_window->programLines(), shown);
}

bool tst_JobFilesWindow::sendAndReceive(GrblStandIn &machine, const QList<QString> &job, QByteArrayList &received)
{
    const int count = linesSentOf(job).size();
    // Commands from connecting or from a mode switch may still be on their way. The record is
    // cleared only once the queue has nothing pending, so that they cannot pass for the job's
    // first lines. Each wait gives up after 20 seconds.
    if (!machine.waitFor([&] { return m_window->connection().queue().pendingBufferBytes() == 0; }, 20000))
        return false;
    machine.clearRecord();
    emit formChild<QAbstractButton>(m_window, QStringLiteral("cmdFileSend"))->clicked();
    QString done;
    // Queued after the click, not before it: a question raised by the click itself must take the
    // answer that the caller has queued, as the film cutting test does with its Yes.
    answerNextMessageBox(QMessageBox::Ok, &done);
    // More lines than the job has may arrive, so the count is a minimum and the surplus is cut off
    // below.
    if (!machine.waitFor([&] { return machine.receivedLines().size() >= count; }, 20000))
        return false;
    received = machine.receivedLines().mid(0, count);
    // The job-done box does not wait for its answer: it is answered here, or
    // the answer set up for the test's next box could go to it.
    return machine.waitFor([&] { return done.startsWith(QStringLiteral("Job done.")); }, 20000);
}

// Back in Custom mode with a layout on the edit page: the rows, the title and
// the machine all get the layout's job, and the recent list is left alone.
void tst_JobFilesWindow::customModeShowsTheLayoutJobItSends()
{
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    // The modes are 0 for film cutting, 1 for glue removal and 2 for custom.
    m_window->switchWorkMode(2);
    m_window->jobFiles().openChosenFile(2, file(QStringLiteral("logo.svg"), kSvg));
    const QList<QString> layoutJob = m_window->programLines();
    QVERIFY(layoutJob.size() > 2);
    const QStringList recent = m_window->jobFiles().recentFiles();

    m_window->switchWorkMode(0);
    // Film cutting mode starts without a job: the program is emptied and the title falls back to
    // the program's name alone.
    QCOMPARE(rows(), QStringLiteral("rows 0"));
    QCOMPARE(m_window->windowTitle(), QApplication::applicationDisplayName());

    m_window->switchWorkMode(2);
    QCOMPARE(tabs()->currentIndex(), 1);
    // Nothing is opened again here. The job returns because the layout is still on the edit page.
    QCOMPARE(m_window->programLines(), layoutJob);
    QCOMPARE(rows(), QStringLiteral("rows %1").arg(layoutJob.size()));
    QCOMPARE(m_window->windowTitle(), titleOf(QStringLiteral("logo.svg")));
    QCOMPARE(m_window->jobFiles().recentFiles(), recent);
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().machineState() == 1; }));
    QByteArrayList sent;
    QVERIFY(sendAndReceive(machine, layoutJob, sent));
    QCOMPARE(sent, linesSentOf(layoutJob));
    QCOMPARE(m_window->programLines(), layoutJob);
    QCOMPARE(rows(), QStringLiteral("rows %1").arg(layoutJob.size()));
}

void tst_JobFilesWindow::commandLineJobSurvivesTheFirstModeChoice_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("job");
    // Each job suits its mode. This one moves Z and switches no laser on, so Start asks no
    // question about a laser job and the single answer queued by sendAndReceive is left for the
    // job-done box.
    QTest::newRow("film cutting") << 0 << QByteArray("G90\nG0 X1 Y1\nG1 Z-1 F800\nG1 X5 Y1\nG0 Z0\n");
    QTest::newRow("glue removal") << 1 << QByteArray("G90\nM4 S0\nG1 X5 Y1 S300 F3000\nM5\n");
    QTest::newRow("custom") << 2 << QByteArray("G90\nM3 S200\nG1 X5 Y5 F1000\nM5\n");
}

// A fresh install opens on the page that chooses the mode: the job named on
// the command line is kept by the choice, shown and sent.
void tst_JobFilesWindow::commandLineJobSurvivesTheFirstModeChoice()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, job);
    const QString path = file(QStringLiteral("cut.nc"), job);
    // Started without a chosen mode, so that the choice below is the first one this window sees.
    restart({"Fenlow", QFile::encodeName(path)}, -1);
    QTRY_VERIFY(!m_window->programLines().isEmpty());
    const QList<QString> loaded = m_window->programLines();
    const QStringList recent = m_window->jobFiles().recentFiles();

    auto *library = m_window->findChild<LibraryBrowser *>();
    // Choosing a mode brings up a notice, which has to be confirmed for the choice to take effect;
    // the answer is queued before the signal that raises it.
    answerNextModal<switchModeTips>(
        [](switchModeTips *tips) { tips->findChild<QPushButton *>(QStringLiteral("btnConfirm"))->click(); });
    // The rows under the library's root stand in the order of the mode numbers, so child(mode) is
    // the entry that belongs to the mode.
    emit library->workKindChosen(mode, static_cast<fileStandardItem *>(library->root()->child(mode)));
    QCOMPARE(m_window->getWorkMode(), mode);
    QCOMPARE(m_window->programLines(), loaded);
    QCOMPARE(tabs()->currentIndex(), 0);
    QCOMPARE(rows(), QStringLiteral("rows %1").arg(loaded.size()));
    QCOMPARE(m_window->windowTitle(), titleOf(QStringLiteral("cut.nc")));
    QCOMPARE(m_window->jobFiles().recentFiles(), recent);

    // The identification re-applies the mode, which keeps the job.
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().machineState() == 1; }));
    QCOMPARE(m_window->programLines(), loaded);
    QByteArrayList sent;
    QVERIFY(sendAndReceive(machine, loaded, sent));
    QCOMPARE(sent, linesSentOf(loaded));
    QCOMPARE(m_window->windowTitle(), titleOf(QStringLiteral("cut.nc")));
}

// A "%" line loads as part of the job and is counted, and none reaches the
// machine; the job still ends.
void tst_JobFilesWindow::percentLinesNeverReachTheMachine()
{
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    m_window->switchWorkMode(1);
    const QString path = file(QStringLiteral("delimited.nc"), "%\nG90\nM4 S0\nG1 X5 Y1 S300 F3000\nM5\n%\n");
    m_window->jobFiles().openChosenFile(0, path);
    // Both delimiters are kept and counted, so the program has six lines while the machine gets
    // four.
    QCOMPARE(m_window->programLines(), QList<QString>({"%", "G90", "M4S0", "G1X5Y1S300F3000", "M5", "%"}));
    QCOMPARE(rows(), QStringLiteral("rows 6"));
    QCOMPARE(m_window->windowTitle(), titleOf(QStringLiteral("delimited.nc")));
    QCOMPARE(m_window->jobFiles().recentFiles().last(), path);
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().machineState() == 1; }));
    QByteArrayList sent;
    QVERIFY(sendAndReceive(machine, m_window->programLines(), sent));
    QCOMPARE(sent, QByteArrayList({"G90", "M4S0", "G1X5Y1S300F3000", "M5"}));
    // The checks below need a queue that has completely finished; otherwise a "%" sent late, after
    // the last counted line, would go unnoticed.
    QVERIFY(machine.waitFor([&] { return !m_window->connection().queue().sending()
                                         && !m_window->connection().queue().transferDone(); }));
    QVERIFY(!machine.receivedLines().contains("%"));
    // The raw bytes are searched as well, so a "%" that is not a line of its own would be found
    // too.
    QVERIFY(!machine.received().contains('%'));
}

// Film cutting has the knife mounted: a laser job goes out only when the user
// says so, and the window names that job all along.
void tst_JobFilesWindow::filmModeAsksBeforeALaserJob()
{
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    m_window->switchWorkMode(0);
    const QStringList recent = m_window->jobFiles().recentFiles();
    // The layout's job is shown in film cutting mode like any other; the mode matters only when
    // Start is pressed.
    m_window->jobFiles().openChosenFile(2, file(QStringLiteral("logo.svg"), kSvg));
    const QList<QString> layoutJob = m_window->programLines();
    QVERIFY(layoutJob.size() > 2);
    QCOMPARE(tabs()->currentIndex(), 1);
    QCOMPARE(rows(), QStringLiteral("rows %1").arg(layoutJob.size()));
    QCOMPARE(m_window->windowTitle(), titleOf(QStringLiteral("logo.svg")));
    QCOMPARE(m_window->jobFiles().recentFiles(), recent);
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().machineState() == 1
                                         && m_window->connection().queue().pendingBufferBytes() == 0; }));

    // The machine has settled at this point, so whatever is recorded from here on results from
    // pressing Start.
    machine.clearRecord();
    QString question;
    // First round: the user says No. The question can be compared right after the click, since the
    // click returns once the box has been answered.
    answerNextMessageBox(QMessageBox::No, &question);
    emit formChild<QAbstractButton>(m_window, QStringLiteral("cmdFileSend"))->clicked();
    QCOMPARE(question, QStringLiteral("This job fires the laser, but in film cutting mode the knife is mounted. "
                                      "Send it to the machine all the same?"));
    QVERIFY(!m_window->connection().queue().sending());
    // Seeing no lines proves little by itself. Three further status polls show that the link kept
    // working for a while and still carried no job line.
    const int polls = machine.realtimeCount('?');
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount('?') >= polls + 3; }));
    QVERIFY(machine.receivedLines().isEmpty());
    QCOMPARE(m_window->programLines(), layoutJob);

    // Second round: this Yes goes to the question that the click inside sendAndReceive raises, and
    // the answer queued there is left for the job-done box.
    answerNextMessageBox(QMessageBox::Yes);
    QByteArrayList sent;
    QVERIFY(sendAndReceive(machine, layoutJob, sent));
    QCOMPARE(sent, linesSentOf(layoutJob));
    QCOMPARE(m_window->programLines(), layoutJob);
    QCOMPARE(m_window->windowTitle(), titleOf(QStringLiteral("logo.svg")));
}

// Pictures for a person to look at, in English and Chinese, of the whole
// screen as the window manager shows it: FENLOW_SCREENSHOT_DIR=<folder>
// with QT_QPA_PLATFORM=xcb on a 1366 x 768 X server.
void tst_JobFilesWindow::screenshots()
{
    // Without the variable the test is skipped, so an ordinary run neither takes pictures nor
    // waits for them.
    const QString folder = qEnvironmentVariable("FENLOW_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("FENLOW_SCREENSHOT_DIR is not set");
    QDir().mkpath(folder);
    // Dressed as the program dresses itself at start: its font and style sheet.
    QVERIFY(Startup::initializeFont());
    QVERIFY(Startup::loadStyleSheet());
    // Waits 400 ms with the event loop running so that the window can finish painting. A failed
    // check in here leaves just the lambda: the test is marked as failed, but the remaining
    // pictures are still taken.
    const auto shoot = [&folder](const QString &name) {
        QTest::qWait(400);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + name + ".png"));
    };
    m_window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QString svg = file(QStringLiteral("logo.svg"), kSvg);
    // The long name with blanks and a comma shows how the dialog's narrow title bar copes with it.
    const QString dxf = file(QStringLiteral("phone back cover outline, left side.dxf"), drawing(line(0, 0, 50, 20)));
    for (const auto &language : {std::make_pair(0, QStringLiteral("en")), std::make_pair(1, QStringLiteral("zh"))}) {
        const QString code = language.second;
        m_window->switchLanguage(language.first);
        // Held by pointer, since this machine has to disappear in the middle of the pass.
        auto machine = std::make_unique<GrblStandIn>();
        machine->setStatusReport("<Idle|MPos:12.500,30.000,0.000|FS:0,0>");
        QVERIFY(m_rig->connectSerial(*machine));
        m_window->switchWorkMode(2);
        m_window->jobFiles().openChosenFile(2, svg);
        QTest::qWait(3500);   // the connection toasts have faded
        shoot(QStringLiteral("layout-editor_") + code);

        for (int mode : {0, 2}) {
            switchModeTips tips(m_window);
            tips.setMode(mode);
            // The handler runs while exec() is waiting: it takes the picture and then cancels,
            // which lets the loop go on.
            answerNextModal<switchModeTips>([&](switchModeTips *shown) {
                shoot(QStringLiteral("mode-switch-notice_mode%1_").arg(mode) + code);
                shown->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
            });
            tips.exec();
        }

        m_window->switchWorkMode(1);
        answerNextModal<dxfParmeter>([&](dxfParmeter *dialog) {
            shoot(QStringLiteral("dxf-dialog_") + code);
            dialog->accept();
        });
        m_window->jobFiles().openChosenFile(0, dxf);

        machine.reset();   // the cable is pulled
        // The window needs a moment to notice the loss. The connection dialog is wanted for a link
        // already known to be closed.
        QTRY_VERIFY(!m_window->serialPort().isOpen());
        QTest::qWait(3500);
        GrblStandIn again;
        // A second machine is put into the settings as the port to use. The temporary QSettings
        // object ends with the statement and so writes its value before the dialog opens.
        QSettings(m_rig->settingsPath(), QSettings::IniFormat)
            .setValue(SerialPortLister::settingsKey(), QString::fromLatin1(again.slavePath()));
        answerNextModal<DialogConnectComList>([&](DialogConnectComList *dialog) {
            shoot(QStringLiteral("connection-dialog-after-lost-link_") + code);
            dialog->close();
        });
        formChild<QPushButton>(m_window, QStringLiteral("pushButton_open"))->click();
        m_window->switchWorkMode(1);
    }
}

// An item placed at Y 0 lies wholly below the bed, since the position boxes
// give its top-left corner. Start, Save as and the frame preview refuse it by
// name; the job on show stays, and nothing goes out to the machine.
void tst_JobFilesWindow::layoutItemOffTheBedIsRefused()
{
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    const QString job = file(QStringLiteral("cut.nc"), "G1 X1 Y1 S1 F1000\nG1 X2 Y2\n");
    m_window->jobFiles().openChosenFile(0, job);
    const QList<QString> program = m_window->programLines();
    // This local label hides the member function rows() within the test.
    QLabel *rows = m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"));
    const QString rowsText = rows->text();
    const QString title = m_window->windowTitle();
    const QStringList recent = m_window->jobFiles().recentFiles();
    QCOMPARE(title, QStringLiteral("cut.nc - ") + QApplication::applicationDisplayName());

    tabs()->setCurrentIndex(1);
    layerMainWindow *editor = m_window->findChild<layerMainWindow *>();
    ItemCreateInfo info;
    info.size = QSizeF(20, 10);
    info.lineOnly = true;
    auto *item = new layerGraphicsItemRect(info);
    // The scene position is the item's centre, so the wanted corner is converted first. With the
    // corner at 10,0 and a size of 20 by 10, the item covers X 10 to 30 and Y -10 to 0, the very
    // range the message has to name.
    item->setPos(LayoutTools::centreOfCorner(QPointF(10, 0), info.size));
    // The scene takes ownership of the item, which is why it is created with a plain new and not
    // deleted here.
    editor->getScene()->addItem(item);
    QVERIFY(machine.waitFor([&] { return m_window->connection().queue().pendingBufferBytes() == 0; }));
    machine.clearRecord();

    const QString named = QStringLiteral("The layout item rectangle (X 10.00, Y 0.00) reaches beyond the machine's "
                                         "travel: it moves over X 10.00 … 30.00, Y -10.00 … 0.00 mm;");
    QString said;
    answerNextMessageBox(QMessageBox::Ok, &said);
    emit formChild<QAbstractButton>(m_window, QStringLiteral("cmdFileSend"))->clicked();
    QVERIFY2(said.startsWith(named), qPrintable(said));

    // Emptied before each further attempt; the text of the previous refusal would otherwise
    // satisfy the next check.
    said.clear();
    const QString saved = m_files.filePath(QStringLiteral("layout.nc"));
    answerNextMessageBox(QMessageBox::Ok, &said);
    m_window->jobFiles().saveAsChosenPath(saved);
    QVERIFY2(said.startsWith(named), qPrintable(said));
    // The refusal must come before the file is opened for writing, so not even an empty one may be
    // there.
    QVERIFY(!QFile::exists(saved));

    said.clear();
    // The frame preview is tried with the item selected. Only the start of its message is
    // compared, up to the words that all three refusals share.
    item->setSelected(true);
    answerNextMessageBox(QMessageBox::Ok, &said);
    emit formChild<QAbstractButton>(m_window, QStringLiteral("cmdFilePreView"))->clicked();
    QVERIFY2(said.startsWith(QStringLiteral("The layout item rectangle (X 10.00, Y 0.00) reaches beyond")),
             qPrintable(said));

    QCOMPARE(m_window->programLines(), program);
    QCOMPARE(rows->text(), rowsText);
    QCOMPARE(m_window->windowTitle(), title);
    QCOMPARE(m_window->jobFiles().recentFiles(), recent);
    QVERIFY(!m_window->connection().queue().sending());
    // Polls sent after the refusals arrive after anything written with them.
    const int polls = machine.realtimeCount('?');
    QVERIFY(machine.waitFor([&] { return machine.realtimeCount('?') >= polls + 2; }));
    QCOMPARE(machine.receivedLines(), QByteArrayList());
}

// The program keeps no layout file: closing says what would be lost.
void tst_JobFilesWindow::closingWarnsOfTheLayout()
{
    // With an empty layout the window closes without asking, so no answer is queued. It is then
    // shown again and used for the rest of the test.
    QVERIFY(m_window->close());
    m_window->show();
    m_window->findChild<layerMainWindow *>()->addSvgItem(file(QStringLiteral("logo.svg"), kSvg), 6);
    QString said;
    // Cancel must keep the window open with its layout.
    answerNextMessageBox(QMessageBox::Cancel, &said);
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    // The layout holds one item, and the warning has to contain that number.
    QVERIFY2(said.contains(QLatin1Char('1')), qPrintable(said));

    // The button that gives up the layout is found by its role, so the test does not depend on the
    // button's text.
    answerNextModal<QMessageBox>([](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::DestructiveRole)
                button->click();
    });
    QVERIFY(m_window->close());
}

void tst_JobFilesWindow::encipheredOpenRefusesWhatIsNoJob_data()
{
    // The comment line in Chinese checks that text beyond ASCII survives enciphering and
    // deciphering.
    const QList<QString> job{"G90", "G1 X10 Y10 S100 F100", QStringLiteral(";切割线"), "M5"};
    QByteArray enciphered;
    CaiSa::instance()->caesarEncryptLines(job, enciphered, 5);
    QByteArray otherKey;
    // The cipher object is shared by the whole process. Its key is swapped just long enough to
    // make the second sample and then put back, or the sound job and later tests would be read
    // with the wrong key.
    const JobCipherKey kept = CaiSa::instance()->key();
    CaiSa::instance()->setKey({3, 7, 99});
    CaiSa::instance()->caesarEncryptLines(job, otherKey, 5);
    CaiSa::instance()->setKey(kept);

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::newRow("plain job") << QByteArray("G90\nG1 X10 Y10 S100 F100\nM5\n") << QString();
    QTest::newRow("other key") << otherKey << QString();
    // The last four bytes are missing, and the message has to say that the file is truncated.
    QTest::newRow("cut short") << enciphered.left(enciphered.size() - 4) << QStringLiteral("截断");
    QTest::newRow("sound job") << enciphered << QString();
}

// Deciphered into a list of its own: what is no job leaves the loaded one.
void tst_JobFilesWindow::encipheredOpenRefusesWhatIsNoJob()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    const QString path = file(QStringLiteral("ciphered.nc"), bytes);
    // A known line is loaded first, so that a refused file can be seen to leave it in place.
    m_window->loadGcodeLines({QStringLiteral("G1 X1 Y1 S1")});
    // The one row that must open. It keeps the spaces in its lines, unlike a job opened as plain
    // text, and no message box is expected.
    if (QByteArray(QTest::currentDataTag()) == "sound job") {
        m_window->soltDoubleClickFile(path);
        QCOMPARE(m_window->programLines(),
                 QList<QString>({"G90", "G1 X10 Y10 S100 F100", QStringLiteral(";切割线"), "M5"}));
        return;
    }
    QString message;
    answerNextMessageBox(QMessageBox::Ok, &message);
    m_window->soltDoubleClickFile(path);
    QTRY_VERIFY(!message.isEmpty());
    QVERIFY2(message.contains(path) && message.contains(said), qPrintable(message));
    QCOMPARE(m_window->programLines(), QList<QString>({"G1 X1 Y1 S1"}));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->text(), QStringLiteral("rows 1"));
}

void tst_JobFilesWindow::filesThatAreNoJobAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    // The expected words mean that not one line is G-code.
    QTest::newRow("letter") << QByteArray("Dear John,\n\nthe film for the phone is ready.\nRegards, Ann\n")
                            << QStringLiteral("没有一行是 G 代码");
    QTest::newRow("line over the firmware's buffer")
        << QByteArray("G90\nG1 X1 Y1 S1 F1000 ; a comment is not counted\n") + QByteArray(80, '1') + "\n"
        << QStringLiteral("第 3 行");
    QTest::newRow("one line of 100 MB") << QByteArray(100 << 20, 'G') << QStringLiteral("第 1 行");
    // A printer's line stops the machine there, after part of the piece is cut.
    QTest::newRow("a line the machine refuses")
        << QByteArray("G90\nG1 X1 Y1 S1 F1000\nM104 S215\nG1 X2\n") << QStringLiteral("line 3 (M104S215)");
}

void tst_JobFilesWindow::filesThatAreNoJobAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    // Shows what a valid job may contain: "%" delimiters, comments of both kinds, a blank line and
    // Windows line ends.
    const QString kept = file(QStringLiteral("kept.nc"), "%\r\n; job\r\n\r\n(set up) G90\r\nG1 X1 Y1 S1 F100\r\n%\r\n");
    m_window->openGcodeFile(kept);
    // Spaces go even inside comments, so "(set up) G90" becomes "(setup)G90". The blank line stays
    // as an empty one, which gives the six rows compared at the end.
    QCOMPARE(m_window->programLines(), QList<QString>({"%", ";job", "", "(setup)G90", "G1X1Y1S1F100", "%"}));

    const QString path = file(QStringLiteral("notajob.nc"), bytes);
    bytes.clear();
    QString message;
    answerNextMessageBox(QMessageBox::Ok, &message);
    m_window->openGcodeFile(path);
    QTRY_VERIFY(!message.isEmpty());
    QVERIFY2(message.contains(path) && message.contains(said), qPrintable(message));
    QCOMPARE(m_window->programLines().size(), 6);
    QCOMPARE(m_window->jobFiles().currentFileName(), kept);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->text(), QStringLiteral("rows 6"));
}

// Deciphered, the job is what the title, the rows and the recent list name,
// and what Start sends; its recent entry opens it deciphered again.
void tst_JobFilesWindow::encipheredJobIsNamedAndSent()
{
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    // Another job is opened first, so the title and the rows have to change when the enciphered
    // one follows.
    m_window->jobFiles().openChosenFile(0, file(QStringLiteral("circle.nc"), "G0 X5 Y0\nG2 X5 Y0 I-5 J0 S300 F1000\n"));
    QCOMPARE(m_window->windowTitle(), titleOf(QStringLiteral("circle.nc")));
    QByteArray bytes;
    CaiSa::instance()->caesarEncryptLines({"G90", "G1 X10 Y10 S100 F1000", "G1 X20 Y10", "M5"}, bytes, 5);
    const QString enciphered = file(QStringLiteral("film.nc"), bytes);

    m_window->soltDoubleClickFile(enciphered);
    QCOMPARE(rows(), QStringLiteral("rows 4"));
    QCOMPARE(m_window->windowTitle(), titleOf(QStringLiteral("film.nc")));
    QCOMPARE(m_window->jobFiles().recentFiles().last(), enciphered);
    QCOMPARE(recentMenu()->actions().first()->text(), enciphered);
    QByteArrayList sent;
    QVERIFY(sendAndReceive(machine, m_window->programLines(), sent));
    // The spaces are still there: a deciphered job is streamed as it was written, without the
    // stripping that plain files get.
    QCOMPARE(sent, QByteArrayList({"G90", "G1 X10 Y10 S100 F1000", "G1 X20 Y10", "M5"}));

    // Listed as enciphered across a restart of the program.
    restart({"Fenlow"}, -1);
    // The new window connects to the same machine object as the old one did.
    QVERIFY(m_rig->connectSerial(machine));
    // Puts another job on show, so the checks after the trigger can pass only if the entry really
    // opens the enciphered file. Reading it as plain text would not give these lines.
    m_window->jobFiles().openChosenFile(0, file(QStringLiteral("circle.nc"), "G0 X5 Y0\nG2 X5 Y0 I-5 J0 S300 F1000\n"));
    recentEntry(enciphered)->trigger();
    QCOMPARE(m_window->programLines(), QList<QString>({"G90", "G1 X10 Y10 S100 F1000", "G1 X20 Y10", "M5"}));
    QCOMPARE(m_window->windowTitle(), titleOf(QStringLiteral("film.nc")));
    QCOMPARE(m_window->jobFiles().recentFiles().last(), enciphered);
}

void tst_JobFilesWindow::refusedFileIsNotListed_data()
{
    QTest::addColumn<QString>("road");
    // The text selects the branch taken in the test; anything other than "open" and "drop" goes
    // down the road for enciphered jobs.
    QTest::newRow("File, Open") << "open";
    QTest::newRow("drop") << "drop";
    QTest::newRow("open encrypted job") << "enciphered";
}

// A file refused on any road leaves the job, its name and the recent list
// as they were; Start sends the job on show.
void tst_JobFilesWindow::refusedFileIsNotListed()
{
    QFETCH(QString, road);
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    const QString layout = file(QStringLiteral("house_layout.nc"), "G90\nG1 X1 Y1 S200 F1000\nG1 X9 Y1\nM5\n");
    m_window->jobFiles().openChosenFile(0, layout);
    // Noted after the good job has been opened, so this list already has it as its newest entry.
    const QStringList recent = m_window->jobFiles().recentFiles();
    const QString letter = file(QStringLiteral("letter.nc"), "Dear John,\nthe film is ready.\nAnn\n");

    QString message;
    answerNextMessageBox(QMessageBox::Ok, &message);
    if (road == QLatin1String("open"))
        m_window->jobFiles().openChosenFile(0, letter);
    else if (road == QLatin1String("drop"))
        Drag(urls({QUrl::fromLocalFile(letter)})).dropOn(m_window);
    else
        m_window->soltDoubleClickFile(letter);
    // The message must name the refused file. The wait covers a box that appears only after the
    // call has returned.
    QTRY_VERIFY(message.contains(letter));
    QCOMPARE(rows(), QStringLiteral("rows 4"));
    QCOMPARE(m_window->windowTitle(), titleOf(QStringLiteral("house_layout.nc")));
    QCOMPARE(m_window->jobFiles().recentFiles(), recent);
    QCOMPARE(recentMenu()->actions().first()->text(), layout);
    QByteArrayList sent;
    QVERIFY(sendAndReceive(machine, m_window->programLines(), sent));
    // The machine receives the first job's lines, which shows that the refused letter left nothing
    // in what Start sends.
    QCOMPARE(sent, QByteArrayList({"G90", "G1X1Y1S200F1000", "G1X9Y1", "M5"}));
}

// Needs an existing QApplication, since every test builds widgets. The arguments go to Qt Test,
// which can use them to pick single tests; the result is 0 when no test failed.
int runJobFilesWindowTests(int argc, char **argv)
{
    tst_JobFilesWindow tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_jobfileswindow.moc"
