/*
 * Covers pictures burned along a spiral, either outwards from the centre or inwards from the
 * corner. The first tests call LayoutScans::spiralOrder() directly and check the sequence of
 * pixels; the later ones build whole jobs and check how that sequence becomes moves, for dark and
 * blank pixels and for grey levels. A fault in the order would therefore show in both groups, one
 * in the moves only in the second. The remaining tests deal with frames of blank pictures, a
 * picture without pixels and cancelling.
 */
#include "jobfixture.h"
#include "layergraphicsitem.h"
#include "layergraphicsitempic.h"
#include "layoutscans.h"

#include <QSet>
#include <QtTest>

using LayoutScans::Spiral;

// QTest stores the column values in QVariant, so the enum has to be a known metatype before
// addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(Spiral)

class tst_SpiralScans : public QObject
{
    Q_OBJECT

private slots:
    void walkOrders_data();
    void walkOrders();
    void everySizeIsWalkedOnce();
    void thresholdSpirals_data();
    void thresholdSpirals();
    void greySpirals_data();
    void greySpirals();
    void blankPictureFrames_data();
    void blankPictureFrames();
    void pictureWithoutPixelsWritesTheStartOnly();
    void cancelledWalk();
};

namespace {

// Pairs are column first, then row, with row 0 at the top of the picture.
QVector<QPoint> points(std::initializer_list<std::pair<int, int>> list)
{
    QVector<QPoint> result;
    for (const auto &[c, r] : list)
        result << QPoint(c, r);
    return result;
}

} // namespace

void tst_SpiralScans::walkOrders_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Spiral>("spiral");
    QTest::addColumn<QVector<QPoint>>("order");
    // Both spirals turn clockwise as seen on the picture: right, down, left, up. Each step goes to
    // a direct neighbour, which the moves rely on to find the edge between two pixels.
    QTest::newRow("3 x 3 from the centre")
        << QSize(3, 3) << Spiral::FromCentre
        << points({{1, 1}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}});
    // With even or unequal sides there is no single middle pixel, and the starting pixel and first
    // direction depend on the shape. Here the walk starts at (1, 1) and goes down, while 4 x 2
    // starts at (1, 0) and goes right.
    QTest::newRow("2 x 4 from the centre")
        << QSize(2, 4) << Spiral::FromCentre
        << points({{1, 1}, {1, 2}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 0}});
    QTest::newRow("4 x 2 from the centre")
        << QSize(4, 2) << Spiral::FromCentre
        << points({{1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}, {0, 0}});
    QTest::newRow("4 x 4 from the centre")
        << QSize(4, 4) << Spiral::FromCentre
        << points({{1, 1}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1},
                   {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}});
    QTest::newRow("3 x 3 from the corner")
        << QSize(3, 3) << Spiral::FromCorner
        << points({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 1}});
    QTest::newRow("1 x 1") << QSize(1, 1) << Spiral::FromCentre << points({{0, 0}});
}

void tst_SpiralScans::walkOrders()
{
    QFETCH(QSize, size);
    QFETCH(Spiral, spiral);
    QFETCH(QVector<QPoint>, order);
    QCOMPARE(LayoutScans::spiralOrder(size.width(), size.height(), spiral), order);
}

void tst_SpiralScans::everySizeIsWalkedOnce()
{
    // Sizes from 1 x 1 to 29 x 29 include narrow strips, where a spiral runs out of room on one
    // side long before the other.
    for (Spiral spiral : {Spiral::FromCentre, Spiral::FromCorner}) {
        for (int w = 1; w < 30; ++w) {
            for (int h = 1; h < 30; ++h) {
                const QVector<QPoint> order = LayoutScans::spiralOrder(w, h, spiral);
                QSet<QPair<int, int>> seen;
                for (const QPoint &p : order) {
                    QVERIFY2(p.x() >= 0 && p.y() >= 0 && p.x() < w && p.y() < h,
                             qPrintable(QStringLiteral("%1 x %2").arg(w).arg(h)));
                    seen.insert({p.x(), p.y()});
                }
                // The right length together with as many distinct points, all inside the picture,
                // proves that each pixel is visited exactly once. Neither count would be enough
                // alone: a repeated pixel could hide a missed one.
                QCOMPARE(order.size(), w * h);
                QCOMPARE(seen.size(), w * h);
            }
        }
    }
}

void tst_SpiralScans::thresholdSpirals_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<Spiral>("spiral");
    QTest::addColumn<QString>("lines");
    // The head runs along the middle of a pixel's row or column; a burn
    // starts on the edge it enters a pixel by and ends on the edge it leaves
    // by, whatever the direction, and turns through the corner pixel's centre.
    QTest::newRow("corner walk")
        << QStringList{"BB", "BW"} << Spiral::FromCorner
        << "G1X9.00Y5.50S0F6000 / F1000 / M4S0 / ; / ; / G1X10.50Y5.50S800 / G1X10.50Y5.00S800 / "
           "G1X10.00Y4.50S0 / G1X9.00Y4.50S800";
    // The picture covers X 8.50 to 11.50 and Y 3.50 to 6.50. The burn enters the centre pixel by
    // its left edge at 9.50, turns in the pixel centres at X 11 and 9, and leaves the last pixel
    // by its right edge at 11.50.
    QTest::newRow("black from the centre")
        << QStringList{"BBB", "BBB", "BBB"} << Spiral::FromCentre
        << "G1X9.50Y5.00S0F6000 / F1000 / M4S0 / ; / ; / G1X11.00Y5.00S800 / G1X11.00Y4.00S800 / "
           "G1X9.00Y4.00S800 / G1X9.00Y6.00S800 / G1X11.50Y6.00S800";
    // The walk ends in the middle: the last move goes right along Y 5 to 10.50, the far edge of
    // the centre pixel.
    QTest::newRow("black from the corner")
        << QStringList{"BBB", "BBB", "BBB"} << Spiral::FromCorner
        << "G1X8.50Y6.00S0F6000 / F1000 / M4S0 / ; / ; / G1X11.00Y6.00S800 / G1X11.00Y4.00S800 / "
           "G1X9.00Y4.00S800 / G1X9.00Y5.00S800 / G1X10.50Y5.00S800";
    // The first move still goes to the blank corner where the walk begins. From there the head
    // goes straight to the dark pixel at S0 instead of following the blank ones.
    QTest::newRow("blank start, dark centre")
        << QStringList{"WWW", "WBW", "WWW"} << Spiral::FromCorner
        << "G1X8.50Y6.00S0F6000 / F1000 / M4S0 / ; / ; / G1X9.50Y5.00S0 / G1X10.50Y5.00S800";
    // The last pixel, here also the first, burns to its far edge.
    QTest::newRow("one dark pixel from the corner")
        << QStringList{"B"} << Spiral::FromCorner << "G1X9.50Y5.00S0F6000 / F1000 / M4S0 / ; / ; / G1X10.50Y5.00S800";
    QTest::newRow("one dark pixel from the centre")
        << QStringList{"B"} << Spiral::FromCentre << "G1X9.50Y5.00S0F6000 / F1000 / M4S0 / ; / ; / G1X10.50Y5.00S800";
}

void tst_SpiralScans::thresholdSpirals()
{
    QFETCH(QStringList, rows);
    QFETCH(Spiral, spiral);
    QFETCH(QString, lines);
    // The entry knows the spiral by its engraving method, so the enum of the walk is mapped to it
    // here.
    const int method = spiral == Spiral::FromCentre ? EngravingInsideOut : EngravingOutsideIn;
    // Both threshold modes have to give the same lines for a picture that is already black and
    // white.
    for (int mode : {BlackWhite, GrayScale})
        QCOMPARE(scanLines(jobOfEntries({tinyEntry(blackWhitePicture(rows), mode, method)})), slashed(lines));
}

void tst_SpiralScans::greySpirals_data()
{
    QTest::addColumn<QVector<QVector<int>>>("rows");
    QTest::addColumn<Spiral>("spiral");
    QTest::addColumn<QString>("lines");
    // The lowest power plays no part: 128 burns at 1000 - 1000 * 128 / 255.
    QTest::newRow("uniform grey, corner walk")
        << QVector<QVector<int>>{{128, 128}, {128, 128}} << Spiral::FromCorner
        << "G1X9.00Y5.50S0F6000 / F1000 / M4S0 / ; / ; / G1X10.50Y5.50S499 / G1X10.50Y4.50S499 / "
           "G1X9.00Y4.50S499";
    // Level 100 gives 1000 - 392 = 608 and level 50 gives 1000 - 196 = 804. The power changes on
    // the pixel edge at 9.50, and the two equal pixels share one move.
    QTest::newRow("level change inside a run")
        << QVector<QVector<int>>{{100, 50, 50}} << Spiral::FromCorner
        << "G1X8.50Y5.00S0F6000 / F1000 / M4S0 / ; / ; / G1X9.50Y5.00S608 / G1X11.50Y5.00S804";
    // A grey spiral from the centre starts without F6000 on its first line, unlike the grey one
    // from the corner and both threshold spirals.
    QTest::newRow("from the centre, no feed on the start")
        << QVector<QVector<int>>{{255, 255, 255}, {255, 0, 255}, {255, 255, 255}} << Spiral::FromCentre
        << "G1X9.50Y5.00S0 / F1000 / M4S0 / ; / ; / G1X10.50Y5.00S1000";
    // The two white pixels are crossed at S0. The dark pixel below them is entered from above, so
    // the burn starts on its upper edge at Y 4.50 and turns in its centre at Y 4.
    QTest::newRow("white into dark, from the centre")
        << QVector<QVector<int>>{{0, 0, 0}, {0, 255, 255}, {0, 0, 0}} << Spiral::FromCentre
        << "G1X9.50Y5.00S0 / F1000 / M4S0 / ; / ; / G1X11.00Y4.50S0 / G1X11.00Y4.00S1000 / "
           "G1X9.00Y4.00S1000 / G1X9.00Y6.00S1000 / G1X11.50Y6.00S1000";
}

void tst_SpiralScans::greySpirals()
{
    QFETCH(QVector<QVector<int>>, rows);
    QFETCH(Spiral, spiral);
    QFETCH(QString, lines);
    ToGcodeImage entry = tinyEntry(greyPicture(rows), Line2lineGray,
                                   spiral == Spiral::FromCentre ? EngravingInsideOut : EngravingOutsideIn);
    entry.power = 1000;
    // Set to a value that would change the powers if the spirals used it.
    entry.minPower = 300;
    QCOMPARE(scanLines(jobOfEntries({entry})), slashed(lines));
}

void tst_SpiralScans::blankPictureFrames_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("frame");
    // A white 3 x 3 picture: the threshold spirals record their start
    // alone, the grey ones the whole picture.
    QTest::newRow("threshold, centre") << int(BlackWhite) << int(EngravingInsideOut)
                                       << ";G1 X9.50 Y5.00 S0 / ;G1 X9.50 Y5.00 S60";
    QTest::newRow("threshold, corner") << int(GrayScale) << int(EngravingOutsideIn)
                                       << ";G1 X8.50 Y6.00 S0 / ;G1 X8.50 Y6.00 S60";
    // The whole picture here means its outer edges, 8.50 and 3.50 to 6.50, whichever way the
    // spiral runs.
    QTest::newRow("grey, centre") << int(Line2lineGray) << int(EngravingInsideOut)
                                  << ";G1 X8.50 Y3.50 S0 / ;G1 X8.50 Y6.50 S60";
    QTest::newRow("grey, corner") << int(Line2lineGray) << int(EngravingOutsideIn)
                                  << ";G1 X8.50 Y3.50 S0 / ;G1 X8.50 Y6.50 S60";
}

void tst_SpiralScans::blankPictureFrames()
{
    QFETCH(int, mode);
    QFETCH(int, method);
    QFETCH(QString, frame);
    // Each kind of mode gets a picture from its own helper; both are white all over.
    const QImage white = mode == Line2lineGray ? greyPicture(QVector<QVector<int>>(3, QVector<int>(3, 255)))
                                               : blackWhitePicture({"WWW", "WWW", "WWW"});
    const QList<QString> job = jobOfEntries({tinyEntry(white, mode, method)});
    QCOMPARE(scanLines(job).size(), 5);   // the start block only
    // The first two frame lines are the lower left and upper left corner. They coincide when only
    // a single point was recorded.
    QCOMPARE(job.mid(5, 2), slashed(frame));
}

void tst_SpiralScans::pictureWithoutPixelsWritesTheStartOnly()
{
    // A null image has no pixel to start from, so the start move goes to the entry's own position,
    // (10, 5).
    const QList<QString> job = jobOfEntries({tinyEntry(QImage(), BlackWhite, EngravingOutsideIn)});
    QCOMPARE(scanLines(job), slashed(QStringLiteral("G1X10.00Y5.00S0F6000 / F1000 / M4S0 / ; / ;")));
}

void tst_SpiralScans::cancelledWalk()
{
    // 90000 pixels leave a good part of the walk undone when the callback cancels.
    QImage picture(300, 300, QImage::Format_RGB888);
    picture.fill(Qt::black);
    for (int method : {EngravingInsideOut, EngravingOutsideIn}) {
        qint64 asked = 0;
        LayoutJobCallbacks callbacks;
        callbacks.progress = [&asked](qint64 step) {
            asked = step;
            return step >= 50000;
        };
        QVERIFY(jobOfEntries({tinyEntry(picture, BlackWhite, method)}, true, callbacks).isEmpty());
        // The upper bound shows that the walk stopped soon after the answer: the last step asked
        // for is less than 10000 pixels past the limit. The exact step is left open.
        QVERIFY(asked >= 50000 && asked < 60000);
    }
}

int runSpiralScansTests(int argc, char **argv)
{
    tst_SpiralScans test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_spiralscans.moc"
