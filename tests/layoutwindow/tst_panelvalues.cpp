// The property panel's rules that need no window: colours, pen widths and
// fill modes as its controls carry them, power percentages, code item sizes.
#include "grblreplies.h"
#include "grblsettingsmirror.h"
#include "laserpowerrange.h"
#include "panelvalues.h"

#include <QtTest>

using namespace PanelValues;

namespace {

// Feeds the range in as the controller's setting replies, $30 for the highest and $31 for the
// lowest power. The mirror is a single instance for the whole process, so the values last until
// they are stored again.
void storePowerRange(int highest, int lowest)
{
    GrblSettingsMirror &settings = GrblSettingsMirror::instance();
    settings.store(SettingReply::parse(QStringLiteral("$30=%1").arg(highest)));
    settings.store(SettingReply::parse(QStringLiteral("$31=%1").arg(lowest)));
}

} // namespace

class tst_PanelValues : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row, so a range set by one does not leak into the next.
    void cleanup() { storePowerRange(1000, 0); }

    void colourToolTip_data();
    void colourToolTip();
    void colourRoundTrip();
    void penWidth_data();
    void penWidth();
    void fillIndexRoundTrip();
    void powerPercentages_data();
    void powerPercentages();
    void equalRangeHasNoPercentage();
    void codeItemSizes();
};

void tst_PanelValues::colourToolTip_data()
{
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("black") << "0,0,0" << QColor(0, 0, 0, 255);
    QTest::newRow("orange") << "244,94,0" << QColor(244, 94, 0, 255);
    // Missing or unreadable parts count as 0 and the others keep their place: "12" gives red 12,
    // "x,20,30" gives 0, 20, 30. The result is opaque in each row.
    QTest::newRow("empty") << "" << QColor(0, 0, 0, 255);
    QTest::newRow("short") << "12" << QColor(12, 0, 0, 255);
    QTest::newRow("not a number") << "x,20,30" << QColor(0, 20, 30, 255);
}

void tst_PanelValues::colourToolTip()
{
    QFETCH(QString, toolTip);
    QFETCH(QColor, colour);
    QCOMPARE(colorFromToolTip(toolTip), colour);
}

void tst_PanelValues::colourRoundTrip()
{
    const QColor colour(10, 200, 30, 128);
    QCOMPARE(toolTipOfColor(colour), QStringLiteral("10,200,30"));
    // The tool tip carries no alpha, so a colour with alpha 128 comes back as 255.
    QCOMPARE(colorFromToolTip(toolTipOfColor(colour)), QColor(10, 200, 30, 255));
    QCOMPARE(colorButtonStyle(colour), QStringLiteral("background-color:rgb(10,200,30);border-radius:4px;"));
}

void tst_PanelValues::penWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("shown");
    QTest::newRow("form entry") << "1.0" << 1.0 << "1";
    QTest::newRow("fraction") << "0.3" << 0.3 << "0.3";
    // Only the shown text is shortened, to six significant digits; the parsed width keeps its full
    // value.
    QTest::newRow("long") << "0.1234567" << 0.1234567 << "0.123457";
    QTest::newRow("not a number") << "abc" << 0.0 << "0";
    QTest::newRow("empty") << "" << 0.0 << "0";
}

void tst_PanelValues::penWidth()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(QString, shown);
    QCOMPARE(penWidthFromText(text), width);
    QCOMPARE(penWidthText(width), shown);
}

void tst_PanelValues::fillIndexRoundTrip()
{
    QCOMPARE(fillIndexOf(false, true), int(FillLineOnly));
    QCOMPARE(fillIndexOf(true, false), int(FillFull));
    // A full fill wins when both flags are set.
    QCOMPARE(fillIndexOf(true, true), int(FillFull));
    QCOMPARE(fillIndexOf(false, false), int(FillCustom));
    // Each index must survive the way to flags and back, or the panel would show another mode than
    // the one chosen.
    for (int index : {FillLineOnly, FillFull, FillCustom}) {
        const FillFlags flags = fillFlagsOf(index);
        QCOMPARE(fillIndexOf(flags.fill, flags.lineOnly), index);
    }
}

void tst_PanelValues::powerPercentages_data()
{
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("sValue");
    QTest::addColumn<int>("shown");
    QTest::newRow("0..1000, 80 %") << 1000 << 0 << 80 << 800 << 80;
    // Both directions drop the fraction: 10 + 990 * 33 / 100 = 336.7 becomes 336, and 326 * 100 /
    // 990 = 32.9 is shown as 32.
    QTest::newRow("10..1000, 33 %") << 1000 << 10 << 33 << 336 << 32;
    // The loss can reach 0: 1 % gives 10 + 9.9, cut to 19, and 9 * 100 / 990 is below 1.
    QTest::newRow("10..1000, 1 %") << 1000 << 10 << 1 << 19 << 0;
    QTest::newRow("10..1000, 100 %") << 1000 << 10 << 100 << 1000 << 100;
    // Dividing first would show 52 and walk a typed 53 % down on every refresh.
    QTest::newRow("0..100, 53 %") << 100 << 0 << 53 << 53 << 53;
}

void tst_PanelValues::powerPercentages()
{
    QFETCH(int, highest);
    QFETCH(int, lowest);
    QFETCH(int, percent);
    QFETCH(int, sValue);
    QFETCH(int, shown);
    storePowerRange(highest, lowest);
    QVERIFY(!LaserPowerRange::isEmpty());
    QCOMPARE(LaserPowerRange::sValue(percent), sValue);
    // Converts the S value back and compares it with the shown figure, which may be one lower than
    // the percentage entered.
    QCOMPARE(LaserPowerRange::percent(sValue), shown);
}

void tst_PanelValues::equalRangeHasNoPercentage()
{
    // Highest and lowest are equal, so the span a percentage is divided by would be 0. The answer
    // is 0 both for a value on the range and for one above it.
    storePowerRange(500, 500);
    QVERIFY(LaserPowerRange::isEmpty());
    QCOMPARE(LaserPowerRange::percent(500), 0);
    QCOMPARE(LaserPowerRange::percent(800), 0);
}

void tst_PanelValues::codeItemSizes()
{
    const QSizeF barcode = barcodeItemSize(QSize(920, 300));
    // The width is fixed at 100 and the height follows the picture: 300 * 100 / 920 = 32.6087,
    // compared with a tolerance because it is not exact.
    QCOMPARE(barcode.width(), 100.0);
    QVERIFY(qAbs(barcode.height() - 32.6087) < 1e-3);
    QCOMPARE(squareCodeItemSize(QSizeF(50, 50)), QSizeF(50, 50));
    // The longer side sets the square, so 100 x 32.6 becomes 100 x 100.
    QCOMPARE(squareCodeItemSize(barcode), QSizeF(100, 100));
}

int runPanelValuesTests(int argc, char **argv)
{
    tst_PanelValues test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_panelvalues.moc"
