/*
 * Follows a job from the bytes of its file to the picture on the bed: reading and deciphering, the
 * verdict on its lines, the words and segments read from them, and the drawing. Helpers turn
 * segments into short texts that tables can hold, and PaintedItem drives an item in a scene of its
 * own. Drawing is asynchronous: an item is marked dirty, painted once to start the work, and its
 * picture is read after the event loop has run until isRendering() is false. The cipher is one
 * shared instance, so code that changes its key puts the old one back before other tests use it.
 */
#include "caisa.h"
#include "jobfile.h"
#include "jobtext.h"
#include "jobtool.h"
#include "jobpicture.h"
#include "ncgraphicsitem.h"
#include "previewlinereader.h"
#include "settingskeys.h"
#include "simulationjob.h"
#include "utils.h"

#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThreadPool>
#include <QtTest>

#include <limits>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// True when the file opened and took all the bytes. The file is closed, and so flushed, as it goes
// out of scope, before the caller reads the path.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The preview of a run of lines: what the last gave. The lines follow a
// feed, as in every job the machine runs: GRBL refuses a feed move before
// any F.
PreviewLine readLines(const QStringList &lines, PreviewLineReader &reader)
{
    // Given no lines, the caller gets the result of this feed line. The reader belongs to the
    // caller, so it keeps its state after the call.
    PreviewLine last = reader.read(QStringLiteral("F1000"));
    for (const QString &line : lines)
        last = reader.read(line);
    return last;
}

// A segment as the tables write it: kind, end point, power; arcs with I, J.
QString described(const ncSegment &segment)
{
    // The numbers print with six significant digits, which hides the rounding of a float: 25.4f is
    // slightly less than 25.4 and still prints as 25.4. A straight move to (10, 0) without power
    // reads "1:10,0:0".
    QString text = QStringLiteral("%1:%2,%3:%4").arg(segment.kind).arg(double(segment.x)).arg(double(segment.y)).arg(segment.S);
    if (segment.kind != ncSegment::StraightMove)
        text += QStringLiteral(":%1,%2").arg(double(segment.i)).arg(double(segment.j));
    return text;
}

// One reader takes all the lines, so position, power and modes carry over from line to line.
// Unlike readLines() it sends no feed first: the lines must bring their own F before a feed move.
QStringList segmentsOf(const QStringList &lines, PreviewLineReader::KnifeDepth knife)
{
    PreviewLineReader reader(knife);
    QStringList segments;
    for (const QString &line : lines) {
        for (const ncSegment &segment : reader.read(line).segments)
            segments << described(segment);
    }
    return segments;
}

// The lines' segments rounded to thousandths of a millimetre, so that values
// computed through arcs compare.
QStringList roundedSegments(const QStringList &lines)
{
    QStringList segments;
    for (const QString &text : segmentsOf(lines, PreviewLineReader::KnifeDepth::Read)) {
        QStringList fields = text.split(QLatin1Char(':'));
        for (QString &field : fields) {
            QStringList numbers = field.split(QLatin1Char(','));
            // Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to -0, which must
            // compare equal to 0.
            for (QString &number : numbers)
                number = QString::number(std::round(number.toDouble() * 1000) / 1000 + 0.0);
            field = numbers.join(QLatin1Char(','));
        }
        segments << fields.join(QLatin1Char(':'));
    }
    return segments;
}

// What a view shows of an item that draws nothing.
QImage blankView()
{
    // Same size and format as the target in PaintedItem::paint(), as images of different sizes
    // never compare equal. A new QImage is uninitialised, hence the fill.
    QImage blank(64, 64, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

// A job item in a scene of its own, painted as the scene would paint it.
struct PaintedItem
{
    explicit PaintedItem(const QRectF &sceneRect)
    {
        scene.setSceneRect(sceneRect);
        item = new ncGraphicsItem;
        scene.addItem(item);
    }

    // y is the scene's, which grows downwards: a job point at Y20 is added with -20. setDirty() is
    // part of the step, so a following paint() draws the new segment too.
    void add(float x, float y, int power, int kind = ncSegment::StraightMove, float i = 0)
    {
        item->appendSegment({x, y, i, 0, power, kind});
        item->setDirty(true);
    }

    // The scene's view of the item, once its picture (item->pixmap()) is
    // complete: a large picture is drawn over several turns of the event loop.
    QImage paint()
    {
        // This first painting only starts the drawing, and its target is thrown away. The finished
        // picture is painted on the second call, once the wait is over.
        QImage scratch(8, 8, QImage::Format_ARGB32);
        QPainter first(&scratch);
        item->paint(&first, nullptr, nullptr);
        // The callers look at isRendering() themselves; the bound only keeps
        // a picture that never completes from hanging the test.
        static_cast<void>(QTest::qWaitFor([this] { return !item->isRendering(); }, 20000));
        // Starts transparent, so that an item that draws nothing leaves it equal to blankView().
        QImage target = blankView();
        QPainter painter(&target);
        item->paint(&painter, nullptr, nullptr);
        return target;
    }

    // The item's own picture at full resolution, where pixels can be worked out from millimetres;
    // paint() returns just a view of 64 by 64.
    QImage picture() const { return item->pixmap().toImage(); }

    // The scene owns the item from addItem() on and deletes it with itself, so the plain pointer
    // below is never deleted here.
    QGraphicsScene scene;
    ncGraphicsItem *item = nullptr;
};

// One channel is enough for shades of black on white, where all three are equal. The dashes of
// moves without power are bluish and are compared by whole colour instead.
int grey(const QImage &image, int x, int y)
{
    return qRed(image.pixel(x, y));
}

// Two measures, because they catch different faults: the count finds a few pixels that are plainly
// wrong, the average a slight drift over the whole picture.
struct PictureDifference
{
    int beyond8Levels = 0;   // pixels whose colour differs by more than 8 of 255 in a channel
    double meanLevels = 0;   // the largest channel difference, averaged over the pixels
};

// Both images must have the same size and at least one pixel: b is read at a's coordinates, and
// the average divides by the pixel count. Alpha is not compared. For (200, 10, 10) and (190, 10,
// 13) the level is 10, the largest of 10, 0 and 3, and the pixel counts as beyond 8.
PictureDifference differenceOf(const QImage &a, const QImage &b)
{
    PictureDifference difference;
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int levels = qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))));
            total += levels;
            difference.beyond8Levels += levels > 8 ? 1 : 0;
        }
    difference.meanLevels = double(total) / (a.width() * a.height());
    return difference;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() before all others
// and each _data() slot just before the test it feeds.
class tst_Jobs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void gcodeWords_data();
    void gcodeWords();
    void toolOfAJob_data();
    void toolOfAJob();
    void previewReader_data();
    void previewReader();
    void commentLinesChangeNothing();
    void foreignJobs_data();
    void foreignJobs();
    void ownWritersDrawAsBefore_data();
    void ownWritersDrawAsBefore();
    void circleThenMoveWithoutY();
    void powerWordsAreBounded();

    void cipherRoundTrip();
    void cipherFileForms_data();
    void cipherFileForms();
    void cipherShiftRestarts();
    void cipherMissingFile();

    void jobFileText_data();
    void jobFileText();
    void jobFileLineEndsAcrossChunks();
    void jobTextVerdicts_data();
    void jobTextVerdicts();
    void jobFileAsJobStopsAtAnOverlongLine();
    void jobFileLimits_data();
    void jobFileLimits();
    void encipheredJobFiles_data();
    void encipheredJobFiles();
    void jobFilePaths();

    void picturePlacesJobPoints();
    void picturePowerShades_data();
    void picturePowerShades();
    void pictureUnpoweredDashes();
    void pictureCircle();
    void pictureArc();
    void emptyJobDrawsNothing();
    void sceneChangeRedraws();
    void largeBedIsCapped();
    void largeJobDrawsInSlices();
    void pictureSameInStripes_data();
    void pictureSameInStripes();
    void itemGoneWhileDrawing();
    void pictureDrawnWhileSegmentsArrive_data();
    void pictureDrawnWhileSegmentsArrive();
    void farPointsAreCut();
};

void tst_Jobs::initTestCase()
{
    // A debug message held back by a filter never reaches QTest::ignoreMessage(), and a message
    // announced there but not received fails the test.
    QLoggingCategory::setFilterRules(QStringLiteral("fenlow.debug=true"));
}

void tst_Jobs::gcodeWords_data()
{
    QTest::addColumn<QString>("line");
    // Found words are joined with single blanks and compared as text, so a row states letters,
    // values and their order at once.
    QTest::addColumn<QString>("words");   // letter and value of each word; "refused" for a refused line

    QTest::newRow("plain") << "G1 X10 Y-2.5 S300" << "G1 X10 Y-2.5 S300";
    // A letter ends the number before it, so no blank is needed between words; letters come out in
    // upper case.
    QTest::newRow("glued, lower case, tabs") << "g1x10\ty2s3" << "G1 X10 Y2 S3";
    QTest::newRow("number forms") << "X.5 Y-0. Z+1 I-.25" << "X0.5 Y0 Z1 I-0.25";
    QTest::newRow("blank between letter and number") << "X 12 Y\t3" << "X12 Y3";
    QTest::newRow("comments") << "G1 (move X9) X1 ; Y7" << "G1 X1";
    QTest::newRow("line number and CR") << "N120 G0 X1\r" << "N120 G0 X1";
    // Nothing left after the comments is a valid line without words, unlike a refused one.
    QTest::newRow("comment only") << "(start) ; end" << "";
    QTest::newRow("program delimiter") << "%" << "";
    // One bad word refuses the whole line, the good Y5 after it included.
    QTest::newRow("letter without number") << "G1 X Y5" << "refused";
    QTest::newRow("two points") << "G1 X1.2.3" << "refused";
    QTest::newRow("stray character") << "G1 X1 #" << "refused";
    // Fifty nines are a well-formed number; the line is refused for its size, not its spelling.
    QTest::newRow("coordinate beyond any bed") << "G1 X" + QString(50, '9') << "refused";
}

void tst_Jobs::gcodeWords()
{
    QFETCH(QString, line);
    // The leading :: is needed: inside the class, the plain name means this slot, which hides the
    // function.
    const GcodeWords words = ::gcodeWords(line);
    QStringList found;
    for (const GcodeWord &word : words.words) {
        found << QLatin1Char(word.letter) + QString::number(word.value);
        // The span is the number as written.
        QCOMPARE(line.midRef(word.numberBegin, word.numberEnd - word.numberBegin).trimmed().toString().remove('+').toDouble(), word.value);
    }
    // For a refused line the words found so far do not matter; it compares as "refused".
    QTEST(words.valid() ? found.join(' ') : QStringLiteral("refused"), "words");
}

void tst_Jobs::toolOfAJob_data()
{
    QTest::addColumn<QStringList>("job");
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("askedInFilm");
    QTest::addColumn<bool>("askedInGlue");
    const int laser = int(WorkMode::Tool::Laser);
    const int knife = int(WorkMode::Tool::Knife);
    const int none = int(WorkMode::Tool::None);
    QTest::newRow("laser") << QStringList({"G90", "M4 S0", "G1 X5 Y1 S300 F3000", "M5"}) << laser << true << false;
    QTest::newRow("knife") << QStringList({"G90", "G0 X1", "G1 Z-1 F800", "G1 X5", "G0 Z0"}) << knife << false << true;
    QTest::newRow("knife, laser off") << QStringList({"M5", "G1 Z-3 F800", "G1 X5 Y5"}) << knife << false << true;
    // The laser is switched on and the job moves, but at S0 nothing burns, so no tool is at work.
    QTest::newRow("laser at no power") << QStringList({"M3 S0", "G1 X5 F1000"}) << none << false << false;
    // Depth alone does not make a knife job: with the laser burning, moves at Z-2 are still the
    // laser's.
    QTest::newRow("focused laser below the surface")
        << QStringList({"G0 Z-2", "M3 S200", "G1 X5 F1000"}) << laser << true << false;
    // The G1 stands in a comment and must not count as a burning move.
    QTest::newRow("travel only") << QStringList({"G0 X5 Y5", "; G1 X9 S900"}) << none << false << false;
}

// The tool a job works with, from what its moves do; the question before
// Start comes for the tool the mode has not mounted, never without a mode.
void tst_Jobs::toolOfAJob()
{
    QFETCH(QStringList, job);
    QFETCH(int, tool);
    QFETCH(bool, askedInFilm);
    QFETCH(bool, askedInGlue);
    QCOMPARE(int(JobTool::of(job)), tool);
    QCOMPARE(JobTool::needsOtherTool(job, WorkMode::FilmCutting), askedInFilm);
    QCOMPARE(JobTool::needsOtherTool(job, WorkMode::GlueRemoval), askedInGlue);
    // Custom is held to the column of GlueRemoval: both ask about a knife job and accept a laser
    // job.
    QCOMPARE(JobTool::needsOtherTool(job, WorkMode::Custom), askedInGlue);
    QVERIFY(!JobTool::needsOtherTool(job, WorkMode::Choose));
}

void tst_Jobs::previewReader_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("power");

    // The scene's Y points down, so Y20 is expected at -20. The S500 counts although no M3 came
    // before it.
    QTest::newRow("words together") << QStringList{"G1X10Y20S500"} << true << QPointF(10, -20) << 500;
    QTest::newRow("any word order") << QStringList{"G1 X10 F1000 S500 Y20"} << true << QPointF(10, -20) << 500;
    // The S on the move's own line replaces the 300 given with M3.
    QTest::newRow("S before X") << QStringList{"M3 S300", "G1 S500 X10 Y10"} << true << QPointF(10, -10) << 500;
    QTest::newRow("X alone keeps Y") << QStringList{"G1 X10 Y20 S100", "G1 X5"} << true << QPointF(5, -20) << 100;
    // No S was ever given, so the power is 0.
    QTest::newRow("X.5") << QStringList{"G1 X10 Y20", "G1 X.5 Y2"} << true << QPointF(0.5, -2) << 0;
    // Segments hold whole powers and the fraction is cut off: rounding would have given 501.
    QTest::newRow("fraction in S") << QStringList{"G1 X10 Y20 S500.5"} << true << QPointF(10, -20) << 500;
    QTest::newRow("G0 never burns") << QStringList{"M3 S600", "G0 X3 Y4"} << true << QPointF(3, -4) << 0;
    // The last line has no G word and moves under the G1 before it, with Y kept at 4.
    QTest::newRow("moves modal") << QStringList{"M3 S600", "G1 X3 Y4", "X5"} << true << QPointF(5, -4) << 600;
    QTest::newRow("power line") << QStringList{"M3 S500"} << false << QPointF() << 0;
    // M5 switches off without forgetting the power: a bare M3 brings the 600 back.
    QTest::newRow("M3 restores") << QStringList{"M3 S600", "M5", "M3", "G1 X1 Y1"} << true << QPointF(1, -1) << 600;
    QTest::newRow("M5 off") << QStringList{"M3 S600", "M5", "G1 X1 Y1"} << true << QPointF(1, -1) << 0;
    // The M5 is written after the coordinates, yet takes effect before the move.
    QTest::newRow("M5 on the move's line") << QStringList{"M3 S600", "G1 X1 Y1 M5"} << true << QPointF(1, -1) << 0;
    // Taken for an M3, the M30 would bring the 400 back and the travel would be drawn as burning.
    QTest::newRow("M30 is no M3") << QStringList{"M3 S400", "M5", "M30", "G1 X1 Y1"} << true << QPointF(1, -1) << 0;
    // Here the S0 beside M5 replaces the remembered 600, so the later M3 restores nothing.
    QTest::newRow("M5 S0") << QStringList{"M3 S600", "M5 S0", "M3", "G1 X5 Y5"} << true << QPointF(5, -5) << 0;
    // A lowered knife is drawn at power 1000, as if the laser burnt at full. Z-3.5 and, further
    // down, Z-1 count as lowered; Z-0.8 does not.
    QTest::newRow("knife down") << QStringList{"G0 Z-3.5", "G1 X1 Y1"} << true << QPointF(1, -1) << 1000;
    QTest::newRow("knife 0.8") << QStringList{"G0 Z-3.5", "G0 Z-0.8", "G1 X1 Y1"} << true << QPointF(1, -1) << 0;
    QTest::newRow("knife lifted") << QStringList{"G0 Z-3.5", "G0 Z5", "G0 X1 Y1"} << true << QPointF(1, -1) << 0;
    QTest::newRow("knife with space") << QStringList{"G0 Z -1", "G1 X2"} << true << QPointF(2, 0) << 1000;
    QTest::newRow("lower case") << QStringList{"g1 x10 y20 s300"} << true << QPointF(10, -20) << 300;
    QTest::newRow("surrounding space") << QStringList{"\t G1 X1 Y2 S3 \r"} << true << QPointF(1, -2) << 3;
    QTest::newRow("trailing comment") << QStringList{"G1 X1 Y2 S3 ; cut"} << true << QPointF(1, -2) << 3;
    // T1 moves nothing, but the X9 beside it is still a move under the G0 in force, with Y kept.
    QTest::newRow("tool word") << QStringList{"G0 X3 Y4", "T1 X9"} << true << QPointF(9, -4) << 0;
    // The line counts as a line of the job but gives no segment, not even for its valid Y2.
    QTest::newRow("refused line") << QStringList{"G0 X3 Y4", "G1 X1.2.3 Y2"} << false << QPointF() << 0;
    // G92 calls the place (10, 10) zero without moving there, so X1 Y1 then lies at (11, 11) on
    // the machine, -11 in the scene.
    QTest::newRow("G92 sets the origin") << QStringList{"G0 X10 Y10", "G92 X0 Y0", "G0 X1 Y1"} << true
                                         << QPointF(11, -11) << 0;
}

void tst_Jobs::previewReader()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, drawn);
    QFETCH(QPointF, point);
    QFETCH(int, power);
    PreviewLineReader reader;
    const PreviewLine last = readLines(lines, reader);
    // Holds for refused lines and for lines without a move too; only blank and comment lines may
    // go uncounted.
    QVERIFY(last.counted);
    QCOMPARE(last.hasSegment(), drawn);
    if (drawn) {
        QCOMPARE(last.segments.last().kind, int(ncSegment::StraightMove));
        QCOMPARE(QPointF(last.segments.last().x, last.segments.last().y), point);
        QCOMPARE(last.segments.last().S, power);
    }
}

// The comments hold words that would change position or power if they were read. Such a line must
// not be counted and must leave the machine where it was: at (3, 4), here with Y up, and at
// spindle 200.
void tst_Jobs::commentLinesChangeNothing()
{
    for (const char *line : {";G1 X10 Y10 S500", "(G1 X10 Y10 S500)", "  ; M3 S900"}) {
        PreviewLineReader reader;
        reader.read(QStringLiteral("M3 S200 F1000"));
        reader.read(QStringLiteral("G1 X3 Y4"));
        const PreviewLine read = reader.read(QString::fromLatin1(line));
        QVERIFY2(!read.counted && !read.hasSegment(), line);
        QCOMPARE(reader.machine().position(), QPointF(3, 4));
        QCOMPARE(reader.machine().spindle(), 200.0);
    }
}

// Foreign jobs draw as the machine moves them: each row gives the segments
// (kind:x,y:power[:i,j], scene y) and the extents of every move and of the
// burning ones.
void tst_Jobs::foreignJobs_data()
{
    // The place where the machine stands before the first move is no part of the extents: the G91
    // square begins at (10, 10), and its box does not reach back to (0, 0).
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<QRectF>("extents");      // of every move, machine Y up
    QTest::addColumn<QRectF>("burnExtents");

    // From (10, 0) about the centre (0, 0), clockwise to (0, -10): x runs from 0 to 10 and y from
    // -10 to 0. The segment's end is flipped to scene y 10.
    QTest::newRow("G2 quarter, I/J")
        << QStringList{"G0 X10 Y0", "M3 S500 F1000", "G2 X0 Y-10 I-10 J0"}
        << QStringList{"1:10,0:0", "3:0,10:500:-10,0"} << QRectF(0, -10, 10, 10) << QRectF(0, -10, 10, 10);
    QTest::newRow("G3 quarter, I/J")
        << QStringList{"G0 X10 Y0", "M3 S500 F1000", "G3 X0 Y10 I-10 J0"}
        << QStringList{"1:10,0:0", "4:0,-10:500:-10,0"} << QRectF(0, 0, 10, 10) << QRectF(0, 0, 10, 10);
    // R10 over a distance of 20 puts the centre midway at (10, 0), hence I 10. Clockwise from the
    // left, the arc passes (10, 10), which sets the height of the box though no line names it.
    QTest::newRow("G2 half, R")
        << QStringList{"G0 X0 Y0", "M3 S500 F1000", "G2 X20 Y0 R10"}
        << QStringList{"1:0,0:0", "3:20,0:500:10,0"} << QRectF(0, 0, 20, 10) << QRectF(0, 0, 20, 10);
    QTest::newRow("G3 quarter, R, and the long way round with -R")
        << QStringList{"G0 X10 Y0", "M3 S500 F1000", "G3 X0 Y10 R10", "G0 X10 Y0", "G3 X0 Y10 R-10"}
        << QStringList{"1:10,0:0", "4:0,-10:500:-10,0", "1:10,0:0", "4:0,-10:500:0,10"}
        << QRectF(0, 0, 20, 20) << QRectF(0, 0, 20, 20);
    // With the centre to the right this full circle is written as a clockwise arc that ends where
    // it starts, not as the kind FullCircle that a centre to the left gives in other rows.
    QTest::newRow("full circle from the left")
        << QStringList{"G0 X-5 Y0", "M3 S500 F1000", "G2 X-5 Y0 I5 J0"}
        << QStringList{"1:-5,0:0", "3:-5,0:500:5,0"} << QRectF(-5, -5, 10, 10) << QRectF(-5, -5, 10, 10);
    // Under G91 each number is a distance from the last point: X5 leads from 10 to 15, and X-5
    // back again.
    QTest::newRow("G91 square")
        << QStringList{"G90 G0 X10 Y10", "M3 S100 F1000", "G91", "G1 X5", "Y5", "X-5", "Y-5"}
        << QStringList{"1:10,-10:0", "1:15,-10:100", "1:15,-15:100", "1:10,-15:100", "1:10,-10:100"}
        << QRectF(10, 10, 5, 5) << QRectF(10, 10, 5, 5);
    // An inch is 25.4 mm, and segments and extents are in millimetres whatever unit the job uses.
    QTest::newRow("G20 inch square")
        << QStringList{"G20", "G0 X0 Y0", "M4 S200 F40", "G1 X1", "Y1", "X0", "Y0"}
        << QStringList{"1:0,0:0", "1:25.4,0:200", "1:25.4,-25.4:200", "1:0,-25.4:200", "1:0,0:200"}
        << QRectF(0, 0, 25.4, 25.4) << QRectF(0, 0, 25.4, 25.4);
    // A bracketed comment ends at its bracket, so words before and after it count; one begun by a
    // semicolon takes the rest of its line.
    QTest::newRow("comments, N words, lower case, tabs")
        << QStringList{"(job) N10 g0 x1 y1", "n20\tM3 s300 f1000 ; on", "N30 g1 X2 (half) y1", "N40 g1x2y2;end"}
        << QStringList{"1:1,-1:0", "1:2,-1:300", "1:2,-2:300"} << QRectF(1, 1, 1, 1) << QRectF(1, 1, 1, 1);
    // A G0 does not burn even while the laser is on, and the G1 after M5 travels too. The bare M3
    // then restores 800.
    QTest::newRow("G0 with the laser on, M5 travels")
        << QStringList{"M3 S800 F1000", "G0 X5 Y0", "G1 X10 Y0", "M5", "G1 X10 Y5", "M3", "G1 X0 Y5"}
        << QStringList{"1:5,0:0", "1:10,0:800", "1:10,-5:0", "1:0,-5:800"} << QRectF(0, 0, 10, 5)
        << QRectF(0, 0, 10, 5);
}

void tst_Jobs::foreignJobs()
{
    QFETCH(QStringList, lines);
    QFETCH(QRectF, extents);
    QFETCH(QRectF, burnExtents);
    QTEST(roundedSegments(lines), "segments");

    // The simulation reads the same segments and frames the same extents.
    QVector<ncSegment> points;
    VERTEX framed;
    QVERIFY(SimulationJob::readPoints(lines, points, {}, framed));
    QFETCH(QStringList, segments);
    QCOMPARE(points.size(), segments.size());
    // Rebuilt from its two corners, the frame compares with the table's x, y, width and height.
    QCOMPARE(QRectF(QPointF(framed.minX, framed.minY), QPointF(framed.maxX, framed.maxY)), extents);

    // The extents of the burning moves, for the DXF frame and the scanner.
    QString text = lines.join('\n');
    // The stream reads from the string by pointer, so text has to live as long as the stream does.
    QTextStream stream(&text);
    const VERTEX burnt = Utils::getInstance()->getGcodeExtents(stream);
    QCOMPARE(QRectF(QPointF(burnt.minX, burnt.minY), QPointF(burnt.maxX, burnt.maxY)), burnExtents);

    // Placement moves every segment by the offset, arcs and relative moves
    // with it, and leaves the comments as they were.
    QList<QString> shifted = lines;
    // The offset is 3 to the right and 2 down in machine terms. shiftGcode() changes the list in
    // place, hence the copy: the lines as they were are compared below.
    Utils::getInstance()->shiftGcode(shifted, 0, 0, 0, 3, -2, 0);
    QStringList expected;
    for (const QString &segment : roundedSegments(lines)) {
        QStringList fields = segment.split(':');
        const QStringList point = fields[1].split(',');
        fields[1] = QString::number(point[0].toDouble() + 3) + ',' + QString::number(point[1].toDouble() + 2);
        expected << fields.join(':');
    }
    QCOMPARE(roundedSegments(shifted), expected);
    // Only comments that run to the end of their line can be compared by the line's ending. Lines
    // with a closing bracket are left out, as words that have been shifted may follow it.
    for (int k = 0; k < lines.size(); ++k) {
        const int comment = lines[k].indexOf(QRegularExpression("[(;]"));
        if (comment >= 0 && !lines[k].contains(')'))
            QVERIFY(shifted[k].endsWith(lines[k].mid(comment)));
    }
}

// The program's own writers' lines draw the segments they always drew.
void tst_Jobs::ownWritersDrawAsBefore_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("segments");

    // G1X3.00S200 names no Y and keeps 2. Lines that only set modes, feed or power give no
    // segment.
    QTest::newRow("layout rows") << QStringList{";engrave_start", "G90", "M3 S0", "F3000", ";", "M4S0", "F6000",
                                                "G1X1.00Y2.00S0", "G1X3.00S200", "G1X4.50S0", "M5", "M3 S0", ";",
                                                "M2", ";engrave_end"}
                                 << QStringList{"1:1,-2:0", "1:3,-2:200", "1:4.5,-2:0"};
    // The two y signs differ on purpose: the move to Y-5 is flipped to 5, while the circle keeps
    // -5 as written.
    QTest::newRow("layout circle") << QStringList{"M3 S0", ";paintCounts|1", "F6000", ";paintCount|1",
                                                  "G1 X15.00 Y-5.00 S0", "F1000",
                                                  "G2 X15.00 Y-5.00 I-5.00 J0.00 S300"}
                                   << QStringList{"1:15,5:0", "2:15,-5:300:-5,0"};
    QTest::newRow("DXF job") << QStringList{";engrave_start", "G90", "M4 S0", "F3000", ";G1 X50 Y20 S0", ";M5",
                                            "F1500 S0", "G1 X0.00 Y0.00 S0 F6000", "G1 X50.00 Y20.00 S700 F1500",
                                            "G1 X60.00 Y0.00 S0 F6000", "G2 X60.00 Y0.00 I-5.00 J0 S700 F1500",
                                            "G0 X1.00 Y1.00 S0", "G1 X2.00 Y2.00 S700 F1500", "M5", "M5"}
                             << QStringList{"1:0,0:0", "1:50,-20:700", "1:60,0:0", "2:60,0:700:-5,0", "1:1,-1:0",
                                            "1:2,-2:700"};
    // G92 X0 Y0 comes while the machine is still at zero, so it shifts nothing and the later
    // coordinates stand as written.
    QTest::newRow("SVG converter") << QStringList{"G21 ; set units to millimeters", "G92 X0 Y0 ;",
                                                  "G90 ; use absolute coordinates", "M3 S0 F3000", ";",
                                                  ";G1 X-1 Y1 S0", ";M5", "G1 F1000", "G0 X-1 Y1 S0",
                                                  "G1 X1 Y1 S500", "G1 X1 Y-1 S500", "M5"}
                                   << QStringList{"1:-1,-1:0", "1:1,-1:500", "1:1,1:500"};
    // The S500 on a line of its own does not reach back to the move before it; it sets the power
    // of the next.
    QTest::newRow("editor converter") << QStringList{"M3S0", "M3S0", "G1X1.000Y2.000F3000", "S500", "G1X3.000Y2.000",
                                                     "M5"}
                                      << QStringList{"1:1,-2:0", "1:3,-2:500"};
    // The moves along Z give no segment of their own. They show in the power of the next X Y move:
    // 0 at Z0, 1000 at Z-3.5.
    QTest::newRow("knife") << QStringList{"G90", "F1000", "G1Z0", "G1X5.000Y5.000F3000", "G1Z-3.5",
                                          "G1X10.000Y5.000", "G1Z0"}
                           << QStringList{"1:5,-5:0", "1:10,-5:1000"};
    QTest::newRow("optimised job") << QStringList{"G1X0Y0S0F6000", "G1X1Y0S20", "G1X5Y5S0"}
                                   << QStringList{"1:0,0:0", "1:1,0:20", "1:5,-5:0"};
}

void tst_Jobs::ownWritersDrawAsBefore()
{
    QFETCH(QStringList, lines);
    // Compared without rounding to thousandths, unlike the foreign jobs: these segments come
    // straight from the numbers written.
    QTEST(segmentsOf(lines, PreviewLineReader::KnifeDepth::Read), "segments");
}

// A circle's segment carries Y as written, +10, whereas other segments carry the flipped one. The
// next move names no Y and must take it from the machine's position, which gives -10; taken from
// the circle's segment it would land at +10.
void tst_Jobs::circleThenMoveWithoutY()
{
    PreviewLineReader reader;
    reader.read(QStringLiteral("G0 X30 Y10"));
    const PreviewLine circle = reader.read(QStringLiteral("G2 X30 Y10 I-5 J0 S1000 F1000"));
    QVERIFY(circle.hasSegment());
    QCOMPARE(circle.segments.last().kind, int(ncSegment::FullCircle));
    QCOMPARE(QPointF(circle.segments.last().x, circle.segments.last().y), QPointF(30, 10));   // Y as written
    QCOMPARE(circle.segments.last().i, -5.0f);
    QCOMPARE(circle.segments.last().S, 1000);
    const PreviewLine next = reader.read(QStringLiteral("G1 X40"));
    QCOMPARE(QPointF(next.segments.last().x, next.segments.last().y), QPointF(40, -10));
    QCOMPARE(next.segments.last().S, 1000);
}

// A power too large for an int saturates; the picture clamps its alpha.
void tst_Jobs::powerWordsAreBounded()
{
    PreviewLineReader reader;
    const PreviewLine read = reader.read(QStringLiteral("G1 X1 Y1 S99999999999 F1000"));
    QCOMPARE(read.segments.last().S, std::numeric_limits<int>::max());

    // A bed of 20 mm makes a picture of 200 pixels a side. With the origin left as it is, job zero
    // lies in the middle, so the line from -9 to 9 passes pixel (100, 100), which must be black:
    // fully opaque, not wrapped round to some lighter shade.
    PaintedItem painted(QRectF(0, -20, 20, 20));
    painted.add(-9, 0, read.segments.last().S);
    painted.add(9, 0, read.segments.last().S);
    painted.paint();
    QCOMPARE(grey(painted.picture(), 100, 100), 0);
}

void tst_Jobs::cipherRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.nc"));
    QByteArray bytes;
    CaiSa::instance()->caesarEncryptLines({QStringLiteral("G90"), QStringLiteral(" M5 ")}, bytes, 5);
    // "G90" with its line end is 4 bytes and " M5 " with its own is 5: the cipher replaces bytes
    // one for one and writes the blanks as they are.
    QCOMPARE(bytes.size(), 9);
    QVERIFY(bytes != QByteArray("G90\n M5 \n"));
    QVERIFY(writeFile(path, bytes));
    QList<QString> lines;
    CaiSa::instance()->caesarDecryptFile(path, lines, 5);
    // Blanks at the ends of a line are dropped when deciphering, so " M5 " comes back as "M5".
    QCOMPARE(lines, QList<QString>({"G90", "M5"}));

    // Spaces inside lines and text beyond ASCII come back; a long text runs
    // through many restarts of the shift.
    QList<QString> job{QStringLiteral("G1 X10 Y20 S500"), QStringLiteral(";切割 线")};
    for (int k = 0; k < 100; ++k)
        job << QStringLiteral("G1 X%1 Y%2").arg(k).arg(k * 2);
    // Emptied first, so that the result is this job alone, whether the call appends or replaces.
    bytes.clear();
    CaiSa::instance()->caesarEncryptLines(job, bytes, 5);
    QVERIFY(writeFile(path, bytes));
    lines.clear();
    CaiSa::instance()->caesarDecryptFile(path, lines, 5);
    QCOMPARE(lines, job);
}

void tst_Jobs::cipherFileForms_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // A single line end makes one empty line, whereas an empty file has no line at all.
    QTest::newRow("one line end") << QByteArray("\n") << QStringList{""};
    QTest::newRow("no last line end") << QByteArray("G1X1\nG1X2") << QStringList{"G1X1", "G1X2"};
    // The CR belongs to the line end and must not stay on the text.
    QTest::newRow("CR LF") << QByteArray("G90\r\nM5\r\n") << QStringList{"G90", "M5"};
    QTest::newRow("empty line kept") << QByteArray("a\n\nb\n") << QStringList{"a", "", "b"};
    // A byte that cannot stand in UTF-8 becomes U+FFFD, and the rest of the line survives.
    QTest::newRow("bad UTF-8") << QByteArray("a\xff\n") << QStringList{QStringLiteral("a\uFFFD")};
    // As the plain road: a mark opens the file only; on a later line it is text.
    QTest::newRow("byte-order marks") << QByteArray("\xef\xbb\xbfG1\n\xef\xbb\xbf;x\n")
                                      << QStringList{"G1", QStringLiteral("\uFEFF;x")};
}

// Files the cipher did not write itself: the plain bytes shifted by hand.
void tst_Jobs::cipherFileForms()
{
    QFETCH(QByteArray, plain);
    const JobCipherKey key = CaiSa::instance()->key();
    // The cipher's rule written out a second time, so that the reading side is tested without the
    // writing side. A change to how the shift advances has to be made here as well.
    int shift = key.start;
    QByteArray bytes = plain;
    for (char &byte : bytes) {
        // The cast to uchar keeps bytes above 127 from counting as negative; the cast back to char
        // keeps the lowest 8 bits of the sum, as the cipher works modulo 256.
        byte = char(uchar(byte) + shift);
        // The bound is tested on the next shift before it is used, so a shift equal to the bound
        // still counts, and one beyond it falls back to the start.
        shift = shift + key.step > key.bound ? key.start : shift + key.step;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.nc"));
    QVERIFY(writeFile(path, bytes));
    QList<QString> lines;
    CaiSa::instance()->caesarDecryptFile(path, lines, 5);
    QTEST(QStringList(lines), "lines");
}

void tst_Jobs::cipherShiftRestarts()
{
    CaiSa *cipher = CaiSa::instance();
    // Kept to be put back at the end: the instance is shared. The check below also holds that the
    // tests before this one left the key at its default start.
    const JobCipherKey kept = cipher->key();
    QCOMPARE(kept.start, SettingsKeys::kJobCipherStart);
    cipher->setKey({10, 100, 250});
    // 'A' is 0x41: plus 10 is 0x4b, plus 110 is 0xaf, and plus 210 is 0x113, of which the byte
    // keeps 0x13. The shift then restarts, and the line end 0x0a plus 210 gives 0xdc.
    QByteArray bytes;
    cipher->caesarEncryptLines({QStringLiteral("AAAAA")}, bytes, 5);
    // 10, 110, 210, then 310 would pass 250: back to 10.
    QCOMPARE(bytes, QByteArray("\x4b\xaf\x13\x4b\xaf\xdc"));
    // Values out of range are brought to the nearest end of 0 to 65535, not refused: -4 becomes 0,
    // and 70000 becomes 65535.
    cipher->setKey({-4, 70000, 300});
    QCOMPARE(cipher->key().start, 0);
    QCOMPARE(cipher->key().step, 0xffff);
    cipher->setKey(kept);
}

void tst_Jobs::cipherMissingFile()
{
    // The list is not empty beforehand, so that clearing it on failure would show.
    QList<QString> lines{QStringLiteral("kept")};
    // This silences the message and also demands it: the test fails if it does not come.
    QTest::ignoreMessage(QtDebugMsg, "Can't open input file");
    CaiSa::instance()->caesarDecryptFile(QStringLiteral("/nonexistent/job.nc"), lines, 5);
    QCOMPARE(lines, QList<QString>({"kept"}));
}

void tst_Jobs::jobFileText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines");

    const int read = JobFileText::Read;
    const int binary = JobFileText::Binary;
    // Blanks go from inside the line too; the rows below show that tabs stay.
    QTest::newRow("spaces removed") << QByteArray("G1 X20 Y30\n") << read << QStringList{"G1X20Y30"};
    QTest::newRow("tabs kept") << QByteArray("G1\tX1\n") << read << QStringList{"G1\tX1"};
    // CR LF, a lone CR and a lone LF each end one line, and the last line needs no end.
    QTest::newRow("line ends") << QByteArray("a\r\nb\rc\nd") << read << QStringList{"a", "b", "c", "d"};
    // Empty lines are kept, so line numbers stay those of the file. The last line end opens no
    // further line.
    QTest::newRow("empty lines") << QByteArray("a\n\n\r\nb\n") << read << QStringList{"a", "", "", "b"};
    QTest::newRow("empty file") << QByteArray() << read << QStringList();
    QTest::newRow("UTF-8 mark") << QByteArray("\xef\xbb\xbfG1 X1\n") << read << QStringList{"G1X1"};
    QTest::newRow("UTF-8 comment") << QByteArray(";切割 线\nM5\n") << read << QStringList{";切割线", "M5"};
    // GB2312 and Latin-1 are taken byte for byte: they go back out as they came.
    QTest::newRow("GB2312 comment") << QByteArray(";\xc7\xd0\xb8\xee\nM5\n") << read
                                    << QStringList{QString::fromLatin1(";\xc7\xd0\xb8\xee"), "M5"};
    QTest::newRow("Latin-1 comment") << QByteArray("G0 X1\n; caf\xe9\n") << read
                                     << QStringList{"G0X1", QString::fromLatin1(";caf\xe9")};
    // The text begins with U+FEFF, which comes out as the bytes FF FE, the mark of little-endian
    // UTF-16; it must not appear in the first line.
    QTest::newRow("UTF-16") << QTextCodec::codecForName("UTF-16LE")->fromUnicode(QStringLiteral("\uFEFFG1 X1\r\nM5\r\n"))
                            << read << QStringList{"G1X1", "M5"};
    // The length is given because a QByteArray made from a literal alone would stop at the NUL,
    // and the byte under test would be missing.
    QTest::newRow("NUL byte") << QByteArray("G1 X1\n\0G1\n", 10) << binary << QStringList();
    // Seven of these ten bytes are control characters other than the line end. The next row has
    // one among 27 and is read, so a single control, unlike a single NUL, does not make a file
    // binary.
    QTest::newRow("control characters") << QByteArray("G1\x01\x02\x03\x04\x05\n\x06\x07") << binary
                                        << QStringList();
    QTest::newRow("a few controls") << QByteArray("G1 X1\x1b\nG1 X2 Y3 S400 F1000\n") << read
                                    << QStringList{"G1X1\x1b", "G1X2Y3S400F1000"};
    QByteArray noise(65536, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run. They are filled as 16384 numbers of 32
    // bits, which covers the whole array.
    QRandomGenerator random(20);
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    QTest::newRow("random bytes") << noise << binary << QStringList();
}

void tst_Jobs::jobFileText()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.nc"));
    QVERIFY(writeFile(path, bytes));
    const JobFileText text = readJobFile(path);
    QTEST(int(text.status), "status");
    QTEST(QStringList(text.lines), "lines");
    // What was read goes back out as the file held it, spaces aside.
    const QByteArray withoutSpaces = QByteArray(bytes).replace(' ', QByteArray());
    // A line read byte for byte matches through toLatin1(), one read as UTF-8 through toUtf8().
    // UTF-16 files are left out, as their bytes match neither.
    if (text.status == JobFileText::Read && !bytes.startsWith("\xff\xfe")) {
        for (const QString &line : text.lines)
            QVERIFY(withoutSpaces.contains(line.toLatin1()) || withoutSpaces.contains(line.toUtf8()));
    }
}

// A file read in several pieces: a CR LF and a line split across two.
void tst_Jobs::jobFileLineEndsAcrossChunks()
{
    QByteArray bytes;
    // 17 bytes with its line end, a length the numbers below rest on.
    const QByteArray line = "G1 X12.5 Y7 S300\n";
    // Stops at the first size of at least 2^20 - 40 bytes: 61679 lines, 1048543 bytes.
    while (bytes.size() < (1 << 20) - 40)
        bytes += line;
    // 32 letters bring the size to 2^20 - 1. The CR appended next is then the last byte of the
    // first 2^20 and its LF the first of the second: a reader taking pieces of that size must
    // still see one line end.
    bytes += QByteArray((1 << 20) - 1 - bytes.size(), 'A');
    bytes += "\r\nG1 X1\n";
    // A line of 2^20 bytes that starts just after one piece boundary has to cross the next.
    bytes += QByteArray(1 << 20, 'B') + "\nM5";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.nc"));
    QVERIFY(writeFile(path, bytes));
    const JobFileText text = readJobFile(path);
    QCOMPARE(int(text.status), int(JobFileText::Read));
    // The loop's count, rounded up: (1048536 + 16) / 17 is 61679. The four lines added to it below
    // are the A's, G1 X1, the B's and M5.
    const int plainLines = ((1 << 20) - 40 + line.size() - 1) / line.size();
    QCOMPARE(text.lines.size(), plainLines + 4);
    QCOMPARE(text.lines.at(plainLines).size(), (1 << 20) - 1 - plainLines * line.size());
    QCOMPARE(text.lines.at(plainLines + 1), QStringLiteral("G1X1"));
    QCOMPARE(text.lines.at(plainLines + 2).size(), 1 << 20);
    QCOMPARE(text.lines.last(), QStringLiteral("M5"));
}

void tst_Jobs::jobTextVerdicts_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("deciphered");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("line");
    const int job = JobText::Verdict::Job;
    const int noGcode = JobText::Verdict::NoGcodeLine;
    const int tooLong = JobText::Verdict::LineTooLong;
    const int foreign = JobText::Verdict::ForeignCharacters;
    const int refused = JobText::Verdict::RefusedLine;
    // Exactly 79 characters: 9 for "G1F100X0.", 33 zeros, 3 for "Y0." and 34 zeros. Changing any
    // part shifts the limit that the rows below probe.
    const QString kept79 = QStringLiteral("G1F100X0.") + QString(33, QLatin1Char('0')) + QStringLiteral("Y0.")
                           + QString(34, QLatin1Char('0'));
    QTest::newRow("job with comments, blanks and % lines")
        << QStringList{"%", "; header", "", "(set up)G90", "G1 X1 Y-2.5 S100 F900 ; cut", "m5", "%"} << false
        << job << 0;
    // A line the controller takes as a system command makes a job even without any G-code.
    QTest::newRow("system command") << QStringList{"$H"} << false << job << 0;
    QTest::newRow("letter") << QStringList{"Dear John,", "I hope this finds you well.", "", "Regards, Ann"} << false
                            << noGcode << 0;
    // G-code inside comments does not make a job. Where no single line is at fault, the verdict's
    // line is 0.
    QTest::newRow("comments only") << QStringList{";G1 X1", "(G1 X2)"} << false << noGcode << 0;
    QTest::newRow("empty") << QStringList() << false << noGcode << 0;
    QTest::newRow("79 characters kept") << QStringList{kept79} << false << job << 0;
    // One digit more reaches 80. Lines are numbered from 1, so the second is named.
    QTest::newRow("80 characters kept") << QStringList{"G90", kept79 + "1"} << false << tooLong << 2;
    // The line is 382 characters long as written, but only the 79 of its code count.
    QTest::newRow("blanks and comments not counted")
        << QStringList{kept79 + QString(100, QLatin1Char(' ')) + "(" + QString(100, QLatin1Char('x')) + ");"
                       + QString(100, QLatin1Char('y'))}
        << false << job << 0;
    QTest::newRow("deciphered job") << QStringList{"G90", QStringLiteral(";切割"), "G1X1F100"} << true << job << 0;
    QTest::newRow("a line the machine refuses, the first named")
        << QStringList{"G90", "G1 X1 F100", "M104 S215", "G1 X2 E1.5"} << false << refused << 3;
    // One line of G-code is enough to judge the text as a job, so here the greeting is a refused
    // line; the letter without any G-code above is no job at all.
    QTest::newRow("text around G-code stops the machine at its first line")
        << QStringList{"Dear John,", "G1 X1 F100"} << false << refused << 1;
    QTest::newRow("deciphered control") << QStringList{"G90", "G1\x01X1"} << true << foreign << 2;
    // U+FFFD is what undecodable bytes turn into, a sign that the deciphering went wrong.
    QTest::newRow("deciphered replacement") << QStringList{QStringLiteral("G1\uFFFD")} << true << foreign << 1;
}

void tst_Jobs::jobTextVerdicts()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, deciphered);
    const JobText::Verdict verdict = deciphered ? JobText::checkDeciphered(lines) : JobText::check(lines);
    QTEST(int(verdict.kind), "kind");
    QTEST(verdict.line, "line");
}

// A file of one line of 100 MB is refused from its first megabytes.
void tst_Jobs::jobFileAsJobStopsAtAnOverlongLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one-line.nc"));
    QByteArray bytes = "G90\nG1 X1\n" + QByteArray(100 << 20, 'X');
    QVERIFY(writeFile(path, bytes));
    // Frees the 100 MB before the file is read, so that both are not held at once.
    bytes.clear();
    const JobFileText text = readJobFileAsJob(path);
    QCOMPARE(int(text.status), int(JobFileText::NotAJob));
    QCOMPARE(int(text.verdict.kind), int(JobText::Verdict::LineTooLong));
    QCOMPARE(text.verdict.line, 3);
    // A refused file hands over no lines, not even the two good ones before the long line.
    QVERIFY(text.lines.isEmpty());
    // Read as text, not as a job, the same file is whole.
    QVERIFY(writeFile(path, "a\nb\n"));
    // Neither "a" nor "b" is G-code, so the job reader refuses the file; readJobFile() gives no
    // verdict on the lines and returns them.
    QCOMPARE(int(readJobFileAsJob(path).status), int(JobFileText::NotAJob));
    QCOMPARE(int(readJobFile(path).status), int(JobFileText::Read));
}

void tst_Jobs::jobFileLimits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("line");
    const int read = JobFileText::Read;
    const int tooLong = JobFileText::LineTooLongToSend;
    // A valid job line put before each case, so that the file is refused for the line under test
    // and not for lacking G-code.
    const QByteArray job = "G1 X1 Y1 S1 F1000\n";
    // The machine's receive buffer takes 126 characters and the line's end.
    QTest::newRow("comment of 126 characters") << job + ";" + QByteArray(125, 'c') + "\n" << read << 0;
    QTest::newRow("comment of 127 characters") << job + ";" + QByteArray(126, 'c') + "\n" << tooLong << 2;
    // The 500 blanks are removed on reading, and 126 characters remain to be sent.
    QTest::newRow("spaces are no characters sent") << job + ";" + QByteArray(125, 'c') + QByteArray(500, ' ') << read
                                                   << 0;
    // The limit must work without a line end in sight: the comment runs for 3 MB to the end of the
    // file.
    QTest::newRow("long comment, no line end") << job + job + ";" + QByteArray(3 << 20, 'c') << tooLong << 3;
    QTest::newRow("long line of UTF-8") << job + ";" + QString(127, QChar(0x5207)).toUtf8() + "\n" << tooLong << 2;
    QTest::newRow("long line after one the firmware cannot take")
        << job + QByteArray(90, '1') + "\n;" + QByteArray(200, 'c') << int(JobFileText::NotAJob) << 2;
    // The job line and the empty lines together make exactly the maximum: empty lines count. The
    // next row has one more.
    QTest::newRow("ten million lines") << job + QByteArray(JobLimits::MaximumLines - 1, '\n') << read << 0;
    QTest::newRow("one line more") << job + QByteArray(JobLimits::MaximumLines, '\n')
                                   << int(JobFileText::TooManyLines) << 0;
}

// A job holds what the machine can be sent, and no more lines than the window
// keeps; a file beyond that is refused as soon as it is seen.
void tst_Jobs::jobFileLimits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.nc"));
    QVERIFY(writeFile(path, bytes));
    bytes.clear();
    const JobFileText text = readJobFileAsJob(path);
    QTEST(int(text.status), "status");
    // A failed verdict carries its own line number; for the other statuses the number stands in
    // the text itself.
    QTEST(text.status == JobFileText::NotAJob ? text.verdict.line : text.line, "line");
    if (status == JobFileText::Read)
        QCOMPARE(text.lines.first(), QStringLiteral("G1X1Y1S1F1000"));

    // Growing the file sets its size one byte past the limit without building so many bytes in
    // memory. The added part reads as zeros, yet the answer is TooLarge and not Binary: size comes
    // first.
    QFile sized(path);
    QVERIFY(sized.resize(JobLimits::MaximumBytes + 1));
    const JobFileText large = readJobFileAsJob(path);
    QCOMPARE(int(large.status), int(JobFileText::TooLarge));
    QCOMPARE(large.bytes, JobLimits::MaximumBytes + 1);
}

void tst_Jobs::encipheredJobFiles_data()
{
    const QList<QString> job{"G90", "G1 X10 Y10 S100 F1000", QStringLiteral(";切割线"), "M5"};
    QByteArray bytes;
    CaiSa::instance()->caesarEncryptLines(job, bytes, 5);
    QByteArray otherKey;
    const JobCipherKey kept = CaiSa::instance()->key();
    // The same job under another key. The usual key is put back at once, because
    // readEncipheredJobFile() deciphers with the shared one.
    CaiSa::instance()->setKey({3, 7, 99});
    CaiSa::instance()->caesarEncryptLines(job, otherKey, 5);
    CaiSa::instance()->setKey(kept);
    QByteArray longLine;
    CaiSa::instance()->caesarEncryptLines({"G90", ";" + QString(200, QLatin1Char('c'))}, longLine, 5);
    QByteArray large;
    // 20000 lines of 23 bytes with their ends, 460000 bytes in all.
    CaiSa::instance()->caesarEncryptLines(QVector<QString>(20000, QStringLiteral("G1 X12.5 Y7 S300 F1000")).toList(), large, 5);

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("lines");
    QTest::newRow("job") << bytes << int(JobFileText::Read) << job.size();
    QTest::newRow("job read in chunks") << large << int(JobFileText::Read) << 20000;
    QTest::newRow("plain job") << QByteArray("G90\nG1 X10 Y10 S100 F1000\nM5\n") << int(JobFileText::PlainJob) << 0;
    // A missing last line end must not make this one Truncated: being plain text comes before
    // being cut short.
    QTest::newRow("plain job without its last line end") << QByteArray("G90\nM5") << int(JobFileText::PlainJob) << 0;
    // Told from the file's head: a plain job of more lines than a job may
    // have is still a plain job, and one in UTF-16 is cut at a line end of
    // its text, not at a byte of "上" (0A 4E).
    QTest::newRow("plain job beyond the line limit")
        << QByteArray("G90\n") + QByteArray("M5\n").repeated(JobLimits::MaximumLines) << int(JobFileText::PlainJob)
        << 0;
    QTest::newRow("plain UTF-16 job beyond a chunk")
        << QByteArray("\xff\xfe")
               + QTextCodec::codecForName("UTF-16LE")->fromUnicode(
                   QStringLiteral("G1 X10 Y10 S100 F1000 (上)\n").repeated(40000))
        << int(JobFileText::PlainJob) << 0;
    // The last four bytes are "M5", its line end and the line end before it. What is left
    // deciphers without error, and only the missing end of its last line tells that it was cut.
    QTest::newRow("cut short") << bytes.left(bytes.size() - 4) << int(JobFileText::Truncated) << 0;
    // Enciphered with the other key, the file gives lines that are no job.
    QTest::newRow("other key") << otherKey << int(JobFileText::NotAJob) << 0;
    // The letter has no G-code and is not taken for a plain job, so it is deciphered like any
    // other file, which turns it into binary data.
    QTest::newRow("letter") << QByteArray("Dear John,\nthe film is ready.\n") << int(JobFileText::Binary) << 0;
    QTest::newRow("line too long to send") << longLine << int(JobFileText::LineTooLongToSend) << 0;
}

// The enciphered road reads with the plain road's guards, and says what a
// file that gives no job is.
void tst_Jobs::encipheredJobFiles()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.nc"));
    QVERIFY(writeFile(path, bytes));
    const JobFileText text = readEncipheredJobFile(path);
    QTEST(int(text.status), "status");
    QTEST(int(text.lines.size()), "lines");
}

void tst_Jobs::jobFilePaths()
{
    QTemporaryDir dir;
    // A missing file and a missing folder on the way to it are told alike.
    QCOMPARE(int(readJobFile(dir.filePath(QStringLiteral("missing.nc"))).status), int(JobFileText::Missing));
    QCOMPARE(int(readJobFile(dir.filePath(QStringLiteral("missing/x.nc"))).status), int(JobFileText::Missing));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.nc")));
    QCOMPARE(int(readJobFile(dir.filePath(QStringLiteral("folder.nc"))).status), int(JobFileText::NotAFile));

    // A FIFO is refused at once, with no writer on its other end: opened for
    // reading, it would wait for a writer that never comes.
    const QString fifo = dir.filePath(QStringLiteral("pipe.nc"));
    // mkfifo() takes the name in the file system's encoding, which encodeName() supplies.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(int(readJobFile(fifo).status), int(JobFileText::NotAFile));

    // A link to a job is the job.
    const QString job = dir.filePath(QStringLiteral("a.nc"));
    QVERIFY(writeFile(job, "G0 X1\n"));
    QVERIFY(QFile::link(job, dir.filePath(QStringLiteral("link.nc"))));
    QCOMPARE(readJobFile(dir.filePath(QStringLiteral("link.nc"))).lines, QList<QString>({"G0X1"}));

    // Root may read a file whatever its permissions say, so this case exists only for other users.
    if (::geteuid() != 0) {
        QVERIFY(QFile::setPermissions(job, QFileDevice::WriteOwner));
        const JobFileText text = readJobFile(job);
        QCOMPARE(int(text.status), int(JobFileText::Unreadable));
        QVERIFY(!text.reason.isEmpty());
    }
}

void tst_Jobs::picturePlacesJobPoints()
{
    // Origin at the left-bottom corner, no work offset: job (10, 20) lies at
    // picture pixel (100, H - 200).
    PaintedItem painted(QRectF(0, -200, 200, 200));
    painted.item->setOriginType(1);
    // Two points 10 mm apart make one line from job (5, 20) to (15, 20), with job (10, 20) in its
    // middle.
    painted.add(5, -20, 1000);
    painted.add(15, -20, 1000);
    painted.paint();
    const QImage picture = painted.picture();
    QCOMPARE(picture.size(), QSize(2000, 2000));
    // At 10 pixels a millimetre the 200 mm bed gives 2000 pixels. The line is black, and 5 pixels
    // above it the picture is white again.
    QCOMPARE(grey(picture, 100, 2000 - 200), 0);
    QCOMPARE(grey(picture, 100, 2000 - 205), 255);
    QCOMPARE(grey(picture, 30, 2000 - 200), 255);   // the first segment only starts the path

    // The machine's work offset moves the job: 10 mm to the right, 5 mm up.
    painted.item->setMachinePosX(12);
    // The offset is machine position minus work position: 12 - 2 = 10 in X and 5 - 0 = 5 in Y. Job
    // (10, 20) moves to (20, 25), pixel (200, 2000 - 250), and its old place must be white.
    painted.item->setWorkPosX(2);
    painted.item->setMachinePosY(5);
    painted.item->setDirty(true);
    painted.paint();
    QCOMPARE(grey(painted.picture(), 200, 2000 - 250), 0);
    QCOMPARE(grey(painted.picture(), 100, 2000 - 200), 255);
}

void tst_Jobs::picturePowerShades_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("shade");
    QTest::newRow("S1: alpha 0") << 1 << 255;
    // 500 * 255 / 1000 is 127.5, cut to alpha 127; black at that alpha over white leaves 128.
    QTest::newRow("S500: alpha 127") << 500 << 255 - 127;
    QTest::newRow("S1000: alpha 255") << 1000 << 0;
    QTest::newRow("S5000: opaque") << 5000 << 0;
}

void tst_Jobs::picturePowerShades()
{
    QFETCH(int, power);
    PaintedItem painted(QRectF(-50, -50, 100, 100));
    QFETCH(int, shade);
    // With job zero in the middle, x lies at pixel 500 + 10x. The line to (40, 0) passes (500,
    // 500), and the one down to (40, 30) passes (900, 650).
    painted.add(-40, 0, power);
    painted.add(40, 0, power);
    painted.add(40, 30, power);
    painted.add(10, 40, power);   // slanted
    painted.paint();
    const QImage picture = painted.picture();
    QCOMPARE(grey(picture, 500, 500), shade);
    QCOMPARE(grey(picture, 900, 650), shade);
    // Across a slanted line the darkest pixel is nearly covered, never darker.
    int darkest = 255;
    // The slanted line runs from (40, 30) to (10, 40), so at x 25 it lies at y 35, pixel (750,
    // 850). The scan takes the 40 rows around it, as smoothed edges leave no single row to rely
    // on.
    for (int y = 830; y < 870; ++y)
        darkest = qMin(darkest, grey(picture, 750, y));
    QVERIFY2(darkest >= shade - 1 && darkest <= shade + 30, qPrintable(QString::number(darkest)));
}

void tst_Jobs::pictureUnpoweredDashes()
{
    PaintedItem painted(QRectF(-50, -50, 100, 100));
    painted.add(-40, 0, 0);
    painted.add(40, 0, 0);
    painted.paint();
    const QImage picture = painted.picture();
    int dash = 0;
    int gap = 0;
    // The line covers pixels 100 to 900, and its ends are left out. Only the exact dash colour and
    // pure white are counted; blended pixels where a dash begins or ends fall in neither.
    for (int x = 120; x < 880; ++x) {
        const QRgb pixel = picture.pixel(x, 500);
        dash += pixel == qRgb(217, 217, 243) ? 1 : 0;
        gap += pixel == qRgb(255, 255, 255) ? 1 : 0;
    }
    QVERIFY2(dash > 300 && gap > 150, qPrintable(QStringLiteral("%1 %2").arg(dash).arg(gap)));
}

// G2 X30 Y10 I-5: a circle of radius 5 whose rightmost point is (30, 10).
void tst_Jobs::pictureCircle()
{
    PaintedItem painted(QRectF(0, -100, 100, 100));
    painted.item->setOriginType(1);
    // The circle's y is the job's own, +10 upwards, unlike that of a straight move. It is also the
    // first segment, and a circle is drawn all the same.
    painted.add(30, 10, 1000, ncSegment::FullCircle, -5);
    painted.paint();
    const QImage picture = painted.picture();
    const int h = picture.height();
    // The centre is (25, 10): the points checked are the rightmost at x 30, the leftmost at x 20
    // and the topmost at y 15. The centre itself stays white, as the circle is not filled.
    QVERIFY(grey(picture, 299, h - 100) < 100);
    QVERIFY(grey(picture, 200, h - 100) < 100);
    QVERIFY(grey(picture, 250, h - 150) < 100);
    QCOMPARE(grey(picture, 250, h - 100), 255);
}

// An arc is drawn round, through its middle, not as its chord.
void tst_Jobs::pictureArc()
{
    PaintedItem painted(QRectF(0, -100, 100, 100));
    painted.item->setOriginType(1);
    painted.add(50, 0, 0);
    // From (50, 0) about the centre (0, 0), counter-clockwise to the job's (0, 50). It can be
    // appended directly because add() has already marked the item dirty.
    painted.item->appendSegment({0, -50, -50, 0, 1000, ncSegment::CounterClockwiseArc});
    painted.paint();
    const QImage picture = painted.picture();
    const int h = picture.height();
    // 50 mm at 45 degrees is 35.36 mm each way, hence pixel 354. The chord would pass (25, 25)
    // instead, which the next check finds white.
    QVERIFY(grey(picture, 354, h - 354) < 100);   // 45 degrees on the arc
    QCOMPARE(grey(picture, 250, h - 250), 255);    // the chord's middle stays white
    QCOMPARE(grey(picture, 354, h - 1), 255);
}

void tst_Jobs::emptyJobDrawsNothing()
{
    PaintedItem painted(QRectF(-50, -50, 100, 100));
    painted.add(-40, 0, 1000);
    painted.add(40, 0, 1000);
    // With a job the view is opaque even away from its lines, which is what makes the transparent
    // view below meaningful.
    QCOMPARE(qAlpha(painted.paint().pixel(10, 10)), 255);
    QVERIFY(!painted.item->pixmap().isNull());
    // No setDirty() follows: clearing alone must take the old picture away.
    painted.item->clearSegments();
    QCOMPARE(painted.paint(), blankView());
}

void tst_Jobs::sceneChangeRedraws()
{
    PaintedItem painted(QRectF(0, -100, 100, 100));
    painted.item->setOriginType(1);
    painted.add(10, -10, 1000);
    painted.add(20, -10, 1000);
    painted.paint();
    QCOMPARE(painted.picture().size(), QSize(1000, 1000));
    QVERIFY(!painted.item->isDirty());
    // The item is not marked dirty here; it must notice by itself that the scene has another size.
    // Job (15, 10), the middle of the line, then lies 100 pixels above the new bottom edge.
    painted.scene.setSceneRect(0, -50, 300, 50);
    painted.paint();
    QCOMPARE(painted.picture().size(), QSize(3000, 500));
    QCOMPARE(grey(painted.picture(), 150, 500 - 100), 0);
}

// A bed of a few metres gets fewer pixels a millimetre; the job stays in place.
void tst_Jobs::largeBedIsCapped()
{
    PaintedItem painted(QRectF(-2500, -1500, 5000, 3000));
    painted.add(-100, 0, 1000);
    painted.add(100, 0, 1000);
    painted.paint();
    const QImage picture = painted.picture();
    QCOMPARE(picture.width(), JobPicturePainter::kMaxSide);
    // At 10 pixels a millimetre 5000 mm would need 50000 pixels. The longer side is held to
    // kMaxSide and the shorter shrinks by the same factor, so the picture keeps its proportions.
    QCOMPARE(picture.height(), int(3000 * JobPicturePainter::kMaxSide / 5000.0));
    QCOMPARE(grey(picture, picture.width() / 2, picture.height() / 2), 0);
    QCOMPARE(JobPicturePainter::pixelsPerMm(QSizeF(200, 200)), 10.0);
    // The longer side decides: 8192 mm at half a pixel each give 4096 pixels. 200 mm fit at the
    // full 10.
    QCOMPARE(JobPicturePainter::pixelsPerMm(QSizeF(100, 8192)), 0.5);
}

// A long job takes shape over several turns of the event loop; changing it
// meanwhile drops the half-drawn picture.
void tst_Jobs::largeJobDrawsInSlices()
{
    PaintedItem painted(QRectF(0, -200, 200, 200));
    painted.item->setOriginType(1);
    // Rows 0.5 mm apart, back and forth, one power a row.
    for (int row = 0; row < 300; ++row)
        for (int step = 0; step <= 1000; ++step) {
            // Odd rows run backwards, so the step from row to row is a short line at the edge and
            // not a long one across the bed.
            const float x = (row % 2 ? 1000 - step : step) * 0.1f;
            painted.item->appendSegment({x, -row * 0.5f, 0, 0, 300 + row, ncSegment::StraightMove});
        }
    QImage target(64, 64, QImage::Format_ARGB32);
    QPainter painter(&target);
    painted.item->setDirty(true);
    painted.item->paint(&painter, nullptr, nullptr);
    QVERIFY(painted.item->isRendering());
    // While the drawing goes on there is no picture at all, rather than an unfinished one.
    QVERIFY(painted.item->pixmap().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(!painted.item->isRendering(), 20000);
    // Row 100 lies at 50 mm, pixel row 2000 - 500, with power 400: alpha 102 leaves a shade of
    // 153, with 2 levels allowed for rounding.
    QVERIFY(qAbs(grey(painted.picture(), 500, 2000 - 5 * 100) - (255 - 400 * 255 / 1000)) <= 2);

    painted.item->setDirty(true);
    painted.item->paint(&painter, nullptr, nullptr);
    QVERIFY(painted.item->isRendering());
    // Clearing has to end the running drawing at once. Otherwise the old job's picture could still
    // arrive and show over an empty one.
    painted.item->clearSegments();
    QVERIFY(!painted.item->isRendering());
    QCOMPARE(painted.paint(), blankView());
}

void tst_Jobs::pictureSameInStripes_data()
{
    QTest::addColumn<int>("stripes");
    QTest::newRow("3 stripes") << 3;
    QTest::newRow("16 stripes") << 16;
    // 0 leaves the number of stripes to the painter, so this row depends on the machine's cores.
    QTest::newRow("a few stripes a core") << 0;
}

// Stripes drawn apart make the picture one painter draws: dashes, arcs,
// circles and overlapping shades crossing their edges included. Where a line
// crosses the edge of a stripe, the rasteriser cuts it there and its edge
// pixels may shade a few levels apart, never more than a handful visibly.
void tst_Jobs::pictureSameInStripes()
{
    QFETCH(int, stripes);
    // A fixed seed, so that the tolerances below are judged on the same segments in each run.
    QRandomGenerator random(54);
    const auto between = [&random](double low, double high) { return float(low + random.bounded(high - low)); };
    QVector<ncSegment> segments;
    for (int k = 0; k < 3000; ++k) {
        // The points reach 10 mm beyond the bed of 50 mm each way, so lines also leave and enter
        // the picture at its edges.
        const float x = between(-60.0, 60.0);
        const float y = between(-60.0, 60.0);
        // Power 0 stands twice among the five, so about two segments in five are dashed when they
        // are lines or arcs.
        const int power = QVector<int>{0, 0, 200, 600, 1000}.at(random.bounded(5));
        switch (random.bounded(6)) {
        case 0:
            segments.append({x, y, between(-5.0, 5.0), between(-5.0, 5.0), power,
                             random.bounded(2) ? ncSegment::ClockwiseArc : ncSegment::CounterClockwiseArc});
            break;
        case 1:
            segments.append({x, y, between(-8.0, -0.5), 0, power, ncSegment::FullCircle});
            break;
        case 2:
            // Keeps the x of the segment before, which gives exactly vertical lines; random points
            // would hardly ever do so.
            segments.append({segments.isEmpty() ? x : segments.last().x, y, 0, 0, power, ncSegment::StraightMove});
            break;
        default:
            segments.append({x, y, 0, 0, power, ncSegment::StraightMove});
        }
    }
    const JobPictureFrame frame{QRectF(-50, -50, 100, 100), 0, QPointF(3, -2)};
    JobPicturePainter one;
    // One stripe is the reference: the picture drawn in a single piece. The frame and the segments
    // are the same for both painters, so only the division differs.
    one.start(segments, frame, {}, 1);
    QVERIFY(one.waitFor(60000));
    const QImage whole = one.takePicture();
    JobPicturePainter many;
    many.start(segments, frame, {}, stripes);
    QVERIFY(many.waitFor(60000));
    const QImage striped = many.takePicture();
    // The size comes first, as differenceOf() reads both images at the same coordinates.
    QCOMPARE(striped.size(), QSize(1000, 1000));
    const PictureDifference difference = differenceOf(whole, striped);
    // 200 of a million pixels may differ visibly, which leaves room for cut edges but not for a
    // seam along a stripe 1000 pixels wide.
    QVERIFY2(difference.beyond8Levels <= 200 && difference.meanLevels < 0.5,
             qPrintable(QStringLiteral("%1 pixels more than 8 levels apart, %2 levels on average")
                            .arg(difference.beyond8Levels)
                            .arg(difference.meanLevels)));
    QVERIFY(!many.isRunning());
}

// Workers still drawing for an item that is gone bring their news to nobody.
void tst_Jobs::itemGoneWhileDrawing()
{
    // Held by pointer so that scene and item can be destroyed at a chosen moment, in the middle of
    // the drawing.
    auto painted = std::make_unique<PaintedItem>(QRectF(0, -200, 200, 200));
    for (int k = 0; k < 200000; ++k)
        painted->item->appendSegment({float(k % 2000) * 0.1f, -float(k % 1500) * 0.1f, 0, 0, 1 + k % 1000,
                                      ncSegment::StraightMove});
    QImage target(64, 64, QImage::Format_ARGB32);
    QPainter painter(&target);
    painted->item->setDirty(true);
    painted->item->paint(&painter, nullptr, nullptr);
    // Without this the drawing might be over already, and destroying the item would prove nothing.
    QVERIFY(painted->item->isRendering());
    painted.reset();
    // The workers are let finish after the item is gone, then whatever they have queued is
    // delivered. There is no check after that: the test passes if neither step touches the dead
    // item.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

void tst_Jobs::pictureDrawnWhileSegmentsArrive_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("followed");   // drawn on as the segments arrive
    QTest::newRow("nothing") << QString() << true;
    QTest::newRow("painted") << QStringLiteral("paint") << true;
    // A copied QVector shares its storage until one side changes, so the next append has to move
    // to new storage and the drawing is not followed any further.
    QTest::newRow("segments copied") << QStringLiteral("copy") << false;
    QTest::newRow("origin moved") << QStringLiteral("origin") << true;
    // Half the room is reserved, so the segments outgrow it and have to be moved while the drawing
    // runs.
    QTest::newRow("more than reserved") << QStringLiteral("overflow") << false;
    QTest::newRow("cancelled") << QStringLiteral("clear") << false;
}

// A large job is drawn as it is read; whatever happens meanwhile, the
// picture shown is the one its segments give once they are all there.
void tst_Jobs::pictureDrawnWhileSegmentsArrive()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, followed);
    // Depends on k alone, so all rows get the same job: points 0.1 mm apart in rows of 1700, each
    // third one an arc without power, the others lines of changing power.
    const auto segmentAt = [](int k) {
        const float x = float(k % 1700) * 0.1f - 80;
        const float y = float(k / 1700) * 0.5f - 40;
        if (k % 3 == 0)
            return ncSegment{x, y, 0.5f, 0.5f, 0, k % 2 ? ncSegment::ClockwiseArc : ncSegment::CounterClockwiseArc};
        return ncSegment{x, y + (k % 5) * 0.2f, 0, 0, 100 + k % 900, ncSegment::StraightMove};
    };
    const int count = 60000;
    PaintedItem arriving(QRectF(-100, -100, 200, 200));
    arriving.item->reserveSegments(meanwhile == QLatin1String("overflow") ? count / 2 : count);
    QImage target(64, 64, QImage::Format_ARGB32);
    QPainter painter(&target);
    QVector<ncSegment> copy;
    for (int k = 0; k < count; ++k) {
        arriving.item->appendSegment(segmentAt(k));
        // The event comes once, after the segment with k 30000: the first one beyond the room
        // reserved in the "overflow" row.
        if (k != count / 2)
            continue;
        if (meanwhile == QLatin1String("paint")) {
            arriving.item->paint(&painter, nullptr, nullptr);
            // A painting halfway through must not show a picture of half the job.
            QVERIFY(arriving.item->pixmap().isNull());
        } else if (meanwhile == QLatin1String("copy")) {
            copy = arriving.item->segmentList();
        } else if (meanwhile == QLatin1String("origin")) {
            arriving.item->setOriginType(1);
        } else if (meanwhile == QLatin1String("clear")) {
            // Takes away the 30001 segments there so far; the 29999 that follow make the job whose
            // picture is checked in the end.
            arriving.item->clearSegments();
            QVERIFY(!arriving.item->isRendering());
        }
    }
    // Looked at straight after the last append, before the event loop runs. Rows that never call
    // paint() render here too: with the segments announced by reserveSegments(), appending is
    // enough to start the drawing.
    QCOMPARE(arriving.item->isRendering(), followed);
    arriving.item->setDirty(true);
    arriving.paint();

    // The reference picture: the same segments appended without any announcement and drawn once
    // complete. The origin is taken over because one row changes it.
    PaintedItem appended(QRectF(-100, -100, 200, 200));
    appended.item->setOriginType(arriving.item->getOriginType());
    for (const ncSegment &segment : arriving.item->segmentList())
        appended.item->appendSegment(segment);
    appended.item->setDirty(true);
    appended.paint();
    QVERIFY(!arriving.item->isRendering());
    QCOMPARE(arriving.picture().size(), QSize(2000, 2000));
    // Compared bit by bit, with no tolerance: both pictures come from the same segments and frame.
    QVERIFY(arriving.picture() == appended.picture());
}

void tst_Jobs::farPointsAreCut()
{
    PaintedItem painted(QRectF(-50, -50, 100, 100));
    painted.add(-40, 0, 0);
    painted.add(3e37f, 2e37f, 0);   // dashed to beyond any bed
    painted.add(-40, 0, 1000);
    // The centre is as far away as the point before, so the radius is of that size too, and only a
    // tiny part of the circle could touch the bed.
    painted.add(40, 30, 1000, ncSegment::FullCircle, 3e37f);
    // Uncut, the dashes and the circle would take the painter for ever: the
    // picture would never be complete.
    painted.paint();
    // paint() gives up waiting after 20 seconds, so a drawing that never ends fails here instead
    // of hanging the run.
    QVERIFY(!painted.item->isRendering());
    QCOMPARE(painted.picture().size(), QSize(1000, 1000));
}

// The return value is the number of failed tests, 0 when all passed; the arguments are those of Qt
// Test, such as the names of single tests to run.
int runJobsTests(int argc, char **argv)
{
    tst_Jobs tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_jobs.moc"
