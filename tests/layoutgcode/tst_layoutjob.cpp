/*
 * Checks, line by line, the jobs that LayoutGcodeGenerator makes from vector shapes and picture
 * entries. A test fills a LayoutJobInput, often through jobOf, generates the job as a list of
 * lines and compares all of it or a slice. The slices rely on a fixed layout: eleven head lines
 * with the commented job frame at indices 5 to 9, then M4S0, the entries, an M5, the vectors, and
 * a trailer that begins with another M5. Machine Y is the canvas y negated, so canvas y -20 is
 * expected as Y 20. The last two tests cover the frame preview and the progress counter.
 */
#include "framepreview.h"
#include "jobfixture.h"
#include "jobtext.h"
#include "layergraphicsitem.h"
#include "layergraphicsitempic.h"

#include <QtTest>

// Lets QTest keep a whole shape in a data column, as passesOfNoneWriteTheHeadOnly_data does.
Q_DECLARE_METATYPE(LayoutVectorShape)

class tst_LayoutJob : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs these slots in the order declared. A slot whose name ends in _data is not a test
    // of its own: it fills the rows for the slot it is named after, which then runs once for each
    // row.
    void everyKindOfJobRunsOnTheMachine();
    void lineOnlyRectangleWithTwoPasses();
    void circleWritesItsFeedOnce_data();
    void circleWritesItsFeedOnce();
    void triangleKeepsWholeMillimetres();
    void rotatedRectangleKeepsItsOutline();
    void polylineStrokes_data();
    void polylineStrokes();
    void passesOfNoneWriteTheHeadOnly_data();
    void passesOfNoneWriteTheHeadOnly();
    void filledShapesAreNoVectors();
    void nothingButTheLaserMarker();
    void itemsBeyondTheCanvasAreRefused_data();
    void itemsBeyondTheCanvasAreRefused();
    void blankPicturesGiveAFrameAtTheOrigin();
    void otherModesAndMethodsWriteTheirFeedOnly();
    void framePreviewTracesTheJobFrame();
    void progressIsAskedAtEachTenThousandSteps();
};

namespace {

QList<QString> generated(const LayoutJobInput &input, const LayoutJobCallbacks &callbacks = {})
{
    return LayoutGcodeGenerator(input, callbacks).generate();
}

// The item count must grow with the shapes, because canvasInput describes a canvas without them.
QList<QString> jobOf(const QList<LayoutVectorShape> &shapes)
{
    LayoutJobInput input = canvasInput();
    input.shapes = shapes;
    input.sceneItemCount += shapes.size();
    return generated(input);
}

// The vector part of a job: what follows the "M5" after the entries, up to
// the trailer.
QStringList vectorLines(const QList<QString> &job)
{
    // The search compares whole lines, so the commented ";M5" of the head does not match. Both M5
    // lines must be there: without vectors they are neighbours and the length is 0, while a single
    // M5 would give -1, which mid() takes as "up to the end".
    const int start = job.indexOf(QStringLiteral("M5")) + 1;
    const int end = job.lastIndexOf(QStringLiteral("M5"));
    return job.mid(start, end - start);
}

QImage whitePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::white);
    return image;
}

} // namespace

// The layout's jobs load and run as they are: no line the machine refuses.
void tst_LayoutJob::everyKindOfJobRunsOnTheMachine()
{
    const PenStrokes strokes{{{10, -20}, {20, -20}}, {{10, -30}, {20, -30}}};
    const QImage picture = blackWhitePicture({QStringLiteral("BWBB"), QStringLiteral("BBWW")});
    // One job with all four vector kinds, then one for each mix of picture mode and engraving
    // method, so a line that the checker refuses can be traced to its kind.
    const QList<QList<QString>> jobs{
        jobOf({lineShape(KindRect, {30, -20}, {20, 10}, 2, 3000, 500),
               lineShape(KindCircular, {50, -50}, {20, 20}, 1, 1000, 300),
               lineShape(KindTriangle, {50, -50}, {15.6, 9.8}, 1, 1000, 300),
               polylineShape({15, -25}, {15, -25}, strokes, 1000, 300, 0.9)}),
        jobOfEntries({tinyEntry(picture, BlackWhite, EngravingRows)}),
        jobOfEntries({tinyEntry(picture, GrayScale, EngravingInsideOut)}),
        jobOfEntries({tinyEntry(greyPicture({{0, 128, 255}, {64, 192, 32}}), Line2lineGray, EngravingRows)}),
        jobOfEntries({tinyEntry(picture, BlackWhite, EngravingOutsideIn)})};
    for (const QList<QString> &job : jobs) {
        // A refused or empty layout gives an empty list. The size is checked first so that such a
        // job cannot count as a good one.
        QVERIFY(job.size() > 12);
        const JobText::Verdict verdict = JobText::check(job);
        QVERIFY2(verdict.isJob(), qPrintable(QStringLiteral("line %1: %2").arg(verdict.line).arg(verdict.text)));
    }
}

void tst_LayoutJob::lineOnlyRectangleWithTwoPasses()
{
    // The rectangle spans X 20 to 40 and Y 15 to 25. Each pass goes dark (S0) at F6000 to the
    // corner (40, 25), changes to the shape's own speed and burns the four sides back to that
    // corner.
    const QString pass = QStringLiteral("F6000 / G1 X40.00 Y25.00 S0 / F3000 / G1 X20.00 Y25.00 S500 / "
                                        "G1 X20.00 Y15.00 S500 / G1 X40.00 Y15.00 S500 / G1 X40.00 Y25.00 S500");
    // The text holds %1 twice, and the one arg() call fills both, so the two passes must be
    // identical. The frame in the head is commented out and runs once round the same rectangle,
    // ending where it began.
    const QStringList expected = slashed(
        QStringLiteral(";engrave_start / G90 / M3 S0 / F3000 / ; / ;G1 X20.00 Y15.00 S0 / ;G1 X20.00 Y25.00 S60 / "
                       ";G1 X40.00 Y25.00 S60 / ;G1 X40.00 Y15.00 S60 / ;G1 X20.00 Y15.00 S60 / ;M5 / M4S0 / M5 / "
                       "M3S0 / ;paintCounts|2 / ;paintCount|1 / %1 / ;paintCount|2 / %1 / "
                       "M5 / M3 S0 / ; / ; / M2 / ;engrave_end")
            .arg(pass));
    const QList<QString> job = jobOf({lineShape(KindRect, {30, -20}, {20, 10}, 2, 3000, 500)});
    QCOMPARE(job.size(), 37);
    QCOMPARE(QStringList(job), expected);
}

void tst_LayoutJob::circleWritesItsFeedOnce_data()
{
    QTest::addColumn<int>("passes");
    QTest::newRow("one pass") << 1;
    QTest::newRow("three passes") << 3;
}

void tst_LayoutJob::circleWritesItsFeedOnce()
{
    QFETCH(int, passes);
    // The height does not count: the panel keeps circles round.
    const QList<QString> job = jobOf({lineShape(KindCircular, {50, -50}, {20, 35}, passes, 1000, 300)});
    // The F6000 stands before the first pass and is not repeated, unlike the rectangle, which
    // writes it in every pass.
    QStringList expected = slashed(QStringLiteral("M3 S0 / ;paintCounts|%1 / F6000").arg(passes));
    // The full circle is one G2 that ends at its own start (60, 50). I-10 J0 puts the centre 10 mm
    // to the left, at (50, 50).
    for (int pass = 1; pass <= passes; ++pass)
        expected << slashed(QStringLiteral(";paintCount|%1 / G1 X60.00 Y50.00 S0 / F1000 / "
                                           "G2 X60.00 Y50.00 I-10.00 J0.00 S300")
                                .arg(pass));
    QCOMPARE(vectorLines(job), expected);
    // The frame also follows the width alone: a radius of 10 gives 40 to 60 on both axes, where
    // the height of 35 would have given Y 32.5 to 67.5.
    QCOMPARE(job.at(5), QStringLiteral(";G1 X40.00 Y40.00 S0"));
    QCOMPARE(job.at(7), QStringLiteral(";G1 X60.00 Y60.00 S60"));
}

void tst_LayoutJob::triangleKeepsWholeMillimetres()
{
    // 15.6 x 9.8 mm: local vertices (0, -4), (-7, 4), (7, 4).
    const QList<QString> job = jobOf({lineShape(KindTriangle, {50, -50}, {15.6, 9.8}, 1, 1000, 300)});
    // Local y is subtracted from the centre's machine Y 50: the tip (0, -4) comes out at (50, 54)
    // and the base corner (7, 4) at (57, 46).
    QCOMPARE(vectorLines(job), slashed(QStringLiteral(
                                   "M3 S0 / ;paintCounts|1 / ;paintCount|1 / F6000 / G1 X50.00 Y54.00 S0 / "
                                   "F1000 / G1 X57.00 Y46.00 S300 / G1 X43.00 Y46.00 S300 / G1 X50.00 Y54.00 S300")));
    // The frame uses the same cut vertices as the moves. The uncut half sizes 7.8 and 4.9 would
    // give X 42.20 and Y 45.10 here.
    QCOMPARE(job.at(5), QStringLiteral(";G1 X43.00 Y46.00 S0"));
    QCOMPARE(job.at(7), QStringLiteral(";G1 X57.00 Y54.00 S60"));
}

void tst_LayoutJob::rotatedRectangleKeepsItsOutline()
{
    // Turned 90 degrees on the canvas, 20 x 10 stands upright: 10 wide, 20 high.
    const QList<QString> job = jobOf({lineShape(KindRect, {30, -20}, {20, 10}, 1, 3000, 500, 90)});
    // The frame must come from the turned corners. Taken from the unturned size it would run from
    // (20, 15) to (40, 25).
    QCOMPARE(job.at(5), QStringLiteral(";G1 X25.00 Y10.00 S0"));
    QCOMPARE(job.at(7), QStringLiteral(";G1 X35.00 Y30.00 S60"));
}

void tst_LayoutJob::polylineStrokes_data()
{
    QTest::addColumn<PenStrokes>("strokes");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("lines");
    // The first stroke repeats its start with S0 after the feed change; a later stroke goes to its
    // start dark and then repeats the point with the laser on.
    const QString twoStrokes = QStringLiteral(
        ";paintCounts|1 / M3 S0 / ;paintCount|1 / F6000 / G1 X10.00 Y20.00 S0 / F1000 / G1 X10.00 Y20.00 S0 / "
        "G1 X20.00 Y20.00 S300 / G1 X10.00 Y30.00 S0 / G1 X10.00 Y30.00 S300 / G1 X20.00 Y30.00 S300");
    const QVector<QPointF> upper{{10, -20}, {20, -20}};
    const QVector<QPointF> lower{{10, -30}, {20, -30}};
    QTest::newRow("two strokes") << PenStrokes{upper, lower} << 0.0 << twoStrokes;
    QTest::newRow("strokes without points are left out")
        << PenStrokes{{}, upper, {}, lower} << 0.0 << twoStrokes;
    // The shape still counts as an item, so a job with head and trailer is made, but not even
    // ;paintCounts is written for it.
    QTest::newRow("only empty strokes: nothing") << PenStrokes{{}, {}} << 0.0 << QString();
    QTest::newRow("no strokes: nothing") << PenStrokes{} << 0.0 << QString();
    // Half a turn about the centre (15, -25) swaps the strokes' ends.
    QTest::newRow("whole degrees")
        << PenStrokes{upper} << 180.0
        << QStringLiteral(";paintCounts|1 / M3 S0 / ;paintCount|1 / F6000 / G1 X20.00 Y30.00 S0 / F1000 / "
                          "G1 X20.00 Y30.00 S0 / G1 X10.00 Y30.00 S300");
    // 0.9 degrees is kept, not cut to 0: 100 mm out, the end is 1.57 mm lower.
    QTest::newRow("fraction of a degree")
        << PenStrokes{{{15, -25}, {115, -25}}} << 0.9
        << QStringLiteral(";paintCounts|1 / M3 S0 / ;paintCount|1 / F6000 / G1 X15.00 Y25.00 S0 / F1000 / "
                          "G1 X15.00 Y25.00 S0 / G1 X114.99 Y23.43 S300");
}

void tst_LayoutJob::polylineStrokes()
{
    QFETCH(PenStrokes, strokes);
    QFETCH(double, angle);
    QFETCH(QString, lines);
    const QList<QString> job = jobOf({polylineShape({15, -25}, {15, -25}, strokes, 1000, 300, angle)});
    // An empty column means that no line at all is expected, so it is compared as an empty list
    // and not split.
    QCOMPARE(vectorLines(job), lines.isEmpty() ? QStringList() : slashed(lines));
}

void tst_LayoutJob::passesOfNoneWriteTheHeadOnly_data()
{
    QTest::addColumn<LayoutVectorShape>("shape");
    QTest::addColumn<QString>("lines");
    // Zero or negative passes skip the loop, and what is left is what each kind writes ahead of
    // it. The kinds differ there: M3S0 or M3 S0, the order of the polyline's two lines, and the
    // circle's feed.
    QTest::newRow("rectangle") << lineShape(KindRect, {30, -20}, {20, 10}, 0, 3000, 500)
                               << "M3S0 / ;paintCounts|0";
    QTest::newRow("triangle") << lineShape(KindTriangle, {30, -20}, {20, 10}, -1, 3000, 500)
                              << "M3 S0 / ;paintCounts|-1";
    QTest::newRow("circle") << lineShape(KindCircular, {30, -20}, {20, 10}, 0, 3000, 500)
                            << "M3 S0 / ;paintCounts|0 / F6000";
    // polylineShape is called without a pass count and gives one pass, so the field is changed
    // afterwards.
    LayoutVectorShape polyline = polylineShape({15, -25}, {15, -25}, {{{10, -20}, {20, -20}}}, 1000, 300);
    polyline.passes = 0;
    QTest::newRow("polyline") << polyline << ";paintCounts|0 / M3 S0";
}

void tst_LayoutJob::passesOfNoneWriteTheHeadOnly()
{
    QFETCH(LayoutVectorShape, shape);
    QFETCH(QString, lines);
    const QList<QString> job = jobOf({shape});
    QCOMPARE(vectorLines(job), slashed(lines));
    // Only written moves widen the frame. With no pass it stays at the origin, although the shape
    // itself lies elsewhere.
    QCOMPARE(job.at(5), QStringLiteral(";G1 X0.00 Y0.00 S0"));
}

void tst_LayoutJob::filledShapesAreNoVectors()
{
    // The two shapes fail on different grounds: this one has lineOnly taken away, the next is of
    // kind KindPic.
    LayoutVectorShape filled = lineShape(KindRect, {30, -20}, {20, 10}, 2, 3000, 500);
    filled.lineOnly = false;
    LayoutVectorShape picture = lineShape(KindPic, {30, -20}, {20, 10}, 2, 3000, 500);
    QCOMPARE(vectorLines(jobOf({filled, picture})), QStringList());
}

void tst_LayoutJob::nothingButTheLaserMarker()
{
    bool refused = false;
    LayoutJobCallbacks callbacks;
    callbacks.refused = [&refused](const QString &) { refused = true; };
    // Nothing to engrave is not an error: the job is empty and the refused callback stays silent.
    // A caller needs both signs to tell this case from a refusal.
    QVERIFY(generated(canvasInput(), callbacks).isEmpty());
    QVERIFY(!refused);
}

void tst_LayoutJob::itemsBeyondTheCanvasAreRefused_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QString>("moves");   // empty: on the canvas, written
    // A 20 x 10 rectangle; the canvas spans machine (0, 0) to (200, 200).
    QTest::newRow("flush with the lower left corner") << QPointF(10, -5) << QString();
    QTest::newRow("flush with the upper right corner") << QPointF(190, -195) << QString();
    QTest::newRow("beyond the left edge") << QPointF(9.99, -5) << "X -0.01 … 19.99, Y 0.00 … 10.00 mm";
    QTest::newRow("beyond the top") << QPointF(100, -195.01) << "X 90.00 … 110.00, Y 190.01 … 200.01 mm";
    QTest::newRow("wholly below the bed") << QPointF(50, 5) << "X 40.00 … 60.00, Y -10.00 … 0.00 mm";
}

// The item is named, with what it moves over and the travel; nothing is made.
void tst_LayoutJob::itemsBeyondTheCanvasAreRefused()
{
    QFETCH(QPointF, centre);
    QFETCH(QString, moves);
    LayoutJobInput input = canvasInput();
    // A good shape stands first, so the test also shows that one bad item drops the whole job and
    // not just itself.
    const LayoutVectorShape inside = lineShape(KindRect, {100, -100}, {20, 10}, 1, 3000, 500);
    LayoutVectorShape shape = lineShape(KindRect, centre, {20, 10}, 1, 3000, 500);
    shape.label = QStringLiteral("rectangle (X 1.00, Y 2.00)");
    input.shapes = {inside, shape};
    // The two shapes and one more for the laser marker.
    input.sceneItemCount = 3;
    QStringList refusals;
    LayoutJobCallbacks callbacks;
    callbacks.refused = [&refusals](const QString &reason) { refusals << reason; };
    const QList<QString> job = generated(input, callbacks);
    QCOMPARE(job.isEmpty(), !moves.isEmpty());
    // Rows on the canvas end here, since first() below must not be called on an empty list.
    if (moves.isEmpty()) {
        QVERIFY(refusals.isEmpty());
        return;
    }
    QCOMPARE(refusals.size(), 1);
    QCOMPARE(refusals.first(), QStringLiteral("The layout item rectangle (X 1.00, Y 2.00) reaches beyond the machine's "
                                              "travel: it moves over %1; the travel spans X 0.00 … 200.00, "
                                              "Y 0.00 … 200.00 mm.")
                                   .arg(moves));
}

void tst_LayoutJob::blankPicturesGiveAFrameAtTheOrigin()
{
    LayoutJobInput input = canvasInput();
    for (int mode : {0, 1, 3}) {
        ToGcodeImage entry;
        entry.image = whitePicture(30, 20);
        entry.mode = mode;
        entry.pos = QPointF(50, -50);
        input.entries << entry;
    }
    // It still counts as an entry and writes its feed, which makes the fourth F6000.
    input.entries << ToGcodeImage();   // a picture of no size
    input.sceneItemCount = 5;
    const QList<QString> job = generated(input);
    QCOMPARE(job.first(), QStringLiteral(";engrave_start"));
    QCOMPARE(job.last(), QStringLiteral(";engrave_end"));
    QCOMPARE(job.count(QStringLiteral("F6000")), 4);
    // Eleven head lines, M4S0, one feed for each entry, then the closing M5 and the six trailer
    // lines: 23 in all.
    QCOMPARE(job.size(), 11 + 1 + 4 + 7);
    // Only the start of each line is compared, because the power after S differs: 0 on the first
    // frame line and 60 on the others.
    for (int line = 5; line <= 9; ++line)
        QVERIFY2(job.at(line).startsWith(QLatin1String(";G1 X0.00 Y0.00 S")), qPrintable(job.at(line)));
}

void tst_LayoutJob::otherModesAndMethodsWriteTheirFeedOnly()
{
    // The pictures are black, so there would be something to burn if the mode or method were one
    // that is written.
    QImage black(30, 20, QImage::Format_RGB888);
    black.fill(Qt::black);
    LayoutJobInput input = canvasInput();
    for (const auto &[mode, method] : {std::pair{2, 0}, {4, 0}, {0, 3}, {1, -1}}) {
        ToGcodeImage entry;
        entry.image = black;
        entry.mode = mode;
        entry.method = method;
        input.entries << entry;
    }
    const QList<QString> job = generated(input);
    // The slice starts at M4S0, index 11, and ends with the M5 after the entries. Each entry adds
    // its feed and no move.
    QCOMPARE(job.mid(11, 6), slashed(QStringLiteral("M4S0 / F6000 / F6000 / F6000 / F6000 / M5")));
}

void tst_LayoutJob::framePreviewTracesTheJobFrame()
{
    const QList<QString> job = jobOf({lineShape(KindRect, {30, -20}, {20, 10}, 2, 3000, 500)});
    // The preview must turn the commented frame lines of the head into real moves without their S
    // words, at the feed of 1200 passed here. A change to the head's format can therefore break
    // it.
    const FramePreview::Result preview = FramePreview::previewList(job, 1200, 0);
    QVERIFY(preview.ok);
    QStringList moves;
    for (const QString &command : preview.commands) {
        if (command.startsWith(QLatin1String("G1")))
            moves << command.simplified();
    }
    QCOMPARE(moves, slashed(QStringLiteral("G1 X20.00 Y15.00 / G1 X20.00 Y25.00 / G1 X40.00 Y25.00 / "
                                           "G1 X40.00 Y15.00 / G1 X20.00 Y15.00")));
    QVERIFY(preview.commands.contains(QStringLiteral("F1200")));
}

void tst_LayoutJob::progressIsAskedAtEachTenThousandSteps()
{
    LayoutJobState state;
    QList<qint64> asked;
    // Returning true asks the job to stop.
    state.progress = [&asked](qint64 step) {
        asked << step;
        return step >= 30000;
    };
    QVERIFY(state.advance(9999));
    QVERIFY(asked.isEmpty());
    QVERIFY(state.advance(1));
    // One large advance asks once, with the step reached: 10000 + 15000 gives 25000. The next 4999
    // steps are too few for another question.
    QVERIFY(state.advance(15000));
    QVERIFY(state.advance(4999));
    QCOMPARE(asked, QList<qint64>({10000, 25000}));
    // Step 39999 is reported, the callback answers true and advance() returns false. The call
    // after it returns false without asking, so cancelling is final.
    QVERIFY(!state.advance(10000));
    QVERIFY(!state.advance(10000));
    QVERIFY(state.cancelled());
    QCOMPARE(asked, QList<qint64>({10000, 25000, 39999}));
}

// Returns the result of qExec, which is 0 when every test passed. The moc file is included below
// because the Q_OBJECT class is declared in this .cpp file.
int runLayoutJobTests(int argc, char **argv)
{
    tst_LayoutJob test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layoutjob.moc"
