/*
 * Feeds each path string to three readers and holds them to one expected list of segment ends and
 * one expected box, then does the same with number lists for two parsers. Each reader has an
 * adapter that turns its result into a Reading, so a single comparison serves all three. The model
 * adapter walks typed segments and rebuilds what they draw, while the two converter adapters wrap
 * the string in a small SVG document and count each polygon that comes out as one segment.
 */
#include "svg2nc.h"
#include "svg2nc_fixture.h"
#include "svgdocument.h"
#include "svgmain.h"
#include "svgpath.h"
#include "svgpathdata.h"

#include <QBuffer>
#include <QtTest>

#include <cmath>

// Path data as the three readers of the program read it: the SVG model, the
// stand-alone converter and the editor-side converter. Each must give the
// points a hand computation gives by the SVG grammar.
class tst_PathData : public QObject
{
    Q_OBJECT

private slots:
    void readersAgree_data();
    void readersAgree();
    void numberLists_data();
    void numberLists();

private:
    // Only the editor-side reading goes through this fixture; the other two adapters build a new
    // document or converter on each call.
    Svg2ncFixture m_fixture;
};

namespace {

using Points = QVector<QPointF>;

// The string goes into the attribute unescaped, so a row must not hold a double quote, an
// ampersand or a less-than sign: the XML would break before the path data was read.
QString drawing(const QString &d)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                          "<path d=\"%1\"/></svg>")
        .arg(d);
}

// The end of every drawn segment, and the box of every point drawn.
struct Reading
{
    Points ends;
    QRectF box;

    void add(const QPolygonF &polygon)
    {
        // The polygon must have at least one point, because last() may not be called on an empty
        // one.
        ends << polygon.last();
        // isNull is true only when width and height are both zero, so the 10 by 0 box of "M0 0 L10
        // 0" still counts as a box and is united with later ones.
        box = box.isNull() ? polygon.boundingRect() : box.united(polygon.boundingRect());
    }
};

// The model gives segments, not points, so the current point and the start of the subpath are
// tracked here. A curve other than an arc would be reduced to its chord; the rows use only moves,
// lines, arcs and closings.
Reading modelReading(const QString &d)
{
    CSVGDocument doc;
    CSVGElementPath path(&doc);
    path.ParseD(d.toStdWString());
    Reading reading;
    CSVGPoint current(0, 0), start(0, 0);
    for (const auto &segment : path.GetSegments()) {
        CSVGPoint end(segment->x, segment->y);
        // A move draws nothing and adds no end, which is why the expected lists leave out the
        // starting point. It also sets the point to which a later close returns.
        if (segment->type == CSVGPathSeg::Moveto) {
            current = start = end;
            continue;
        }
        if (segment->type == CSVGPathSeg::ClosePath)
            end = start;
        QPolygonF piece(QVector<QPointF>{QPointF(current.x, current.y), QPointF(end.x, end.y)});
        if (segment->type == CSVGPathSeg::Arc) {
            const auto *arc = static_cast<const CSVGPathSegArc *>(segment.get());
            for (const CSVGCubic &cubic : CSVGElementPath::ArcToCubics(
                     current.x, current.y, arc->rx, arc->ry, arc->angle, arc->largeArcFlag,
                     arc->sweepFlag, end.x, end.y)) {
                std::vector<CSVGPoint> samples;
                CSVGElementPath::FlattenCubic(cubic.p0, cubic.p1, cubic.p2, cubic.p3, samples);
                // Samples go in just before the last point, so they keep their order and the piece
                // still finishes on the exact end of the arc.
                for (const CSVGPoint &p : samples)
                    piece.insert(piece.size() - 1, QPointF(p.x, p.y));
            }
        }
        reading.add(piece);
        current = end;
    }
    return reading;
}

Reading standaloneReading(const QString &d)
{
    // QBuffer works on this array without copying it, so the array has to outlive the buffer.
    QByteArray bytes = drawing(d).toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SvgMain converter;
    converter.readFirst(&buffer);
    Reading reading;
    for (const BasicPolygon *polygon : converter.polygons())
        reading.add(*polygon);
    return reading;
}

Reading editorReading(Svg2ncFixture &fixture, const QString &d)
{
    const auto converter = fixture.convertText(drawing(d));
    // The editor-side reader ends by mirroring the drawing about the middle
    // of its height range; mirrored back, the points are the file's.
    double low = 0, high = 0;
    // Both limits start from the first point, not from 0: heights of 5 to 9 would otherwise give a
    // low of 0 and a wrong mirror line.
    bool first = true;
    for (const QPolygonF *polygon : converter->polygonList) {
        for (const QPointF &p : *polygon) {
            low = first ? p.y() : std::min(low, p.y());
            high = first ? p.y() : std::max(high, p.y());
            first = false;
        }
    }
    Reading reading;
    // Mirroring leaves the height range as it was, so the same sum undoes it: with a range of 0 to
    // 14, a point written at y = 0 returns to 0 + 14 - 0 = 14.
    for (const QPolygonF *polygon : converter->polygonList) {
        QPolygonF mirrored;
        for (const QPointF &p : *polygon)
            mirrored << QPointF(p.x(), low + high - p.y());
        reading.add(mirrored);
    }
    return reading;
}

bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

// A failing QVERIFY2 leaves only this function, so readersAgree goes on to the next reader. The
// count is checked first because the loop indexes the reading by the expected positions.
void compare(const char *reader, const Reading &reading, const Points &ends, const QRectF &box)
{
    const QString where = QString::fromLatin1(reader);
    QVERIFY2(reading.ends.size() == ends.size(),
             qPrintable(where + QStringLiteral(": %1 segments").arg(reading.ends.size())));
    // The tolerance of 1e-4 still tells the 0.001 in the exponents row from 0.
    for (int i = 0; i < ends.size(); ++i)
        QVERIFY2(near(reading.ends[i].x(), ends[i].x(), 1e-4) && near(reading.ends[i].y(), ends[i].y(), 1e-4),
                 qPrintable(where + QStringLiteral(": end %1 at %2,%3").arg(i).arg(reading.ends[i].x())
                                        .arg(reading.ends[i].y())));
    // Sampled arcs come near their extremes, not onto them.
    const double tolerance = 0.1;
    QVERIFY2(near(reading.box.left(), box.left(), tolerance) && near(reading.box.top(), box.top(), tolerance)
                 && near(reading.box.right(), box.right(), tolerance)
                 && near(reading.box.bottom(), box.bottom(), tolerance),
             qPrintable(where + QStringLiteral(": box %1,%2 %3 x %4").arg(reading.box.left())
                                    .arg(reading.box.top()).arg(reading.box.width()).arg(reading.box.height())));
}

} // namespace

void tst_PathData::readersAgree_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<Points>("ends");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("points run together") << "M1 1l.27.27" << Points{{1.27, 1.27}}
                                         << QRectF(1, 1, 0.27, 0.27);
    // Flags 1 and 0, then the end point (0, 14): a half circle of radius 7
    // about (0, 7), turning through x = -7.
    QTest::newRow("arc flags without separators") << "M0 0a7 7 0 100 14" << Points{{0, 14}}
                                                  << QRectF(-7, 0, 7, 14);
    QTest::newRow("exponents") << "M0 0L1e3 0 1E-3 1e+1" << Points{{1000, 0}, {0.001, 10}}
                               << QRectF(0, 0, 1000, 10);
    // The signs split the text into 1, -2, -3 and -4: a move to (1, -2), then an implied line to
    // (-3, -4). The box thus runs from -3 to 1 across and from -4 to -2 down.
    QTest::newRow("signs separate") << "M1-2-3-4" << Points{{-3, -4}} << QRectF(-3, -4, 4, 2);
    // Relative pairs add up: (1, 1) + (2, 2) = (3, 3), then + (3, 3) = (6, 6).
    QTest::newRow("implicit l after m") << "m1 1 2 2 3 3" << Points{{3, 3}, {6, 6}}
                                        << QRectF(1, 1, 5, 5);
    // An error keeps the segments read before it and drops the rest, here the line to (10, 10).
    QTest::newRow("stray parenthesis ends the path") << "M0 0 L10 0 ( L 10 10" << Points{{10, 0}}
                                                     << QRectF(0, 0, 10, 0);
    QTest::newRow("trailing point and comma") << "M 0,0 L 2.,3. z" << Points{{2, 3}, {0, 0}}
                                              << QRectF(0, 0, 2, 3);
    QTest::newRow("incomplete group ends the path") << "M0 0 L5 5 6" << Points{{5, 5}}
                                                    << QRectF(0, 0, 5, 5);
    QTest::newRow("exponent without digits") << "M0 0 L4 4 L1e 2" << Points{{4, 4}}
                                             << QRectF(0, 0, 4, 4);
}

void tst_PathData::readersAgree()
{
    QFETCH(QString, d);
    QFETCH(Points, ends);
    QFETCH(QRectF, box);
    compare("model", modelReading(d), ends, box);
    compare("stand-alone", standaloneReading(d), ends, box);
    compare("editor-side", editorReading(m_fixture, d), ends, box);
}

void tst_PathData::numberLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("numbers");
    QTest::newRow("commas and blanks") << " 1,2 3 ,4\t5 " << QVector<double>{1, 2, 3, 4, 5};
    QTest::newRow("run together") << "10-5e-3-7.5.5" << QVector<double>{10, -0.005, -7.5, 0.5};
    QTest::newRow("exponent with plus and capital") << "1e+2 1E-3" << QVector<double>{100, 0.001};
    QTest::newRow("two commas end the list") << "1,,2" << QVector<double>{1};
    QTest::newRow("a letter ends the list") << "1 2 x 3" << QVector<double>{1, 2};
    // A number too large for a double is not kept, while one too small becomes 0 and stays in the
    // list.
    QTest::newRow("beyond a double") << "1 1e999" << QVector<double>{1};
    QTest::newRow("below a double") << "1e-999" << QVector<double>{0};
    QTest::newRow("empty") << "" << QVector<double>{};
}

void tst_PathData::numberLists()
{
    QFETCH(QString, text);
    QFETCH(QVector<double>, numbers);
    const std::vector<double> read = CSVGPathDataReader::ReadNumberList(text.toStdWString());
    QCOMPARE(QVector<double>(read.cbegin(), read.cend()), numbers);
    QCOMPARE(SvgMain::parseSVGNumbers(text), numbers);
}

int runPathDataTests(int argc, char **argv)
{
    tst_PathData tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_pathdata.moc"
