/*
 * Checks the JobRange functions that decide whether a job may go ahead. moveBox() finds the area a
 * list of G-code lines moves over, checkJob() holds a job against its drawing and the machine's
 * travel, drawingReach() gives the area a turned drawing may use, and checkOnBed() holds a box
 * against the bed. The two checks answer with a reason, and an empty string means accepted.
 */
#include "jobrange.h"

#include <QtTest>

#include <optional>

// The check every job the program makes passes before it becomes the
// program or a file.
class tst_JobRange : public QObject
{
    Q_OBJECT

private slots:
    void moveBoxes_data();
    void moveBoxes();
    void checks_data();
    void checks();
    void drawingReaches_data();
    void drawingReaches();
    void bedChecks_data();
    void bedChecks();
};

void tst_JobRange::moveBoxes_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<QRectF>("box");
    // The rectangle is given by its smallest and largest corner, so negative positions stay in the
    // box: X runs from -5 to 10.5 and Y from -3 to 2.
    QTest::newRow("words with and without blanks")
        << QStringList{"G1 X-5 Y2 S0 F100", "G1X10.5Y-3F100"} << true << QRectF(QPointF(-5, -3), QPointF(10.5, 2));
    // "G1 X4" goes to 4 1 and "Y6", without any G word, to 4 6.
    QTest::newRow("a word a line lacks keeps its value")
        << QStringList{"G0 X1 Y1", "G1 X4 F100", "Y6"} << true << QRectF(QPointF(1, 1), QPointF(4, 6));
    // The box starts at 2 3, the first real move. Neither the origin nor the zeros of G92 are
    // drawn into it, and X50 stands behind a semicolon.
    QTest::newRow("comments and coordinate settings move nothing")
        << QStringList{";G1 X100 Y100", "G92 X0 Y0 ;", "G1 X2 Y3 F100 ; X50", "G1 X3 Y4"} << true
        << QRectF(QPointF(2, 3), QPointF(3, 4));
    // A height of 0 is a valid result and must not be taken for a job without moves.
    QTest::newRow("a straight job") << QStringList{"G1 X0 Y5 F100", "G1 X10 Y5"} << true << QRectF(0, 5, 10, 0);
    // A box of no size is still where its point lies.
    QTest::newRow("one far point") << QStringList{"G1 X5000 Y5000 F100"} << true << QRectF(5000, 5000, 0, 0);
    QTest::newRow("no moves") << QStringList{"G21", "M5"} << false << QRectF();
}

// The box is compared only when there is one, as reading an empty optional is undefined. The
// optional is needed because QRectF calls any box without width and height null, also the one at
// 5000 5000.
void tst_JobRange::moveBoxes()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, moves);
    QFETCH(QRectF, box);
    const std::optional<QRectF> found = JobRange::moveBox(lines);
    QCOMPARE(found.has_value(), moves);
    if (moves)
        QCOMPARE(*found, box);
}

void tst_JobRange::checks_data()
{
    QTest::addColumn<QStringList>("job");
    QTest::addColumn<QRectF>("expected");
    QTest::addColumn<QString>("refusal");
    // The two fragments mean "the drawing's extent" and "the machine's travel"; they tell which
    // limit refused the job.
    const QString drawing = QStringLiteral("图形的范围");
    const QString travel = QStringLiteral("机器的行程");
    const QStringList square{"G0 X0 Y0", "G1 X16 Y0 F100", "G1 X16 Y16", "G1 X0 Y16"};
    QTest::newRow("inside") << square << QRectF(0, 0, 16, 16) << QString();
    // One percent of 16 is 0.16, and the job goes beyond by 0.15 on either side.
    QTest::newRow("within 1 % of the drawing")
        << QStringList{"G0 X-0.15 Y0", "G1 X16.15 Y16 F100"} << QRectF(0, 0, 16, 16) << QString();
    QTest::newRow("beyond the drawing") << QStringList{"G0 X0 Y0", "G1 X121.486 Y16 F100"} << QRectF(0, 0, 16, 16)
                                        << drawing;
    QTest::newRow("a straight job inside") << QStringList{"G1 X0 Y5 F100", "G1 X10 Y5"} << QRectF(0, 0, 16, 16)
                                           << QString();
    // Positions may be negative: from -150 to 30 is 180, within a travel of 200. From -150 to 150
    // is 300 and is refused two rows further down.
    QTest::newRow("drawing unknown, inside the travel")
        << QStringList{"G0 X-150 Y-150", "G1 X30 Y30 F100"} << QRectF() << QString();
    QTest::newRow("40 metres") << QStringList{"G0 X0 Y0", "G1 X10 Y40880 F100"} << QRectF() << travel;
    QTest::newRow("wider than the travel") << QStringList{"G0 X-150 Y0", "G1 X150 Y10 F100"} << QRectF() << travel;
    // A single point has no width to compare, so its distance has to be what refuses it; the point
    // at 50 50 below passes.
    QTest::newRow("one far point") << QStringList{"G1 X5000 Y5000 F100"} << QRectF() << travel;
    // When the drawing is known, the message must speak of the drawing, even though the point lies
    // beyond the travel too.
    QTest::newRow("one far point, its drawing known") << QStringList{"G1 X5000 Y5000 F100"} << QRectF(0, 0, 16, 16)
                                                      << drawing;
    QTest::newRow("one point inside") << QStringList{"G1 X50 Y50 F100"} << QRectF() << QString();
    QTest::newRow("no moves") << QStringList{"G21", "M5"} << QRectF(0, 0, 1, 1) << QString();
}

// Without an expected refusal the message must be empty; a mere lack of the fragment would not be
// enough.
void tst_JobRange::checks()
{
    QFETCH(QStringList, job);
    QFETCH(QRectF, expected);
    QFETCH(QString, refusal);
    const QString message = JobRange::checkJob(job, expected, QSizeF(200, 200));
    QVERIFY2(refusal.isEmpty() ? message.isEmpty() : message.contains(refusal), qPrintable(message));
}

// The reach is the box of the canvas turned about its centre, with a quarter of the canvas's own
// width and height added on each side. For 40 by 20 the margins are 10 and 5. Turned by 90 degrees
// the box spans 10 to 30 and -10 to 30; the margins do not turn with it, which gives 0 to 40 and
// -15 to 35.
void tst_JobRange::drawingReaches_data()
{
    QTest::addColumn<QRectF>("canvas");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QRectF>("reach");
    QTest::newRow("a quarter around") << QRectF(0, 0, 40, 20) << 0.0 << QRectF(-10, -5, 60, 30);
    // A tall drawing turned on its side is still its own.
    QTest::newRow("turned a quarter") << QRectF(0, 0, 40, 20) << 90.0 << QRectF(0, -15, 40, 50);
    // An unknown canvas stays unknown at any angle, and checkJob() then has the travel alone to go
    // by.
    QTest::newRow("unknown") << QRectF() << 30.0 << QRectF();
}

void tst_JobRange::drawingReaches()
{
    QFETCH(QRectF, canvas);
    QFETCH(double, degrees);
    QFETCH(QRectF, reach);
    const QRectF found = JobRange::drawingReach(canvas, degrees);
    QCOMPARE(found.isNull(), reach.isNull());
    // Compares side by side with a tolerance, since the cosine of 90 degrees is not exactly 0 in
    // floating point.
    for (const auto &[side, expected] : {std::pair{found.left(), reach.left()}, {found.top(), reach.top()},
                                        {found.right(), reach.right()}, {found.bottom(), reach.bottom()}})
        QVERIFY2(qAbs(side - expected) < 1e-9, qPrintable(QStringLiteral("%1 != %2").arg(side).arg(expected)));
}

void tst_JobRange::bedChecks_data()
{
    QTest::addColumn<QRectF>("moves");
    QTest::addColumn<bool>("onBed");
    QTest::newRow("inside") << QRectF(10, 10, 20, 20) << true;
    // The edges belong to the bed.
    QTest::newRow("flush with every edge") << QRectF(0, 0, 200, 200) << true;
    QTest::newRow("wholly below") << QRectF(40, -20, 20, 20) << false;
    // With a box of no size, its place 0.01 beyond the edge is all that can refuse it.
    QTest::newRow("one point beyond") << QRectF(200.01, 50, 0, 0) << false;
}

// The name passed last must appear in the reason, so that the user can tell which item lies off
// the bed.
void tst_JobRange::bedChecks()
{
    QFETCH(QRectF, moves);
    QFETCH(bool, onBed);
    const QString reason = JobRange::checkOnBed(moves, QRectF(0, 0, 200, 200), QStringLiteral("rectangle"));
    QCOMPARE(reason.isEmpty(), onBed);
    if (!onBed)
        QVERIFY2(reason.startsWith(QStringLiteral("The layout item rectangle ")), qPrintable(reason));
}

// Returns the outcome of the class to the program that runs all tests, 0 for success.
int runJobRangeTests(int argc, char **argv)
{
    tst_JobRange tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_jobrange.moc"
