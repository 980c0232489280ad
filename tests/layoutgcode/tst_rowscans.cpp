/*
 * Pins down the lines written for pictures burned row by row, even rows from left to right and odd
 * rows from right to left. The tests skip the editor window: they build a ToGcodeImage by hand,
 * pass it through jobOfEntries() and compare the text line by line. The data tables cover lead-ins
 * and run-outs, blank and dark row ends, speed compensation, grey levels and picture formats. The
 * last tests use the callbacks through which a job reports a notice or its progress and can be
 * cancelled.
 */
#include "jobfixture.h"
#include "layergraphicsitempic.h"

#include <QtTest>

class tst_RowScans : public QObject
{
    Q_OBJECT

private slots:
    void singlePixelOfTheLargeCase_data();
    void singlePixelOfTheLargeCase();
    void wholeJobOfATinyPicture();
    void thresholdRows_data();
    void thresholdRows();
    void everyPictureFormatReadsAlike_data();
    void everyPictureFormatReadsAlike();
    void turnedPictureStaysCentred();
    void greyRows_data();
    void greyRows();
    void lowestPowerAboveHighestIsNoticed();
    void progressAndCancel_data();
    void progressAndCancel();
};

namespace {

// Narrows a job to the lines of the picture itself, so that the expected texts need no header,
// frame or footer. Only wholeJobOfATinyPicture() compares those.
QStringList scanOf(const ToGcodeImage &entry, bool simulationOpen = true)
{
    return scanLines(jobOfEntries({entry}, simulationOpen));
}

} // namespace

void tst_RowScans::singlePixelOfTheLargeCase_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("lines");
    // 100 pixels at 10 per mm span -5 to 5 mm around the origin. Column 3 therefore runs from
    // -4.70 to -4.60, and the middle of row 0 lies at 5 - 0.05 = 4.95. The lead-in starts 5 mm
    // before the run, at -9.70.
    QTest::newRow("row 0, left to right")
        << 0 << "G1X-9.70Y4.95S0 / G1X-4.70Y4.95S0 / F12000 / M4S0 / ; / ; / G1X-4.60S500";
    // The same pixel is now entered by its right edge, so the run goes from -4.60 to -4.70 and the
    // lead-in starts on the right, at -4.60 + 5 = 0.40.
    QTest::newRow("row 1, right to left")
        << 1 << "G1X0.40Y4.85S0 / G1X-4.60Y4.85S0 / F12000 / M4S0 / ; / ; / G1X-4.70S500";
}

void tst_RowScans::singlePixelOfTheLargeCase()
{
    QFETCH(int, row);
    QFETCH(QString, lines);
    QImage image(100, 100, QImage::Format_RGB888);
    image.fill(Qt::white);
    // Only this pixel is dark. The rest of its row is blank, so no run-out follows the burn.
    image.setPixelColor(3, row, Qt::black);
    ToGcodeImage entry;
    entry.image = image;
    entry.accuracy = 10;
    entry.overscan = true;
    entry.overscanMM = 5;
    entry.speed = 12000;
    entry.power = 500;
    QCOMPARE(scanOf(entry), slashed(lines));
}

void tst_RowScans::wholeJobOfATinyPicture()
{
    // The numbers show the fixture's geometry: centre (10, 5), one pixel per mm and 2 mm of
    // overscan. Four columns cover X 8 to 12, widened to 6 to 14 by the overscan, and the two rows
    // run at Y 5.50 and 4.50. The frame lines at S60 enclose that travel, overscan included. The
    // method 0 selects the row scans.
    const ToGcodeImage entry = tinyEntry(blackWhitePicture({"BWBB", "BBWW"}), BlackWhite, 0);
    QCOMPARE(QStringList(jobOfEntries({entry})),
             slashed(QStringLiteral(
                 ";engrave_start / G90 / M3 S0 / F3000 / ; / ;G1 X6.00 Y4.50 S0 / ;G1 X6.00 Y5.50 S60 / "
                 ";G1 X14.00 Y5.50 S60 / ;G1 X14.00 Y4.50 S60 / ;G1 X6.00 Y4.50 S60 / ;M5 / M4S0 / F6000 / "
                 "G1X6.00Y5.50S0 / G1X8.00Y5.50S0 / F1000 / M4S0 / ; / ; / G1X9.00S800 / G1X10.00Y5.50S0 / "
                 "G1X12.00S800 / G1X14.00S0 / G1X12.00Y4.50S0 / G1X10.00Y4.50S0 / G1X8.00S800 / G1X6.00S0 / "
                 "M5 / M5 / M3 S0 / ; / ; / M2 / ;engrave_end")));
}

void tst_RowScans::thresholdRows_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("overscan");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("simulationOpen");
    QTest::addColumn<QString>("lines");
    const QStringList tiny{"BWBB", "BBWW"};
    // Without overscan the head goes straight to the first dark edge, and from the end of one row
    // to the start of the next run.
    QTest::newRow("without overscan") << tiny << false << 1000 << true
                                      << "G1X8.00Y5.50S0 / F1000 / M4S0 / ; / ; / G1X9.00S800 / G1X10.00Y5.50S0 / "
                                         "G1X12.00S800 / G1X10.00Y4.50S0 / G1X8.00S800";
    // 12000 mm/min moves run starts and ends 0.21 mm ahead, never the
    // lead-ins and run-outs.
    QTest::newRow("speed compensation") << tiny << true << 12000 << false
                                        << "G1X6.00Y5.50S0 / G1X8.21Y5.50S0 / F12000 / M4S0 / ; / ; / G1X9.21S800 / "
                                           "G1X10.21Y5.50S0 / G1X12.21S800 / G1X14.00S0 / G1X12.00Y4.50S0 / "
                                           "G1X9.79Y4.50S0 / G1X7.79S800 / G1X6.00S0";
    // The run-out to X 14 is written because the burn reaches the row's last pixel. Without it the
    // head would have to stop at the very end of the burn.
    QTest::newRow("dark last pixel") << QStringList{"WWWB"} << true << 1000 << true
                                     << "G1X9.00Y5.00S0 / G1X11.00Y5.00S0 / F1000 / M4S0 / ; / ; / G1X12.00S800 / "
                                        "G1X14.00S0";
    // The blank last pixel already leaves room behind the burn at X 11, so no run-out line is
    // expected.
    QTest::newRow("blank last pixel") << QStringList{"BBBW"} << true << 1000 << true
                                      << "G1X6.00Y5.00S0 / G1X8.00Y5.00S0 / F1000 / M4S0 / ; / ; / G1X11.00S800";
    // Row 1 runs leftwards: lead-in from 13 to 11, then the burn over two pixels to 9. Its last
    // pixel on the way is column 0, which is blank, so there is no run-out.
    QTest::newRow("right to left, blank first pixel")
        << QStringList{"WWWW", "WBBW"} << true << 1000 << true
        << "G1X13.00Y4.50S0 / G1X11.00Y4.50S0 / F1000 / M4S0 / ; / ; / G1X9.00S800";
    // Gaps inside a row are crossed at S0 without a new lead-in. Five pixels centred on X 10 start
    // at 7.50.
    QTest::newRow("three runs, one lead-in")
        << QStringList{"BWBWB"} << true << 1000 << true
        << "G1X5.50Y5.00S0 / G1X7.50Y5.00S0 / F1000 / M4S0 / ; / ; / G1X8.50S800 / G1X9.50Y5.00S0 / "
           "G1X10.50S800 / G1X11.50Y5.00S0 / G1X12.50S800 / G1X14.50S0";
    // The direction follows the row's index, not the number of rows burned so far: row 2 goes left
    // to right although nothing was burned before it. Counting burned rows would give the same
    // result here only by luck of an even number.
    QTest::newRow("empty rows keep the alternation")
        << QStringList{"WWWW", "WWWW", "WBWW"} << true << 1000 << true
        << "G1X7.00Y4.00S0 / G1X9.00Y4.00S0 / F1000 / M4S0 / ; / ; / G1X10.00S800";
    // Not even the feed or the M4S0 line is written when no row has a dark pixel.
    QTest::newRow("nothing to burn, no feed") << QStringList{"WWWW", "WWWW"} << true << 1000 << true << "";
}

void tst_RowScans::thresholdRows()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, overscan);
    QFETCH(int, speed);
    QFETCH(bool, simulationOpen);
    QFETCH(QString, lines);
    ToGcodeImage entry = tinyEntry(blackWhitePicture(rows), BlackWhite, 0);
    entry.overscan = overscan;
    entry.speed = speed;
    // The shift applies only in the case with the simulation closed. singlePixelOfTheLargeCase()
    // has the same speed of 12000 with it open, and its edges stay in place.
    QCOMPARE(scanOf(entry, simulationOpen), lines.isEmpty() ? QStringList() : slashed(lines));
}

void tst_RowScans::everyPictureFormatReadsAlike_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("mode");
    QTest::newRow("24-bit, black-white") << QImage::Format_RGB888 << int(BlackWhite);
    QTest::newRow("32-bit") << QImage::Format_RGB32 << int(BlackWhite);
    QTest::newRow("32-bit with alpha") << QImage::Format_ARGB32_Premultiplied << int(BlackWhite);
    QTest::newRow("8-bit dither") << QImage::Format_Indexed8 << int(GrayScale);
    QTest::newRow("grey") << QImage::Format_Grayscale8 << int(GrayScale);
    QTest::newRow("one bit") << QImage::Format_Mono << int(BlackWhite);
}

void tst_RowScans::everyPictureFormatReadsAlike()
{
    QFETCH(QImage::Format, format);
    QFETCH(int, mode);
    const QStringList rows{"BWBB", "BBWW"};
    // The reference is the picture in the fixture's default format. The other formats differ in
    // bytes or bits per pixel, so a reader that assumed one layout would give different runs.
    const QStringList expected = scanOf(tinyEntry(blackWhitePicture(rows), BlackWhite, 0));
    QCOMPARE(scanOf(tinyEntry(blackWhitePicture(rows, format), mode, 0)), expected);
}

void tst_RowScans::turnedPictureStaysCentred()
{
    // 15 px at 10 px per mm is 1.5 mm: centred on the item, not 0.25 mm aside.
    QImage line(15, 1, QImage::Format_RGB888);
    line.fill(Qt::black);
    ToGcodeImage entry;
    entry.image = line;
    entry.accuracy = 10;
    entry.power = 500;
    entry.speed = 1000;
    // No overscan is set, so the line starts right at the picture's edge, 0.75 mm left of the
    // centre.
    QCOMPARE(scanOf(entry), slashed(QStringLiteral("G1X-0.75Y0.00S0 / F1000 / M4S0 / ; / ; / G1X0.75S500")));
}

void tst_RowScans::greyRows_data()
{
    QTest::addColumn<QVector<QVector<int>>>("rows");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<QString>("lines");
    // With a lowest power of 0, level 128 gives 1000 - 1000 * 128 / 255 = 498.04, written as S498.
    // Each change of level ends a move, and the white last pixel is left out.
    QTest::newRow("white ends a run") << QVector<QVector<int>>{{0, 128, 0, 255}} << 0
                                      << "G1X6.00Y5.00S0 / G1X8.00Y5.00S0 / F1000 / M4S0 / ; / ; / G1X9.00S1000 / "
                                         "G1X10.00S498 / G1X11.00S1000";
    // Levels are spread between the lowest and the highest power: 128 gives 200 + 800 * 127 / 255
    // = 598.4, written as S598. White between dark pixels is burned at S200 instead of being
    // skipped.
    QTest::newRow("white at the lowest power, to the row's end")
        << QVector<QVector<int>>{{0, 128, 255, 0}} << 200
        << "G1X6.00Y5.00S0 / G1X8.00Y5.00S0 / F1000 / M4S0 / ; / ; / G1X9.00S1000 / G1X10.00S598 / "
           "G1X11.00S200 / G1X12.00S1000 / G1X14.00S0";
    // The white row 0 is left out even though white has a power of 200 here. Row 1 then reads its
    // levels from the right, and each power still belongs to its own pixel.
    QTest::newRow("right to left, on pixel boundaries")
        << QVector<QVector<int>>{{255, 255, 255, 255}, {0, 128, 255, 0}} << 200
        << "G1X14.00Y4.50S0 / G1X12.00Y4.50S0 / F1000 / M4S0 / ; / ; / G1X11.00S1000 / G1X10.00S200 / "
           "G1X9.00S598 / G1X8.00S1000 / G1X6.00S0";
    QTest::newRow("a run from the last pixel")
        << QVector<QVector<int>>{{255, 255, 255, 64}} << 0
        << "G1X9.00Y5.00S0 / G1X11.00Y5.00S0 / F1000 / M4S0 / ; / ; / G1X12.00S749 / G1X14.00S0";
    QTest::newRow("all white") << QVector<QVector<int>>{{255, 255}, {255, 255}} << 0 << "";
}

void tst_RowScans::greyRows()
{
    QFETCH(QVector<QVector<int>>, rows);
    QFETCH(int, lowest);
    QFETCH(QString, lines);
    ToGcodeImage entry = tinyEntry(greyPicture(rows), Line2lineGray, 0);
    entry.power = 1000;
    entry.minPower = lowest;
    QCOMPARE(scanOf(entry), lines.isEmpty() ? QStringList() : slashed(lines));
}

void tst_RowScans::lowestPowerAboveHighestIsNoticed()
{
    ToGcodeImage entry = tinyEntry(greyPicture({{0, 128, 0, 255}}), Line2lineGray, 0);
    entry.power = 1000;
    // Equal powers already count as too high, so the limit is not just for a lowest power above
    // the highest.
    entry.minPower = 1000;
    QStringList toasts;
    LayoutJobCallbacks callbacks;
    callbacks.toast = [&toasts](const QString &text) { toasts << text; };
    const QList<QString> job = jobOfEntries({entry, entry}, true, callbacks);
    QCOMPARE(toasts.size(), 2);   // one per entry
    QCOMPARE(toasts.first(), QStringLiteral("最低功率不能比最高功率高,请在设置里重新设置最低功率"));
    // The rejected lowest power is treated as 0: the job must match one that asked for 0 from the
    // start.
    entry.minPower = 0;
    QCOMPARE(scanLines(job), scanLines(jobOfEntries({entry, entry})));
}

void tst_RowScans::progressAndCancel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("cancelAt");
    QTest::addColumn<QList<qint64>>("asked");
    // A picture of 100 x 100 pixels is burned without asking the callback at all. The 200 x 200
    // one asks after each 10000 pixels.
    QTest::newRow("10000 px: no progress") << 100 << qint64(0) << QList<qint64>();
    QTest::newRow("40000 px, to the end") << 200 << qint64(0) << QList<qint64>{10000, 20000, 30000, 40000};
    QTest::newRow("cancelled") << 200 << qint64(20000) << QList<qint64>{10000, 20000};
}

void tst_RowScans::progressAndCancel()
{
    QFETCH(int, width);
    QFETCH(qint64, cancelAt);
    QFETCH(QList<qint64>, asked);
    QImage picture(width, width, QImage::Format_RGB888);
    picture.fill(Qt::black);
    ToGcodeImage entry = tinyEntry(picture, BlackWhite, 0);
    entry.accuracy = 10;
    QList<qint64> steps;
    LayoutJobCallbacks callbacks;
    callbacks.progress = [&](qint64 step) {
        steps << step;
        // Returning true cancels the job. A cancelAt of 0 means that the case never cancels.
        return cancelAt && step >= cancelAt;
    };
    const QList<QString> job = jobOfEntries({entry}, true, callbacks);
    // In the cancelled case the list stops at 20000, so the callback is not asked again once it
    // has said yes.
    QCOMPARE(steps, asked);
    // A cancelled job comes back empty, not cut off after the rows already done.
    QCOMPARE(job.isEmpty(), cancelAt != 0);
}

// Hands the arguments to QTest and returns its result, so that a caller can combine it with those
// of the other classes.
int runRowScansTests(int argc, char **argv)
{
    tst_RowScans test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rowscans.moc"
