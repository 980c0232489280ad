#include "jobrange.h"

#include <QtTest>

// The check a converted job passes before it becomes the program.
class tst_JobRange : public QObject
{
    Q_OBJECT

private slots:
    void moveBoxes_data();
    void moveBoxes();
    void checks_data();
    void checks();
};

void tst_JobRange::moveBoxes_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("words with and without blanks")
        << QStringList{"G1 X-5 Y2 S0 F100", "G1X10.5Y-3F100"} << QRectF(QPointF(-5, -3), QPointF(10.5, 2));
    QTest::newRow("a word a line lacks keeps its value")
        << QStringList{"G0 X1 Y1", "G1 X4 F100", "Y6"} << QRectF(QPointF(1, 1), QPointF(4, 6));
    QTest::newRow("comments and coordinate settings move nothing")
        << QStringList{";G1 X100 Y100", "G92 X0 Y0 ;", "G1 X2 Y3 F100 ; X50", "G1 X3 Y4"}
        << QRectF(QPointF(2, 3), QPointF(3, 4));
    QTest::newRow("a straight job") << QStringList{"G1 X0 Y5 F100", "G1 X10 Y5"} << QRectF(0, 5, 10, 0);
    QTest::newRow("no moves") << QStringList{"G21", "M5"} << QRectF();
}

void tst_JobRange::moveBoxes()
{
    QFETCH(QStringList, lines);
    QFETCH(QRectF, box);
    QCOMPARE(JobRange::moveBox(lines), box);
}

void tst_JobRange::checks_data()
{
    QTest::addColumn<QRectF>("moves");
    QTest::addColumn<QRectF>("expected");
    QTest::addColumn<QString>("refusal");
    const QString drawing = QStringLiteral("图形的范围");
    const QString travel = QStringLiteral("机器的行程");
    QTest::newRow("inside") << QRectF(0, 0, 16, 16) << QRectF(0, 0, 16, 16) << QString();
    QTest::newRow("within 1 % of the drawing") << QRectF(-0.15, 0, 16.3, 16) << QRectF(0, 0, 16, 16)
                                               << QString();
    QTest::newRow("beyond the drawing") << QRectF(0, 0, 121.486, 16) << QRectF(0, 0, 16, 16) << drawing;
    QTest::newRow("a straight job inside") << QRectF(0, 5, 10, 0) << QRectF(0, 0, 16, 16) << QString();
    QTest::newRow("drawing unknown, inside the travel") << QRectF(-150, -150, 180, 180) << QRectF()
                                                        << QString();
    QTest::newRow("40 metres") << QRectF(0, 0, 10, 40880) << QRectF() << travel;
    QTest::newRow("wider than the travel") << QRectF(-150, 0, 300, 10) << QRectF() << travel;
    QTest::newRow("no moves") << QRectF() << QRectF(0, 0, 1, 1) << QString();
}

void tst_JobRange::checks()
{
    QFETCH(QRectF, moves);
    QFETCH(QRectF, expected);
    QFETCH(QString, refusal);
    const QString message = JobRange::check(moves, expected, QSizeF(200, 200));
    QVERIFY2(refusal.isEmpty() ? message.isEmpty() : message.contains(refusal), qPrintable(message));
}

int runJobRangeTests(int argc, char **argv)
{
    tst_JobRange tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_jobrange.moc"
