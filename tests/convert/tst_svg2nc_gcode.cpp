/*
 * Checks the G-code lines the converter makes for a laser and for a knife, mostly by comparing
 * whole jobs line by line. Input comes either from SVG text run through the fixture or from
 * polygons put straight into the converter's polygonList, which leaves SVG reading out. Most jobs
 * use a scale of 10 units per millimetre, so a document coordinate of 100 prints as 10.000.
 * Expected lines are written out by hand, except for the travel order, which a slow reference sort
 * works out inside its test.
 */
#include "svg2nc.h"
#include "svg2nc_fixture.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cfloat>
#include <cmath>

using namespace SVG2NC;

class tst_Svg2ncGCode : public QObject
{
    Q_OBJECT

private slots:
    void laserSquare();
    void laserOriginAndScale();
    void knifeSquare();
    void knifeOutlineFeed_data();
    void knifeOutlineFeed();
    void joining_data();
    void joining();
    void openStrokeGaps_data();
    void openStrokeGaps();
    void knifeCutsInnerOutlineFirst();
    void closedOutlinesInReadingOrderOrNearestFirst();
    void nearestOrderAfterEachChain_data();
    void nearestOrderAfterEachChain();
    void emptyDrawing();
    void unusablePixPmm_data();
    void unusablePixPmm();
    void writesTheFile();
    void farAndManyStrokesFinish();

private:
    Svg2ncFixture m_fixture;
};

namespace {

// The first M3S0 is the header, since an empty drawing has it too; the second opens the outline.
// S1000 comes after the move to the start, so that move is made with the power at 0.
const QStringList LaserSquare = {"M3S0", "M3S0", "G1X0.000Y10.000F1000", "S1000",
                                 "G1X0.000Y0.000", "G1X10.000Y0.000", "G1X10.000Y10.000",
                                 "G1X0.000Y10.000", "M5"};

// The cut goes once round and then through its first five points again, so the blade covers the
// closed outline twice. F400 is half the cut's length in document units: eight sides of 100 make
// 800. The F1000 just before it is the speed argument.
const QStringList KnifeSquare = {
    "G90", "F1000", "G1Z0", "G1X0.000Y10.000F2000", "F1000", "G1Z-3", "F1000", "F400",
    "G1X0.000Y0.000", "G1X10.000Y0.000", "G1X10.000Y10.000", "G1X0.000Y10.000",
    "G1X0.000Y10.000", "G1X0.000Y0.000", "G1X10.000Y0.000", "G1X10.000Y10.000",
    "G1X0.000Y10.000", "F1000", "G1Z0", "F1000"};

// A converter over polygons given directly, in document units, y upwards.
std::unique_ptr<::SVG2NC::SVG2NC> withPolygons(const QVector<QVector<QPointF>> &polygons)
{
    // No drawing is read here, so polygonList holds only what the loop adds, in that order.
    auto converter = std::make_unique<::SVG2NC::SVG2NC>(QString());
    for (const auto &points : polygons)
        converter->polygonList << new BasicPolygon(points, false);
    return converter;
}

// The origin is zero, so a printed coordinate is the document coordinate over pixPmm. Power and
// feed are both 1000: tests find the start of a cut by F1000 and the switching on of the beam by
// S1000.
QStringList laser(::SVG2NC::SVG2NC &converter, double pixPmm = 10.0)
{
    VERTEX extents;
    return converter.generateGCode(QPoint(0, 0), 1000, 1000, pixPmm, QString(), extents, true);
}

// The scale stays at 10 units per millimetre and only the speed can vary. Travel to a closed
// outline prints F2000, which tests filter for to find where outlines start.
QStringList knife(::SVG2NC::SVG2NC &converter, int speed = 1000)
{
    VERTEX extents;
    return converter.generateCropGCode(QPoint(0, 0), -1, speed, 10.0, QString(), extents, true);
}

// The first point comes again at the end, which makes the outline closed, and it starts at the
// given corner, the point the order tests look for.
QVector<QPointF> square(const QPointF &corner, double side)
{
    const double x = corner.x();
    const double y = corner.y();
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}};
}

// In the braces the tests write, the order is maxX, maxY, minX, minY.
bool sameExtents(const VERTEX &a, const VERTEX &b)
{
    return a.maxX == b.maxX && a.maxY == b.maxY && a.minX == b.minX && a.minY == b.minY;
}

// Takes millimetres, not document units, so callers divide by the scale first.
QString xy(const QPointF &mm)
{
    return QStringLiteral("X%1Y%2").arg(mm.x(), 0, 'f', 3).arg(mm.y(), 0, 'f', 3);
}

} // namespace

void tst_Svg2ncGCode::laserSquare()
{
    const auto converter = m_fixture.convert(squareRect());
    // With the first-point flag set, the first point must replace these values; otherwise -5 would
    // stay as the minimum.
    VERTEX extents{-5, -5, -5, -5};
    const QStringList lines =
        converter->generateGCode(QPoint(0, 0), 1000, 1000, 10.0, "", extents, true);
    QCOMPARE(lines, LaserSquare);
    QVERIFY(sameExtents(extents, VERTEX{10, 10, 0, 0}));

    // Without the first-point flag the record only widens.
    VERTEX wider{50, 50, 5, 5};
    // The drawing spans 0 to 10: below the old minimum of 5 but inside the old maximum of 50, so
    // only the minimum moves.
    m_fixture.convert(squareRect())->generateGCode(QPoint(0, 0), 1000, 1000, 10.0, "", wider, false);
    QVERIFY(sameExtents(wider, VERTEX{50, 50, 0, 0}));
}

void tst_Svg2ncGCode::laserOriginAndScale()
{
    auto converter = withPolygons({{{100, 50}, {110, 50}}});
    VERTEX extents;
    const QStringList lines =
        converter->generateGCode(QPoint(10, 20), 700, 1500, 10.0, QString(), extents, true);
    // X is 100 / 10 + 10 = 20 and Y is 50 / 10 + 20 = 25: the origin is in millimetres and is
    // added after scaling. The two arguments after it are the power, S700, and the feed, F1500.
    QCOMPARE(lines, (QStringList{"M3S0", "M3S0", "G1X20.000Y25.000F1500", "S700",
                                 "G1X21.000Y25.000", "M5"}));
    QVERIFY(sameExtents(extents, VERTEX{21, 25, 20, 25}));
}

void tst_Svg2ncGCode::knifeSquare()
{
    const auto converter = m_fixture.convert(squareRect());
    VERTEX extents{1, 2, 3, 4};
    const QStringList lines =
        converter->generateCropGCode(QPoint(0, 0), -1, 1000, 10.0, "", extents, true);
    QCOMPARE(lines, KnifeSquare);
    // A knife job leaves the extents alone, even with the first-point flag set.
    QVERIFY(sameExtents(extents, VERTEX{1, 2, 3, 4}));
}

void tst_Svg2ncGCode::knifeOutlineFeed_data()
{
    // A closed square of side a is cut with its first five points again:
    // 8a long.
    QTest::addColumn<double>("side");
    QTest::addColumn<QString>("feed");
    // Lengths 16 and 50 are cut at F50. From there half the length is used: 80 gives F40 and 1000
    // gives F500. Side 200 makes 1600, beyond the last limit, so the speed argument of 1234
    // applies.
    QTest::newRow("short") << 2.0 << "F50";
    QTest::newRow("length 50") << 6.25 << "F50";
    QTest::newRow("length 80") << 10.0 << "F40";
    QTest::newRow("length 1000") << 125.0 << "F500";
    QTest::newRow("above 1000") << 200.0 << "F1234";
}

void tst_Svg2ncGCode::knifeOutlineFeed()
{
    QFETCH(double, side);
    QFETCH(QString, feed);
    auto converter = withPolygons({square({0, 0}, side)});
    const QStringList lines = knife(*converter, 1234);
    // Entries 0 to 5 are the header, the travel and the plunge; 6 is the speed argument and 7 the
    // feed chosen for this outline.
    QCOMPARE(lines.mid(6, 2), (QStringList{"F1234", feed}));
    // One travel, four points to close the square and five for the second pass.
    QCOMPARE(lines.filter(QRegularExpression("^G1X")).size(), 10);
}

void tst_Svg2ncGCode::joining_data()
{
    QTest::addColumn<QVector<QVector<QPointF>>>("pieces");
    QTest::addColumn<QStringList>("lines");
    // These distances are in document units. A joined stroke keeps the end points of both pieces,
    // so the joint prints twice, here as X1.000.
    QTest::newRow("ends 0.005 apart join")
        << QVector<QVector<QPointF>>{{{0, 0}, {10, 0}}, {{10.004, 0.003}, {20, 0}}}
        << QStringList{"M3S0", "M3S0", "G1X0.000Y0.000F1000", "S1000", "G1X1.000Y0.000",
                       "G1X1.000Y0.000", "G1X2.000Y0.000", "M5"};
    // The pieces stay two strokes, but the gap is only 0.002 mm, so the beam stays on and a
    // comment line marks the change.
    QTest::newRow("ends 0.02 apart do not")
        << QVector<QVector<QPointF>>{{{0, 0}, {10, 0}}, {{10.02, 0}, {20, 0}}}
        << QStringList{"M3S0", "M3S0", "G1X0.000Y0.000F1000", "S1000", "G1X1.000Y0.000",
                       ";next openoptimizedPoly", "G1X1.002Y0.000", "G1X2.000Y0.000", "M5"};
    QTest::newRow("a piece meeting with its end is turned")
        << QVector<QVector<QPointF>>{{{0, 0}, {10, 0}}, {{20, 0}, {10, 0}}}
        << QStringList{"M3S0", "M3S0", "G1X0.000Y0.000F1000", "S1000", "G1X1.000Y0.000",
                       "G1X1.000Y0.000", "G1X2.000Y0.000", "M5"};
    // Four pieces of two points give eight points: one start and seven moves, with the three
    // joints printed twice.
    QTest::newRow("four sides make one outline")
        << QVector<QVector<QPointF>>{{{0, 0}, {0, 10}}, {{0, 10}, {10, 10}}, {{10, 10}, {10, 0}},
                                     {{10, 0}, {0, 0}}}
        << QStringList{"M3S0", "M3S0", "G1X0.000Y0.000F1000", "S1000", "G1X0.000Y1.000",
                       "G1X0.000Y1.000", "G1X1.000Y1.000", "G1X1.000Y1.000", "G1X1.000Y0.000",
                       "G1X1.000Y0.000", "G1X0.000Y0.000", "M5"};
    QTest::newRow("closed polygon of two points is dropped")
        << QVector<QVector<QPointF>>{{{3, 3}, {3, 3}}} << QStringList{"M3S0", "M5"};
}

void tst_Svg2ncGCode::joining()
{
    QFETCH(QVector<QVector<QPointF>>, pieces);
    QFETCH(QStringList, lines);
    auto converter = withPolygons(pieces);
    QCOMPARE(laser(*converter), lines);
}

void tst_Svg2ncGCode::openStrokeGaps_data()
{
    QTest::addColumn<bool>("useKnife");
    QTest::addColumn<double>("gapMm");
    QTest::addColumn<QStringList>("between");
    // The laser's limit for running on lies between 0.8 and 1.5 mm, the knife's between 0.5 and 2
    // mm. Below it the tool moves across the gap as if cutting.
    QTest::newRow("laser 0.8 mm continues")
        << false << 0.8 << QStringList{";next openoptimizedPoly", "G1X2.800Y0.000"};
    QTest::newRow("laser 1.5 mm restarts")
        << false << 1.5 << QStringList{"M3S0", "G1X3.500Y0.000F1000", "S1000"};
    QTest::newRow("knife 0.5 mm continues")
        << true << 0.5 << QStringList{";next openoptimizedPoly", "G1X2.500Y0.000"};
    QTest::newRow("knife 2 mm lifts, travels, plunges")
        << true << 2.0 << QStringList{"F1000", "G1Z0", "G1X4.000Y0.000F1000", "G1Z-3"};
}

void tst_Svg2ncGCode::openStrokeGaps()
{
    QFETCH(bool, useKnife);
    QFETCH(double, gapMm);
    QFETCH(QStringList, between);
    const double gap = gapMm * 10;
    // Two strokes of 2 mm on one line. A gap of 0.8 mm puts the second start at 28 units, or
    // X2.800. All gaps here are far above the joining distance, so the strokes stay separate.
    auto converter = withPolygons({{{0, 0}, {20, 0}}, {{20 + gap, 0}, {40 + gap, 0}}});
    const QStringList lines = useKnife ? knife(*converter) : laser(*converter);
    const int firstEnd = lines.indexOf("G1X2.000Y0.000");
    // A missing end gives -1, and the slice below would then start at the top of the job.
    QVERIFY(firstEnd > 0);
    QCOMPARE(lines.mid(firstEnd + 1, between.size()), between);
    if (useKnife) // the blade never stays down once the job is over
        QCOMPARE(lines.mid(lines.size() - 3),
                 (QStringList{"G1" + xy({4 + gapMm, 0}), "F1000", "G1Z0"}));
}

// The large circle is drawn first but must be cut last. A circle starts at its rightmost point:
// radius 10 about 50 begins at 60 units, X6.000, and radius 40 at X9.000.
void tst_Svg2ncGCode::knifeCutsInnerOutlineFirst()
{
    const auto converter = m_fixture.convert(
        R"svg(<circle cx="50" cy="50" r="40"/><circle cx="50" cy="50" r="10"/>)svg");
    const QStringList travels = knife(*converter).filter("F2000");
    QCOMPARE(travels.size(), 2);
    QCOMPARE(travels.first(), QStringLiteral("G1X6.000Y5.000F2000"));
    QCOMPARE(travels.last(), QStringLiteral("G1X9.000Y5.000F2000"));
}

void tst_Svg2ncGCode::closedOutlinesInReadingOrderOrNearestFirst()
{
    const QVector<QPointF> far = square({100, 0}, 5);
    const QVector<QPointF> middle = square({50, 0}, 5);
    const QVector<QPointF> near = square({0, 0}, 5);
    const auto starts = [](const QStringList &lines) {
        QStringList out;
        for (const QString &line : lines.filter("F1000"))
            out << line.left(line.indexOf('F'));
        return out;
    };
    // Closed outlines alone keep the order they were given in. One open piece among them switches
    // the closed ones to nearest first, and the open piece comes last.
    auto closedOnly = withPolygons({near, far, middle});
    QCOMPARE(starts(laser(*closedOnly)),
             (QStringList{"G1X0.000Y0.000", "G1X10.000Y0.000", "G1X5.000Y0.000"}));
    auto withOpenPiece = withPolygons({near, far, middle, {{0, 50}, {0, 60}}});
    QCOMPARE(starts(laser(*withOpenPiece)),
             (QStringList{"G1X0.000Y0.000", "G1X5.000Y0.000", "G1X10.000Y0.000",
                          "G1X0.000Y5.000"}));
}

void tst_Svg2ncGCode::nearestOrderAfterEachChain_data()
{
    // Where the outlines start, each apart from the others: a coarse grid,
    // so that many distances tie; points spread at random, far more of them;
    // a row and a column, whose extents have no height or no width; and two
    // clusters far apart.
    QTest::addColumn<QVector<QPointF>>("corners");
    QVector<QPointF> grid, spread, row, column, clusters;
    for (int i = 0; i < 100; ++i) {
        grid << QPointF(i % 10 * 10, i / 10 * 10);
        row << QPointF(i * 5, 5);
        column << QPointF(5, i * 5);
        // Even i go to the cluster at 0, odd i to the one at 5000, each ten across and five high.
        // For i = 47 the point is (5000 + 3 * 5, 2 * 5) = (5015, 10).
        clusters << QPointF(i % 2 * 5000 + i / 2 % 10 * 5, i / 20 * 5);
    }
    // A fixed seed gives the same points on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int i = 0; i < 600; ++i)
        spread << QPointF(random.bounded(60000) / 100.0, random.bounded(60000) / 100.0);
    QTest::newRow("grid") << grid;
    QTest::newRow("spread") << spread;
    QTest::newRow("row") << row;
    QTest::newRow("column") << column;
    QTest::newRow("two clusters") << clusters;
}

void tst_Svg2ncGCode::nearestOrderAfterEachChain()
{
    // Outlines drawn in two pieces each; a few whole outlines come first.
    // The order must be what sorting the outlines again after every joined
    // one gives.
    QFETCH(QVector<QPointF>, corners);
    QRandomGenerator random(33);
    // Without the shuffle, the row and the column would be drawn nearly in nearest order already
    // and would show little about the sorting.
    std::shuffle(corners.begin(), corners.end(), random);
    QVector<QVector<QPointF>> polygons;
    QList<BasicPolygon *> expected;
    // The list above holds bare pointers and this vector owns the polygons. When it grows, the
    // owners move but the polygons do not, so the pointers stay valid.
    std::vector<std::unique_ptr<BasicPolygon>> keep;
    for (int i = 0; i < 5; ++i) {
        polygons << square(corners.at(random.bounded(corners.size())), 3);
        keep.push_back(std::make_unique<BasicPolygon>(polygons.last(), false));
        expected << keep.back().get();
    }
    for (int i = 0; i < corners.size() * 6 / 10; ++i) {
        const QPointF c = corners.at(i);
        polygons << QVector<QPointF>{c, c + QPointF(2, 0), c + QPointF(2, 2)}
                 << QVector<QPointF>{c + QPointF(2, 2), c};
        keep.push_back(std::make_unique<BasicPolygon>(QVector<QPointF>{c, c + QPointF(2, 2), c},
                                                      false));
        expected << keep.back().get();
        // The whole list sorted, polygon by polygon, as the rule says.
        QList<BasicPolygon *> tour{expected.first()};
        QList<BasicPolygon *> rest = expected.mid(1);
        while (!rest.isEmpty()) {
            int pick = 0;
            double best = DBL_MAX;
            for (int j = 0; j < rest.size(); ++j) {
                const QPointF d = rest.at(j)->first() - tour.last()->first();
                const double distance = std::sqrt(d.x() * d.x() + d.y() * d.y());
                // Strictly less, so on a tie the outline standing earlier in the list wins. That
                // list is the result of the previous sort, so a single sort at the end could give
                // another order.
                if (distance < best) {
                    best = distance;
                    pick = j;
                }
            }
            tour << rest.takeAt(pick);
        }
        expected = tour;
    }
    auto converter = withPolygons(polygons);
    QStringList expectedStarts;
    for (const BasicPolygon *outline : qAsConst(expected))
        expectedStarts << "G1" + xy(outline->first() / 10) + "F1000";
    QCOMPARE(laser(*converter).filter("F1000"), expectedStarts);
}

void tst_Svg2ncGCode::emptyDrawing()
{
    auto converter = withPolygons({});
    VERTEX extents{1, 2, 3, 4};
    QCOMPARE(converter->generateGCode(QPoint(5, 5), 1000, 800, 10, "", extents, true),
             (QStringList{"M3S0", "M5"}));
    // No point means nothing to store, whatever the flag says.
    QVERIFY(sameExtents(extents, VERTEX{1, 2, 3, 4}));
    QCOMPARE(knife(*converter, 800), (QStringList{"G90", "F1000", "G1Z0", "F800"}));
}

void tst_Svg2ncGCode::unusablePixPmm_data()
{
    QTest::addColumn<double>("pixPmm");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -2.0;
    QTest::newRow("not a number") << std::nan("");
    QTest::newRow("infinite") << HUGE_VAL;
    // Finite and above zero, but 1 / 1e-320 overflows to infinity.
    QTest::newRow("too small to invert") << 1e-320;
}

void tst_Svg2ncGCode::unusablePixPmm()
{
    QFETCH(double, pixPmm);
    // Such a scale falls back to 10 units per millimetre, the scale LaserSquare is made with.
    QCOMPARE(laser(*m_fixture.convert(squareRect()), pixPmm), LaserSquare);
}

void tst_Svg2ncGCode::writesTheFile()
{
    const QString path = m_fixture.filePath("job.nc");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older job, longer than the new one\n");
    old.close();
    VERTEX extents;
    const QStringList lines =
        m_fixture.convert(squareRect())->generateCropGCode(QPoint(), -1, 1000, 10, path, extents, true);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The whole content is compared, so nothing of the older job may remain, and the last line
    // needs its line break too.
    QCOMPARE(QString::fromUtf8(written.readAll()), lines.join('\n') + '\n');
    QVERIFY(!(QFile::permissions(path) & QFileDevice::WriteOther));

    // A path that cannot be written still gives the job.
    const QString unwritable = m_fixture.filePath("no/such/folder/job.nc");
    QCOMPARE(m_fixture.convert(squareRect())
                 ->generateGCode(QPoint(), 1000, 1000, 10, unwritable, extents, true),
             LaserSquare);
    QVERIFY(!QFile::exists(unwritable));
}

void tst_Svg2ncGCode::farAndManyStrokesFinish()
{
    // Twenty thousand diagnostic lines would only slow the test down.
    QLoggingCategory::setFilterRules(QStringLiteral("fenlow.debug=false"));

    // 1e6 units print as 100000.000 and the end 10 units further on as 100001.000, with all
    // decimals and no exponent.
    auto far = withPolygons({{{0, 0}, {10, 0}}, {{1e6, 1e6}, {1e6 + 10, 1e6}},
                             {{-2e6, 0}, {-2e6, 10}}});
    const QString laserJob = laser(*far).join('\n');
    QVERIFY(laserJob.contains("G1X100001.000Y100000.000"));
    QVERIFY(laserJob.contains("G1X-200000.000Y1.000"));
    const QString knifeJob = knife(*far).join('\n');
    QVERIFY(knifeJob.contains("G1X-200000.000Y1.000"));
    for (const QString &job : {laserJob, knifeJob})
        QVERIFY(!job.contains("nan") && !job.contains("inf"));

    QVector<QVector<QPointF>> separate;
    QVector<QVector<QPointF>> chained;
    for (int i = 0; i < 20000; ++i) {
        // Ends 2.9 mm apart or more: every stroke is a cut of its own.
        separate << QVector<QPointF>{{double(i % 200) * 30, double(i / 200) * 30},
                                     {double(i % 200) * 30 + 1, double(i / 200) * 30}};
        // Stroke i ends where stroke i + 1 begins, so all of them join into one.
        chained << QVector<QPointF>{{double(i), 0}, {double(i + 1), 0}};
    }
    // S1000 appears once for each start and G1Z-3 once for each plunge, so these counts are the
    // numbers of separate cuts.
    QCOMPARE(laser(*withPolygons(separate)).filter("S1000").size(), 20000);
    QCOMPARE(knife(*withPolygons(separate)).filter("G1Z-3").size(), 20000);
    // One stroke: the header, its start, every further point (joints twice), M5.
    QCOMPARE(laser(*withPolygons(chained)).size(), 1 + 3 + (2 * 20000 - 1) + 1);

    // A pattern-filled rect cuts its own outline, not the pattern's tile.
    const auto patterned = m_fixture.convert(
        R"svg(<defs><pattern id="p" patternUnits="userSpaceOnUse" width="10" height="10">)svg"
        R"svg(<rect x="0" y="0" height="10" width="10" fill="#FFFFFF"/>)svg"
        R"svg(<line x1="0" x2="10" y1="0" y2="10" stroke="#000000"/></pattern></defs>)svg"
        + squareRect().replace("fill=\"none\"", "fill=\"url(#p)\""));
    QCOMPARE(knife(*patterned), KnifeSquare);

    // Filter rules hold for the whole process, so they are set back for the tests that run after
    // this one.
    QLoggingCategory::setFilterRules(QString::fromLocal8Bit(qgetenv("QT_LOGGING_RULES")));
}

// A plain function, because QTEST_MAIN would define a main here. It returns the number of failed
// tests, so 0 means success.
int runSvg2ncGCodeTests(int argc, char **argv)
{
    tst_Svg2ncGCode test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_svg2nc_gcode.moc"
