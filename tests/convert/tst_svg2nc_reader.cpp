/*
 * Checks how SVG text becomes lists of points, from the small steps up to whole drawings. The
 * first tests call line splitting, arc and curve sampling, transform parsing and number parsing
 * directly. The later ones send markup through the fixture and compare the converter's polygonList
 * with points written in the file's own coordinates. As the reader turns y upwards, those tests
 * first pass the result through unflipped; the flip test alone looks at the mirrored points
 * themselves. Polygon order, point order and point counts all matter in the comparisons.
 */
#include "svg2nc.h"
#include "svg2nc_fixture.h"
#include "svgtransformlist.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace SVG2NC;

using PointLists = QVector<QVector<QPointF>>;
Q_DECLARE_METATYPE(PointLists)

class tst_Svg2ncReader : public QObject
{
    Q_OBJECT

private slots:
    void splitLine_data();
    void splitLine();
    void arcs_data();
    void arcs();
    void ellipseAndBezierSampling();
    void transforms_data();
    void transforms();
    void numbers_data();
    void numbers();
    void shapes_data();
    void shapes();
    void sampledShapes();
    void pathCurves();
    void groupsAndOwnTransforms();
    void undrawnContainersAreSkipped();
    void flip_data();
    void flip();
    void unreadableFiles();

private:
    Svg2ncFixture m_fixture;
};

namespace {

// Gives sampled shapes of different types the one plain type that the brace lists in the tests
// have.
QVector<QPointF> points(const QPolygonF &polygon)
{
    return QVector<QPointF>(polygon.cbegin(), polygon.cend());
}

// The reader mirrors a drawing about the middle of its own height range;
// mirroring again gives the points as the file has them.
PointLists unflipped(const ::SVG2NC::SVG2NC &converter)
{
    // One range over all polygons, since one mirror line serves the whole drawing; a range for
    // each polygon would shift them against each other.
    double low = 0;
    double high = 0;
    bool first = true;
    for (const BasicPolygon *polygon : converter.polygonList) {
        for (const QPointF &p : *polygon) {
            // The first point replaces the zeros. If 0 counted as a point, a drawing from 20 to 50
            // would be mirrored by 50 - y instead of 70 - y.
            low = first ? p.y() : std::min(low, p.y());
            high = first ? p.y() : std::max(high, p.y());
            first = false;
        }
    }
    PointLists lists;
    for (const BasicPolygon *polygon : converter.polygonList) {
        QVector<QPointF> list;
        for (const QPointF &p : *polygon)
            list << QPointF(p.x(), low + high - p.y());
        lists << list;
    }
    return lists;
}

// The tolerance applies to x and y separately, so it is a box and not a distance. The default
// leaves room for coordinates read in single precision. A point that is not a number is near
// nothing, as the comparison is then false.
bool near(const QPointF &a, const QPointF &b, double tolerance = 1e-4)
{
    return std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance;
}

// Text for failure messages: points as (x,y), with a bar between polygons.
QString describe(const PointLists &lists)
{
    QStringList out;
    for (const auto &list : lists) {
        QStringList pts;
        for (const QPointF &p : list)
            pts << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
        out << pts.join(' ');
    }
    return out.join(QStringLiteral(" | "));
}

// Polygons and points must match in number and order. The same outline started at another corner
// counts as different.
bool samePointLists(const PointLists &actual, const PointLists &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        if (actual[i].size() != expected[i].size())
            return false;
        for (int j = 0; j < actual[i].size(); ++j) {
            if (!near(actual[i][j], expected[i][j]))
                return false;
        }
    }
    return true;
}

// Sends one point through the parser and the polygon's own transform step, so a fault in either
// shows up as a wrong position.
QPointF mapped(const QString &transform, const QPointF &p)
{
    BasicPolygon polygon({p}, false);
    polygon.applyTransforms(transformList(ParseTransformFunctions(transform.toStdWString())));
    return polygon.first();
}

} // namespace

void tst_Svg2ncReader::splitLine_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("step");
    QTest::addColumn<QVector<QPointF>>("expected");
    // The line is cut into the fewest equal pieces that are no longer than the step: 12 / 5 = 2.4
    // makes three pieces of 4, not two of 5 and a rest.
    QTest::newRow("three pieces") << QPointF(12, 0) << 5.0
                                  << QVector<QPointF>{{0, 0}, {4, 0}, {8, 0}, {12, 0}};
    QTest::newRow("exactly one step") << QPointF(5, 0) << 5.0 << QVector<QPointF>{{0, 0}, {5, 0}};
    QTest::newRow("shorter than a step") << QPointF(4.9, 0) << 5.0
                                         << QVector<QPointF>{{0, 0}, {4.9, 0}};
    QTest::newRow("unit pieces")
        << QPointF(2.5, 0) << 1.0
        << QVector<QPointF>{{0, 0}, {2.5 / 3, 0}, {5.0 / 3, 0}, {2.5, 0}};
    // Even a line without length keeps both ends, so callers get two points.
    QTest::newRow("zero length") << QPointF(0, 0) << 1.0 << QVector<QPointF>{{0, 0}, {0, 0}};
}

void tst_Svg2ncReader::splitLine()
{
    QFETCH(QPointF, to);
    QFETCH(double, step);
    QFETCH(QVector<QPointF>, expected);
    const QVector<QPointF> actual = ::SVG2NC::SVG2NC::splitLine(QPointF(0, 0), to, step);
    QVERIFY2(samePointLists({actual}, {expected}), qPrintable(describe({actual})));
}

void tst_Svg2ncReader::arcs_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QPointF>("radii");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPointF>("bulge");
    // Counts follow two points per unit of length, rounded down. A quarter of radius 2 is 3.14
    // long, so 6 points; the half circle of radius 10 below is 31.4 long, so 62.
    QTest::newRow("quarter") << QPointF(0, 2) << QPointF(2, 0) << QPointF(2, 2) << 6 << QPointF(2, 2)
                             << 2.0 << QPointF(0, 0);
    // A radius of 5 cannot span ends 20 apart, so it grows to half that distance, 10, with the
    // centre midway between the ends.
    QTest::newRow("radii too small") << QPointF(0, 0) << QPointF(20, 0) << QPointF(5, 5) << 62
                                     << QPointF(10, 0) << 10.0 << QPointF(10, -20);
    // A radius of -1 in the table means there is no circle to check the points against.
    QTest::newRow("zero radius: a line") << QPointF(0, 0) << QPointF(10, 0) << QPointF(0, 5) << 2
                                         << QPointF() << -1.0 << QPointF();
    QTest::newRow("equal ends: nothing") << QPointF(3, 3) << QPointF(3, 3) << QPointF(5, 5) << 0
                                         << QPointF() << -1.0 << QPointF();
}

void tst_Svg2ncReader::arcs()
{
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QFETCH(QPointF, radii);
    QFETCH(int, count);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    QFETCH(QPointF, bulge);
    // The end point is passed before the start point. The caller owns the returned arc, hence the
    // unique_ptr.
    const std::unique_ptr<SvgArc> sampled(sampledArc(radii, 0, 0, 1, end, start));
    const SvgArc &arc = *sampled;
    QCOMPARE(arc.size(), count);
    QCOMPARE(arc.startPoint, start);
    QCOMPARE(arc.endPoint, end);
    // An empty arc has no first or last point to look at.
    if (count == 0)
        return;
    QVERIFY(near(arc.first(), start));
    QVERIFY(near(arc.last(), end));
    if (radius < 0)
        return;
    for (const QPointF &p : arc)
        QVERIFY2(std::fabs(QLineF(p, centre).length() - radius) < 1e-6, qPrintable(describe({points(arc)})));
    // The arc lies on the side the sweep flag chooses.
    const QPointF middle = arc.at(arc.size() / 2);
    // For the half circle from (0, 0) to (20, 0) the middle is near (10, -10), about 10 from the
    // bulge point, while the centre is 20 away. The middle of the opposite half would be about 30
    // away.
    QVERIFY(QLineF(middle, bulge).length() < QLineF(centre, bulge).length());
}

void tst_Svg2ncReader::ellipseAndBezierSampling()
{
    const Ellipse circle(QPointF(0, 0), 125, 10, 10);
    QCOMPARE(circle.size(), 125);
    QCOMPARE(circle.first(), QPointF(10, 0));
    // The closing point is included in the 125 and equals the first exactly, not just nearly.
    QCOMPARE(circle.last(), circle.first());
    QVERIFY(circle.at(1).y() < 0); // runs through (cx, cy - ry) first
    for (const QPointF &p : circle)
        QVERIFY(std::fabs(QLineF(p, QPointF()).length() - 10) < 1e-9);
    // One point or fewer cannot make an outline, so the result is empty, even for a negative
    // count.
    for (int count : {1, 0, -5})
        QVERIFY(Ellipse(QPointF(), count, 10, 10).isEmpty());

    // The last argument counts steps, not points, so there is one point more than that.
    QCOMPARE(Bezier({{0, 0}, {5, 10}, {10, 0}}, 32).size(), 33);
    const Bezier oneStep({{0, 0}, {1, 5}, {2, 5}, {3, 0}}, 1);
    QCOMPARE(points(oneStep), (QVector<QPointF>{{0, 0}, {3, 0}}));
    // Evenly spaced control points on a straight line give exactly the distance between the ends.
    QCOMPARE(Bezier::curveLength({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 64), 3.0);
    QCOMPARE(Bezier::factorial(0), 1);
    QCOMPARE(Bezier::factorial(5), 120);
}

void tst_Svg2ncReader::transforms_data()
{
    QTest::addColumn<QString>("transform");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // The rightmost function acts first: (1, 0) turns to (0, 1) and then moves to (10, 21). The
    // other way round it would end at (-20, 11).
    QTest::newRow("rotation acts first") << "translate(10,20) rotate(90)" << QPointF(1, 0)
                                         << QPointF(10, 21);
    QTest::newRow("translate, blanks") << "translate(10 20)" << QPointF(1, 1) << QPointF(11, 21);
    QTest::newRow("translate, comma and blank") << " translate( 10 , 20 ) " << QPointF(1, 1)
                                                << QPointF(11, 21);
    QTest::newRow("translate, x only") << "translate(5)" << QPointF(1, 1) << QPointF(6, 1);
    // Seen from the centre (10, 10) the point is (10, 0), which turns to (0, 10) and so lands on
    // (10, 20).
    QTest::newRow("rotate about a centre") << "rotate(90 10 10)" << QPointF(20, 10) << QPointF(10, 20);
    QTest::newRow("matrix mirror") << "matrix(1,0,0,-1,0,7)" << QPointF(2, 3) << QPointF(2, 4);
    QTest::newRow("scale one factor") << "scale(2)" << QPointF(2, 3) << QPointF(4, 6);
    QTest::newRow("scale two factors") << "scale(2,-3)" << QPointF(2, 3) << QPointF(4, -9);
    // This row and the next three leave the point where it was: a function that is not supported
    // or lacks numbers is passed over without an error.
    QTest::newRow("skew ignored") << "skewX(30)" << QPointF(2, 3) << QPointF(2, 3);
    QTest::newRow("matrix short of numbers") << "matrix(1,2,3)" << QPointF(2, 3) << QPointF(2, 3);
    QTest::newRow("rotate with one centre number") << "rotate(90,5)" << QPointF(2, 3) << QPointF(2, 3);
    QTest::newRow("empty parentheses") << "translate() scale()" << QPointF(2, 3) << QPointF(2, 3);
    // Here the function still counts, with 0 for the unreadable number: x stays 2 and y becomes 3
    // + 4 = 7.
    QTest::newRow("not a number reads 0") << "translate(x,4)" << QPointF(2, 3) << QPointF(2, 7);
}

void tst_Svg2ncReader::transforms()
{
    QFETCH(QString, transform);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    const QPointF actual = mapped(transform, from);
    QVERIFY2(near(actual, to, 1e-9), qPrintable(QStringLiteral("%1,%2").arg(actual.x()).arg(actual.y())));
}

void tst_Svg2ncReader::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("minus separates") << "10-5" << QVector<double>{10, -5};
    QTest::newRow("second dot starts a number") << "1.5.5" << QVector<double>{1.5, 0.5};
    QTest::newRow("exponent") << "1e2" << QVector<double>{100};
    // The SVG grammar reads a signed exponent as part of its number.
    QTest::newRow("exponent with plus") << "1e+2" << QVector<double>{100};
    QTest::newRow("negative exponent") << "2.5e-1,3" << QVector<double>{0.25, 3};
    // Reading stops at the letter, so the 2 after it is lost.
    QTest::newRow("letter ends the list") << "1 M 2" << QVector<double>{1};
    QTest::newRow("letter only") << "z" << QVector<double>{};
    // Numbers go through single precision, and 0.1 as a float widened to double is not the double
    // 0.1. The comparison is exact, so the expected value takes the same route.
    QTest::newRow("single precision") << "0.1" << QVector<double>{double(0.1f)};
}

void tst_Svg2ncReader::numbers()
{
    QFETCH(QString, text);
    QFETCH(QVector<double>, expected);
    QCOMPARE(::SVG2NC::SVG2NC::parseSVGNumbers(text), expected);
}

void tst_Svg2ncReader::shapes_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<PointLists>("expected");
    // A line element is split at a step of 1, a line within a path at a step of 5. The 2.5 units
    // here therefore make three pieces, and the 12 below also make three.
    QTest::newRow("line, unit pieces")
        << R"svg(<line x1="0" y1="0" x2="2.5" y2="0"/>)svg"
        << PointLists{{{0, 0}, {2.5 / 3, 0}, {5.0 / 3, 0}, {2.5, 0}}};
    QTest::newRow("path line, pieces of 5")
        << R"svg(<path d="M 0 0 L 12 0"/>)svg" << PointLists{{{0, 0}, {4, 0}, {8, 0}, {12, 0}}};
    // The outline starts at the top left corner and goes down the left side first, in the file's
    // coordinates. Sides of a rect are not split.
    QTest::newRow("rect") << R"svg(<rect x="0" y="0" width="10" height="5"/>)svg"
                          << PointLists{{{0, 0}, {0, 5}, {10, 5}, {10, 0}, {0, 0}}};
    // A polygon gets its first point again at the end; a polyline stays as written.
    QTest::newRow("polygon closed, polyline open")
        << R"svg(<polygon points="0,0 10,0 10,10"/><polyline points="1 1,2 2"/>)svg"
        << PointLists{{{0, 0}, {10, 0}, {10, 10}, {0, 0}}, {{1, 1}, {2, 2}}};
    // A polygon with an odd number of coordinates is dropped whole, not shortened, and the shapes
    // after it are still read.
    QTest::newRow("odd coordinates, no points")
        << R"svg(<polygon points="0,0 10,0 10"/><polyline points=""/><polygon/><line x1="0" y1="1" x2="1" y2="1"/>)svg"
        << PointLists{{{0, 1}, {1, 1}}};
    // A number with a unit or a percent sign counts as 0, while blanks around a plain number do no
    // harm.
    QTest::newRow("units read as 0")
        << R"svg(<line x1="1mm" y1=" 2 " x2="50%" y2="3"/>)svg" << PointLists{{{0, 2}, {0, 3}}};
    // Each path segment becomes a polygon of its own. After the relative move the subpath starts
    // at (10 + 5, 0 + 5), and z returns there, not to the start of the path. The closing line is
    // 10 long but is not split.
    QTest::newRow("relative move, close")
        << "<path d=\"M 0 0 L 10 0 m 5 5 l 10 0 z\"/>"
        << PointLists{{{0, 0}, {5, 0}, {10, 0}}, {{15, 5}, {20, 5}, {25, 5}}, {{25, 5}, {15, 5}}};
    QTest::newRow("H V and their relative forms")
        << R"svg(<path d="M1 1H3V3h-2v-2"/>)svg"
        << PointLists{{{1, 1}, {3, 1}}, {{3, 1}, {3, 3}}, {{3, 3}, {1, 3}}, {{1, 3}, {1, 1}}};
    // Further pairs after M are lines, and a last number without its partner is dropped.
    QTest::newRow("repeated groups, incomplete last one")
        << R"svg(<path d="M0,0 1,0 L2,0 3,0 4"/>)svg"
        << PointLists{{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{2, 0}, {3, 0}}};
    // 1E1 is 10. The next line, from (0, 10) to (3, 4), is 6.7 long, so it is halved at (1.5, 7).
    QTest::newRow("upper-case exponent")
        << R"svg(<path d="M 0 0 L 0 1E1 3 4"/>)svg"
        << PointLists{{{0, 0}, {0, 5}, {0, 10}}, {{0, 10}, {1.5, 7}, {3, 4}}};
    QTest::newRow("zero s draws nothing, zero c a point")
        << R"svg(<path d="M 5 5 s 0 0 0 0 c 0 0 0 0 0 0"/>)svg" << PointLists{{{5, 5}, {5, 5}}};
    QTest::newRow("arc of zero radius is a line, equal ends nothing")
        << R"svg(<path d="M 0 0 A 0 3 0 0 1 4 0 A 5 5 0 0 1 4 0"/>)svg" << PointLists{{{0, 0}, {4, 0}}};
    // The circumference is 1.57, and at two points per unit that makes 3 points, just enough to go
    // over and back.
    QTest::newRow("signed circle centre")
        << R"svg(<circle cx="-20" cy="-30" r="0.25"/>)svg"
        << PointLists{{{-19.75, -30}, {-20.25, -30}, {-19.75, -30}}};
    // The stroke with the unreachable point is left out and the line after it survives.
    QTest::newRow("point beyond any machine's reach")
        << R"svg(<path d="M0 0 L1e31 0"/><line x1="0" y1="1" x2="1" y2="1"/>)svg"
        << PointLists{{{0, 1}, {1, 1}}};
    // Radius 0.1 gives a circumference of 0.63 and so a single point, for which Ellipse stays
    // empty.
    QTest::newRow("circle too small for an outline") << R"svg(<circle r="0.1"/><ellipse rx="0.1" ry="0.1"/>)svg"
                                                     << PointLists{};
}

void tst_Svg2ncReader::shapes()
{
    QFETCH(QString, body);
    QFETCH(PointLists, expected);
    const auto converter = m_fixture.convert(body);
    const PointLists actual = unflipped(*converter);
    QVERIFY2(samePointLists(actual, expected), qPrintable(describe(actual)));
}

void tst_Svg2ncReader::sampledShapes()
{
    const auto converter = m_fixture.convert(
        R"svg(<circle cx="0" cy="0" r="10"/><ellipse cx="50" cy="50" rx="10" ry="5"/>)svg"
        R"svg(<path d="M 0 0 A 10 10 0 0 1 20 0"/>)svg"
        R"svg(<rect x="0" y="0" width="10" height="5" rx="2" ry="2"/><rect x="0" y="0" width="10" height="5" rx="2"/>)svg");
    const PointLists lists = unflipped(*converter);
    // One polygon each for the circle, the ellipse and the arc, then eight for each rounded rect.
    QCOMPARE(lists.size(), 3 + 8 + 8);
    QCOMPARE(lists[0].size(), 125);
    QCOMPARE(lists[0].last(), lists[0].first());
    QCOMPARE(lists[1].size(), 102);

    const QVector<QPointF> &arc = lists[2];
    QCOMPARE(arc.size(), 62);
    QVERIFY(near(arc.first(), QPointF(0, 0)));
    QVERIFY(near(arc.last(), QPointF(20, 0)));
    for (const QPointF &p : arc) {
        QVERIFY(std::fabs(QLineF(p, QPointF(10, 0)).length() - 10) < 1e-3);
        // With y downwards this sweep runs over the top. Both half circles fit the radius test
        // above, so only the sign of y tells them apart.
        QVERIFY(p.y() <= 1e-3);
    }

    // Four corner arcs, then the four sides; a lone rx stands for ry too.
    for (int first : {3, 11}) {
        for (int corner = 0; corner < 4; ++corner)
            QVERIFY(lists[first + corner].size() > 2);
        QVERIFY(samePointLists({lists[first + 4], lists[first + 6]},
                               {{{2, 0}, {8, 0}}, {{8, 5}, {2, 5}}}));
        QVERIFY(near(lists[first].first(), QPointF(0, 2)));
        QVERIFY(near(lists[first].last(), QPointF(2, 0)));
    }
}

void tst_Svg2ncReader::pathCurves()
{
    const auto converter = m_fixture.convert(
        R"svg(<path d="M 0 0 C 0 0 10 10 20 0 S 40 -10 40 0"/><path d="M 0 0 Q 10 10 20 0 T 40 0"/>)svg"
        R"svg(<path d="M 0 0 L 5 0 S 10 10 20 0"/>)svg");
    const PointLists lists = unflipped(*converter);
    QCOMPARE(lists.size(), 6);
    // Repeats the reader's sampling rule for cubic curves: two steps per unit of length, with the
    // length measured over 64 pieces and never fewer than one step.
    const auto cubic = [](const QVector<QPointF> &controls) {
        const int steps = std::max(1, int(2 * Bezier::curveLength(controls, 64)));
        return points(Bezier(controls, steps));
    };
    // S mirrors the last control point (10,10) about the current point (20,0).
    QVERIFY(samePointLists({lists[1]}, {cubic({{20, 0}, {30, -10}, {40, -10}, {40, 0}})}));
    // Q is sampled in 32 steps, hence 33 points, while the T after it takes 64.
    QCOMPARE(lists[2].size(), 33);
    // T mirrors the quadratic's control point.
    QVERIFY(samePointLists({lists[3]}, {points(Bezier({{20, 0}, {30, -10}, {40, 0}}, 64))}));
    // After a line, S takes the current point as its first control point.
    QVERIFY(samePointLists({lists[5]}, {cubic({{5, 0}, {5, 0}, {10, 10}, {20, 0}})}));
}

void tst_Svg2ncReader::groupsAndOwnTransforms()
{
    const auto converter = m_fixture.convert(
        R"svg(<g transform="translate(0,100)"><g transform="translate(100,0)">)svg"
        R"svg(<polyline points="1 0 2 0" transform="translate(10,20) rotate(90)"/></g>)svg"
        R"svg(<g transform="translate(0,50) scale(0.1,-0.1)"><polyline points="0 0 100 0"/></g></g>)svg"
        R"svg(<polyline points="1 0 2 0"/>)svg");
    const PointLists lists = unflipped(*converter);
    // The shape's own transform acts first, then the inner group, then the outer: (1, 0) goes to
    // (10, 21), (110, 21) and (110, 121). In the second group (100, 0) shrinks to (10, 0) and
    // moves down by 50 and 100. The last polyline stands outside the groups and must not inherit
    // their transforms.
    QVERIFY2(samePointLists(lists, {{{110, 121}, {110, 122}}, {{0, 150}, {10, 150}}, {{1, 0}, {2, 0}}}),
             qPrintable(describe(lists)));
}

void tst_Svg2ncReader::undrawnContainersAreSkipped()
{
    // A pattern fill as the editor's pattern dialog writes it: a 10-unit
    // tile of a rect and hatch lines in the definitions.
    const auto converter = m_fixture.convert(
        R"svg(<defs><pattern id="p1" patternUnits="userSpaceOnUse" width="10" height="10">)svg"
        R"svg(<rect x="0" y="0" height="10" width="10"/><line x1="0" x2="10" y1="0" y2="10"/></pattern>)svg"
        R"svg(<g transform="translate(5,5)"><circle r="3"/></g></defs>)svg"
        R"svg(<clipPath><rect width="1" height="1"/></clipPath><mask><circle r="4"/></mask>)svg"
        R"svg(<marker><path d="M0 0 L1 1"/></marker><symbol><line x2="3"/></symbol>)svg"
        R"svg(<rect x="20" y="20" width="30" height="30" fill="url(#p1)"/>)svg");
    const PointLists lists = unflipped(*converter);
    // Only the outline of the last rect is left; anything else in the list would have come from
    // one of the containers.
    QVERIFY2(samePointLists(lists, {{{20, 20}, {20, 50}, {50, 50}, {50, 20}, {20, 20}}}),
             qPrintable(describe(lists)));
}

void tst_Svg2ncReader::flip_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QVector<QPointF>>("flipped");
    QTest::newRow("y downwards becomes upwards")
        << R"svg(<polyline points="0 0 0 10 5 30"/>)svg" << QVector<QPointF>{{0, 30}, {0, 20}, {5, 0}};
    // The mirror line is the middle of the range, -7, so y stays between -10 and -4. Mirroring
    // about zero would give 4 to 10.
    QTest::newRow("all y negative keeps its range")
        << R"svg(<polyline points="0 -10 0 -4"/>)svg" << QVector<QPointF>{{0, -4}, {0, -10}};
    QTest::newRow("offset of six digits")
        << R"svg(<polyline points="0 0 0 1234.5678"/>)svg"
        << QVector<QPointF>{{0, 1234.57}, {0, 1234.57 - double(1234.5678f)}};
}

void tst_Svg2ncReader::flip()
{
    QFETCH(QString, body);
    QFETCH(QVector<QPointF>, flipped);
    const auto converter = m_fixture.convert(body);
    QCOMPARE(converter->polygonList.size(), 1);
    // Compared without unflipped, which works from the mirrored range and would hide the direction
    // of the flip.
    const QVector<QPointF> actual = points(*converter->polygonList.first());
    QVERIFY2(samePointLists({actual}, {flipped}), qPrintable(describe({actual})));
}

void tst_Svg2ncReader::unreadableFiles()
{
    QVERIFY(::SVG2NC::SVG2NC(m_fixture.filePath("missing.svg")).polygonList.isEmpty());
    // Well-formed text whose root is not an svg element gives nothing, even though it holds a line
    // element.
    QVERIFY(m_fixture.convertText("<html><line x2=\"5\"/></html>")->polygonList.isEmpty());
    QVERIFY(m_fixture.convertText("")->polygonList.isEmpty());
    // A file the model refuses, here one that breaks off inside an element,
    // gives nothing: the part before the fault cut as if it were the whole
    // drawing would lose the rest without a word.
    const auto broken = m_fixture.convertText(
        "<svg><polyline points=\"0 0 0 10\"/><line x1=\"0\" <</svg>");
    QVERIFY(broken->polygonList.isEmpty());
}

// Returns the number of failed tests, so a caller can add the results of several test classes.
int runSvg2ncReaderTests(int argc, char **argv)
{
    tst_Svg2ncReader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_svg2nc_reader.moc"
