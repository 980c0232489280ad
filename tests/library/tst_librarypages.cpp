/*
 * Drives the library pages inside a real main window. Each test gets a new rig, opens the window
 * with a stored work mode, goes to a folder and then acts on tiles, the search field or the back
 * tile as a user would. The outcome is read from the window itself: the paths of the tiles on the
 * first tab, the text of the path label and the work mode. A replaced page is deleted late, so the
 * helpers that change pages end with settle(), and tests that must know whether a page survived
 * hold it in a QPointer.
 */
#include "frmmain.h"
#include "librarybrowser.h"
#include "galleryphotowidget.h"
#include "grblstandin.h"
#include "mainwindowrig.h"
#include "modalanswer.h"
#include "switchmodetips.h"
#include "ui_frmmain.h"

#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

const QString kRoot = QStringLiteral(":/ResourceMode");
const QString kGlue = QStringLiteral(":/ResourceMode/removeGlue");
const QString kBackCover = QStringLiteral(":/ResourceMode/removeGlue/backCover");
const QString kX11 = QStringLiteral(":/ResourceMode/removeGlue/backCover/X11Pro");
const QString kX11Job = QStringLiteral(":/ResourceMode/removeGlue/backCover/X11Pro/X11Pro(1).NC");
const QString kGlueScreen = QStringLiteral(":/ResourceMode/removeGlue/screen");
const QString kGlueAurora = QStringLiteral(":/ResourceMode/removeGlue/screen/Aurora");
// Listed in the order the first page shows them. chooseWorkKind() takes its row from this order,
// and row 1, glue removal, is also work mode 1.
const QString kWorkKinds[] = {QStringLiteral(":/ResourceMode/cuttingMembrane"), kGlue,
                              QStringLiteral(":/ResourceMode/sculpture")};

// The page's pending removal runs as the event loop would run it after the click.
void settle()
{
    // The null receiver covers every object with a pending deletion in this thread. Plain pointers
    // to a replaced page or its tiles must not be used after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_LibraryPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void workKindTile_data();
    void workKindTile();
    void userChoosesAWorkKind();
    void folderPage();
    void search_data();
    void search();
    void searchFromADoubleClickedJob();
    void backTile_data();
    void backTile();
    void replacedPagesAreDestroyed();

private:
    void openWindow(int storedMode);
    void show(const QString &path);
    // Looked up anew on each call, because a click or a search may put another widget in the first
    // tab.
    QWidget *page() const { return formChild<QTabWidget>(m_window, QStringLiteral("tabWidget_2"))->widget(0); }
    QList<GalleryPhotoWidget *> tiles() const;
    QStringList paths() const;
    GalleryPhotoWidget *tile(const QString &path) const;
    void click(const QString &path);
    static void doubleClick(GalleryPhotoWidget *target);
    void search(const QString &key);
    void chooseWorkKind(int row, bool confirm);
    QString label() const { return formChild<QLabel>(m_window, QStringLiteral("label_11"))->text(); }

    // The rig has to exist before openWindow(), which takes the settings path and the window from
    // it.
    std::unique_ptr<MainWindowRig> m_rig;
    frmMain *m_window = nullptr;
};

void tst_LibraryPages::init()
{
    m_rig = std::make_unique<MainWindowRig>();
}

void tst_LibraryPages::cleanup()
{
    m_rig.reset();
    // The pointer is only borrowed from the rig, so it is cleared along with it.
    m_window = nullptr;
}

// The mode has to be in the file before the window opens. The inner block ends the life of the
// QSettings object first, which writes the value out. A stored −1 means that no work kind has been
// chosen.
void tst_LibraryPages::openWindow(int storedMode)
{
    {
        QSettings settings(m_rig->settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("MainPageMode"), storedMode);
    }
    m_window = &m_rig->open();
}

// Goes straight to a page through the browser's node for the path, without clicking through the
// folders above it.
void tst_LibraryPages::show(const QString &path)
{
    m_window->showResourcePage(m_window->findChild<LibraryBrowser *>()->nodeOfPath(path));
    settle();
}

QList<GalleryPhotoWidget *> tst_LibraryPages::tiles() const
{
    // Searching by object name below the first tab leaves out tiles elsewhere in the window.
    // Children are found in the order they were added, and paths() passes that order on to the
    // comparisons.
    return page()->findChildren<GalleryPhotoWidget *>(QStringLiteral("GalleryPhotoWidget"));
}

// The back tile has no path.
QStringList tst_LibraryPages::paths() const
{
    QStringList result;
    for (GalleryPhotoWidget *each : tiles())
        result << each->path();
    return result;
}

// An empty path finds the back tile, so click(QString()) means going back. The result is null when
// no tile on the page has the path.
GalleryPhotoWidget *tst_LibraryPages::tile(const QString &path) const
{
    for (GalleryPhotoWidget *each : tiles())
        if (each->path() == path)
            return each;
    return nullptr;
}

void tst_LibraryPages::click(const QString &path)
{
    GalleryPhotoWidget *target = tile(path);
    QVERIFY2(target, qPrintable(path));
    QTest::mouseClick(target, Qt::LeftButton);
    // The click may have replaced the page, so target must not be used from here on.
    settle();
}

// As a double click arrives: the click of its first press, then the double click.
void tst_LibraryPages::doubleClick(GalleryPhotoWidget *target)
{
    // There is no settle() between the two events: if the first click replaced the page, the tile
    // would be destroyed before the double click reached it.
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::mouseDClick(target, Qt::LeftButton);
}

void tst_LibraryPages::search(const QString &key)
{
    formChild<QLineEdit>(m_window, QStringLiteral("lineEdit_findName"))->setText(key);
    formChild<QPushButton>(m_window, QStringLiteral("btn_findItems"))->click();
    settle();
}

void tst_LibraryPages::chooseWorkKind(int row, bool confirm)
{
    const char *button = confirm ? "btnConfirm" : "btnCancel";
    // The answer is arranged before the double click that brings up the dialog. The lambda copies
    // the button's name pointer, which stays valid because it points to a string literal.
    answerNextModal<switchModeTips>(
        [button](switchModeTips *dialog) { dialog->findChild<QPushButton *>(QLatin1String(button))->click(); });
    doubleClick(tile(kWorkKinds[row]));
    settle();
}

void tst_LibraryPages::workKindTile_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("paths");
    // The empty first path is the back tile, which the root page does not have. Declining leaves
    // the mode at −1 and the root page as it was.
    QTest::newRow("confirmed") << true << 1 << kGlue
                               << QStringList{QString(), kBackCover, kGlue + "/camera", kGlueScreen};
    QTest::newRow("declined") << false << -1 << kRoot << QStringList(std::begin(kWorkKinds), std::end(kWorkKinds));
}

void tst_LibraryPages::workKindTile()
{
    QFETCH(bool, confirm);
    openWindow(-1);
    QCOMPARE(label(), kRoot);
    QCOMPARE(paths(), QStringList(std::begin(kWorkKinds), std::end(kWorkKinds)));
    for (GalleryPhotoWidget *kind : tiles())
        QCOMPARE(kind->size(), QSize(100, 100));
    chooseWorkKind(1, confirm);
    QTEST(m_window->getWorkMode(), "mode");
    QTEST(label(), "label");
    QTEST(paths(), "paths");
    // A page change replaces the tab and does not add a second one.
    QCOMPARE(formChild<QTabWidget>(m_window, QStringLiteral("tabWidget_2"))->count(), 1);
}

// With no mode chosen the identified machine shows neither jog nor job
// controls; choosing glue removal on the library's first page brings them.
void tst_LibraryPages::userChoosesAWorkKind()
{
    openWindow(-1);
    GrblStandIn machine;
    machine.setBanner({QByteArray(), QByteArray("Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 XY W1")});
    QVERIFY(m_rig->connectSerial(machine));
    // The banner arrives over the serial link, so the test waits for the machine type before it
    // looks at the controls.
    QVERIFY(machine.waitFor([this] { return m_window->getMachineType() == MachineType::W1; }));
    // isHidden() tells the group's own state, whereas isVisible() would also be false when just a
    // parent is not shown.
    QVERIFY(formChild<QGroupBox>(m_window, QStringLiteral("grpJog"))->isHidden());
    QVERIFY(formChild<QGroupBox>(m_window, QStringLiteral("groupBox_3"))->isHidden());
    QCOMPARE(paths(), QStringList(std::begin(kWorkKinds), std::end(kWorkKinds)));

    chooseWorkKind(1, true);
    QCOMPARE(m_window->getWorkMode(), 1);
    QVERIFY(!formChild<QGroupBox>(m_window, QStringLiteral("grpJog"))->isHidden());
    QVERIFY(!formChild<QGroupBox>(m_window, QStringLiteral("groupBox_3"))->isHidden());
    QCOMPARE(label(), kGlue);
}

void tst_LibraryPages::folderPage()
{
    openWindow(1);
    const QString film = QStringLiteral(":/ResourceMode/cuttingMembrane/Borealis/前膜（screen）");
    show(film);
    QCOMPARE(page()->objectName(), QStringLiteral("w"));
    QCOMPARE(formChild<QTabWidget>(m_window, QStringLiteral("tabWidget_2"))->tabText(0), QStringLiteral("1 page"));
    // Jobs in name order regardless of case.
    QCOMPARE(paths(), QStringList({QString(), film + "/a.b.nc", film + "/Strip.nc", film + "/temp.nc"}));
    QCOMPARE(tile(QString())->size(), QSize(100, 100));
    QCOMPARE(tile(film + "/Strip.nc")->size(), QSize(260, 80));
    // A folder page leaves the suffix out of a job's caption; search results keep it, as search()
    // checks.
    QCOMPARE(tile(film + "/Strip.nc")->caption(), QStringLiteral("Strip"));

    // Jobs before folders.
    show(kGlueAurora);
    QCOMPARE(paths(), QStringList({QString(), kGlueAurora + "/Aurora M1.nc", kGlueAurora + "/BLACK"}));
    QCOMPARE(tile(kGlueAurora + "/BLACK")->size(), QSize(80, 80));

    // A folder tile opens its page, a job tile names its job, a double click opens it.
    click(kGlueAurora + "/BLACK");
    QCOMPARE(label(), kGlueAurora + "/BLACK");
    const QString job = kGlueAurora + "/BLACK/Aurora M1 black.nc";
    // If the click on the job rebuilt the page, this pointer would be null after settle() and the
    // comparison below would fail.
    const QPointer<QWidget> jobsPage = page();
    click(job);
    QCOMPARE(label(), job);
    QCOMPARE(page(), jobsPage.data());
    // Just the double click is sent, as the click that comes before it was made above.
    QTest::mouseDClick(tile(job), Qt::LeftButton);
    QVERIFY(!m_window->programLines().isEmpty());
    // Opening a job keeps its path at the start of the label and adds coloured markup after it.
    QVERIFY(label().startsWith(job + " [<span style=\"color:red;\">"));
}

void tst_LibraryPages::search_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<QStringList>("found");
    const QString x12 = kBackCover + "/X12Promax";
    // Case does not matter, so "pro" finds both X11Pro and X12Promax. Each folder comes before the
    // job inside it, and the search goes down into subfolders.
    const QStringList pro = {kX11, kX11Job, x12, x12 + "/X12Promax back.nc"};
    QTest::newRow("pro") << kBackCover << "pro" << false << pro;
    QTest::newRow("pro by Return") << kBackCover << "pro" << true << pro;
    // An empty key finds nothing rather than everything.
    QTest::newRow("empty key") << kBackCover << "" << false << QStringList();
    // folderPage() shows a temp.nc below this same folder, yet the search is expected to leave it
    // out.
    QTest::newRow("temp") << QStringLiteral(":/ResourceMode/cuttingMembrane") << "temp" << false << QStringList();
}

void tst_LibraryPages::search()
{
    QFETCH(QString, from);
    QFETCH(QString, key);
    QFETCH(QStringList, found);
    openWindow(1);
    show(from);
    const QStringList before = paths();
    QFETCH(bool, byReturn);
    if (byReturn) {
        formChild<QLineEdit>(m_window, QStringLiteral("lineEdit_findName"))->setText(key);
        QTest::keyClick(formChild<QLineEdit>(m_window, QStringLiteral("lineEdit_findName")), Qt::Key_Return);
        settle();
    } else {
        search(key);
    }
    // The back tile comes first on a result page, even when nothing was found.
    QCOMPARE(paths(), QStringList{QString()} + found);
    QCOMPARE(page()->objectName(), QStringLiteral("w"));
    QCOMPARE(tile(QString())->size(), QSize(150, 150));
    // The checks below look up both X11Pro tiles, so any row that finds something has to find
    // these two.
    if (found.isEmpty())
        return;
    QCOMPARE(tile(kX11)->size(), QSize(150, 150));
    QCOMPARE(tile(kX11Job)->size(), QSize(260, 80));
    QCOMPARE(tile(kX11Job)->caption(), QStringLiteral("X11Pro(1).NC"));
    // The search leaves the label; its back tile returns to the page searched from.
    QCOMPARE(label(), from);
    click(QString());
    QCOMPARE(label(), from);
    QCOMPARE(paths(), before);
}

void tst_LibraryPages::searchFromADoubleClickedJob()
{
    openWindow(1);
    show(kX11);
    doubleClick(tile(kX11Job));
    // The label now holds markup as well as the path, and the next search still has to get the
    // job's folder out of it.
    QVERIFY(label().contains(QLatin1String("<span style=\"color:red;\">")));
    search(QStringLiteral("11"));
    // The folder X11Pro also has "11" in its name but is not listed: a search covers what lies
    // inside the folder, not the folder itself.
    QCOMPARE(paths(), QStringList({QString(), kX11Job}));

    // A job found puts its path in the label; the next search runs over its folder.
    click(kX11Job);
    QCOMPARE(label(), kX11Job);
    search(QStringLiteral("x1"));
    QCOMPARE(paths(), QStringList({QString(), kX11Job}));

    // A folder found opens its page.
    show(kBackCover);
    search(QStringLiteral("X11"));
    click(kX11);
    QCOMPARE(label(), kX11);
    QCOMPARE(paths(), QStringList({QString(), kX11Job}));

    // A path that is no folder nor file searches nothing.
    const QPointer<QWidget> shown = page();
    // The label's text decides where a search runs, so writing to it directly is enough to set up
    // this case.
    formChild<QLabel>(m_window, QStringLiteral("label_11"))->setText(QStringLiteral("  当前文件"));
    search(QStringLiteral("X11"));
    QCOMPARE(page(), shown.data());
}

void tst_LibraryPages::backTile_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("mode");
    // Going back from a work kind to the root also clears the mode; going back from a deeper
    // folder keeps it.
    QTest::newRow("work kind") << kGlue << kRoot << -1;
    QTest::newRow("brand") << kGlueAurora << kGlueScreen << 1;
}

void tst_LibraryPages::backTile()
{
    QFETCH(QString, from);
    openWindow(1);
    show(from);
    const QPointer<QWidget> left = page();
    click(QString());
    QTEST(label(), "to");
    QTEST(m_window->getWorkMode(), "mode");
    // The page left behind has to be destroyed, not merely taken out of the tab widget.
    QVERIFY(left.isNull());
    QCOMPARE(formChild<QTabWidget>(m_window, QStringLiteral("tabWidget_2"))->count(), 1);
}

void tst_LibraryPages::replacedPagesAreDestroyed()
{
    openWindow(1);
    QList<QPointer<QWidget>> pages{page()};
    // The steps form a loop that starts and ends on the glue removal page, so they can be
    // repeated; each step needs the page the one before it opened.
    const std::function<void()> steps[] = {
        [this] { click(kGlueScreen); },
        [this] { click(kGlueAurora); },
        [this] { search(QStringLiteral("m1")); },
        [this] { click(QString()); },   // back to Aurora from the search
        [this] { click(QString()); },   // back to screen
        [this] { click(QString()); },   // back to glue removal
    };
    // The list starts with one page and grows by six a round, so it stops after 17 rounds with 103
    // entries.
    while (pages.size() <= 100) {
        for (const auto &step : steps) {
            step();
            pages << page();
        }
    }
    QCOMPARE(label(), kGlue);
    int alive = 0;
    for (const QPointer<QWidget> &each : pages)
        alive += each.isNull() ? 0 : 1;
    // The one page still alive is the one on show.
    QCOMPARE(alive, 1);
    QCOMPARE(formChild<QTabWidget>(m_window, QStringLiteral("tabWidget_2"))->count(), 1);
    // Counting over the whole window shows that no tile outlived its page under some other parent.
    QCOMPARE(m_window->findChildren<GalleryPhotoWidget *>().size(), tiles().size());
}

int runLibraryPagesTests(int argc, char **argv)
{
    tst_LibraryPages tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_librarypages.moc"
