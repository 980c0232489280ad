/*
 * Checks the G-code lists that burn and preview a calibration rectangle, and the panel that sends
 * them. corners() turns a size and a centre into four corner points, and carvingLines() and
 * previewLines() turn those into text lines, which the first tests compare with literal text. The
 * button test then expects the panel's signal to carry the same lists, so it relies on the earlier
 * tests for their content. A fake host records what the panel hands over directly instead of by
 * signal.
 */
#include "calibrationpanelfixture.h"
#include "calibrationrectangle.h"
#include "cameragraphicsview.h"
#include "distortioncalibrationwidget.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace CalibrationRectangle;

class tst_CalibrationRectangle : public QObject
{
    Q_OBJECT

private slots:
    void burnRunsPastTheCornersAndMarksEachCorner();
    void oddSizeGivesHalfMillimetres();
    void coordinatesWithoutExponent_data();
    void coordinatesWithoutExponent();
    void previewTracesTheOutline_data();
    void previewTracesTheOutline();
    void panelButtonsSendTheirListsOnce();
    void cornerButtonSendsOnlyTheReturnToThePark();
};

void tst_CalibrationRectangle::burnRunsPastTheCornersAndMarksEachCorner()
{
    // The centre's Y changes sign: -100 puts the middle at machine Y 100, so the upper edge lies
    // at 100 + 50 = 150 and the lower at 50. The points run clockwise from the upper left, p5 to
    // p8.
    const Corners c = corners(QSize(100, 100), QPointF(100, -100));
    QCOMPARE(c.p5, QPointF(50, 150));
    QCOMPARE(c.p6, QPointF(150, 150));
    QCOMPARE(c.p7, QPointF(150, 50));
    QCOMPARE(c.p8, QPointF(50, 50));
    const QStringList lines = carvingLines(c);
    // 3 lines of setup, 8 for the four edges, 2 + 3 + 4 + 5 for the corner marks and a closing M5
    // make 26.
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines.mid(0, 3), (QStringList{";engrave_start", "G90", "M3 S0"}));
    // An S0 move travels without burning. Every edge overshoots both of its corners by 5 mm, here
    // 45 to 155 for a side from 50 to 150, so the burnt lines cross exactly at the corner points.
    const QStringList edgesAndFirstMark{
        "G1 X45 Y150 S0 F6000",    "G1 X155 Y150 S400 F3000", "G1 X150 Y155 S0 F1000", "G1 X150 Y45 S400 F3000",
        "G1 X155 Y50 S0 F1000",    "G1 X45 Y50 S400 F3000",   "G1 X50 Y45 S0 F1000",   "G1 X50 Y155 S400 F3000",
        "G1 X45 Y155 S0 F6000",    "G1 X48 Y155 S200 F1000"};
    QCOMPARE(lines.mid(3, 10), edgesAndFirstMark);
    // The number of 3 mm strokes tells the corners apart: one at p5, two at p6, three at p7 and a
    // closed square of four at p8. Later strokes of a mark carry no F word because the feed rate
    // stays in force.
    const QStringList otherMarks{
        "G1 X152 Y155 S0 F6000", "G1 X155 Y155 S200 F1000", "G1 X155 Y152 S200",
        "G1 X155 Y48 S0 F6000",  "G1 X155 Y45 S200 F1000",  "G1 X152 Y45 S200",  "G1 X152 Y48 S200",
        "G1 X48 Y48 S0 F6000",   "G1 X48 Y45 S200 F1000",   "G1 X45 Y45 S200",   "G1 X45 Y48 S200",
        "G1 X48 Y48 S200",       "M5"};
    QCOMPARE(lines.mid(13), otherMarks);
}

void tst_CalibrationRectangle::oddSizeGivesHalfMillimetres()
{
    // Half of 101 is 50.5, which whole-number division would cut to 50. The first move starts
    // another 5 mm to the left, at -55.5.
    const Corners c = corners(QSize(101, 51), QPointF(0, 0));
    QCOMPARE(c.p5, QPointF(-50.5, 25.5));
    const QStringList lines = carvingLines(c);
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines.at(3), QStringLiteral("G1 X-55.5 Y25.5 S0 F6000"));
    // Six significant digits, however long the number.
    QCOMPARE(carvingLines(corners(QSize(1, 1), QPointF(123.4567, 0))).at(3), QStringLiteral("G1 X117.957 Y0.5 S0 F6000"));
}

void tst_CalibrationRectangle::coordinatesWithoutExponent_data()
{
    QTest::addColumn<double>("centreX");
    QTest::addColumn<QString>("firstMove");
    // The first move starts 5 mm left of the left edge.
    QTest::newRow("corner a rounding error from zero") << 5.5 + 1e-15 << "G1 X0 Y0.5 S0 F6000";
    // 1000005.5 - 0.5 - 5 is 1000000, seven digits, which a general format with six significant
    // digits would write as 1e+06.
    QTest::newRow("beyond a million") << 1000005.5 << "G1 X1000000 Y0.5 S0 F6000";
}

// The machine reads "1e-15" as 1 followed by a word E and refuses the line.
void tst_CalibrationRectangle::coordinatesWithoutExponent()
{
    QFETCH(double, centreX);
    const Corners c = corners(QSize(1, 1), QPointF(centreX, 0));
    // The preview is appended after the burn, so index 3 is still the first move of the burn.
    const QStringList lines = carvingLines(c) + previewLines(c, 6, 5000);
    QTEST(lines.at(3), "firstMove");
    // Lines without a leading G are passed over, since ";engrave_start" contains the letter e
    // itself.
    for (const QString &line : lines)
        QVERIFY2(!line.startsWith(QLatin1Char('G')) || !line.contains(QLatin1Char('e'), Qt::CaseInsensitive),
                 qPrintable(line));
}

void tst_CalibrationRectangle::previewTracesTheOutline_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("s");
    // Power is a percentage and S counts ten per percent, so 6 gives S60 and 100 gives S1000.
    QTest::newRow("power 6") << 6 << "S60";
    QTest::newRow("power 0 moves without burning") << 0 << "S0";
    QTest::newRow("full power") << 100 << "S1000";
}

void tst_CalibrationRectangle::previewTracesTheOutline()
{
    QFETCH(int, power);
    QFETCH(QString, s);
    // The approach to the lower left corner runs dark at F6000. The requested speed of 5000 is set
    // just before the first edge, and the path returns to its starting corner to close the
    // outline.
    const QStringList expected{";engrave_start",        "G90",
                               "M3 S0",                 "F6000",
                               "G1 X50 Y50 S0",         "F5000",
                               "G1 X50 Y150 " + s,      "G1 X150 Y150 " + s,
                               "G1 X150 Y50 " + s,      "G1 X50 Y50 " + s,
                               "M5"};
    QCOMPARE(previewLines(corners(QSize(100, 100), QPointF(100, -100)), power, 5000), expected);
}

// A left press on "2.1 预览" previews (the button still gets the press);
// "2.2 雕刻" burns; each sends its list once with the panel's current values.
void tst_CalibrationRectangle::panelButtonsSendTheirListsOnce()
{
    FakePanelHost host;
    auto *panel = new DistortionCalibrationWidget(&host);
    panel->setCanvasCenter(QPointF(100, -100));
    panel->setPreviewLaserPower(6);
    panel->setPreviewSpeed(5000);
    QSignalSpy sent(panel, &DistortionCalibrationWidget::signalEngraving);
    auto *preview = panel->findChild<QPushButton *>(QStringLiteral("pushButton_hightPreView"));
    QSignalSpy pressed(preview, &QPushButton::pressed);
    // The button is pressed but not released, so no click follows and the list has to go out on
    // the press itself.
    QTest::mousePress(preview, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(sent.count(), 1);
    // No size has been set yet, so 100 x 100 is the panel's starting value. Taking the record out
    // of the spy leaves the next count to the burn alone.
    QCOMPARE(sent.takeFirst().first().toStringList(), previewLines(corners(QSize(100, 100), QPointF(100, -100)), 6, 5000));

    panel->setEngravingSize(QSize(101, 51));
    panel->findChild<QPushButton *>(QStringLiteral("pushButton_lowEngraving"))->click();
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first().first().toStringList(), carvingLines(corners(QSize(101, 51), QPointF(100, -100))));
    // Both lists left through the signal, and none was also handed to the host.
    QVERIFY(host.sent.isEmpty());
}

void tst_CalibrationRectangle::cornerButtonSendsOnlyTheReturnToThePark()
{
    FakePanelHost host;
    auto *panel = new DistortionCalibrationWidget(&host);
    auto *view = panel->findChild<cameraGraphicsView *>(QStringLiteral("graphicsView_low"));
    view->findChild<QPushButton *>()->click();
    // The host gets one list holding a single ";" line, with no G1 move in it.
    QCOMPARE(host.sent, (QVector<QStringList>{{";"}}));

    // Outside the editor window there is nobody to send it.
    DistortionCalibrationWidget alone;
    QSignalSpy sent(&alone, &DistortionCalibrationWidget::signalEngraving);
    alone.laserMoveToTopLeft();
    QCOMPARE(sent.count(), 0);
}

int runCalibrationRectangleTests(int argc, char **argv)
{
    tst_CalibrationRectangle test;
    // qExec returns the number of failed tests, so 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calibrationrectangle.moc"
