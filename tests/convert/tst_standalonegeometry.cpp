/*
 * Checks the stand-alone converter's geometry piece by piece against values worked out by hand,
 * without reading an SVG document. Transform text is parsed and applied to a single point, arcs,
 * curves and ellipses are built directly and their sampled points inspected, and number lists go
 * straight to the parser. The last tests join polygons into chains by matching the end of one to
 * the start of another, first for order and ties, then for length.
 */
#include "svgmain.h"
#include "svgtransformlist.h"

#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

class tst_StandaloneGeometry : public QObject
{
    Q_OBJECT

private slots:
    void transformsMapPoints_data();
    void transformsMapPoints();
    void unknownOrIncompleteTransformsAddNothing();
    void arcs_data();
    void arcs();
    void curvesAndEllipsesHaveTheirSampleCounts();
    void numbers_data();
    void numbers();
    void chainsFollowListOrder();
    void longChainNeedsNoRecursion();
};

namespace {

// The transforms of an attribute as the stand-alone converter takes them.
TransformList parseTransform(const QString &text)
{
    return SvgMain::transformList(ParseTransformFunctions(text.toStdWString()));
}

// A polygon of one point carries the point through applyTransforms, so the test covers the call
// that polygons use and not a separate mapping.
QPointF mappedBy(const QString &transform, const QPointF &point)
{
    BasicPolygon polygon({point}, false);
    polygon.applyTransforms(parseTransform(transform));
    return polygon.first();
}

// The default tolerance absorbs rounding: the cosine of 90 degrees computed from radians is about
// 6e-17, not 0.
bool near(const QPointF &a, const QPointF &b, double tolerance = 1e-9)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

} // namespace

void tst_StandaloneGeometry::transformsMapPoints_data()
{
    QTest::addColumn<QString>("transform");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("translate comma blank") << "translate(10, 20)" << QPointF(0, 0) << QPointF(10, 20);
    QTest::newRow("translate blank") << "translate(10 20)" << QPointF(0, 0) << QPointF(10, 20);
    QTest::newRow("translate one number") << "translate(10)" << QPointF(1, 1) << QPointF(11, 1);
    // The rightmost function acts first: (1, 1) is scaled to (2, 2), then moved to (12, 22). The
    // other order would give (22, 42).
    QTest::newRow("translate then scale") << "translate(10,20) scale(2)" << QPointF(1, 1) << QPointF(12, 22);
    QTest::newRow("rotate about origin") << "rotate(90)" << QPointF(1, 0) << QPointF(0, 1);
    // Relative to the centre (1, 1) the point is (1, 0); a quarter turn makes it (0, 1), and
    // adding the centre back gives (1, 2).
    QTest::newRow("rotate commas") << "rotate(90,1,1)" << QPointF(2, 1) << QPointF(1, 2);
    QTest::newRow("rotate blanks") << "rotate(90 1 1)" << QPointF(2, 1) << QPointF(1, 2);
    // A missing centre y counts as 0, so the turn is about (1, 0) and takes (2, 0) to (1, 1).
    QTest::newRow("rotate missing centre y") << "rotate(90 1)" << QPointF(2, 0) << QPointF(1, 1);
    QTest::newRow("scale blanks") << "scale(2 3)" << QPointF(1, 1) << QPointF(2, 3);
    QTest::newRow("scale one number") << "scale(3)" << QPointF(1, 2) << QPointF(3, 6);
    QTest::newRow("matrix blanks") << "matrix(1 0 0 1 5 6)" << QPointF(0, 0) << QPointF(5, 6);
    QTest::newRow("matrix commas") << "matrix(1,0,0,1,5,6)" << QPointF(0, 0) << QPointF(5, 6);
    // The numbers fill the matrix column by column: x = 1*1 + 1*2 + 0 = 3 and y = 0*1 + 1*2 + 0 =
    // 2.
    QTest::newRow("matrix shear") << "matrix(1 0 1 1 0 0)" << QPointF(1, 2) << QPointF(3, 2);
    // The negative y scale flips the drawing before the move: (100, 200) becomes (10, -20), then
    // (10, 460).
    QTest::newRow("potrace group") << "translate(0.000000,480.000000) scale(0.100000,-0.100000)"
                                   << QPointF(100, 200) << QPointF(10, 460);
}

void tst_StandaloneGeometry::transformsMapPoints()
{
    QFETCH(QString, transform);
    QFETCH(QPointF, point);
    QFETCH(QPointF, expected);
    const QPointF actual = mappedBy(transform, point);
    QVERIFY2(near(actual, expected), qPrintable(QStringLiteral("(%1, %2)").arg(actual.x()).arg(actual.y())));
}

void tst_StandaloneGeometry::unknownOrIncompleteTransformsAddNothing()
{
    QVERIFY(parseTransform(QStringLiteral("skewX(30)")).isEmpty());
    QVERIFY(parseTransform(QStringLiteral("matrix(1 0 0 1 5)")).isEmpty());
    QVERIFY(parseTransform(QString()).isEmpty());
    // The unknown skewY is left out without ending the list, so the rotation after it lands at
    // index 1.
    const TransformList list = parseTransform(QStringLiteral("translate(1,2) skewY(5) rotate(45 10 10)"));
    QCOMPARE(list.size(), 2);
    // The type is checked before the casts below, since a static_cast to the wrong class is
    // undefined; a failed QCOMPARE returns first.
    QCOMPARE(list[1]->type(), 0);
    QCOMPARE(static_cast<RotationTransform &>(*list[1]).angle, 45.0);
    QCOMPARE(static_cast<RotationTransform &>(*list[1]).centreY, 10.0);
}

void tst_StandaloneGeometry::arcs_data()
{
    QTest::addColumn<QPointF>("radii");
    QTest::addColumn<int>("sweep");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<int>("points");
    QTest::newRow("half circle, sweep 1") << QPointF(5, 5) << 1 << QPointF(0, 0) << QPointF(10, 0) << 15;
    QTest::newRow("half circle back, sweep 0") << QPointF(5, 5) << 0 << QPointF(10, 0) << QPointF(0, 0) << 15;
    // A radius of 1 cannot span ends 10 apart, so the radii grow to 5 and the arc has as many
    // points as the first row.
    QTest::newRow("radii too small grow") << QPointF(1, 1) << 1 << QPointF(0, 0) << QPointF(10, 0) << 15;
    QTest::newRow("tiny arc is a chord") << QPointF(0.5, 0.5) << 1 << QPointF(0, 0) << QPointF(1, 0) << 2;
    QTest::newRow("zero radius is a line") << QPointF(0, 5) << 1 << QPointF(0, 0) << QPointF(3, 4) << 2;
    // Coinciding ends give an empty polygon, so first() and last() must not be called on it.
    QTest::newRow("coinciding ends draw nothing") << QPointF(5, 5) << 1 << QPointF(2, 2) << QPointF(2, 2) << 0;
    QTest::newRow("huge arc is capped") << QPointF(1e9, 1e9) << 1 << QPointF(0, 0) << QPointF(1e6, 0) << SvgArc::MaximumPoints;
}

void tst_StandaloneGeometry::arcs()
{
    QFETCH(QPointF, radii);
    QFETCH(int, sweep);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QFETCH(int, points);
    // The constructor takes the end before the start; swapped, the checks on the first and last
    // points would fail.
    const SvgArc arc(radii, 0, 0, sweep, end, start);
    QCOMPARE(arc.size(), points);
    for (const QPointF &p : arc)
        QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
    if (points > 0) {
        QVERIFY(near(arc.first(), start, 1e-6));
        QVERIFY(near(arc.last(), end, 1e-3));
    }
}

void tst_StandaloneGeometry::curvesAndEllipsesHaveTheirSampleCounts()
{
    // 32 steps give 33 points, as both ends are included. Index 16 is the middle, t = 0.5, where
    // the weights are 1, 3, 3, 1 over 8: x = (30 + 10) / 8 = 5 and y = (30 + 30) / 8 = 7.5.
    const Bezier curve({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 32);
    QCOMPARE(curve.size(), 33);
    QCOMPARE(curve.first(), QPointF(0, 0));
    QCOMPARE(curve.last(), QPointF(10, 0));
    QVERIFY(near(curve[16], QPointF(5, 7.5)));
    QCOMPARE(Bezier::factorial(0), 1);
    // 12! is the largest factorial that fits a 32-bit int; 13! is already above 6 billion.
    QCOMPARE(Bezier::factorial(12), 479001600);

    const Ellipse ellipse({20, 30}, 24, 10, 5);
    QCOMPARE(ellipse.size(), 24);
    QCOMPARE(ellipse.first(), QPointF(30, 30));
    QCOMPARE(ellipse.last(), QPointF(30, 30));
    // The last of the 24 points repeats the first, so the full turn is split into 23 steps, not
    // 24.
    const double angle = 6.283185307179586 / 23;
    QVERIFY(near(ellipse[1], QPointF(20 + 10 * std::cos(angle), 30 - 5 * std::sin(angle))));
}

void tst_StandaloneGeometry::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("expected");
    // The minus after the e belongs to the exponent, while the one after the 3 starts a new
    // number.
    QTest::newRow("minus separates") << "10-5e-3-7" << QVector<double>{10, -0.005, -7};
    QTest::newRow("exponent") << "1.5e2" << QVector<double>{150};
    // Number lists follow the SVG grammar: an uppercase exponent is one, a
    // second point starts a number, and a letter is an error that ends the list.
    QTest::newRow("empty") << "" << QVector<double>{};
    QTest::newRow("letter ends the list") << "0 0 M 1" << QVector<double>{0, 0};
    QTest::newRow("uppercase exponent") << "1E-5" << QVector<double>{1e-5};
    QTest::newRow("blanks and tabs") << " 3\t4  5 " << QVector<double>{3, 4, 5};
    QTest::newRow("two points") << "1.5.5" << QVector<double>{1.5, 0.5};
}

void tst_StandaloneGeometry::numbers()
{
    QFETCH(QString, text);
    QFETCH(QVector<double>, expected);
    QCOMPARE(SvgMain::parseSVGNumbers(text), expected);
}

void tst_StandaloneGeometry::chainsFollowListOrder()
{
    BasicPolygon a({{0, 0}, {1, 0}}, false);
    BasicPolygon b({{1, 0}, {1, 1}}, false);
    BasicPolygon c({{1, 1}, {0, 0}}, false);
    using Chain = QList<BasicPolygon *>;
    // Pointers are compared, so the chain must hold the very polygons passed in, not equal copies.
    // The parentheses keep the macro from splitting the braces at their commas.
    QCOMPARE(SvgMain::searchPolygons(&a, {&a, &b, &c}), (Chain{&a, &b, &c}));
    QCOMPARE(SvgMain::searchPolygons(&a, {&c, &a, &b}), (Chain{&a, &b, &c}));
    // Starting at b, the chain runs through c to (0, 0) and on to a, whose end meets b again; it
    // stops there because b is already taken.
    QCOMPARE(SvgMain::searchPolygons(&b, {&a, &b, &c}), (Chain{&b, &c, &a}));
    // The first match in list order wins; a loop does not take itself.
    BasicPolygon b2({{1, 0}, {5, 5}}, false);
    // Both b2 and b start where a ends. Taking b2 leads to (5, 5), where nothing starts, and the
    // search does not go back to try b.
    QCOMPARE(SvgMain::searchPolygons(&a, {&a, &b2, &b}), (Chain{&a, &b2}));
    BasicPolygon loop({{3, 3}, {4, 4}, {3, 3}}, false);
    QCOMPARE(SvgMain::searchPolygons(&loop, {&loop}), Chain{&loop});
    // Fuzzy equality, as QPointF compares.
    BasicPolygon nearA({{1 + 1e-14, 0}, {2, 0}}, false);
    QCOMPARE(SvgMain::searchPolygons(&a, {&a, &nearA}), (Chain{&a, &nearA}));
    BasicPolygon farA({{1 + 1e-9, 0}, {2, 0}}, false);
    QCOMPARE(SvgMain::searchPolygons(&a, {&a, &farA}), Chain{&a});
}

void tst_StandaloneGeometry::longChainNeedsNoRecursion()
{
    // 50,000 pieces listed last to first: each next piece sits at the far end.
    const int count = 50000;
    // These pointers own the polygons while the list only borrows them; a polygon stays at its
    // address when the vector grows.
    std::vector<std::unique_ptr<BasicPolygon>> pieces;
    QList<BasicPolygon *> list;
    for (int i = count - 1; i >= 0; --i) {
        pieces.push_back(std::make_unique<BasicPolygon>(QVector<QPointF>{{double(i), 0}, {double(i + 1), 0}}, false));
        list.append(pieces.back().get());
    }
    // The search starts from the piece 0 to 1, which is last in the list. A recursive search would
    // need a call level for each piece, and rescanning the list from its front at each step would
    // take about 1.25 billion comparisons.
    const QList<BasicPolygon *> chain = SvgMain::searchPolygons(list.last(), list);
    QCOMPARE(chain.size(), count);
    QCOMPARE(chain.last()->last(), QPointF(count, 0));
}

int runStandaloneGeometryTests(int argc, char **argv)
{
    tst_StandaloneGeometry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_standalonegeometry.moc"
