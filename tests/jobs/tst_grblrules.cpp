#include "gcodenumber.h"
#include "jobtext.h"
#include "previewlinereader.h"
#include "previewthread.h"
#include "simulationjob.h"
#include "simulationoptimizer.h"
#include "utils.h"

#include <QLineF>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

// What the program's readers make of a job, each the way its road reads it.
struct JobReading
{
    QStringList segments;     // the preview's, each "x,y:power" in scene form
    QRectF burnExtents;       // of the moves that burn, as the extents scanner reports them
    int simulationPoints = 0;
};

QString described(const ncSegment &segment)
{
    return QStringLiteral("%1,%2:%3")
        .arg(std::round(segment.x * 1000) / 1000 + 0.0)
        .arg(std::round(segment.y * 1000) / 1000 + 0.0)
        .arg(segment.S);
}

QStringList previewSegments(const QStringList &lines)
{
    PreviewLineReader reader;
    QStringList segments;
    for (const QString &line : lines)
        for (const ncSegment &segment : reader.read(line).segments)
            segments << described(segment);
    return segments;
}

// The extents scanner's report on the job written as the working job file.
QRectF scannedExtents(const QStringList &lines)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("temp.nc")));
    if (!file.open(QIODevice::WriteOnly) || file.write(lines.join('\n').toUtf8()) < 0)
        return {};
    file.close();
    preViewThread scanner;
    scanner.setFilePath(file.fileName());
    QSignalSpy spy(&scanner, &preViewThread::calcVertexComplete);
    scanner.start();
    if (!scanner.wait(20000) || spy.size() != 1)
        return {};
    const QList<QVariant> report = spy.first();   // min X, max X, min Y, max Y
    return QRectF(QPointF(report[0].toDouble(), report[2].toDouble()),
                  QPointF(report[1].toDouble(), report[3].toDouble()));
}

JobReading reading(const QStringList &lines)
{
    JobReading result;
    result.segments = previewSegments(lines);
    result.burnExtents = scannedExtents(lines);
    QVector<ncSegment> points;
    VERTEX extents;
    SimulationJob::readPoints(lines, points, {}, extents);
    result.simulationPoints = points.size();
    return result;
}

// Every moved segment of a placed job: the preview's segments moved by the
// offset (scene y is the job's Y negated).
QStringList shifted(const QStringList &segments, const QPointF &offset)
{
    QStringList moved;
    for (const QString &segment : segments) {
        const QStringList parts = segment.split(':');
        const QStringList point = parts[0].split(',');
        moved << QStringLiteral("%1,%2:%3")
                     .arg(std::round((point[0].toDouble() + offset.x()) * 1000) / 1000 + 0.0)
                     .arg(std::round((point[1].toDouble() - offset.y()) * 1000) / 1000 + 0.0)
                     .arg(parts[1]);
    }
    return moved;
}

// The burnt chords of a job, in its order.
QVector<QLineF> burntChords(const QStringList &lines)
{
    QVector<QLineF> chords;
    GcodeReader reader;
    for (const QString &line : lines) {
        const GcodeMove move = reader.read(line);
        if (move.kind == GcodeMove::None || reader.laserPower(move) <= 0)
            continue;
        QPointF from = move.from;
        forEachPathPoint(move, 0.01, [&](const QPointF &to) {
            chords << QLineF(from, to);
            from = to;
        });
    }
    return chords;
}

// Whether both jobs burn the same chords, in any order, each end within a
// micrometre (the written numbers keep six digits).
bool sameBurns(const QStringList &a, const QStringList &b)
{
    QVector<QLineF> left = burntChords(a);
    const QVector<QLineF> right = burntChords(b);
    if (left.size() != right.size())
        return false;
    const auto near = [](const QPointF &p, const QPointF &q) {
        return std::fabs(p.x() - q.x()) < 1e-3 && std::fabs(p.y() - q.y()) < 1e-3;
    };
    for (const QLineF &chord : right) {
        const auto match = std::find_if(left.begin(), left.end(), [&](const QLineF &other) {
            return near(other.p1(), chord.p1()) && near(other.p2(), chord.p2());
        });
        if (match == left.end())
            return false;
        left.erase(match);
    }
    return true;
}

bool sameRect(const QRectF &a, const QRectF &b, double tolerance)
{
    return std::fabs(a.left() - b.left()) <= tolerance && std::fabs(a.right() - b.right()) <= tolerance
        && std::fabs(a.top() - b.top()) <= tolerance && std::fabs(a.bottom() - b.bottom()) <= tolerance;
}

} // namespace

// GRBL 1.1's reading of a job, which every road of the program shares: the
// load check, the preview, the extents, the simulation and the placement.
class tst_GrblRules : public QObject
{
    Q_OBJECT

private slots:
    void numberWriter_data();
    void numberWriter();
    void foreignLines_data();
    void foreignLines();
    void placement_data();
    void placement();
    void placementAfterG92();
    void placementRefused_data();
    void placementRefused();
    void arcsOutsideTheBedPlane_data();
    void arcsOutsideTheBedPlane();
    void optimiserKeepsBurnsOfArcsThroughTheAxes();
    void programsOfOtherMachines_data();
    void programsOfOtherMachines();
};

// Every G-code writer of the program writes its numbers through one writer.
void tst_GrblRules::numberWriter_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shortest");
    QTest::addColumn<QString>("fixed2");
    QTest::addColumn<QString>("fixed3");
    QTest::newRow("1e-300") << 1e-300 << "0" << "0.00" << "0.000";
    QTest::newRow("-1e-300") << -1e-300 << "0" << "-0.00" << "-0.000";
    QTest::newRow("an arc's point beside an axis") << -2.05116e-15 << "0" << "-0.00" << "-0.000";
    QTest::newRow("tiny") << 0.00001 << "0.00001" << "0.00" << "0.000";
    QTest::newRow("tiny negative rounds to zero") << -0.0000001 << "0" << "-0.00" << "-0.000";
    QTest::newRow("small") << 0.000123456 << "0.000123456" << "0.00" << "0.000";
    QTest::newRow("minus zero") << -0.0 << "0" << "0.00" << "0.000";
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.3" << "0.30" << "0.300";
    QTest::newRow("negative") << -2.5 << "-2.5" << "-2.50" << "-2.500";
    QTest::newRow("whole") << 40.0 << "40" << "40.00" << "40.000";
    QTest::newRow("six digits") << 123.4567 << "123.457" << "123.46" << "123.457";
    QTest::newRow("the travel") << 400.0 << "400" << "400.00" << "400.000";
    QTest::newRow("past six digits") << 999999.5 << "999999.5" << "999999.50" << "999999.500";
    QTest::newRow("large") << 1234567.5 << "1234567.5" << "1234567.50" << "1234567.500";
}

void tst_GrblRules::numberWriter()
{
    QFETCH(double, value);
    QTEST(GcodeNumber::shortest(value), "shortest");
    QTEST(GcodeNumber::fixed(value, 2), "fixed2");
    QTEST(GcodeNumber::fixed(value, 3), "fixed3");
    // The quick road writes what Qt writes.
    QCOMPARE(GcodeNumber::fixed(value, 2), QString::number(value, 'f', 2));
    // Each is read back as one word of that value.
    for (const QString &text : {GcodeNumber::shortest(value), GcodeNumber::fixed(value, 3)}) {
        const GcodeWords words = gcodeWords(QStringLiteral("X") + text);
        QVERIFY2(words.valid() && words.words.size() == 1, qPrintable(text));
        QVERIFY(std::fabs(words.words.first().value - value) <= 5e-4 * std::max(1.0, std::fabs(value) / 1000));
    }
}

// Lines other programs write, each after a job that moved to (1, 1) with the
// laser at 300: what GRBL 1.1 answers, and what every reader makes of it.
// A refused line changes nothing anywhere.
void tst_GrblRules::foreignLines_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("error");   // GRBL's error; 0 for a line it runs

    const QStringList cutting{"G90", "M3 S300 F1000", "G1 X1 Y1"};
    QTest::newRow("slicer extrusion E") << cutting << "G1 X10 Y5 E1.5" << 20;
    QTest::newRow("rotary axis A") << cutting << "G1 X10 A90" << 20;
    QTest::newRow("drill cycle G81") << cutting << "G81 X10 Y10 Z-2 R1" << 20;
    QTest::newRow("peck cycle G83") << cutting << "G83 X5 Y5 Z-3 R1" << 20;
    QTest::newRow("printer temperature M104, not a power") << cutting << "M104 S215" << 20;
    QTest::newRow("printer fan M106") << cutting << "M106 S255" << 20;
    QTest::newRow("tool change M6") << cutting << "T1 M6" << 20;
    QTest::newRow("tool length G43 H") << cutting << "G43 H1 Z5" << 20;
    QTest::newRow("cutter compensation G41 D") << cutting << "G41 D1" << 20;
    QTest::newRow("cutter compensation G42 D with a move") << cutting << "G42 D2 X5" << 20;
    QTest::newRow("arc end off its circle") << cutting << "G2 X11 Y1 I4 J0" << 33;
    QTest::newRow("arc radius short of its end") << cutting << "G2 X11 Y1 R2" << 34;
    QTest::newRow("feed move before any F") << QStringList{"G90", "G0 X1 Y1"} << "G1 X5 Y5" << 22;
    QTest::newRow("arc before any F") << QStringList{"G90", "G0 X1 Y1"} << "G2 X11 Y1 I5 J0" << 22;
    QTest::newRow("minus inside a number") << cutting << "G1 X1-2" << 1;
    QTest::newRow("two points") << cutting << "G1 X1.2.3" << 1;
    QTest::newRow("plus minus") << cutting << "G1 X+-1" << 2;
    QTest::newRow("minus minus") << cutting << "G1 X--5" << 2;
    QTest::newRow("a word twice") << cutting << "G1 X2 X5" << 25;
    QTest::newRow("two motions") << cutting << "G0 G1 X5" << 24;
    QTest::newRow("two distance modes") << cutting << "G90 G91" << 21;
    QTest::newRow("a word no command uses") << cutting << "G1 X5 I3" << 36;
    QTest::newRow("negative feed") << cutting << "G1 X5 F-100" << 4;
    QTest::newRow("a coordinate system GRBL lacks") << cutting << "G59.1" << 23;
    // What GRBL runs.
    QTest::newRow("a cut") << cutting << "G1 X10 Y5 S500" << 0;
    QTest::newRow("blanks inside a number") << cutting << "G1 X1 0 Y5" << 0;
    QTest::newRow("tool number") << cutting << "T1 X9" << 0;
    QTest::newRow("arc centres from the start") << cutting << "G91.1 G2 X11 Y1 I5 J0" << 0;
    QTest::newRow("arc end within GRBL's margin") << cutting << "G2 X11.004 Y1 I5 J0" << 0;
    QTest::newRow("line number and comments") << cutting << "N10 G1 X5 (cut) Y5 ; end" << 0;
    QTest::newRow("feed in the line") << QStringList{"G90", "G0 X1 Y1"} << "G1 X5 Y5 F600 S0" << 0;
    QTest::newRow("system command") << cutting << "$H" << 0;
    QTest::newRow("program delimiter") << cutting << "%" << 0;
    QTest::newRow("program delimiter with a note") << cutting << QStringLiteral(" % 作业 7") << 0;
    QTest::newRow("percent after a comment") << cutting << "(start)%" << 1;
    QTest::newRow("percent after a slash") << cutting << "/%" << 1;
}

void tst_GrblRules::foreignLines()
{
    QFETCH(QStringList, before);
    QFETCH(QString, line);
    QFETCH(int, error);
    const QStringList after{"G1 X20 Y20"};
    const QStringList job = before + QStringList{line} + after;

    // The reader: the refusal and its error; nothing of the machine changes.
    GcodeReader machine;
    for (const QString &earlier : before)
        machine.read(earlier);
    const QPointF position = machine.position();
    const double spindle = machine.spindle();
    const GcodeMove move = machine.read(line);
    QCOMPARE(move.refusal.grblError(), error);
    if (error) {
        QCOMPARE(int(move.kind), int(GcodeMove::None));
        QCOMPARE(machine.position(), position);
        QCOMPARE(machine.spindle(), spindle);
    }

    // The load check names the first line the machine refuses, by the same
    // rule: a line that does not even read as words is no G-code.
    const bool noGcode = error == 1 || error == 2 || line.trimmed().startsWith(QLatin1Char('%'));
    QCOMPARE(JobText::check({line}).kind == JobText::Verdict::NoGcodeLine, noGcode);
    const JobText::Verdict verdict = JobText::check(job);
    QCOMPARE(int(verdict.kind), int(error ? JobText::Verdict::RefusedLine : JobText::Verdict::Job));
    if (error) {
        QCOMPARE(verdict.line, before.size() + 1);
        QCOMPARE(verdict.text, line);
        QCOMPARE(verdict.refusal.grblError(), error);
    }

    // Preview, extents scanner and simulation: a refused line is as if it
    // were not there.
    const JobReading read = reading(job);
    if (error) {
        const JobReading without = reading(before + after);
        QCOMPARE(read.segments, without.segments);
        QCOMPARE(read.burnExtents, without.burnExtents);
        QCOMPARE(read.simulationPoints, without.simulationPoints);
    }

    // Placement leaves it as written and moves the rest.
    QList<QString> placed = job;
    QVERIFY(Utils::getInstance()->shiftGcode(placed, 0, 0, 0, 12.5, -7.25, 0).placed());
    if (error)
        QCOMPARE(placed.at(before.size()), line);
    QCOMPARE(previewSegments(placed), shifted(read.segments, QPointF(12.5, -7.25)));
}

// A placed job, read again, has every segment moved by the offset; a job
// whose first moves start where the head stands gets a rapid to its placed
// start first.
void tst_GrblRules::placement_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("startPlaced");

    QTest::newRow("absolute job") << QStringList{"G90", "G0 X1 Y2", "M3 S300 F900", "G1 X5 Y2", "G1 Y6"} << false;
    QTest::newRow("after G92")
        << QStringList{"G0 X1 Y2", "G92 X0 Y0", "M3 S300 F900", "G1 X4 Y0", "G2 X4 Y4 R2", "G1 X0"} << false;
    QTest::newRow("G92 at the start")
        << QStringList{"G21", "G92 X0 Y0", "G0 X3 Y3", "M3 S300 F900", "G1 X6 Y3"} << false;
    QTest::newRow("after G92.1")
        << QStringList{"G0 X1 Y2", "G92 X0 Y0", "G1 X3 Y0 F900", "G92.1", "M3 S300", "G1 X3 Y0", "G1 X0 Y8"}
        << false;
    QTest::newRow("G92 with the offset still standing")
        << QStringList{"G0 X1 Y2", "G92 X0 Y0", "M3 S300 F900", "G1 X3", "G92 X0", "G1 X1 Y1"} << false;
    QTest::newRow("in G91") << QStringList{"G91", "M3 S300 F900", "G1 X5", "Y5", "X-5", "Y-5"} << true;
    QTest::newRow("G91 section after an absolute start")
        << QStringList{"G90 G0 X10 Y10", "M3 S300 F900", "G91 G1 X5", "Y5", "G90 G1 X10 Y10"} << false;
    QTest::newRow("arc as the first move")
        << QStringList{"M3 S300 F900", "g2x10y-10i10", "G1 X20 Y0"} << true;
    QTest::newRow("job in G20")
        << QStringList{"G20", "G0 X1 Y1", "M3 S300 F40", "G1 X2 Y1", "G3 X2 Y2 I0 J0.5", "G1 X1.5"} << false;
    QTest::newRow("job in G20, relative") << QStringList{"G20 G91", "M3 S300 F40", "G1 X1", "Y1"} << true;
    QTest::newRow("only X first") << QStringList{"G0 X5", "M3 S300 F900", "G1 X9 Y2"} << true;
}

void tst_GrblRules::placement()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, startPlaced);
    const QPointF offset(12.5, -7.25);
    QList<QString> placed = lines;
    const GcodePlacement outcome = Utils::getInstance()->shiftGcode(placed, 0, 0, 0, offset.x(), offset.y(), 0);
    QVERIFY(outcome.placed());
    QCOMPARE(JobText::check(placed).kind, JobText::Verdict::Job);
    QStringList expected = shifted(previewSegments(lines), offset);
    if (startPlaced)
        expected.prepend(described({float(offset.x()), float(-offset.y()), 0, 0, 0, ncSegment::StraightMove}));
    QCOMPARE(previewSegments(placed), expected);
    QCOMPARE(placed.size(), lines.size() + (startPlaced ? 1 : 0));

    // Placing a film job on the bed does the same, below its outline.
    QList<QString> relocated = lines;
    QVERIFY(Utils::getInstance()->relocateGcode(relocated, 0, -200, -3.5).placed());
    QCOMPARE(JobText::check(relocated).kind, JobText::Verdict::Job);
}

// After "G92 X0 Y0" the words are already in the moved
// frame, so the placed job ends where the offset says.
void tst_GrblRules::placementAfterG92()
{
    QList<QString> lines{"g0 x1 y2", "g92 x0 y0", "g0 x1 y2"};
    QVERIFY(Utils::getInstance()->shiftGcode(lines, 0, 0, 0, 12.5, -7.25, 0).placed());
    QCOMPARE(QStringList(lines), QStringList({"g0 x13.5 y-5.25", "g92 x0 y0", "g0 x1 y2"}));
    GcodeReader reader;
    for (const QString &line : lines)
        reader.read(line);
    QCOMPARE(reader.position(), QPointF(14.5, -3.25));
}

// A line that placing would make longer than the machine's line buffer, or
// one the machine takes that placed it would refuse: the job stays as it was
// and the line is named.
void tst_GrblRules::placementRefused_data()
{
    QTest::addColumn<QStringList>("job");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QPointF>("relocation");   // the x and y of relocateGcode
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("refusal");

    const QString longLine = QStringLiteral("G1X1Y1F1000.") + QString(31, QLatin1Char('0')) + QStringLiteral("S100.")
                             + QString(30, QLatin1Char('0'));
    QCOMPARE(JobText::firmwareLength(longLine), 78);
    QTest::newRow("line too long") << QStringList{"G90", "G0 X0 Y0", longLine} << QPointF(123.456, 0)
                                   << QPointF(0, -200) << int(GcodePlacement::LineTooLong) << 3
                                   << int(GcodeRefusal::None);
    // X6.1 to X16.1 is a rounding more than the diameter.
    QTest::newRow("half-circle arc by its radius")
        << QStringList{"G0 X0 Y0", "M3 S300 F900", "G2 X10 Y0 R5"} << QPointF(6.1, 0) << QPointF(-3.9, -5)
        << int(GcodePlacement::LineRefused) << 3 << int(GcodeRefusal::ArcRadiusError);
}

void tst_GrblRules::placementRefused()
{
    QFETCH(QStringList, job);
    QFETCH(QPointF, shift);
    QFETCH(QPointF, relocation);
    QCOMPARE(JobText::check(job).kind, JobText::Verdict::Job);
    QList<QString> placed = job;
    const GcodePlacement outcome = Utils::getInstance()->shiftGcode(placed, 0, 0, 0, shift.x(), shift.y(), 0);
    QTEST(int(outcome.outcome), "outcome");
    QTEST(outcome.line, "line");
    QTEST(int(outcome.refusal.kind), "refusal");
    QCOMPARE(placed, QList<QString>(job));
    QList<QString> relocated = job;
    QVERIFY(!Utils::getInstance()->relocateGcode(relocated, relocation.x(), relocation.y(), -3.5).placed());
    QCOMPARE(relocated, QList<QString>(job));
}

// Arcs in the G18 and G19 planes show on the bed as their projection, with
// the bulge along the axis the plane shares with the bed.
void tst_GrblRules::arcsOutsideTheBedPlane_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QRectF>("extents");   // machine Y up

    QTest::newRow("G19: Y swings to -20 and back")
        << QStringList{"G0 X0 Y0 Z20", "M3 S500 F600", "G19 G3 Y20 Z0 J0 K-20"} << QRectF(0, -20, 0, 40);
    QTest::newRow("G18: X bulges to 5")
        << QStringList{"G0 X0 Y3 Z0", "M3 S500 F600", "G18 G2 X0 Z10 I0 K5"} << QRectF(0, 3, 5, 0);
    QTest::newRow("G18 with a climb along Y")
        << QStringList{"G0 X0 Y0 Z0", "M3 S500 F600", "G18 G2 X0 Y4 Z10 I0 K5"} << QRectF(0, 0, 5, 4);
}

void tst_GrblRules::arcsOutsideTheBedPlane()
{
    QFETCH(QStringList, lines);
    QFETCH(QRectF, extents);
    // Preview: the chords of the projection, within their tolerance.
    GcodeBounds drawn;
    for (const QString &segment : previewSegments(lines)) {
        const QStringList point = segment.split(':').first().split(',');
        drawn.addPoint(QPointF(point[0].toDouble(), -point[1].toDouble()));
    }
    const QRectF drawnBox(QPointF(drawn.minX(), drawn.minY()), QPointF(drawn.maxX(), drawn.maxY()));
    QVERIFY2(sameRect(drawnBox, extents, 0.011), qPrintable(QStringLiteral("%1 %2 %3 %4").arg(drawn.minX()).arg(drawn.minY()).arg(drawn.maxX()).arg(drawn.maxY())));
    // Extents of the moves, for the scanner, the simulation and the range checks.
    QCOMPARE(scannedExtents(lines), extents);
    VERTEX framed;
    QVector<ncSegment> points;
    QVERIFY(SimulationJob::readPoints(lines, points, {}, framed));
    QCOMPARE(QRectF(QPointF(framed.minX, framed.minY), QPointF(framed.maxX, framed.maxY)), extents);
    // The travel-order optimiser keeps the projection's chords.
    QVERIFY(sameBurns(optimizeTravelOrder(lines), lines));
    // Placement moves the projection with the job.
    QList<QString> placed = lines;
    QVERIFY(Utils::getInstance()->shiftGcode(placed, 0, 0, 0, 12.5, -7.25, 0).placed());
    QCOMPARE(scannedExtents(placed), extents.translated(12.5, -7.25));
}

// An arc through the axes gives chord ends a hair beside zero: written with
// an exponent they would be words E, and the reordered job would lose them.
void tst_GrblRules::optimiserKeepsBurnsOfArcsThroughTheAxes()
{
    const QStringList job{"G90",
                          "M3 S500 F1000",
                          "G0 X16.749 Y0 S0",
                          "G1 S12000",
                          "G2 X-16.749 Y0 I-16.749 J0",
                          "G3 X16.749 Y0 I16.749 J0",
                          "M5",
                          "G0 X30 Y-7",
                          "M3",
                          "G2 X30 Y7 I-7 J7",
                          "G2 X30 Y-7 R7"};
    const QStringList ordered = optimizeTravelOrder(job);
    for (const QString &line : ordered)
        QVERIFY2(!line.contains('e'), qPrintable(line));
    QCOMPARE(JobText::check(ordered).kind, JobText::Verdict::Job);
    QVERIFY(burntChords(job).size() > 100);
    QVERIFY(sameBurns(ordered, job));
}

// Whole programs as other software writes them: what the load check says,
// and what the preview burns of them.
void tst_GrblRules::programsOfOtherMachines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("refusedLine");   // 0: the machine runs it all
    QTest::addColumn<int>("error");
    QTest::addColumn<QRectF>("burnt");      // of the moves that burn, machine Y up

    QTest::newRow("3-D printer slicer")
        << QStringList{"; generated by a slicer", "M104 S215 ; set temperature", "M140 S60", "M190 S60",
                       "M109 S215", "G21 ; set units to millimeters", "G90", "M82", "G92 E0", "G28",
                       "G1 Z0.2 F3000", "G1 X10 Y10 F6000", "G1 X60 Y10 E2.5 F1200", "G1 X60 Y60 E5.0",
                       "M107", "M104 S0", "M84"}
        << 2 << 20 << QRectF(0, 0, 0, 0);
    QTest::newRow("mill post with tool change, tool length and a drill cycle")
        << QStringList{"%", "(T1 D=6 flat end mill)", "G90 G94 G17", "G21", "G28 G91 Z0", "G90", "T1 M6",
                       "S12000 M3", "G54", "G0 X10 Y10", "G43 Z15 H1", "G0 Z5", "G1 Z-1 F300",
                       "G1 X50 Y10 F600", "G2 X60 Y20 I0 J10", "G1 Y50", "G81 X20 Y30 Z-3 R2 F200", "X30",
                       "G80", "G0 Z15", "M5", "G28 G91 Z0", "M30", "%"}
        << 7 << 20 << QRectF(QPointF(10, 10), QPointF(60, 50));
    QTest::newRow("laser program with a relative section")
        << QStringList{"; laser job", "G00 G17 G40 G21 G54", "G90", "M4", "M8", "G0 X20 Y20", "G91",
                       "G1 X10 Y0 S800 F1000", "G1 X0 Y10", "G1 X-10 Y0", "G1 X0 Y-10", "G90", "M9", "G1 S0",
                       "M5", "M2"}
        << 0 << 0 << QRectF(QPointF(20, 20), QPointF(30, 30));
    QTest::newRow("laser program from where the head stands")
        << QStringList{"G21 G91", "M4 S0", "G1 F1000", "G0 X5 Y5", "G1 X10 S500", "Y10", "X-10", "Y-10", "M5",
                       "G90"}
        << 0 << 0 << QRectF(QPointF(5, 5), QPointF(15, 15));
}

void tst_GrblRules::programsOfOtherMachines()
{
    QFETCH(QStringList, lines);
    QFETCH(int, refusedLine);
    QFETCH(int, error);
    QFETCH(QRectF, burnt);
    const JobText::Verdict verdict = JobText::check(lines);
    QCOMPARE(verdict.line, refusedLine);
    QCOMPARE(verdict.refusal.grblError(), error);
    // The extents of what burns, read as the machine runs the lines it
    // takes (the machine itself stops at the first refusal).
    QString text = lines.join('\n');
    QTextStream stream(&text);
    const VERTEX extents = Utils::getInstance()->getGcodeExtents(stream);
    QCOMPARE(QRectF(QPointF(extents.minX, extents.minY), QPointF(extents.maxX, extents.maxY)), burnt);
}

int runGrblRulesTests(int argc, char **argv)
{
    tst_GrblRules test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_grblrules.moc"
