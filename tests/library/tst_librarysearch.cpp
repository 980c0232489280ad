/*
 * Checks the search through the job library and the tiles that show its folders and files, against
 * the library held under ":/ResourceMode". The slots ending in _data fill a table, and Qt Test
 * then runs the slot of the same name once for each row. The search by name takes nothing but a
 * folder and a key, while the node, tile and caption checks look nodes up in the tree and path
 * index of one shared ListedLibrary. The function at the end builds the test object, and the
 * library with it, and runs the slots.
 */
#include "filestandarditem.h"
#include "listedlibrary.h"
#include "librarysearch.h"
#include "librarytiles.h"

#include <QTemporaryDir>
#include <QtTest>

// Lets a whole tile travel in a QVariant, which addColumn and QFETCH need for the "tile" column of
// tiles_data.
Q_DECLARE_METATYPE(galleryTileData)

namespace {

const QString kRoot = QStringLiteral(":/ResourceMode");
const QString kBackCover = QStringLiteral(":/ResourceMode/removeGlue/backCover");

} // namespace

class tst_LibrarySearch : public QObject
{
    Q_OBJECT

private slots:

    void findItems_data();
    void findItems();
    void findItemsInAMissingFolder();
    void searchFolder_data();
    void searchFolder();
    void nodeOfPath_data();
    void nodeOfPath();

    void tiles_data();
    void tiles();
    void captions();

private:
    // Built with the test object, before a _data slot runs, so tiles_data can already look up
    // nodes while it fills its table.
    ListedLibrary m_library;
};

void tst_LibrarySearch::findItems_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("hits");
    const QString x11 = kBackCover + QStringLiteral("/X11Pro");
    const QString x12 = kBackCover + QStringLiteral("/X12Promax");
    // A matching folder does not stop the descent: X11Pro is a hit and so is the job inside it.
    // The ending ".NC" counts as a job just as ".nc" does.
    const QStringList proHits = {x11, x11 + "/X11Pro(1).NC", x12, x12 + "/X12Promax back.nc"};
    // The folder before what it holds; the picture "pro.jpg" beside them is never found.
    QTest::newRow("pro") << kBackCover << "pro" << proHits;
    QTest::newRow("spaces and case ignored") << kBackCover << " P rO " << proHits;
    // The searched folder is itself called backCover, yet neither model below it is a hit: names
    // are matched, not whole paths.
    QTest::newRow("files only") << kBackCover << "back" << QStringList{x12 + "/X12Promax back.nc"};
    QTest::newRow("depth first over the parts")
        << ":/ResourceMode/removeGlue" << "x11pro"
        << QStringList{x11, x11 + "/X11Pro(1).NC", ":/ResourceMode/removeGlue/camera/X11Pro",
                       ":/ResourceMode/removeGlue/camera/X11Pro/X11Pro lens.nc"};
    // BLACK does not match "m1" and is no hit, but it is still entered, and the job inside it is
    // found.
    QTest::newRow("files before folders")
        << ":/ResourceMode/removeGlue/screen/Aurora" << "m1"
        << QStringList{":/ResourceMode/removeGlue/screen/Aurora/Aurora M1.nc",
                       ":/ResourceMode/removeGlue/screen/Aurora/BLACK/Aurora M1 black.nc"};
    QTest::newRow("pictures are never found") << ":/ResourceMode/sculpture" << "jpg" << QStringList();
    // Every string contains the empty one, so without a rule of its own an empty key would match
    // everything. A key of spaces is empty once they are dropped.
    QTest::newRow("empty key") << kBackCover << "" << QStringList();
    QTest::newRow("only spaces") << kBackCover << "   " << QStringList();
    // The tree does have a temp.nc below this folder, under Borealis, but the search leaves it
    // out. Without its space "te mp" is the same key.
    QTest::newRow("temp") << ":/ResourceMode/cuttingMembrane" << "temp" << QStringList();
    QTest::newRow("te mp") << ":/ResourceMode/cuttingMembrane" << "te mp" << QStringList();
}

void tst_LibrarySearch::findItems()
{
    QFETCH(QString, dir);
    QFETCH(QString, key);
    QTEST(LibrarySearch::findItems(dir, key), "hits");
}

void tst_LibrarySearch::findItemsInAMissingFolder()
{
    // Has to be announced before the call that logs it; Qt Test also fails the test if the message
    // never comes.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Directory does not exist: .*:/ResourceMode/nowhere"));
    QVERIFY(LibrarySearch::findItems(kRoot + "/nowhere", QStringLiteral("a")).isEmpty());

    // Outside the library the hits are absolute paths.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Pro/inner")));
    // The job stays empty because its name alone decides. The folder "inner" does not match "pro"
    // but must be walked through to reach it.
    QFile job(dir.filePath(QStringLiteral("Pro/inner/pro.nc")));
    QVERIFY(job.open(QIODevice::WriteOnly));
    job.close();
    // The temporary folder may be reached through a symbolic link. The hits are expected with
    // links resolved, so the expected prefix is resolved too.
    const QString real = QFileInfo(dir.path()).canonicalFilePath();
    QCOMPARE(LibrarySearch::findItems(dir.path(), QStringLiteral("pro")),
             QStringList({real + "/Pro", real + "/Pro/inner/pro.nc"}));
}

void tst_LibrarySearch::searchFolder_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("folder");
    const QString job = kBackCover + QStringLiteral("/X11Pro/X11Pro(1).NC");
    QTest::newRow("folder") << kBackCover << kBackCover;
    QTest::newRow("job") << job << kBackCover + "/X11Pro";
    // The label may carry the size caption in markup after the path. It is cut off before the path
    // is used, and a job then gives the folder that holds it.
    QTest::newRow("job with its size")
        << job + " [<span style=\"color:red;\">71.40,144.00</span>] " << kBackCover + "/X11Pro";
    QTest::newRow("negative size") << kBackCover + " [<span  style=\"color:red;\">-1.5,-20</span>] " << kBackCover;
    // Text that is no path and a path that leads nowhere both give an empty folder instead of
    // being passed on as they are.
    QTest::newRow("before the first page") << QStringLiteral("  当前文件") << QString();
    QTest::newRow("gone") << kRoot + "/nowhere" << QString();
    QTest::newRow("empty") << QString() << QString();
}

void tst_LibrarySearch::searchFolder()
{
    QFETCH(QString, label);
    QTEST(LibrarySearch::searchFolder(label), "folder");
}

void tst_LibrarySearch::nodeOfPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("found");
    QTest::newRow("model") << kBackCover + "/X12Promax" << true;
    QTest::newRow("work kind") << kRoot + "/sculpture" << true;
    QTest::newRow("brand with a film folder") << kRoot + "/cuttingMembrane/星河/前膜（screen）" << true;
    // A miss has to give null both when the last part of the path is unknown and when an earlier
    // part already is.
    QTest::newRow("not in the tree") << kBackCover + "/X13" << false;
    QTest::newRow("below a missing folder") << kBackCover + "/X13/inner" << false;
}

void tst_LibrarySearch::nodeOfPath()
{
    QFETCH(QString, path);
    QFETCH(bool, found);
    fileStandardItem *node = LibrarySearch::nodeOfPath(m_library.root, m_library.index, path);
    // Compared before the path is read, since the rows for a miss have no node to ask.
    QCOMPARE(node != nullptr, found);
    if (node)
        QCOMPARE(node->path(), path);
}

void tst_LibrarySearch::tiles_data()
{
    QTest::addColumn<galleryTileData>("tile");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<double>("scale");
    auto node = [this](const QString &path) { return LibrarySearch::nodeOfPath(m_library.root, m_library.index, path); };
    const QString film = kRoot + "/cuttingMembrane";
    const QString strip = film + "/Borealis/前膜（screen）/Strip.nc";
    const QString sample = kRoot + "/sculpture/2.jpg";
    const QString brand = kRoot + "/removeGlue/screen/Aurora";
    QTest::newRow("work kind") << LibraryTiles::workKind(node(film)) << film << QSize(100, 100) << 4 << true
                               << false << 1.0;
    QTest::newRow("back") << LibraryTiles::folderBack() << QString() << QSize(100, 100) << 4 << true << false << 1.0;
    // The width depends on both kind and picture: a job without a picture is 260 wide, while a
    // picture file and a folder without a picture are both 80 by 80.
    QTest::newRow("job without a picture") << LibraryTiles::child(node(strip)) << strip << QSize(260, 80) << 4
                                           << false << true << 1.0;
    QTest::newRow("sample picture") << LibraryTiles::child(node(sample)) << sample << QSize(80, 80) << 4 << true
                                    << true << 1.0;
    QTest::newRow("brand logo") << LibraryTiles::child(node(brand)) << brand << QSize(80, 80) << 4 << true << false
                                << 0.9;
    QTest::newRow("model without a picture") << LibraryTiles::child(node(kBackCover + "/X11Pro"))
                                             << kBackCover + "/X11Pro" << QSize(80, 80) << 4 << false << false << 1.0;
    // Folder tiles on the search page are larger, 150 by 150 with a border of 8. A job that was
    // found keeps the 260 by 80 it has while browsing.
    QTest::newRow("search back") << LibraryTiles::searchBack() << QString() << QSize(150, 150) << 8 << true << false
                                 << 1.0;
    QTest::newRow("folder found") << LibraryTiles::folderHit(node(kBackCover + "/X11Pro")) << kBackCover + "/X11Pro"
                                  << QSize(150, 150) << 8 << false << false << 1.0;
    QTest::newRow("job found") << LibraryTiles::fileHit(strip) << strip << QSize(260, 80) << 4 << false << true
                               << 1.0;
}

void tst_LibrarySearch::tiles()
{
    QFETCH(galleryTileData, tile);
    QTEST(tile.path, "path");
    QTEST(QSize(tile.width, tile.height), "size");
    QTEST(tile.borderValue, "border");
    QTEST(!tile.pixmap.isNull(), "picture");
    QTEST(tile.isFile, "isFile");
    QTEST(tile.scale, "scale");
    // Holds for every row: the tile itself carries no text, and the name is asked for separately
    // through caption or fileHitCaption.
    QVERIFY(tile.text1.isEmpty() && tile.text2.isEmpty());
}

// A tile without a picture shows its name.
void tst_LibrarySearch::captions()
{
    auto node = [this](const QString &path) { return LibrarySearch::nodeOfPath(m_library.root, m_library.index, path); };
    const QString strip = kRoot + "/cuttingMembrane/Borealis/前膜（screen）/Strip.nc";
    // A node's name ends at the first ".", so browsing shows "Strip", while a search hit is
    // captioned from its path and keeps the ending, "Strip.nc". Nodes that have a picture give an
    // empty caption.
    QCOMPARE(LibraryTiles::caption(node(strip)), QStringLiteral("Strip"));
    QCOMPARE(LibraryTiles::caption(node(kBackCover + "/X11Pro")), QStringLiteral("X11Pro"));
    QCOMPARE(LibraryTiles::caption(node(kRoot + "/sculpture/2.jpg")), QString());
    QCOMPARE(LibraryTiles::caption(node(kRoot + "/removeGlue")), QString());
    QCOMPARE(LibraryTiles::fileHitCaption(strip), QStringLiteral("Strip.nc"));
}

// Returns the result of Qt Test, which is 0 when no test failed.
int runLibrarySearchTests(int argc, char **argv)
{
    tst_LibrarySearch tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_librarysearch.moc"
