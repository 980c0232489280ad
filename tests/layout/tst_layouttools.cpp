/*
 * Checks the LayoutTools functions behind the text, position and size boxes, mostly by comparing
 * the result of one call with a worked value. The tests that touch files share one temporary
 * folder, which initTestCase also puts into the environment before the other slots run. The
 * numbering test must be the first in the process to ask for a file name, because it expects both
 * counters to start at 1.
 */
#include "layouttools.h"

#include "appdirs.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

using namespace LayoutTools;

class LayoutToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without a usable folder the file tests would mean nothing, and a failure in initTestCase
        // stops the run before them.
        QVERIFY(dataDir.isValid());
        qputenv("FENLOW_DATA_DIR", dataDir.path().toUtf8());
    }

    void folderIsCutAtTheLastRunOfSeparators_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("slashes") << "D:/pics/a.png" << "D:/pics";
        // Either kind of slash separates, and the last run goes as a whole: both slashes before
        // a.png are removed, while the earlier backslash stays as written.
        QTest::newRow("mixed and doubled") << "D:\\pics//a.png" << "D:\\pics";
        QTest::newRow("unix") << "/home/u/x/b.jpg" << "/home/u/x";
        QTest::newRow("no folder") << "a.png" << "";
        QTest::newRow("empty") << "" << "";
    }
    void folderIsCutAtTheLastRunOfSeparators()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(folderOfPath(path), folder);
    }

    // The two counters are independent and numbers are never reused.
    void filesAreNumberedPerKindInTheWorkingFolder()
    {
        const QString folder = AppDirs::workingDir();
        // The calls take turns to show that one counter does not advance the other. The test
        // writes no file in between, yet the numbers go up.
        QCOMPARE(nextTextFilePath(), folder + "/svg_1.svg");
        QCOMPARE(nextCodeFilePath(), folder + "/svg_code_1.svg");
        QCOMPARE(nextTextFilePath(), folder + "/svg_2.svg");
        QCOMPARE(nextCodeFilePath(), folder + "/svg_code_2.svg");
    }

    void aTrailingLineFeedCountsALine()
    {
        // Fractions of a point are cut, not rounded: 10.7 gives 10 and not 11.
        const QFont font = textFont("DejaVu Sans", 10.7);
        QCOMPARE(font.pointSize(), 10);
        const QFontMetricsF metrics(font);
        // A line is as high as the font plus its leading, so the height of a text is this value
        // times the number of lines.
        const double line = metrics.height() + metrics.leading();
        const QSizeF one = measureText("A", font);
        const QSizeF two = measureText("A\n", font);
        QCOMPARE(one.height(), line);
        QCOMPARE(two.height(), 2 * line);
        // The empty second line adds height but no width.
        QCOMPARE(two.width(), one.width());
        QCOMPARE(measureText("", font).width(), 0.0);
        // The widest line decides the width of the whole text.
        QCOMPARE(measureText("ab\nabcd", font).width(), metrics.horizontalAdvance("abcd"));
    }

    void alignmentOfTheLines_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("flags");
        QTest::newRow("left") << 0 << int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("centre") << 1 << int(Qt::AlignHCenter | Qt::AlignVCenter);
        QTest::newRow("right") << 2 << int(Qt::AlignRight | Qt::AlignVCenter);
        // A number outside 0 to 2 is treated like 2, right.
        QTest::newRow("unknown") << 7 << int(Qt::AlignRight | Qt::AlignVCenter);
    }
    void alignmentOfTheLines()
    {
        QFETCH(int, align);
        QFETCH(int, flags);
        QCOMPARE(int(textAlignment(align)), flags);
    }

    // Centred lines: the short line's ink sits in the middle of the box.
    void centredTextIsDrawnInTheMiddle()
    {
        const QFont font = textFont("DejaVu Sans", 40);
        // The wide first line sets the width of the box, which leaves the narrow second line
        // plenty of room to be off centre.
        const QString text = "WWWWWW\nI";
        const QSizeF size = measureText(text, font);
        const QString path = dataDir.filePath("centred.svg");
        QVERIFY(writeTextSvg(path, text, font, size, textAlignment(1)));
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        // One pixel per unit of text size, so pixel columns can be compared with the box directly.
        QImage image(size.toSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        // Painting has to be finished before the pixels are read.
        painter.end();
        // Both start at impossible values. If no ink is found, right is still -1 and the check
        // after the loop fails.
        int left = image.width(), right = -1;
        // Only the lower half is scanned, starting 2 pixels below the middle, so ink of the first
        // line stays out. Alpha of 128 or less is skipped as the soft edge of a glyph.
        for (int y = image.height() / 2 + 2; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right >= 0);
        // Compares the middle of the ink with the middle of the box. The 4 pixels allow for uneven
        // space around the glyph; a line set to the left would miss by nearly half the box.
        QVERIFY(qAbs((left + right) / 2.0 - image.width() / 2.0) < 4);
    }

    void anEmptyTextKeepsTheOldFile()
    {
        const QString path = dataDir.filePath("old.svg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
        // Closing writes the content out and lets the same object be opened again for reading.
        file.close();
        // The refusal has to come before the file is opened for writing, since opening would
        // already empty it.
        QVERIFY(!writeTextSvg(path, "", textFont("DejaVu Sans", 10), QSizeF(0, 12), textAlignment(0)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }

    void positionBoxesShowTheTopLeftCorner()
    {
        const QSizeF size(30, 40);
        // The centre is in canvas coordinates, the corner in work coordinates with Y upwards. Left
        // is 25 - 30 / 2 = 10; the top is 0 - 40 / 2 = -20 on the canvas and is shown as 20.
        QCOMPARE(cornerShown(QPointF(25, 0), size), QPointF(10, 20));
        QCOMPARE(centreOfCorner(QPointF(10, 20), size), QPointF(25, 0));
        // A corner at 0 is a normal position: the centre is half the width further, at 15.
        QCOMPARE(centreOfCorner(QPointF(0, 20), size), QPointF(15, 0));
    }

    void sizeBoxes_data()
    {
        QTest::addColumn<bool>("widthBox");
        QTest::addColumn<QSizeF>("boxes");
        QTest::addColumn<QSizeF>("current");
        QTest::addColumn<bool>("keepRatio");
        QTest::addColumn<bool>("circle");
        QTest::addColumn<QSizeF>("result");
        // Locked, the other side follows the current ratio, not the other box: 60 * 20 / 40 = 30.
        QTest::newRow("locked width") << true << QSizeF(60, 20) << QSizeF(40, 20) << true << false << QSizeF(60, 30);
        QTest::newRow("locked height") << false << QSizeF(40, 10) << QSizeF(40, 20) << true << false << QSizeF(20, 10);
        QTest::newRow("free width") << true << QSizeF(60, 20) << QSizeF(40, 20) << false << false << QSizeF(60, 20);
        // A side below 1 is raised to 1, and the same holds for the negative height in the next
        // row.
        QTest::newRow("width below 1") << true << QSizeF(0.4, 20) << QSizeF(40, 20) << false << false << QSizeF(1, 20);
        QTest::newRow("height below 1") << false << QSizeF(40, -3) << QSizeF(40, 20) << false << false << QSizeF(40, 1);
        // A circle takes the edited value for both sides, even though the ratio is not locked.
        QTest::newRow("circle by width") << true << QSizeF(50, 20) << QSizeF(20, 20) << false << true << QSizeF(50, 50);
        QTest::newRow("circle by height") << false << QSizeF(20, 35) << QSizeF(20, 20) << false << true << QSizeF(35, 35);
    }
    void sizeBoxes()
    {
        QFETCH(bool, widthBox);
        QFETCH(QSizeF, boxes);
        QFETCH(QSizeF, current);
        QFETCH(bool, keepRatio);
        QFETCH(bool, circle);
        QFETCH(QSizeF, result);
        const SizeEdit edit{boxes, current, keepRatio, circle};
        QCOMPARE(widthBox ? sizeForWidth(edit) : sizeForHeight(edit), result);
    }

private:
    // Removes the folder and its files when the test object is destroyed, after the last slot.
    QTemporaryDir dataDir;
};

int runLayoutToolsTests(int argc, char **argv)
{
    LayoutToolsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layouttools.moc"
