/*
 * Checks the simulation's job model without opening a window: how G-code lines become drawable
 * points, how extents and frame corners follow from them, how playback steps, how travels are
 * reordered and what text a framed job is saved as. Table rows set G-code lines beside the points,
 * frame or lines they must yield. G-code Y points up while straight points are held with Y
 * negated, so Y5 is expected as -5. For the travel order, a slow second implementation works out
 * the answer that random jobs are compared with.
 */
#include "simulationjob.h"
#include "simulationoptimizer.h"
#include "gcodereader.h"

#include <QLineF>
#include <QRandomGenerator>

#include <deque>

#include <QtTest>

// QTest::addColumn and QFETCH carry values in a QVariant, so the meta-type system must know the
// segment type; declaring it covers QVector<ncSegment> too. The macro has to stand at global
// scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(ncSegment)

namespace {

// The rows' jobs, as every job the machine runs, set a feed before their
// feed moves: GRBL refuses a feed move before any F.
QStringList withFeed(const QStringList &lines)
{
    // The feed line has no coordinates, so it adds no point and the expected points and frames
    // need no entry for it.
    return QStringList{QStringLiteral("F1000")} + lines;
}

QVector<ncSegment> pointsOf(const QStringList &lines)
{
    // No progress callback is passed, so nothing cancels the read; the extents are dropped here
    // and checked by framesTheJob.
    QVector<ncSegment> points;
    VERTEX extents;
    SimulationJob::readPoints(withFeed(lines), points, {}, extents);
    return points;
}

ncSegment straight(float x, float y, int power)
{
    return {x, y, 0, 0, power, ncSegment::StraightMove};
}

// The travel-order rule read plainly, each travel scanning every pending
// point: what the optimiser must give, however it finds the nearest.
QStringList orderedByTheRule(const QStringList &lines)
{
    // s is the laser power; 0 marks a travel, anything else a burn.
    struct Point { double x, y; unsigned s; };
    std::deque<Point> pending;
    GcodeReader reader;
    for (const QString &line : lines) {
        const GcodeMove move = reader.read(line);
        if (move.kind != GcodeMove::None)
            pending.push_back({move.to.x(), move.to.y(), unsigned(reader.laserPower(move))});
    }
    const auto d = [](const Point &a, const Point &b) { return QLineF(a.x, a.y, b.x, b.y).length(); };
    // The job's first move is placed first whatever its power. At least one move is needed, since
    // front() on an empty deque is undefined; the random jobs have five or more.
    std::vector<Point> path{pending.front()};
    pending.pop_front();
    while (!pending.empty()) {
        const Point last = path.back();
        // A search is made only for a travel that leads away from the last point. A burn at the
        // front is taken in place, which keeps a run of burns behind its travel, and so is a
        // travel of zero length.
        if (pending.front().s == 0 && d(pending.front(), last) > 0) {
            size_t best = 0;
            // The best distance is kept cut to whole millimetres. With travels at 3.7 and then
            // 3.5, b is 3 and 3.5 is not below it, so the first stays; one at 2.9 wins and sets b
            // to 2, after which 2.5 would lose.
            double b = std::trunc(d(pending[0], last));
            std::vector<size_t> near;
            for (size_t k = 0; k < pending.size(); ++k) {
                if (pending[k].s != 0)
                    continue;
                if (b > d(pending[k], last)) {
                    best = k;
                    b = std::trunc(d(pending[k], last));
                }
                // Gathered apart from the best: the travels closer than 2 mm, in pending order,
                // whether or not they won above.
                if (d(pending[k], last) < 2.0)
                    near.push_back(k);
            }
            // Once three points are placed, near travels take precedence over the best found
            // above. After a slanted last move the first near one in pending order is taken: of
            // travels at 1.9 and then 0.5, the one at 1.9.
            if (!near.empty() && path.size() > 2) {
                best = near.front();
                const Point &before = path[path.size() - 2];
                // An equal x means the last move ran along Y, and the near travel with the
                // smallest x difference wins; an equal y works the other way round. From (0,5) to
                // (0,6), the travel to (0.1,7.9) beats (1,6.2), as 0.1 is less than 1.
                for (auto [equal, axis] : {std::pair<bool, double Point::*>{last.x == before.x, &Point::x},
                                           {last.y == before.y, &Point::y}}) {
                    if (!equal)
                        continue;
                    // Starting afresh matters when the last two points coincide: both passes run,
                    // and the one on y decides alone.
                    best = near.front();
                    for (size_t k : near)
                        if (std::fabs(last.*axis - pending[k].*axis) < std::fabs(last.*axis - pending[best].*axis))
                            best = k;
                }
            }
            // Rotating moves the passed-over points to the back and keeps what follows the chosen
            // travel right behind it: travel A, burn a, travel B, burn b becomes B, b, A, a.
            std::rotate(pending.begin(), pending.begin() + std::ptrdiff_t(best), pending.end());
        }
        path.push_back(pending.front());
        pending.pop_front();
    }
    QStringList out;
    // Six significant digits suffice for the random jobs: their coordinates are halves from 0 to
    // 15, so no exponent appears.
    for (const Point &p : path)
        out << (p.s == 0 ? QStringLiteral("G1X%1Y%2S0").arg(p.x, 0, 'g', 6).arg(p.y, 0, 'g', 6)
                         : QStringLiteral("G1X%1Y%2S%3").arg(p.x, 0, 'g', 6).arg(p.y, 0, 'g', 6).arg(p.s));
    out.first() += QStringLiteral("F6000");
    return out;
}

} // namespace

// The job model of the simulation window: its points, its frame and its replay.
class tst_SimulationJob : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row that the slot of the same name ending in _data has
    // added.
    void readsPoints_data();
    void readsPoints();
    void readsFullCircles();
    void cancelsLongReads();
    void framesTheJob_data();
    void framesTheJob();
    void ticksToTheEnd_data();
    void ticksToTheEnd();
    void choosesSpeeds();
    void ordersTravels_data();
    void ordersTravels();
    void keepsBurningRunsBehindTheirTravel();
    void keepsEveryBurnSegment();
    void givesTheRulesOrder();
    void framesTheSavedJob();
};

void tst_SimulationJob::readsPoints_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QVector<ncSegment>>("points");

    QTest::newRow("power carries to the next move")
        << QStringList{"G1 X10 Y5 S300", "G1 X20"} << QVector<ncSegment>{straight(10, -5, 300), straight(20, -5, 300)};
    QTest::newRow("M5 turns off, M3 brings back")
        << QStringList{"G1 X2 Y2 S500", "M5", "G0 X0 Y0", "M3", "G1 X5 Y5"}
        << QVector<ncSegment>{straight(2, -2, 500), straight(0, 0, 0), straight(5, -5, 500)};
    // M5 S200 yields no point, yet its power is remembered until M3 turns the laser on again.
    QTest::newRow("power word on M5 comes back with M3")
        << QStringList{"M5 S200", "M3", "G1 X2 Y2"} << QVector<ncSegment>{straight(2, -2, 200)};
    QTest::newRow("comment line adds nothing") << QStringList{";G1X10Y10S20"} << QVector<ncSegment>{};
    QTest::newRow("lower case reads") << QStringList{"g1 x10 y10 s100"} << QVector<ncSegment>{straight(10, -10, 100)};
    // The fraction is dropped, not rounded up: S500.5 gives 500.
    QTest::newRow("decimal power reads whole")
        << QStringList{"G1 X1 Y1 S5", "G1 X2 Y2 S500.5"} << QVector<ncSegment>{straight(1, -1, 5), straight(2, -2, 500)};
    QTest::newRow("F between X and Y")
        << QStringList{"G1 X3 Y3 S5", "G1 X10 F3000 Y20 S5"} << QVector<ncSegment>{straight(3, -3, 5), straight(10, -20, 5)};
    QTest::newRow("any word order")
        << QStringList{"G1 X2 Y3 F100 S5"} << QVector<ncSegment>{straight(2, -3, 5)};
    QTest::newRow("decimals and feed at the end")
        << QStringList{"G1 X10.5 Y-3.25 S1000 F3000"} << QVector<ncSegment>{straight(10.5f, 3.25f, 1000)};
    // The G0 travel draws with power 0 without clearing the S7 that the arc then uses.
    QTest::newRow("arc without S keeps the power")
        << QStringList{"G1 X1 Y1 S7", "G0 X10 Y0", "G2 X0 Y-10 I-10 J0"}
        << QVector<ncSegment>{straight(1, -1, 7), straight(10, 0, 0), {0, 10, -10, 0, 7, ncSegment::ClockwiseArc}};
    QTest::newRow("knife depth draws nothing of its own")
        << QStringList{"G1 Z-2", "G1 X4 Y4"} << QVector<ncSegment>{straight(4, -4, 0)};
    QTest::newRow("power too large for an int saturates")
        << QStringList{"G1 X1 Y1 S99999999999"} << QVector<ncSegment>{straight(1, -1, std::numeric_limits<int>::max())};
}

void tst_SimulationJob::readsPoints()
{
    QFETCH(QStringList, lines);
    QFETCH(QVector<ncSegment>, points);
    const QVector<ncSegment> read = pointsOf(lines);
    // A failed QCOMPARE leaves the function, so the loop indexes both lists within their bounds.
    QCOMPARE(read.size(), points.size());
    for (int k = 0; k < read.size(); ++k) {
        QCOMPARE(read[k].x, points[k].x);
        QCOMPARE(read[k].y, points[k].y);
        QCOMPARE(read[k].S, points[k].S);
        QCOMPARE(read[k].kind, points[k].kind);
    }
}

void tst_SimulationJob::readsFullCircles()
{
    const QVector<ncSegment> read = pointsOf({"G0 X10 Y-5", "G2 X10 Y-5 I-2 J0 S800", "G1 X12"});
    QCOMPARE(read.size(), 3);
    QCOMPARE(read[1].kind, int(ncSegment::FullCircle));
    // The circle ends where it starts, at G-code Y-5. A full circle keeps that Y with its G-code
    // sign, while the straight move after it holds the same Y negated, as 5.
    QCOMPARE(read[1].y, -5.f);
    QCOMPARE(read[1].i, -2.f);
    QCOMPARE(read[1].S, 800);
    QCOMPARE(read[2].kind, int(ncSegment::StraightMove));
    QCOMPARE(read[2].x, 12.f);
    QCOMPARE(read[2].y, 5.f);
    QCOMPARE(read[2].S, 800);
}

void tst_SimulationJob::cancelsLongReads()
{
    QStringList lines;
    // One line in ten is a comment, so 5000 lines give 4500 points; the lines set their own feed.
    for (int k = 0; k < 5000; ++k)
        lines << (k % 10 == 0 ? QStringLiteral(";comment") : QStringLiteral("G1 X%1 S10 F100").arg(k));
    QList<int> asked;
    QVector<ncSegment> points;
    VERTEX extents;
    QVERIFY(SimulationJob::readPoints(lines, points, [&](int counted) { asked << counted; return true; }, extents));
    QCOMPARE(extents.maxX, 4999.0);
    QCOMPARE(asked, (QList<int>{2000, 4000}));
    QCOMPARE(points.size(), 4500);

    points.clear();
    // Returning false from the callback stops the read: readPoints reports false and leaves no
    // half-read points behind.
    QVERIFY(!SimulationJob::readPoints(lines, points, [](int) { return false; }, extents));
    QVERIFY(points.isEmpty());
}

void tst_SimulationJob::framesTheJob_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QRectF>("frame");   // minX, minY, maxX, maxY

    QTest::newRow("no coordinates") << QStringList{"M3 S100", "G1 S5"} << QRectF(0, 0, 0, 0);
    QTest::newRow("comment lines do not count") << QStringList{"G1 X1 Y2", ";G1X10Y10S20"} << QRectF(1, 2, 1, 2);
    QTest::newRow("lower case counts") << QStringList{"G1 X1 Y2", "g1 x10 y10 s100"} << QRectF(1, 2, 10, 10);
    QTest::newRow("a missing coordinate stays") << QStringList{"G1 X5 Y5", "G1 X7"} << QRectF(5, 5, 7, 5);
    // The counter-clockwise half circle from (5,0) to (-5,0) passes through (0,5), so maxY is 5
    // though both ends lie at Y0. Extents keep the G-code sign of Y.
    QTest::newRow("an arc by its extreme points") << QStringList{"G0 X5 Y0", "G3 X-5 Y0 R5"} << QRectF(-5, 0, 5, 5);
    QTest::newRow("two decimals") << QStringList{"G1 X1.005 Y-2.3449"} << QRectF(1.0, -2.34, 1.0, -2.34);
    // Y4 and X3 could be read by themselves, but the bare X refuses the whole line.
    QTest::newRow("a refused line adds nothing") << QStringList{"G1 X- Y4 X3"} << QRectF(0, 0, 0, 0);
}

void tst_SimulationJob::framesTheJob()
{
    QFETCH(QStringList, lines);
    QFETCH(QRectF, frame);
    const VERTEX extents = SimulationJob::extents(withFeed(lines));
    // The rectangle merely carries four numbers: its width and height are maxX and maxY, not
    // sizes.
    QCOMPARE(extents.minX, frame.x());
    QCOMPARE(extents.minY, frame.y());
    QCOMPARE(extents.maxX, frame.width());
    QCOMPARE(extents.maxY, frame.height());
    const auto corners = SimulationJob::frameCorners(extents);
    QCOMPARE(corners[0], QPointF(extents.minX, extents.maxY));
    QCOMPARE(corners[2], QPointF(extents.maxX, extents.minY));
}

void tst_SimulationJob::ticksToTheEnd_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("finished");

    // Finished means that the step would pass the end of 1000, not that it reaches it: 0 + 1000
    // lands there and goes on, while 990 + 1000 is held at 1000 and finishes.
    QTest::newRow("slow") << 0.0 << 1 << 1 << false;
    QTest::newRow("normal") << 10.0 << 50 << 60 << false;
    QTest::newRow("fast lands on the end") << 0.0 << 1000 << 1000 << false;
    QTest::newRow("fast passes the end") << 990.0 << 1000 << 1000 << true;
    QTest::newRow("one past") << 1000.0 << 1 << 1000 << true;
}

void tst_SimulationJob::ticksToTheEnd()
{
    QFETCH(double, progress);
    QFETCH(int, step);
    const SimulationPlayback::Tick tick = SimulationPlayback::tick(progress, 1000, step);
    QTEST(tick.value, "value");
    QTEST(tick.finished, "finished");
}

void tst_SimulationJob::choosesSpeeds()
{
    QCOMPARE(SimulationPlayback::playbackStep, 10);
    QCOMPARE(SimulationPlayback::stepOfSpeedMode(0), 1);
    QCOMPARE(SimulationPlayback::stepOfSpeedMode(1), 50);
    QCOMPARE(SimulationPlayback::stepOfSpeedMode(2), 1000);
    // A mode outside 0 to 2 gives a step of 0.
    QCOMPARE(SimulationPlayback::stepOfSpeedMode(3), 0);
}

void tst_SimulationJob::ordersTravels_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("ordered");

    QTest::newRow("M5 makes a travel")
        << QStringList{"G1 X2 Y2 S300", "M5", "G1 X5 Y5"} << QStringList{"G1X2Y2S300F6000", "G1X5Y5S0"};
    QTest::newRow("G0 is a travel")
        << QStringList{"M3 S300", "G1 X2 Y2", "G0 X5 Y5"} << QStringList{"G1X2Y2S300F6000", "G1X5Y5S0"};
    QTest::newRow("power word alone sets it")
        << QStringList{"M3 S1000", "G1 X1 Y1", "G0 X2 Y2 S0"} << QStringList{"G1X1Y1S1000F6000", "G1X2Y2S0"};
    QTest::newRow("decimal power reads whole")
        << QStringList{"G1 X1 Y1 S5.5"} << QStringList{"G1X1Y1S5F6000"};
    // GRBL would read an exponent as a word E and refuse the line.
    QTest::newRow("comments and empty lines skipped, no exponent")
        << QStringList{"", ";G1 X9 Y9", "G1 X100 Y1234567 S7"} << QStringList{"G1X100Y1234567S7F6000"};
    // Without any move the result is an empty list, with no feed line of its own.
    QTest::newRow("no coordinates") << QStringList{"M3 S100", "M5"} << QStringList{};
    // From (0,0): candidates at 3.7 (first) and 3.5; 3.5 is not below the whole 3.
    QTest::newRow("whole-millimetre best stays")
        << QStringList{"G0 X0 Y0 S0", "G0 X3.7 Y0", "G0 X0 Y3.5"}
        << QStringList{"G1X0Y0S0F6000", "G1X3.7Y0S0", "G1X0Y3.5S0"};
    QTest::newRow("nearer than the whole wins")
        << QStringList{"G0 X0 Y0 S0", "G0 X3.7 Y0", "G0 X0 Y2.9"}
        << QStringList{"G1X0Y0S0F6000", "G1X0Y2.9S0", "G1X3.7Y0S0"};
    QTest::newRow("travel at the end of the path taken in place")
        << QStringList{"G0 X0 Y0 S0", "G0 X0 Y0", "G0 X9 Y0", "G0 X1 Y0"}
        << QStringList{"G1X0Y0S0F6000", "G1X0Y0S0", "G1X1Y0S0", "G1X9Y0S0"};
    // Last move ran along Y (equal x): of two near ones, the one closer in x wins though farther.
    QTest::newRow("near candidate along the last move")
        << QStringList{"G1 X0 Y0 S0", "G1 X0 Y5 S9", "G1 X0 Y6 S9", "G0 X1 Y6.2 S0", "G0 X0.1 Y7.9"}
        << QStringList{"G1X0Y0S0F6000", "G1X0Y5S9", "G1X0Y6S9", "G1X0.1Y7.9S0", "G1X1Y6.2S0"};
}

void tst_SimulationJob::ordersTravels()
{
    QFETCH(QStringList, lines);
    QTEST(optimizeTravelOrder(withFeed(lines)), "ordered");
}

void tst_SimulationJob::keepsBurningRunsBehindTheirTravel()
{
    // From (0,0) the travel to X5 beats the one to X50, and its burn to X6 must come along before
    // X50 and its two burns follow.
    const QStringList lines = {"G0 X0 Y0 S0 F1000", "G0 X50 Y0",   "G1 X51 Y0 S100", "G1 X52 Y0 S100",
                               "G0 X5 Y0 S0",       "G1 X6 Y0 S200"};
    const QStringList ordered = {"G1X0Y0S0F6000", "G1X5Y0S0",    "G1X6Y0S200",
                                 "G1X50Y0S0", "G1X51Y0S100", "G1X52Y0S100"};
    QCOMPARE(optimizeTravelOrder(lines), ordered);
}

// A job written as travels with the laser off and cuts with it on keeps
// every cut, however its travels are reordered.
void tst_SimulationJob::keepsEveryBurnSegment()
{
    QStringList lines{"G90", "M3 S500 F1000"};
    // The fixed seed gives the same job on each run.
    QRandomGenerator random(7);
    for (int k = 0; k < 200; ++k) {
        const double x = random.bounded(100), y = random.bounded(100);
        lines << "M5" << QStringLiteral("G0 X%1 Y%2").arg(x).arg(y) << "M3"
              << QStringLiteral("G1 X%1 Y%2").arg(x + 1).arg(y) << QStringLiteral("G1 X%1 Y%2").arg(x + 1).arg(y + 1);
    }
    // A burn is recorded with its start as well as its end, so a cut reached from a different
    // point counts as changed. Sorting makes the comparison ignore the order of the cuts.
    const auto burns = [](const QStringList &job) {
        QStringList segments;
        GcodeReader reader;
        for (const QString &line : job) {
            const GcodeMove move = reader.read(line);
            if (move.kind != GcodeMove::None && reader.laserPower(move) > 0)
                segments << QStringLiteral("%1,%2-%3,%4").arg(move.from.x()).arg(move.from.y()).arg(move.to.x()).arg(move.to.y());
        }
        segments.sort();
        return segments;
    };
    const QStringList ordered = optimizeTravelOrder(lines);
    // 200 rounds of two cuts; the count keeps two empty lists from passing as equal.
    QCOMPARE(burns(ordered).size(), 400);
    QCOMPARE(burns(ordered), burns(lines));
}

// Random small jobs on a coarse grid, full of ties, near candidates and
// moves along one axis, give the rule's order.
void tst_SimulationJob::givesTheRulesOrder()
{
    QRandomGenerator random(11);
    for (int job = 0; job < 40; ++job) {
        QStringList lines{"M3 S100 F1000"};
        const int moves = 5 + int(random.bounded(60));
        // The smallest spread, 2, leaves just the coordinates 0 and 0.5, so points coincide and
        // all lie within the 2 mm that counts as near.
        const int spread = 2 + int(random.bounded(30));
        for (int k = 0; k < moves; ++k) {
            const double x = random.bounded(spread) * 0.5, y = random.bounded(spread) * 0.5;
            lines << (random.bounded(3) == 0 ? QStringLiteral("G1 X%1 Y%2").arg(x).arg(y)
                                              : QStringLiteral("G0 X%1 Y%2").arg(x).arg(y));
        }
        QCOMPARE(optimizeTravelOrder(lines), orderedByTheRule(lines));
    }
}

void tst_SimulationJob::framesTheSavedJob()
{
    VERTEX extents;
    // With a single point the four corners fall together, so the frame is the same line four times
    // at S20. The frame lines are comments; after them F6000 comes before the first job line and
    // F12000 before the rest.
    const QByteArray text = framedGcode({"G1X2.5Y-1S0"}, extents);
    const QByteArray expected = ";engrave_start\nG90\nM3 S0\nF3000\n"
                                ";G1X2.5Y-1S0\n;G1X2.5Y-1S20\n;G1X2.5Y-1S20\n;G1X2.5Y-1S20\n;G1X2.5Y-1S20\n"
                                ";\nM4 S0\nF6000\nG1X2.5Y-1S0\nF12000\nM5";
    QCOMPARE(text, expected);
    QCOMPARE(extents.maxX, 2.5);

    // With two points the corners differ and show the frame's order: (minX,maxY), (maxX,maxY),
    // (maxX,minY), (minX,minY).
    const QByteArray two = framedGcode({"G1X0Y0S0", "G1X100Y20S5"}, extents);
    QVERIFY(two.contains(";G1X0Y20S20\n;G1X100Y20S20\n;G1X100Y0S20\n;G1X0Y0S20\n"));
    QVERIFY(two.endsWith("F6000\nG1X0Y0S0\nF12000\nG1X100Y20S5\nM5"));
}

int runSimulationJobTests(int argc, char **argv)
{
    tst_SimulationJob tests;
    // qExec returns the number of failed tests, which main adds up. The .moc include at the end is
    // needed because the Q_OBJECT class is defined in a .cpp file.
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_simulationjob.moc"
