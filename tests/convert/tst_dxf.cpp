/*
 * Feeds small DXF texts through the reader into the writer that turns entities into G-code moves,
 * and checks the lines that come out. drawing() wraps entity pairs into sections, convert() runs
 * the read and returns the written lines, and pointOf() turns a line back into a coordinate for
 * checks against ideal curves. Splines take another way: they are collected in the global
 * dxfSplines and dxfSplineCount, which a test has to empty around its use. The refusal tests
 * replace the writer by PairRecorder to see which pairs get past the checks.
 */
#include "drawing_fixture.h"
#include "dxfgcodewriter.h"
#include "dxfinput.h"
#include "splinerecord.h"

#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cmath>

class tst_Dxf : public QObject
{
    Q_OBJECT

private slots:
    void entitiesBecomeMoves_data();
    void entitiesBecomeMoves();
    void arcsStepByRadius();
    void roundedRectangleFollowsItsOutline();
    void ellipsesLieOnTheirCurve_data();
    void ellipsesLieOnTheirCurve();
    void degenerateEntitiesWriteNothing_data();
    void degenerateEntitiesWriteNothing();
    void splinesAreCollected();
    void outlineFollowsWhatIsWritten();
    void unopenableOutputIsReported();
    void refusedFiles_data();
    void refusedFiles();
    void acceptedFileReachesEveryPair();
};

namespace {

// Puts the blocks before the entities, and leaves their section out when there are none. The first
// entity is then pair 3 of the drawing, a position the messages in refusedFiles_data() count on.
QByteArray drawing(const QByteArray &entities, const QByteArray &blocks = QByteArray())
{
    QByteArray text;
    if (!blocks.isEmpty())
        text += pairs({{0, "SECTION"}, {2, "BLOCKS"}}) + blocks + pairs({{0, "ENDSEC"}});
    return text + pairs({{0, "SECTION"}, {2, "ENTITIES"}}) + entities
        + pairs({{0, "ENDSEC"}, {0, "EOF"}});
}

QByteArray line(double x1, double y1, double x2, double y2)
{
    return pairs({{0, "LINE"}, {8, "0"}, {10, QString::number(x1)}, {20, QString::number(y1)},
                  {11, QString::number(x2)}, {21, QString::number(y2)}});
}

QByteArray arc(double cx, double cy, double r, double from, double to)
{
    return pairs({{0, "ARC"}, {10, QString::number(cx)}, {20, QString::number(cy)},
                  {40, QString::number(r)}, {50, QString::number(from)}, {51, QString::number(to)}});
}

// An LWPOLYLINE of (x, y, bulge) vertices.
QByteArray lwpolyline(const QList<QVector3D> &vertices, bool closed)
{
    // Nine significant digits carry a float through text unchanged. A bulge belongs to the segment
    // that starts at its vertex, so on the last vertex of a closed polyline it bends the closing
    // segment.
    QList<Pair> list{{0, "LWPOLYLINE"}, {90, QString::number(vertices.size())}, {70, closed ? "1" : "0"}};
    for (const QVector3D &v : vertices) {
        list << Pair(10, QString::number(v.x(), 'g', 9)) << Pair(20, QString::number(v.y(), 'g', 9));
        if (v.z() != 0)
            list << Pair(42, QString::number(v.z(), 'g', 9));
    }
    return pairs(list);
}

// Returns the written lines without empty ones. A refusal comes back as a single line with its
// message, so a comparison of moves fails with the reason in view.
QStringList convert(const QByteArray &dxf, int speed = 1000, int power = 1000)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tempFile.nc"));
    {
        // The writer has its own scope and its file is closed before the path is opened again, so
        // buffered output is on disk when it is read.
        Test_CreationClass writer(path, speed, power);
        QString error;
        if (!DxfInput::read(dxf, writer, &error))
            return {QStringLiteral("refused: ") + error};
        writer.outputFile().close();
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QPointF pointOf(const QString &move)
{
    // Splits "G1 X7.00 Y5.00 S0 F6000" at the blanks and drops the letters, which gives (7, 5).
    // The line needs at least three words, since at() must stay in range.
    const QStringList words = move.split(QLatin1Char(' '));
    return {words.at(1).mid(1).toDouble(), words.at(2).mid(1).toDouble()};
}

// Distance of a point from the outline of a 30 × 16 rectangle with radius-3 corners.
double offRoundedRectangle(const QPointF &p)
{
    // Clamping to the inner rectangle from (3, 3) to (27, 13) gives its nearest point, and the
    // outline runs at distance 3 from it, on sides and corners alike. (15, 0) clamps to (15, 3)
    // and gives 0; (15, 1) is 2 away and gives 1.
    const double cx = qBound(3.0, p.x(), 27.0);
    const double cy = qBound(3.0, p.y(), 13.0);
    return std::abs(std::hypot(p.x() - cx, p.y() - cy) - 3.0);
}

// A sink that keeps the raw pairs and notes how many had arrived when a LINE was reported, so a
// test can tell when the entity is handed over.
class PairRecorder : public DL_CreationAdapter
{
public:
    void processCodeValuePair(unsigned int code, const std::string &value) override
    {
        pairs << Pair(int(code), QString::fromStdString(value));
    }
    void addLine(const DL_LineData &) override
    {
        ++lines;
        pairsBeforeLine = pairs.size();
    }
    QList<Pair> pairs;
    int lines = 0;
    int pairsBeforeLine = 0;
};

} // namespace

void tst_Dxf::entitiesBecomeMoves_data()
{
    QTest::addColumn<QByteArray>("entities");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("line") << line(0, 0, 10, 5)
                          << QStringList{"G1 X0.00 Y0.00 S0 F6000", "G1 X10.00 Y5.00 S1000 F1000"};
    // The circle starts at its right, 5 + 2 = 7, and returns to the same point; I-2.00 leads from
    // there to the centre.
    QTest::newRow("circle") << pairs({{0, "CIRCLE"}, {10, "5"}, {20, "5"}, {40, "2"}})
                            << QStringList{"G1 X7.00 Y5.00 S0 F6000", "G2 X7.00 Y5.00 I-2.00 J0 S1000 F1000"};
    const QStringList squareCuts{"G1 X0.00 Y0.00 S0 F6000", "G1 X10.00 Y0.00 S1000 F1000",
                                 "G1 X10.00 Y10.00 S1000 F1000", "G1 X0.00 Y10.00 S1000 F1000"};
    QTest::newRow("closed lwpolyline") << lwpolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true)
                                       << squareCuts + QStringList{"G1 X0.00 Y0.00 S1000 F1000"};
    QTest::newRow("open lwpolyline") << lwpolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false)
                                     << squareCuts;
    // The repeated first point already closes the outline: one cut back to the start is expected,
    // not a second one of length zero.
    QTest::newRow("closed polyline with its first point again")
        << lwpolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, true)
        << squareCuts + QStringList{"G1 X0.00 Y0.00 S1000 F1000"};
    QTest::newRow("closed old-style polyline")
        << pairs({{0, "POLYLINE"}, {66, "1"}, {70, "1"}, {0, "VERTEX"}, {10, "0"}, {20, "0"},
                  {0, "VERTEX"}, {10, "10"}, {20, "0"}, {0, "VERTEX"}, {10, "10"}, {20, "10"},
                  {0, "SEQEND"}})
        << QStringList{"G1 X0.00 Y0.00 S0 F6000", "G1 X10.00 Y0.00 S1000 F1000",
                       "G1 X10.00 Y10.00 S1000 F1000", "G1 X0.00 Y0.00 S1000 F1000"};
    QTest::newRow("line after a block definition")
        << line(1, 1, 2, 2) << QStringList{"G1 X1.00 Y1.00 S0 F6000", "G1 X2.00 Y2.00 S1000 F1000"};
    // Code 30 lifts the start to z = 1. Such a line is left out altogether rather than flattened.
    QTest::newRow("off the plane") << pairs({{0, "LINE"}, {10, "0"}, {20, "0"}, {30, "1"}, {11, "5"}, {21, "5"}})
                                   << QStringList{};
}

void tst_Dxf::entitiesBecomeMoves()
{
    QFETCH(QByteArray, entities);
    QFETCH(QStringList, expected);
    // This block stands before the entities in each row. Its line and arc appear in none of the
    // expected lists, so a block definition must write nothing.
    const QByteArray block = pairs({{0, "BLOCK"}, {2, "PART"}, {70, "0"}, {10, "0"}, {20, "0"}})
        + line(50, 50, 60, 60) + arc(0, 0, 5, 0, 90) + pairs({{0, "ENDBLK"}});
    QCOMPARE(convert(drawing(entities, block)), expected);
}

void tst_Dxf::arcsStepByRadius()
{
    const QStringList wide = convert(drawing(arc(0, 0, 9, 0, 10)));
    QCOMPARE(wide.size(), 1 + 10 + 1); // travel, a cut per degree, the end again
    QCOMPARE(wide[1], QStringLiteral("G1 X9.00 Y0.16 S1000 F1000"));
    QCOMPARE(wide.last(), wide.at(wide.size() - 2));

    const QStringList small = convert(drawing(arc(0, 0, 0.5, 0, 90)));
    QCOMPARE(small.size(), 1 + 5 + 1); // 18° steps

    // An arc over 0° is cut in two, 350° to 360° and 0° to 10°, and both halves have a travel, ten
    // cuts and their end again.
    const QStringList wrapped = convert(drawing(arc(0, 0, 9, 350, 10)));
    // The end at 360° is written twice, so the search goes from the back to get the line just
    // before the second travel. Its Y prints as -0.00 because the computed sine of 360° falls
    // slightly below zero.
    const int full = wrapped.lastIndexOf(QStringLiteral("G1 X9.00 Y-0.00 S1000 F1000"));
    QVERIFY2(full > 0, qPrintable(wrapped.join('\n')));
    QCOMPARE(wrapped.at(full + 1), QStringLiteral("G1 X9.00 Y0.00 S0 F6000")); // the travel at 0°
    QCOMPARE(wrapped.last(), QStringLiteral("G1 X8.86 Y1.56 S1000 F1000"));  // 10°
    QCOMPARE(wrapped.size(), 1 + 10 + 1 + 1 + 10 + 1);
}

void tst_Dxf::roundedRectangleFollowsItsOutline()
{
    // The bulge is the tangent of a quarter of the arc's angle: tan(90° / 4) = 0.4142136 for a
    // quarter circle, positive for counter-clockwise.
    const float b = 0.4142136f;
    const QStringList moves = convert(drawing(lwpolyline({{3, 0, 0}, {27, 0, b}, {30, 3, 0}, {30, 13, b},
                                                          {27, 16, 0}, {3, 16, b}, {0, 13, 0}, {0, 3, b}},
                                                         true)));
    QVERIFY(moves.size() > 40);
    QCOMPARE(moves.first(), QStringLiteral("G1 X3.00 Y0.00 S0 F6000"));
    QCOMPARE(moves.last(), QStringLiteral("G1 X3.00 Y0.00 S1000 F1000"));
    // Rounding to two decimals shifts a point by up to 0.005 in x and in y, about 0.007 together,
    // which the limit of 0.01 leaves room for.
    for (const QString &move : moves)
        QVERIFY2(offRoundedRectangle(pointOf(move)) < 0.01, qPrintable(move));
    // The closing corner is an arc too, not a straight cut.
    QVERIFY(offRoundedRectangle(pointOf(moves.at(moves.size() - 2))) < 0.01);
    QVERIFY(pointOf(moves.at(moves.size() - 2)).x() < 3);

    // A clockwise quarter: radius 10 about (10, 0), ending at (10, 10).
    const QStringList quarter = convert(drawing(lwpolyline({{0, 0, -0.4142136f}, {10, 10, 0}}, false)));
    QCOMPARE(quarter.last(), QStringLiteral("G1 X10.00 Y10.00 S1000 F1000"));
    for (const QString &move : quarter)
        QVERIFY2(std::abs(QLineF(pointOf(move), QPointF(10, 0)).length() - 10) < 0.01, qPrintable(move));
    // Halfway along, the arc is near (2.93, 7.07); bent the other way it would be near (7.07,
    // 2.93).
    const QPointF middle = pointOf(quarter.at(quarter.size() / 2));
    QVERIFY(middle.x() < middle.y()); // bowing up-left, as a clockwise arc does
}

void tst_Dxf::ellipsesLieOnTheirCurve_data()
{
    QTest::addColumn<double>("mx");
    QTest::addColumn<double>("my");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("whole, along x") << 4.0 << 0.0 << 0.0 << 2 * M_PI;
    QTest::newRow("whole, rotated") << 3.0 << 4.0 << 0.0 << 2 * M_PI;
    QTest::newRow("whole, major pointing down") << 3.0 << -4.0 << 0.0 << 2 * M_PI;
    QTest::newRow("quarter, rotated") << 3.0 << 4.0 << 0.0 << M_PI / 2;
    // The end is smaller than the start, so the arc runs on through the full turn, from 1.5π to
    // 2.5π.
    QTest::newRow("arc across the start") << -4.0 << 0.0 << 1.5 * M_PI << 0.5 * M_PI;
}

void tst_Dxf::ellipsesLieOnTheirCurve()
{
    QFETCH(double, mx);
    QFETCH(double, my);
    QFETCH(double, from);
    QFETCH(double, to);
    const double ratio = 0.5;
    const QByteArray entity = pairs({{0, "ELLIPSE"}, {10, "1"}, {20, "2"}, {11, QString::number(mx)},
                                     {21, QString::number(my)}, {40, "0.5"}, {41, QString::number(from, 'g', 17)},
                                     {42, QString::number(to, 'g', 17)}});
    const QStringList moves = convert(drawing(entity));
    // Guards the loops below, which would pass on an empty list.
    QVERIFY(moves.size() > 10);
    const double a = std::hypot(mx, my);
    const QPointF major(mx / a, my / a);
    const QPointF minor(-major.y(), major.x());
    // Measures the point along both axes in units of their half lengths; on the ellipse the two
    // form a vector of length 1. With the axis (3, 4), a is 5 and the minor half axis 2.5, and the
    // point (4, 6) at angle 0 gives u = 1 and v = 0.
    const auto onCurve = [&](const QPointF &p) {
        const QPointF d = p - QPointF(1, 2);
        const double u = QPointF::dotProduct(d, major) / a;
        const double v = QPointF::dotProduct(d, minor) / (ratio * a);
        return std::abs(std::hypot(u, v) - 1) < 0.01;
    };
    for (const QString &move : moves)
        QVERIFY2(onCurve(pointOf(move)), qPrintable(move));
    const auto parametric = [&](double t) {
        return QPointF(1, 2) + std::cos(t) * a * major + std::sin(t) * ratio * a * minor;
    };
    const bool whole = to - from > 6;
    if (whole) {
        // Sections 1 and 2 are the X and Y words. The rest differs, as the first line is a travel
        // and the last a cut.
        QCOMPARE(moves.first().section(' ', 1, 2), moves.last().section(' ', 1, 2));
    } else {
        QVERIFY(QLineF(pointOf(moves.first()), parametric(from)).length() < 0.01);
        QVERIFY(QLineF(pointOf(moves.last()), parametric(to)).length() < 0.01);
        // Counter-clockwise and short: every point on the arc's own side.
        const QPointF middle = parametric((from + (to < from ? to + 2 * M_PI : to)) / 2);
        // The wrong way round would pass the point opposite the middle, about 1.58a away for the
        // quarter and 2a for the arc across the start, so it breaks the limit.
        for (const QString &move : moves)
            QVERIFY(QLineF(pointOf(move), middle).length() < 1.5 * a);
    }
}

void tst_Dxf::degenerateEntitiesWriteNothing_data()
{
    QTest::addColumn<QByteArray>("entities");
    QTest::newRow("arc of radius 0") << arc(1, 1, 0, 0, 90);
    QTest::newRow("arc of negative radius") << arc(1, 1, -2, 0, 90);
    QTest::newRow("circle of radius 0") << pairs({{0, "CIRCLE"}, {10, "5"}, {20, "5"}, {40, "0"}});
    // A radius of 0.004 prints as 0.00, so the circle would come out as a move to its own start
    // with no offset to a centre.
    QTest::newRow("circle too small for two decimals") << pairs({{0, "CIRCLE"}, {10, "5"}, {20, "5"}, {40, "0.004"}});
    QTest::newRow("ellipse of ratio 0") << pairs({{0, "ELLIPSE"}, {11, "4"}, {21, "0"}, {40, "0"}});
    QTest::newRow("ellipse without axis") << pairs({{0, "ELLIPSE"}, {11, "0"}, {21, "0"}, {40, "0.5"}});
    QTest::newRow("not-a-number radius") << arc(1, 1, std::nan(""), 0, 90);
    QTest::newRow("vertex outside a polyline, no number")
        << pairs({{0, "VERTEX"}, {10, "nan"}, {20, "1"}});
}

void tst_Dxf::degenerateEntitiesWriteNothing()
{
    QFETCH(QByteArray, entities);
    const QStringList moves = convert(drawing(entities));
    const QString text = moves.join('\n').toLower();
    QVERIFY2(!text.contains(QLatin1String("nan")) && !text.contains(QLatin1String("inf")), qPrintable(text));
    // The first line of an entity is its travel with S0, so up to one line is let through.
    QVERIFY2(moves.size() <= 1, qPrintable(text));
}

void tst_Dxf::splinesAreCollected()
{
    // The spline list and its counter are global and outlive the writer, so they are emptied here
    // and again at the end to keep other tests unaffected.
    dxfSplines.clear();
    dxfSplineCount = 0;
    {
        QTemporaryDir dir;
        Test_CreationClass writer(dir.filePath(QStringLiteral("out.nc")), 1000, 1000);
        writer.addControlPoint(DL_ControlPointData(1, 2, 0, 1)); // no spline to add it to
        writer.addKnot(DL_KnotData(0.5));
        QVERIFY(dxfSplines.isEmpty());
    }
    QList<Pair> spline{{0, "SPLINE"}, {70, "8"}, {71, "3"}, {72, "8"}, {73, "4"}, {74, "0"}};
    for (const char *knot : {"0", "0", "0", "0", "1", "1", "1", "1"})
        spline << Pair(40, knot);
    for (int i = 0; i < 4; ++i)
        spline << Pair(10, QString::number(i * 10)) << Pair(20, QString::number(i % 2 * 5)) << Pair(30, "0");
    const QByteArray inBlock = pairs({{0, "BLOCK"}, {2, "B"}}) + pairs(spline) + pairs({{0, "ENDBLK"}});
    // Splines write no moves, and the copy inside the block is not collected, hence the count of 1
    // below.
    QVERIFY(convert(drawing(pairs(spline), inBlock)).isEmpty());
    QCOMPARE(dxfSplineCount, 1);
    QCOMPARE(dxfSplines.size(), 1);
    const SplineRecord &record = dxfSplines.first();
    QCOMPARE(record.degree, 3);
    QCOMPARE(record.flags, 8);
    QCOMPARE(record.knotCount, 8);
    QCOMPARE(record.knots.size(), 8);
    QCOMPARE(record.controlPoints.size(), 4);
    QCOMPARE(record.controlPoints[3], QVector4D(30, 5, 0, 1));
    QCOMPARE(sampleSpline(record).last(), QPointF(30, 5));
    dxfSplines.clear();
    dxfSplineCount = 0;
}

void tst_Dxf::outlineFollowsWhatIsWritten()
{
    QTemporaryDir dir;
    Test_CreationClass writer(dir.filePath(QStringLiteral("tempFile.nc")), 1000, 1000);
    QVERIFY(DxfInput::read(drawing(line(0, 0, 10, 5) + pairs({{0, "CIRCLE"}, {10, "5"}, {20, "5"}, {40, "2"}})),
                           writer));
    const QPainterPath outline = writer.getPath();
    QCOMPARE(outline.boundingRect(), QRectF(0, 0, 10, 7));
    QCOMPARE(outline.elementAt(1).type, QPainterPath::LineToElement);
    QVERIFY(outline.contains(QPointF(5, 5))); // inside the circle
    // The open line encloses no area, and (2, 6) is 3.16 from the centre, outside the radius of 2.
    QVERIFY(!outline.contains(QPointF(2, 6)));
}

void tst_Dxf::unopenableOutputIsReported()
{
    QTemporaryDir dir;
    // The folder "missing" does not exist, and opening a file creates no folders. Reading still
    // succeeds, so a caller learns of the failure from isOpen(); the outline stays empty because
    // nothing was written.
    Test_CreationClass writer(dir.filePath(QStringLiteral("missing/tempFile.nc")), 1000, 1000);
    QVERIFY(!writer.isOpen());
    QVERIFY(DxfInput::read(drawing(line(0, 0, 1, 1)), writer));
    QVERIFY(writer.getPath().isEmpty());
}

void tst_Dxf::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("vertex count beyond the file")
        << drawing(pairs({{0, "LWPOLYLINE"}, {90, "2000000000"}, {10, "0"}, {20, "0"}}))
        << "Pair 4 of the DXF file states 2000000000 items, more than the file holds.";
    // 2^32 + 1 cut to 32 bits would be 1, a count the file could hold. The message shows that the
    // full number is checked.
    QTest::newRow("count that wraps dxflib's int")
        << drawing(pairs({{0, "LWPOLYLINE"}, {90, "4294967297"}}))
        << "Pair 4 of the DXF file states 4294967297 items, more than the file holds.";
    QTest::newRow("spline control points") << drawing(pairs({{0, "SPLINE"}, {73, "99999"}}))
                                           << "Pair 4 of the DXF file states 99999 items, more than the file holds.";
    QTest::newRow("leader vertices") << drawing(pairs({{0, "LEADER"}, {76, "1000000"}}))
                                     << "Pair 4 of the DXF file states 1000000 items, more than the file holds.";
    QTest::newRow("long line") << drawing(pairs({{999, QString(1023, QLatin1Char('x'))}}))
                               << "The DXF file has a line longer than 1022 characters.";
    // The CR counts towards the limit: 1022 characters and the CR make 1023.
    QTest::newRow("long line with its CR") << drawing(pairs({{999, QString(1022, QLatin1Char('x')) + '\r'}}))
                                           << "The DXF file has a line longer than 1022 characters.";
    QTest::newRow("megabyte line") << QByteArray(1 << 20, 'x') << "The DXF file has a line longer than 1022 characters.";
    // dxflib would repeat the line before one that starts with NUL: here a
    // count the checks never saw.
    QTest::newRow("NUL byte") << drawing(pairs({{0, "LWPOLYLINE"}, {5, "2000000000"}}) + QByteArray("\0\n1\n", 4))
                              << "The DXF file holds binary data; only text DXF files can be read.";
    QTest::newRow("oversized") << QByteArray(DxfInput::MaximumFileBytes + 1, '\n')
                               << "The DXF file is larger than 64 MB.";
    // dxflib would read 12,5 as 12.5 or as 12: neither is what the file meant.
    QTest::newRow("decimal comma")
        << drawing(pairs({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "12,5"}, {21, "3"}}))
        << QString::fromUtf8("DXF 文件第 7 对的数字“12,5”用了逗号；DXF 的数字要用小数点。");
    QTest::newRow("library failure is caught") << drawing(pairs({{999, "dxflib"}}))
                                               << "The DXF file could not be read: %1";
}

void tst_Dxf::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    PairRecorder recorder;
    QString error;
    QVERIFY(!DxfInput::read(bytes, recorder, &error));
    // "%1" marks a part that varies, so the text before it is compared and the rest is not.
    if (message.contains(QLatin1String("%1")))
        QVERIFY2(error.startsWith(message.left(message.indexOf(QLatin1String("%1")))), qPrintable(error));
    else
        QCOMPARE(error, message);
    // The other refusals come before parsing begins. A library failure arises during parsing, when
    // pairs may already have been recorded.
    if (!message.contains(QLatin1String("could not be read")))
        QVERIFY(recorder.pairs.isEmpty()); // refused before anything reached the sink
}

void tst_Dxf::acceptedFileReachesEveryPair()
{
    // Lines of 1022 characters are what dxflib's file reading takes; CR LF ends too.
    QByteArray bytes = drawing(pairs({{999, QString(1022, QLatin1Char('x'))}}) + line(0, 0, 1, 1)
                               + pairs({{0, "LWPOLYLINE"}, {90, "2"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "1"}}));
    // Also matches the end of LWPOLYLINE, so two values get a CR. The number of '\n' stays the
    // same, which the pair count below relies on.
    bytes.replace("LINE\n", "LINE\r\n");
    PairRecorder recorder;
    QString error;
    // The program's C locale, taken from the environment, survives the read.
    const QByteArray programLocale = std::setlocale(LC_ALL, nullptr);
    // The locale names are kept as QByteArray copies because a later setlocale() may overwrite the
    // returned string. C.UTF-8 has to exist on the machine, or the test stops here.
    QVERIFY(std::setlocale(LC_ALL, "C.UTF-8"));
    const bool read = DxfInput::read(bytes, recorder, &error);
    const QByteArray localeAfter = std::setlocale(LC_ALL, nullptr);
    // Restored before the checks, as a failing QVERIFY returns at once and would leave the changed
    // locale to the tests that follow.
    std::setlocale(LC_ALL, programLocale.constData());
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(localeAfter, QByteArray("C.UTF-8"));
    QCOMPARE(recorder.lines, 1);
    // A pair takes two lines, its code and its value, so half the line ends is the number of
    // pairs.
    QCOMPARE(recorder.pairs.size(), bytes.count('\n') / 2);
    QCOMPARE(recorder.pairs.first(), Pair(0, "SECTION"));
    QCOMPARE(recorder.pairs.at(3), Pair(0, "LINE")); // the CR goes, as dxflib drops it
    QCOMPARE(recorder.pairs.last(), Pair(0, "EOF"));
    // dxflib itself hands on the pairs, the LINE once the pair after it is read.
    QCOMPARE(recorder.pairs.at(recorder.pairsBeforeLine - 1), Pair(0, "LWPOLYLINE"));

    // A code without its value at the end is no pair (dxflib would repeat "EOF").
    PairRecorder trailing;
    QVERIFY(DxfInput::read(bytes + "0\n", trailing, &error));
    QCOMPARE(trailing.pairs, recorder.pairs);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drawing.dxf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closed first, so the bytes are on disk before readFile() opens the path.
    file.close();
    PairRecorder fromFile;
    QVERIFY(DxfInput::readFile(path, fromFile, &error));
    QCOMPARE(fromFile.pairs, recorder.pairs);
    QVERIFY(!DxfInput::readFile(dir.filePath(QStringLiteral("missing.dxf")), fromFile, &error));
    QVERIFY2(error.startsWith(QLatin1String("Cannot read file ")), qPrintable(error));
}

int runDxfTests(int argc, char **argv)
{
    tst_Dxf test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dxf.moc"
