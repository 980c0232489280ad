/*
 * Checks that GcodeLine writes numbers with two decimals exactly as QString::number() does, and
 * that its chained calls join into whole lines. Fixed rows cover signs, ties and values that are
 * not finite, a long random run compares both writers, and the last case tests text and integers
 * between coordinates.
 */
#include "gcodeline.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

class tst_GcodeLine : public QObject
{
    Q_OBJECT

private slots:
    void writesCoordinatesAsQtDoes_data();
    void writesCoordinatesAsQtDoes();
    void agreesWithQtOnRandomCoordinates();
    void buildsWholeLines();
};

void tst_GcodeLine::writesCoordinatesAsQtDoes_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("negative zero") << -0.0 << "0.00";
    QTest::newRow("tiny negative keeps its sign") << -0.001 << "-0.00";
    QTest::newRow("half") << 12.5 << "12.50";
    QTest::newRow("whole negative") << -3.0 << "-3.00";
    QTest::newRow("exact tie rounds away from zero") << 0.125 << "0.13";
    QTest::newRow("negative exact tie") << -0.125 << "-0.13";
    // The nearest double to 1.005 is about 1.0049999999999999, so it rounds down, while the one
    // for 0.005 lies slightly above and rounds up. A writer that multiplies by 100 and rounds can
    // get such values wrong.
    QTest::newRow("binary just below a tie") << 1.005 << "1.00";
    QTest::newRow("binary just above a tie") << 0.005 << "0.01";
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.30";
    QTest::newRow("compensated edge") << 8 + 12000 * 0.461 / 26000 << "8.21";
    QTest::newRow("carry into the units") << 9.996 << "10.00";
    QTest::newRow("large") << 1e12 << "1000000000000.00";
    QTest::newRow("infinite") << qInf() << QString::number(qInf(), 'f', 2);
    QTest::newRow("not a number") << qQNaN() << QString::number(qQNaN(), 'f', 2);
}

void tst_GcodeLine::writesCoordinatesAsQtDoes()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // An empty start leaves nothing but the number in the line; fixed2() has to give the same
    // text.
    QCOMPARE(GcodeLine("").fixed(value).toString(), text);
    QCOMPARE(fixed2(value), text);
}

void tst_GcodeLine::agreesWithQtOnRandomCoordinates()
{
    // Coordinates as the scans make them: pixel edges at every accuracy,
    // shifted by centres and speed compensation, and plain random values.
    QRandomGenerator random(39);
    for (int i = 0; i < 200000; ++i) {
        const int accuracy = 1 + random.bounded(10);
        const double edge = random.bounded(4000) / double(accuracy) - random.bounded(400) / 2.0
                            + random.bounded(2000) / 100.0 + random.bounded(12000) * 0.461 / 26000;
        // Odd rounds take a scan edge, even ones a value within a million of zero. The fixed seed
        // repeats the same values on each run.
        const double value = i % 2 ? edge : (random.generateDouble() - 0.5) * 2e6;
        QCOMPARE(GcodeLine("").fixed(value).toString(), QString::number(value, 'f', 2));
    }
}

void tst_GcodeLine::buildsWholeLines()
{
    QCOMPARE(GcodeLine("G1X").fixed(-4.6).text("Y").fixed(4.95).text("S").integer(0).toString(),
             QStringLiteral("G1X-4.60Y4.95S0"));
    QCOMPARE(GcodeLine(";paintCount|").integer(-12).toString(), QStringLiteral(";paintCount|-12"));
    // The lowest int has no positive counterpart, so a writer that simply negates it would
    // overflow.
    QCOMPARE(GcodeLine("S").integer(INT_MIN).toString(), QStringLiteral("S%1").arg(INT_MIN));
}

int runGcodeLineTests(int argc, char **argv)
{
    tst_GcodeLine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gcodeline.moc"
