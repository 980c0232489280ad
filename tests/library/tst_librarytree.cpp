/*
 * Checks the way from the library's folders to a job that the machine can run. Folders and files
 * become a tree of nodes with an index from path to row and column, the stored work mode picks the
 * start page in that tree, and enciphered jobs are compared with readable twins on disk. Job text
 * is moved in two ways: relocateGcode places a job on the bed and puts its outline in front, and
 * shiftGcode moves a job by the difference between two sets of offsets. JobPlacement works out an
 * x, y and depth of the kind relocateGcode takes. The tree checks share one ListedLibrary.
 */
#include "caisa.h"
#include "filestandarditem.h"
#include "listedlibrary.h"
#include "jobplacement.h"
#include "jobtext.h"
#include "librarystart.h"
#include "mygraphicsview.h"
#include "utils.h"

#include <QDirIterator>
#include <QtTest>

#include <functional>
#include <limits>

// Needed for the "extents" column of sizeCaption_data.
Q_DECLARE_METATYPE(VERTEX)

namespace {

const QString kRoot = QStringLiteral(":/ResourceMode");
// The macro has to be a string literal, since the compiler joins it to the text after it. The
// readable twins lie below this folder under the same relative paths as in the library.
const QString kPlainRoot = QStringLiteral(FENLOW_LIBRARY_DIR "/plain/ResourceMode");

QStringList readPlainJob(const QString &libraryPath)
{
    // Swaps the root and keeps the rest: ":/ResourceMode/removeGlue/x.nc" is read from
    // "/plain/ResourceMode/removeGlue/x.nc" below the macro's folder.
    QFile file(kPlainRoot + libraryPath.mid(kRoot.size()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // A twin ends with a line break, so "a\nb\n" splits into "a", "b" and an empty string, which
    // is dropped here. Without that final break the last real line would be lost.
    lines.removeLast();
    return lines;
}

bool samePicture(QPixmap pixmap, const QString &resource)
{
    // Compared as images because QPixmap has no comparison of its own. The null check comes first,
    // since two null images are equal and a missing resource would otherwise pass.
    return !pixmap.isNull() && pixmap.toImage() == QPixmap(resource).toImage();
}

} // namespace

class tst_LibraryTree : public QObject
{
    Q_OBJECT

private slots:

    void relocate_data();
    void relocate();
    void shift_data();
    void shift();

    void workKindsInModeOrder();
    void namesAndOrder_data();
    void namesAndOrder();
    void folderPictures_data();
    void folderPictures();
    void filePictures();
    void pathIndexFindsEveryNode();
    void missingFolderEndsItsBranch();
    void everyJobDeciphersToItsPlainTwin();

    void startPage_data();
    void startPage();
    void incompleteLibraryStartsOnTheRoot();

    void placementTargets();
    void sizeCaption_data();
    void sizeCaption();

private:
    fileStandardItem *node(const QString &path) const;

    ListedLibrary m_library;
};

// Walks down from the root through the path index, as the search does.
fileStandardItem *tst_LibraryTree::node(const QString &path) const
{
    QStandardItem *current = m_library.root;
    QString key = kRoot;
    // Skips the root and its slash, then lengthens the key part by part, so each folder on the way
    // must be in the index as well as the last node.
    for (const QString &part : path.mid(kRoot.size() + 1).split(QLatin1Char('/'))) {
        key += QLatin1Char('/') + part;
        // QHash and QMap give a default pair of 0, 0 for an unknown key, which would lead to the
        // first child instead of to a miss.
        if (!m_library.index.contains(key))
            return nullptr;
        current = current->child(m_library.index.value(key).first, m_library.index.value(key).second);
        if (!current)
            return nullptr;
    }
    return dynamic_cast<fileStandardItem *>(current);
}

void tst_LibraryTree::relocate_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // Numbers are expected in the units in force on their line. With x at 10 the shift is 20 mm,
    // or 20 / 25.4 = 0.7874 inch, so X1 under G20 becomes X1.7874, while the outline stays in
    // millimetres: 25.4 + 20 = 45.4.
    QTest::addColumn<QStringList>("placed");

    // X moves by x + 10, so 20 becomes 30. Y moves by -y - 5 less the height of the job: 200 - 5 -
    // 20 = 175, which takes Y0 to 175 and Y20 to 195. The commented moves in front go round that
    // box and back to its first corner. The cutting depth Z-1 becomes the asked -3.5, and a
    // closing G1Z0 is added.
    QTest::newRow("film job under the end of a 200 mm travel")
        << QStringList{"G0 X20 Y0", "G1 X25 Y0 Z-1 F800", "G1 X25 Y20"} << 0.0 << -200.0
        << QStringList{";G90",      ";F1000",         ";G1X30Y195",    ";G1X35Y195", ";G1X35Y175",
                       ";G1X30Y175", ";G1X30Y195",    ";M5",           "G0X30Y175",  "G1X35Y175Z-3.5F800",
                       "G1X35Y195", "G1Z0"};
    // The shift in X is 10 + 10 = 20, so ".5" becomes 20.5. The job has no height, so Y moves by 6
    // - 5 = 1. Spaces are dropped and letters become capitals.
    QTest::newRow("lower case found, a bare fraction moved")
        << QStringList{"g1 x2 y1 f100", "G1 X.5"} << 10.0 << -6.0
        << QStringList{";G90", ";F1000", ";G1X20.5Y2", ";G1X22Y2", ";G1X22Y2", ";G1X20.5Y2", ";G1X20.5Y2", ";M5",
                       "G1X22Y2F100", "G1X20.5", "G1Z0"};
    // Comments keep their text and numbers; relative moves stay relative and
    // move with the absolute ones before them; inches stay inches.
    QTest::newRow("comments, relative moves, inches")
        << QStringList{"G0 X1 Y1 (X5 y5)", "g91 g1 x2 f100 ; Y9", "G90 G20 G0 X1"} << 10.0 << -6.0
        << QStringList{";G90", ";F1000", ";G1X21Y2", ";G1X45.4Y2", ";G1X45.4Y2", ";G1X21Y2", ";G1X21Y2", ";M5",
                       "G0X21Y2(X5 y5)", "G91G1X2F100; Y9", "G90G20G0X1.7874", "G1Z0"};
    // A job without Y or without X words runs from where the head stands:
    // it is placed by a rapid to its start, and its outline is a line.
    QTest::newRow("no Y words")
        << QStringList{"; cut", "G0 X0", "G1 Z-1 F800", "G1 X60", "G0 Z0"} << 0.0 << 0.0
        << QStringList{";G90", ";F1000", ";G1X10Y-5", ";G1X70Y-5", ";G1X70Y-5", ";G1X10Y-5", ";G1X10Y-5", ";M5",
                       "; cut", "G90G0X10Y-5", "G0X10", "G1Z-3.5F800", "G1X70", "G0Z0", "G1Z0"};
    // The height comes from the Y words alone, 8 - 5 = 3, so Y moves by -5 - 3 = -8: Y5 becomes -3
    // and Y8 becomes 0. The outline also takes in the start, Y0 moved to -8, because the head
    // travels from there. Z0.0 is no cutting depth and stays as written.
    QTest::newRow("no X words")
        << QStringList{"G1 Y5 Z-0.5 F800", "G1 Y8 Z0.0"} << 0.0 << 0.0
        << QStringList{";G90", ";F1000", ";G1X10Y0", ";G1X10Y0", ";G1X10Y-8", ";G1X10Y-8", ";G1X10Y0", ";M5",
                       "G90G0X10Y-8", "G1Y-3Z-3.5F800", "G1Y0Z0.0", "G1Z0"};
    // 133.4567 is rounded to 133.457, and 1234570 is written out without an exponent. The height
    // of 1 and y at -6 make the shift in Y 6 - 5 - 1 = 0.
    QTest::newRow("six significant digits")
        << QStringList{"G1 X123.4567 Y0 F100", "G1 X1234560 Y1"} << 0.0 << -6.0
        << QStringList{";G90",          ";F1000",           ";G1X133.457Y1",      ";G1X1234570Y1",
                       ";G1X1234570Y0", ";G1X133.457Y0", ";G1X133.457Y1", ";M5",
                       "G1X133.457Y0F100",  "G1X1234570Y1", "G1Z0"};
    // Without moves there is no box, so the outline is left out, but the lines around it and the
    // closing G1Z0 are still written.
    QTest::newRow("no lines") << QStringList{} << 0.0 << 0.0 << QStringList{";G90", ";F1000", ";M5", "G1Z0"};
}

void tst_LibraryTree::relocate()
{
    QFETCH(QStringList, lines);
    QFETCH(double, x);
    QFETCH(double, y);
    // A copy, because relocateGcode rewrites the list it is given and adds lines to it.
    QList<QString> job = lines;
    Utils::getInstance()->relocateGcode(job, x, y, -3.5);
    QTEST(QStringList(job), "placed");
}

void tst_LibraryTree::shift_data()
{
    QTest::addColumn<QStringList>("lines");
    // Six numbers: the X, Y and Z offsets the job has now, then the X, Y and Z offsets it is to
    // get.
    QTest::addColumn<QVector<double>>("fromTo");
    // Decimal fractions leave traces here: 0.1 moved from offset 0.3 to 0.2 comes out as a tiny
    // remainder in binary floating point, and the expected text is a plain 0.
    QTest::addColumn<QStringList>("shifted");

    // X is 20 + 2 = 22 and Y is 20 - 1 = 19. Z runs the other way, -3.5 - 0.2 = -3.7, so a larger
    // Z offset cuts deeper.
    QTest::newRow("X and Y by to - from, Z by from - to")
        << QStringList{"G1 X20 Y20 Z-3.5 F100"} << QVector<double>{0, 0, 0, 2, -1, 0.2}
        << QStringList{"G1 X22 Y19 Z-3.7 F100"};
    // Z gains 1 - 0 = 1, which turns z-1 into z0. A Z that is already 0 is not moved, so it stays
    // out of the material whatever the offsets are.
    QTest::newRow("Z0 stays, spaces and case stay")
        << QStringList{"G1 Z0 F100", "G0 X 10 Y 0 Z0 ;keep", "g1 x2 z-1", ""} << QVector<double>{1, 1, 1, 2, 3, 0}
        << QStringList{"G1 Z0 F100", "G0 X 11 Y 2 Z0 ;keep", "g1 x3 z0", ""};
    // Two X words on one line leave it open which one counts, so neither is moved.
    QTest::newRow("a line the machine refuses stays as it is")
        << QStringList{"G1 X1 X5 Y2"} << QVector<double>{0, 0, 0, 0.1, 0, 0}
        << QStringList{"G1 X1 X5 Y2"};
    // The machine would read "5.55e-17" as the number 5.55 and a word E.
    QTest::newRow("no exponent: a tiny remainder is 0")
        << QStringList{"G1 X0.1 Y1 F100"} << QVector<double>{0.3, 0, 0, 0.2, 0, 0} << QStringList{"G1 X0 Y1 F100"};
    // The job's commented outline, traced by the frame preview, moves with
    // it; every other comment stays as written.
    QTest::newRow("the outline moves, comments stay")
        << QStringList{";G1X30Y195", "; cut at X5", "(X7) G0 X1 Y0"} << QVector<double>{0, 0, 0, 1, 0, 0}
        << QStringList{";G1X31Y195", "; cut at X5", "(X7) G0 X2 Y0"};
    // The Y offset does not change, yet the Y word is still written anew and so rounded from
    // 123.4567 to 123.457.
    QTest::newRow("six significant digits")
        << QStringList{"G1 X12.4 Y123.4567 F100"} << QVector<double>{0, 0, 0, 0.1, 0, 0}
        << QStringList{"G1 X12.5 Y123.457 F100"};
}

void tst_LibraryTree::shift()
{
    QFETCH(QStringList, lines);
    QFETCH(QVector<double>, fromTo);
    QList<QString> job = lines;
    Utils::getInstance()->shiftGcode(job, fromTo[0], fromTo[1], fromTo[2], fromTo[3], fromTo[4], fromTo[5]);
    QTEST(QStringList(job), "shifted");
}

void tst_LibraryTree::workKindsInModeOrder()
{
    // The row of a kind is also its mode number: startPage_data expects mode 0 on cuttingMembrane,
    // 1 on removeGlue and 2 on sculpture. Another order or a kind put in between would make a
    // stored mode open the wrong page.
    QCOMPARE(m_library.root->rowCount(), 3);
    const QStringList kinds = {"cuttingMembrane", "removeGlue", "sculpture"};
    for (int row = 0; row < kinds.size(); ++row) {
        auto *kind = dynamic_cast<fileStandardItem *>(m_library.root->child(row));
        QCOMPARE(kind->name(), kinds.at(row));
        QCOMPARE(kind->text(), kinds.at(row));
        QCOMPARE(kind->path(), kRoot + QLatin1Char('/') + kinds.at(row));
        QVERIFY(!kind->isFile());
    }
}

// Files before folders, each in name order regardless of case; names end at
// the first "."; a file named "temp" is left out.
void tst_LibraryTree::namesAndOrder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<bool>>("files");

    // This "temp" is the node of temp.nc with its ending cut off. The file that is left out is one
    // whose whole name is "temp".
    QTest::newRow("film jobs") << "cuttingMembrane/Borealis/前膜（screen）" << QStringList{"a", "Strip", "temp"}
                               << QList<bool>{true, true, true};
    QTest::newRow("a brand's own job before its folder")
        << "cuttingMembrane/Aurora" << QStringList{"Direct", "前膜（screen）"} << QList<bool>{true, false};
    QTest::newRow("spaces and CJK") << "cuttingMembrane/Aurora/前膜（screen）"
                                    << QStringList{"Aurora F5 全屏", "Aurora M1"} << QList<bool>{true, true};
    QTest::newRow("brands") << "cuttingMembrane" << QStringList{"Aurora", "Borealis", "星河"}
                            << QList<bool>{false, false, false};
    // The node "pro" is the picture pro.jpg. It is a file like a job and therefore comes before
    // the model folders.
    QTest::newRow("a picture beside the models")
        << "removeGlue/backCover" << QStringList{"pro", "X11Pro", "X12Promax"} << QList<bool>{true, false, false};
    QTest::newRow("parts") << "removeGlue" << QStringList{"backCover", "camera", "screen"}
                           << QList<bool>{false, false, false};
    QTest::newRow("a colour folder") << "removeGlue/screen/Aurora" << QStringList{"Aurora M1", "BLACK"}
                                     << QList<bool>{true, false};
    QTest::newRow("samples") << "sculpture" << QStringList{"1", "2", "3"} << QList<bool>{true, true, true};
}

void tst_LibraryTree::namesAndOrder()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, files);
    fileStandardItem *parent = node(kRoot + QLatin1Char('/') + folder);
    QVERIFY(parent);
    QStringList listed;
    QList<bool> listedFiles;
    for (int row = 0; row < parent->rowCount(); ++row) {
        auto *child = dynamic_cast<fileStandardItem *>(parent->child(row));
        listed << child->name();
        listedFiles << child->isFile();
    }
    QCOMPARE(listed, names);
    QCOMPARE(listedFiles, files);
}

void tst_LibraryTree::folderPictures_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("picture");
    // In these rows 0.9 goes with the brand logos; the fixed pictures and the folders without a
    // picture have 1.0.
    QTest::addColumn<double>("scale");

    QTest::newRow("film cutting") << "cuttingMembrane" << ":/images/zefa/modeB.png" << 1.0;
    QTest::newRow("glue removal") << "removeGlue" << ":/images/zefa/modeA.png" << 1.0;
    QTest::newRow("engraving") << "sculpture" << ":/images/zefa/modeC.png" << 1.0;
    QTest::newRow("back cover") << "removeGlue/backCover" << ":/images/zefa/modeAA.png" << 1.0;
    QTest::newRow("screen") << "removeGlue/screen" << ":/images/zefa/modeAB.png" << 1.0;
    QTest::newRow("camera") << "removeGlue/camera" << ":/images/zefa/modeAC.png" << 1.0;
    QTest::newRow("a brand's film folder") << "cuttingMembrane/Aurora/前膜（screen）" << ":/images/zefa/modeAB.png"
                                           << 1.0;
    QTest::newRow("film brand logo") << "cuttingMembrane/Aurora" << ":/images/手机品牌/Aurora.png" << 0.9;
    QTest::newRow("CJK brand logo") << "cuttingMembrane/星河" << ":/images/手机品牌/星河.png" << 0.9;
    QTest::newRow("screen brand logo") << "removeGlue/screen/Aurora" << ":/images/手机品牌/Aurora.png" << 0.9;
    QTest::newRow("brand without a logo") << "cuttingMembrane/Borealis" << "" << 1.0;
    QTest::newRow("screen brand without a logo") << "removeGlue/screen/Cometa" << "" << 1.0;
    QTest::newRow("a model") << "removeGlue/backCover/X11Pro" << "" << 1.0;
    // The folder above it has a logo, but a picture is not handed down to the folders inside a
    // brand.
    QTest::newRow("a colour, not a brand") << "removeGlue/screen/Aurora/BLACK" << "" << 1.0;
}

void tst_LibraryTree::folderPictures()
{
    QFETCH(QString, folder);
    QFETCH(QString, picture);
    fileStandardItem *item = node(kRoot + QLatin1Char('/') + folder);
    QVERIFY(item);
    // An empty "picture" column means that the folder must have no pixmap at all.
    if (picture.isEmpty())
        QVERIFY(item->pixmap().isNull());
    else
        QVERIFY(samePicture(item->pixmap(), picture));
    QTEST(item->scale(), "scale");
}

// A file's tile shows the file itself when it is a picture: jobs have none.
void tst_LibraryTree::filePictures()
{
    QVERIFY(samePicture(node(kRoot + "/sculpture/2.jpg")->pixmap(), kRoot + "/sculpture/2.jpg"));
    QVERIFY(!node(kRoot + "/removeGlue/backCover/pro.jpg")->pixmap().isNull());
    fileStandardItem *job = node(kRoot + "/removeGlue/backCover/X11Pro/X11Pro(1).NC");
    QVERIFY(job);
    QVERIFY(job->isFile());
    QVERIFY(job->pixmap().isNull());
    QCOMPARE(job->scale(), 1.0);
    // Separate from the pixmap above: the item's own icon must be unset as well.
    QCOMPARE(job->icon().isNull(), true);
}

void tst_LibraryTree::pathIndexFindsEveryNode()
{
    int nodes = 0;
    // A std::function, because the lambda has to call itself through a name it captures. A failed
    // QVERIFY or QCOMPARE inside leaves just the current call, but Qt Test still records the
    // failure.
    std::function<void(QStandardItem *)> visit = [&](QStandardItem *parent) {
        for (int row = 0; row < parent->rowCount(); ++row) {
            auto *child = dynamic_cast<fileStandardItem *>(parent->child(row));
            QVERIFY(child);
            QCOMPARE(m_library.index.value(child->path()), qMakePair(row, 0));
            QCOMPARE(node(child->path()), child);
            ++nodes;
            visit(child);
        }
    };
    visit(m_library.root);
    // Each node was found under its own path above. Equal counts add that no two nodes share a
    // path and that the index has no entries without a node.
    QCOMPARE(m_library.index.size(), nodes);
    // The keys keep the ending that node names lose, so temp.nc is found under its full name, and
    // the file called just "temp" is in neither the tree nor the index.
    QVERIFY(!m_library.index.contains(kRoot + "/cuttingMembrane/Borealis/前膜（screen）/temp"));
    QVERIFY(m_library.index.contains(kRoot + "/cuttingMembrane/Borealis/前膜（screen）/temp.nc"));
}

void tst_LibraryTree::missingFolderEndsItsBranch()
{
    resourceItemData data;
    fileStandardItem parent(data);
    ResourcePathIndex index;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Directory does not exist: .*:/ResourceMode/nowhere"));
    // A folder that cannot be listed is logged, and neither a row nor an index entry is added for
    // it.
    fileStandardItem::listResourceFiles(index, &parent, kRoot + "/nowhere");
    QCOMPARE(parent.rowCount(), 0);
    QVERIFY(index.isEmpty());
}

// The library's jobs are enciphered with the cipher's default key.
void tst_LibraryTree::everyJobDeciphersToItsPlainTwin()
{
    int jobs = 0;
    // Walks the resource files directly and not the tree, so a job that the tree leaves out would
    // be checked too.
    QDirIterator it(kRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".nc"), Qt::CaseInsensitive))
            continue;
        QList<QString> lines;
        CaiSa::instance()->caesarDecryptFile(path, lines, 5);
        // Comes before the comparison, because a twin that cannot be read gives an empty list, and
        // two empty lists would be equal.
        QVERIFY2(!lines.isEmpty(), qPrintable(path));
        QCOMPARE(QStringList(lines), readPlainJob(path));
        // Every job runs on the machine as it is, and placed on the bed.
        QVERIFY2(JobText::checkDeciphered(lines).isJob(), qPrintable(path));
        if (path.contains(QLatin1String("cuttingMembrane"))) {
            // Rewrites the lines in place, so it has to come after the comparison with the twin.
            // The numbers are the ones for a head at the origin and a travel of 200 mm.
            QVERIFY(Utils::getInstance()->relocateGcode(lines, 0, -200, -3.5).placed());
            QVERIFY2(JobText::check(lines).isJob(), qPrintable(path));
        }
        ++jobs;
    }
    // Keeps the loop from passing without having found the jobs.
    QVERIFY(jobs >= 12);
    // The window tests count on this job being longer than 2000 lines to get its progress dialog.
    QVERIFY(readPlainJob(kRoot + "/removeGlue/backCover/X12Promax/X12Promax back.nc").size() > 2000);
}

void tst_LibraryTree::startPage_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("mode");

    QTest::newRow("choose") << -1 << kRoot << -1;
    QTest::newRow("film cutting") << 0 << kRoot + "/cuttingMembrane" << 0;
    QTest::newRow("glue removal") << 1 << kRoot + "/removeGlue" << 1;
    QTest::newRow("engraving") << 2 << kRoot + "/sculpture" << 2;
    // A stored number outside 0 to 2 is treated like -1: the root page is shown and no mode is
    // chosen.
    QTest::newRow("no such mode") << 3 << kRoot << -1;
    QTest::newRow("below the modes") << -7 << kRoot << -1;
}

void tst_LibraryTree::startPage()
{
    QFETCH(int, stored);
    const LibraryStart start = libraryStart(m_library.root, stored);
    QVERIFY(start.page);
    QTEST(start.page->path(), "page");
    // The mode is optional, and -1 is still a value that says no mode is chosen. An empty optional
    // is kept for a library that lacks its work kinds, as the next test shows.
    QVERIFY(start.mode.has_value());
    QTEST(*start.mode, "mode");
}

void tst_LibraryTree::incompleteLibraryStartsOnTheRoot()
{
    resourceItemData data;
    fileStandardItem root(data);
    // Two work kinds where the modes need three. The root takes ownership of the rows and deletes
    // them when it goes out of scope.
    root.appendRow(new fileStandardItem(data));
    root.appendRow(new fileStandardItem(data));
    const LibraryStart start = libraryStart(&root, 1);
    QCOMPARE(start.page, &root);
    QVERIFY(!start.mode.has_value());
    QVERIFY(!libraryStart(nullptr, 0).mode.has_value());
}

// The work origin drops out: the same machine position places a job alike.
void tst_LibraryTree::placementTargets()
{
    IncrementSet set;
    set.curX = 1;
    set.curY = 2;
    set.curZ = 0.1;
    set.hisX = 5;
    const HeadPosition head{30, 40, 50, 120};
    // x is 30 - 50 + 1 = -19, y is -(40 + 180) - 2 = -222 and the depth is -3.5 - 0.1 = -3.6. The
    // hisX of 5 must not show up in the result.
    const PlacementTarget film = JobPlacement::libraryJob(head, 300, set);
    QCOMPARE(film.x, 30 - 50 + 1.0);
    QCOMPARE(film.y, -(40 + (300 - 120)) - 2.0);
    QCOMPARE(film.depth, -3.6);
    // Imported art starts from a depth of -3.1 and takes the Z offset, giving -3.2, but leaves out
    // the X and Y offsets.
    const PlacementTarget art = JobPlacement::importedJob(head, 300, set);
    QCOMPARE(art.x, -20.0);
    QCOMPARE(art.y, -220.0);
    QCOMPARE(art.depth, -3.2);
}

void tst_LibraryTree::sizeCaption_data()
{
    QTest::addColumn<VERTEX>("extents");
    QTest::addColumn<QString>("caption");
    // The order is greatest X, greatest Y, least X, least Y. 195 - 175.004 = 19.996 is rounded to
    // 20.00.
    QTest::newRow("job") << VERTEX{35, 195, 30, 175.004} << " [<span style=\"color:red;\">5.00,20.00</span>] ";
    // A single point still has a size, 0.00 by 0.00, unlike a job without moves, which gets no
    // caption.
    QTest::newRow("point") << VERTEX{1, 1, 1, 1} << " [<span style=\"color:red;\">0.00,0.00</span>] ";
    // The preview's start values when no straight move was drawn.
    const double most = std::numeric_limits<double>::max();
    QTest::newRow("no straight moves") << VERTEX{-most, -most, most, most} << "";
}

void tst_LibraryTree::sizeCaption()
{
    QFETCH(VERTEX, extents);
    QTEST(JobPlacement::sizeCaption(extents), "caption");
}

// Returns 0 when no test failed, as Qt Test does.
int runLibraryTreeTests(int argc, char **argv)
{
    tst_LibraryTree tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_librarytree.moc"
