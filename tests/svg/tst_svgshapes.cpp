/*
 * Makes shapes from attributes in a new document and follows them through each stage: text read
 * into segments or points, outlines built, boxes measured, points hit and outlines painted on a
 * small image. Make sets the attributes, adds the element to the document and updates its matrix,
 * so a shape is ready for hit tests when it is returned. Tests that look at outlines often call
 * BuildPath first, as setting attributes alone is not relied on to build them. The last tests feed
 * in extreme or broken values and check that results stay finite, reading ends and counts agree.
 */
#include "svgbasicshapes.h"
#include "svgdictionary.h"
#include "svgdocument.h"
#include "svgimage.h"
#include "svgpath.h"
#include "svgtestsuites.h"

#include <QImage>
#include <QPainter>

#include <cmath>

// Shapes: path data, path outlines and arcs, the basic shapes, boxes, hit
// tests and outline painting.
class tst_SvgShapes : public QObject
{
    Q_OBJECT

private slots:
    void pathDataWrittenBack_data();
    void pathDataWrittenBack();
    void relativeDataAndSubpaths();
    void arcSixNumbers();
    void arcPieces_data();
    void arcPieces();
    void arcDegenerateCases();
    void curvesDrawnAsTheGrammarSays_data();
    void curvesDrawnAsTheGrammarSays();
    void straightCubicSamples();
    void pathHitTests();
    void circleHitTest();
    void rectHitTestAndBox();
    void lineAndPolylineHitTests();
    void pointsParsing_data();
    void pointsParsing();
    void polygonClosesFromThreePoints();
    void roundedCorners();
    void documentBoxOfRect();
    void lengthsWithUnitsPlaceShapes();
    void paintsOutlineOnly();
    void visibilityDecidesPainting_data();
    void visibilityDecidesPainting();
    void hostileGeometryStaysFinite_data();
    void hostileGeometryStaysFinite();
    void longGarbagePathEnds();
    void segmentsCountedAsRead_data();
    void segmentsCountedAsRead();
    void sampleCloudIsProportional();
};

namespace {

template <typename T>
T *Make(CSVGDocument &doc, const wchar_t *tag,
        std::initializer_list<std::pair<const wchar_t *, const wchar_t *>> attrs)
{
    // The cast is not checked, so T must fit the tag; a test that uses several tags takes the
    // common base class instead.
    auto *e = static_cast<T *>(doc.CreateElement(tag));
    for (const auto &a : attrs)
        e->SetAttribute(a.first, a.second, false);
    doc.AddChild(e, true, false);
    // Needed after the element is in the tree: without it a transform among the attributes would
    // not reach hit tests and boxes.
    e->UpdateCTM(nullptr);
    return e;
}

CSVGElementPath *Path(CSVGDocument &doc, const QString &d,
                      std::initializer_list<std::pair<const wchar_t *, const wchar_t *>> attrs = {})
{
    auto *path = Make<CSVGElementPath>(doc, L"path", attrs);
    // The data is set last, on an element that already belongs to the document, while tests that
    // pass d to Make have it read before that.
    path->SetAttribute(L"d", W(d), true);
    return path;
}

bool Near(float a, float b, float tolerance = 1e-3f)
{
    // A NaN on either side makes the comparison false, so a broken result fails the check.
    return std::fabs(a - b) <= tolerance;
}

// For tests that only ask whether something was hit; the names HitTest fills in are dropped.
bool HitAt(CSVGElementShape *shape, float x, float y)
{
    std::wstring group, id;
    return shape->HitTest(x, y, group, id);
}

bool IsDark(const QImage &image, int x, int y)
{
    // Smoothed lines leave grey pixels at their edges, and the halfway mark decides whether one
    // counts as drawn.
    return qGray(image.pixel(x, y)) < 128;
}

QImage PaintToImage(CSVGElementShape *shape)
{
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The default matrix neither shifts nor scales, so the tests can use shape coordinates as
    // pixel positions.
    shape->Paint(&painter, CSVGMatrix());
    // The painter has to let go of the image before the image is returned.
    painter.end();
    return image;
}

} // namespace

void tst_SvgShapes::pathDataWrittenBack_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("written");
    // The text is written in absolute coordinates with two decimals. Here a Z appears that the
    // data does not have, because a further subpath begins.
    QTest::newRow("second subpath closes the first")
        << "M 0 0 L 10 0 M 20 0 L 30 0" << "M0.00 0.00 L10.00 0.00 Z M20.00 0.00 L30.00 0.00";
    QTest::newRow("one Z between two closes") << "M 0 0 L 10 0 Z M 20 0 L 30 0"
                                              << "M0.00 0.00 L10.00 0.00 Z M20.00 0.00 L30.00 0.00";
    QTest::newRow("minus runs on") << "M10-20" << "M10.00 -20.00";
    // A number can hold one dot, so the text splits into 1.5 and .5.
    QTest::newRow("second dot starts a number") << "M1.5.5" << "M1.50 0.50";
    QTest::newRow("exponent") << "M1e-2,5" << "M0.01 5.00";
    QTest::newRow("exponent with plus") << "M1e+2 5" << "M100.00 5.00";
    // H keeps y at 20 and v counts from there, 20 - 5 = 15; both are written as plain lines.
    QTest::newRow("horizontal and vertical") << "M10 20 H 50 v -5" << "M10.00 20.00 L50.00 20.00 L50.00 15.00";
    // The character reference stands for a line feed and was left undecoded in the data; it must
    // separate commands as white space does.
    QTest::newRow("entity between commands") << "M0 0&#xA;L5 5" << "M0.00 0.00 L5.00 5.00";
    QTest::newRow("smooth quadratic kept") << "M 0 0 Q 50 100 100 0 T 200 0"
                                           << "M0.00 0.00 Q50.00 100.00 100.00 0.00 T200.00 0.00";
    // The flags need no separator: after the rotation 0, the text 0150 is read as flag 0, flag 1
    // and the number 50.
    QTest::newRow("compact arc flags") << "M0 0a10 10 0 0150 50"
                                       << "M0.00 0.00 A10.00 10.00 0.00 0 1 50.00 50.00";
    // Data in error ends the path there, as the SVG rules have it.
    QTest::newRow("command without numbers ends the path") << "M10 10 L Z" << "M10.00 10.00";
    QTest::newRow("stray character ends the path") << "M0 0 L1 1 ( L2 2" << "M0.00 0.00 L1.00 1.00";
    QTest::newRow("data not starting with a moveto") << "L1 1" << "";
    // With no cubic before it, S is still kept as S and not turned into a full curve.
    QTest::newRow("smooth cubic") << "M0 0 S 1 2 3 4" << "M0.00 0.00 S1.00 2.00 3.00 4.00";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("garbage") << "#?!" << "";
}

void tst_SvgShapes::pathDataWrittenBack()
{
    QFETCH(QString, d);
    QFETCH(QString, written);
    CSVGDocument doc;
    CSVGElementPath *path = Path(doc, d);
    QCOMPARE(Q(path->GetDText()), written);
}

void tst_SvgShapes::relativeDataAndSubpaths()
{
    CSVGDocument doc;
    // The pairs after m are relative lines: (10, 10), (30, 10), (30, 30). The z goes back to (10,
    // 10), so m 5 5 gives (15, 15) and not (35, 35).
    CSVGElementPath *path = Path(doc, "m 10 10 20 0 0 20 z m 5 5");
    QCOMPARE(Q(path->GetDText()), QStringLiteral("M10.00 10.00 L30.00 10.00 L30.00 30.00 Z M15.00 15.00"));
    QCOMPARE(path->GetSegmentCount(), 6);   // two closes in a row are kept as segments
    QCOMPARE(path->GetSegmentFromEnd(0)->x, 15.0f);
    // Valid places are 0 to 5 from either end; the place just past them gives null.
    QVERIFY(!path->GetSegment(6) && !path->GetSegmentFromEnd(6));
    path->RemoveSegment(path->GetSegmentFromEnd(0));
    QCOMPARE(path->GetSegmentCount(), 5);
}

void tst_SvgShapes::arcSixNumbers()
{
    // A flag is one character, 0 or 1: "50" after the large-arc flag is an
    // error, and the path ends before the arc.
    CSVGDocument doc;
    CSVGElementPath *path = Path(doc, "M0 0 A 10 10 0 1 50 50");
    QCOMPARE(path->GetSegmentCount(), 1);
    // What was read before the error stays: the moveto is kept.
    QCOMPARE(path->GetSegment(0)->type, int(CSVGPathSeg::Moveto));
}

void tst_SvgShapes::arcPieces_data()
{
    QTest::addColumn<double>("sweep");
    QTest::addColumn<int>("pieces");
    // A quarter turn is about 1.571 rad and already takes two pieces, while 1.5 rad fits in one.
    // The last row is about 3.11 rad and still needs only two; it stays under a half turn so that
    // the short arc is well defined.
    QTest::newRow("quarter turn") << M_PI / 2 << 2;
    QTest::newRow("1.5 rad") << 1.5 << 1;
    QTest::newRow("half turn") << M_PI * 0.99 << 2;
}

void tst_SvgShapes::arcPieces()
{
    QFETCH(double, sweep);
    QFETCH(int, pieces);
    // All arcs lie on the circle of radius 10 about the origin, starting at (10, 0), so the end
    // follows from the angle alone.
    const float ex = float(10 * std::cos(sweep)), ey = float(10 * std::sin(sweep));
    // The large-arc flag is false because each sweep is below a half turn, and the sweep flag is
    // true because the angle grows.
    const auto cubics = CSVGElementPath::ArcToCubics(10, 0, 10, 10, 0, false, true, ex, ey);
    QCOMPARE(int(cubics.size()), pieces);
    QVERIFY(Near(cubics.back().p3.x, ex) && Near(cubics.back().p3.y, ey));
    // The middle of the arc lies on the circle.
    const CSVGCubic &mid = cubics.front();
    // A cubic at t = 0.5 weighs its four points 1/8, 3/8, 3/8 and 1/8. Only the first piece is
    // sampled, and away from its ends, where it could leave the circle.
    const double bx = 0.125 * mid.p0.x + 0.375 * mid.p1.x + 0.375 * mid.p2.x + 0.125 * mid.p3.x;
    const double by = 0.125 * mid.p0.y + 0.375 * mid.p1.y + 0.375 * mid.p2.y + 0.125 * mid.p3.y;
    QVERIFY(std::fabs(std::hypot(bx, by) - 10) < 0.01);
}

void tst_SvgShapes::arcDegenerateCases()
{
    // A zero radius gives no curves, and neither does an arc that ends where it starts. Negative
    // radii count by their size, so the third call does give an arc.
    QVERIFY(CSVGElementPath::ArcToCubics(0, 0, 0, 10, 0, false, true, 50, 50).empty());
    QVERIFY(CSVGElementPath::ArcToCubics(5, 5, 10, 10, 0, false, true, 5, 5).empty());
    QVERIFY(!CSVGElementPath::ArcToCubics(0, 0, -10, -10, 0, false, true, 20, 0).empty());
    // Radii too small for the end points grow until they fit.
    const auto grown = CSVGElementPath::ArcToCubics(0, 0, 1, 1, 0, false, true, 20, 0);
    // The ends are 20 apart, so radii of 1 must grow to 10 before the arc can reach its end point.
    QVERIFY(Near(grown.back().p3.x, 20, 0.01f));

    CSVGDocument doc;
    // With a zero radius the path draws a straight line instead, so the box spans both end points.
    CSVGElementPath *line = Path(doc, "M0 0 A 0 10 0 0 1 50 50");
    const CSVGRect box = line->GetStrokeBBox();
    QCOMPARE(box.width, 50.0f);
    QCOMPARE(box.height, 50.0f);
    CSVGElementPath *nothing = Path(doc, "M5 5 A 10 10 0 0 1 5 5");
    QVERIFY(nothing->GetStrokeBBox().IsEmpty());
}

void tst_SvgShapes::curvesDrawnAsTheGrammarSays_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("width");
    // At t = 0.5 a quadratic takes half of its control point: 100 / 2 = 50.
    QTest::newRow("quadratic peaks halfway to its control") << "M0 0 Q 50 100 100 0" << 50.0f << 100.0f;
    // The control (50, 100) mirrored about (100, 0) is (150, -100), so the second arch goes 50 the
    // other way and the total height is 100.
    QTest::newRow("smooth quadratic mirrors") << "M 0 0 Q 50 100 100 0 T 200 0" << 100.0f << 200.0f;
    // After a line there is no control to mirror. The current point takes its place, and the curve
    // stays on y = 0.
    QTest::newRow("smooth quadratic after a line is straight") << "M0 0 L 10 0 T 20 0" << 0.0f << 20.0f;
    QTest::newRow("smooth cubic after a line") << "M0 0 L 10 0 S 20 0 30 0" << 0.0f << 30.0f;
}

void tst_SvgShapes::curvesDrawnAsTheGrammarSays()
{
    QFETCH(QString, d);
    QFETCH(float, height);
    QFETCH(float, width);
    CSVGDocument doc;
    CSVGElementPath *path = Path(doc, d);
    path->BuildPath();
    const CSVGRect box = path->GetBBox();
    QVERIFY2(Near(box.width, width, 1.01f), qPrintable(QString::number(box.width)));
    // Only the size of the height is compared, not its sign.
    QVERIFY2(Near(std::fabs(box.height), height, 1.01f), qPrintable(QString::number(box.height)));
    // boundingRect measures the drawn curve. The rectangle of the control points would be 100 high
    // for the first row, where 50 is right.
    const QRectF drawn = path->GetOutline().boundingRect();
    QVERIFY2(Near(float(drawn.height()), height, 1.01f), qPrintable(QString::number(drawn.height())));
}

void tst_SvgShapes::straightCubicSamples()
{
    std::vector<CSVGPoint> points;
    // With controls at one and two thirds, x grows evenly with t, so the samples of this ten-unit
    // curve must lie one unit apart, with both ends included.
    CSVGElementPath::FlattenCubic(CSVGPoint(0, 0), CSVGPoint(10.0f / 3, 0), CSVGPoint(20.0f / 3, 0),
                                  CSVGPoint(10, 0), points);
    QCOMPARE(points.front().x, 0.0f);
    QCOMPARE(points.back().x, 10.0f);
    for (size_t i = 1; i < points.size(); ++i)
        QVERIFY(Near(points[i].x - points[i - 1].x, 1.0f, 0.01f));
}

void tst_SvgShapes::pathHitTests()
{
    CSVGDocument doc;
    CSVGElementPath *open = Path(doc, "M0 0 L 100 0 L 100 100", {{L"stroke-width", L"1"}, {L"fill", L"none"}});
    open->BuildPath();
    // The reach is the stroke width plus 2, here 1 + 2 = 3, so 2.9 hits and 3.1 misses.
    QVERIFY(HitAt(open, 50, 2.9f));
    QVERIFY(!HitAt(open, 50, 3.1f));
    // (50, 50) lies on the line from the last point to the first, which an open path does not
    // have.
    QVERIFY(!HitAt(open, 50, 50));
    CSVGElementPath *filled = Path(doc, "M0 0 L 100 0 L 100 100 Z", {{L"fill-opacity", L"0.2"}});
    filled->BuildPath();
    // The point is 20 from the two straight edges, far out of the stroke's reach, so only the
    // filled inside can answer.
    QVERIFY(HitAt(filled, 80, 20));
    std::wstring group, id;
    filled->SetAttribute(L"id", L"p1", false);
    QVERIFY(filled->HitTest(80, 20, group, id));
    QCOMPARE(Q(id), QStringLiteral("p1"));
    // The path is in no group, so the group name stays empty while the id is given.
    QVERIFY(group.empty());
}

void tst_SvgShapes::circleHitTest()
{
    CSVGDocument doc;
    auto *circle = Make<CSVGElementCircle>(doc, L"circle", {{L"r", L"10"}, {L"stroke-width", L"2"}});
    // The circle reaches out by the full stroke width, 10 + 2 = 12, without the extra 2 that paths
    // and lines have.
    QVERIFY(HitAt(circle, 11.9f, 0));
    QVERIFY(!HitAt(circle, 12.1f, 0));
    QVERIFY(HitAt(circle, 0, 0));   // the disc counts whatever the fill
    // Without r and stroke width the circle shrinks to its centre, and only that exact point is
    // hit.
    auto *dot = Make<CSVGElementCircle>(doc, L"circle", {{L"cx", L"5"}});
    QVERIFY(HitAt(dot, 5, 0));
    QVERIFY(!HitAt(dot, 5.01f, 0));
}

void tst_SvgShapes::rectHitTestAndBox()
{
    CSVGDocument doc;
    // A negative width runs to the left: the rect covers x from 5 to 10, so 7 hits and 11 misses.
    auto *rect = Make<CSVGElementRect>(doc, L"rect", {{L"x", L"10"}, {L"width", L"-5"}, {L"height", L"5"}});
    QVERIFY(HitAt(rect, 7, 2));
    QVERIFY(!HitAt(rect, 11, 2));
    auto *moved = Make<CSVGElementRect>(doc, L"rect",
                                        {{L"width", L"10"}, {L"height", L"10"}, {L"transform", L"translate(100,0)"}});
    // Points are given as they lie in the document, after the transform, so the place the rect
    // would have without it misses.
    QVERIFY(HitAt(moved, 105, 5));
    QVERIFY(!HitAt(moved, 5, 5));
}

void tst_SvgShapes::lineAndPolylineHitTests()
{
    CSVGDocument doc;
    auto *line = Make<CSVGElementLine>(doc, L"line", {{L"x2", L"100"}, {L"stroke-width", L"3"}});
    // Stroke width 3 plus 2 gives a reach of 5.
    QVERIFY(HitAt(line, 50, 4.9f));
    QVERIFY(!HitAt(line, 50, 5.1f));
    const auto points = L"0,0 100,0 100,100";
    auto *thin = Make<CSVGElementPolyline>(doc, L"polyline", {{L"points", points}, {L"fill-opacity", L"0"}});
    QVERIFY(HitAt(thin, 50, 1));
    QVERIFY(!HitAt(thin, 80, 20));
    auto *solid = Make<CSVGElementPolyline>(doc, L"polyline", {{L"points", points}, {L"fill-opacity", L"0.5"}});
    QVERIFY(HitAt(solid, 80, 20));
    auto *polygon = Make<CSVGElementPolygon>(doc, L"polygon", {{L"points", points}, {L"fill", L"none"}});
    // Unlike the polyline, whose inside follows its fill, a polygon is hit inside even with fill
    // none.
    QVERIFY(HitAt(polygon, 80, 20));
    QVERIFY(polygon->IntersectsRect(CSVGRect(90, 90, 20, 20)));
    // This area lies within the polygon's box but beyond its slanted side, so comparing boxes
    // alone would give the wrong answer.
    QVERIFY(!polygon->IntersectsRect(CSVGRect(20, 40, 10, 10)));
}

void tst_SvgShapes::pointsParsing_data()
{
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("written");
    // Numbers are taken in pairs, and one without a partner is dropped.
    QTest::newRow("lone last number") << "10,20 30,40 50" << "10 20 30 40";
    QTest::newRow("mixed separators") << "10 20,30 40" << "10 20 30 40";
    // Whole numbers are written plain, all others with six decimals.
    QTest::newRow("fractions") << "10,20 30.5,40" << "10 20 30.500000 40";
    QTest::newRow("line breaks") << "10,20\n\t30,40" << "10 20 30 40";
    QTest::newRow("empty") << "" << "";
    // Reads as 1, -2.5 and .5; the last has no partner and is dropped.
    QTest::newRow("signs and points run together") << "1-2.5.5" << "1 -2.500000";
    QTest::newRow("an error ends the list") << "1 2 x 3 4" << "1 2";
}

void tst_SvgShapes::pointsParsing()
{
    QFETCH(QString, points);
    QFETCH(QString, written);
    QCOMPARE(Q(CSVGElementPolyline::PointsToString(CSVGElementPolyline::ParsePoints(W(points)))), written);
}

void tst_SvgShapes::polygonClosesFromThreePoints()
{
    CSVGDocument doc;
    auto *two = Make<CSVGElementPolygon>(doc, L"polygon", {{L"points", L"0,0 10,0"}});
    auto *three = Make<CSVGElementPolygon>(doc, L"polygon", {{L"points", L"0,0 10,0 10,10"}});
    two->BuildPath();
    three->BuildPath();
    // Two points give a move and a line, with no way back to the start.
    QCOMPARE(two->GetOutline().elementCount(), 2);
    QCOMPARE(three->GetOutline().elementCount(), 4);   // closed: back to the first point
    const QPainterPath::Element last = three->GetOutline().elementAt(3);
    QCOMPARE(QPointF(last), QPointF(0, 0));
}

void tst_SvgShapes::roundedCorners()
{
    CSVGDocument doc;
    // A radius not given equals the other; one given as 0 squares the corners.
    auto *square = Make<CSVGElementRect>(doc, L"rect",
                                         {{L"width", L"20"}, {L"height", L"20"}, {L"rx", L"5"}, {L"ry", L"0"}});
    auto *round = Make<CSVGElementRect>(doc, L"rect", {{L"width", L"20"}, {L"height", L"20"}, {L"rx", L"5"}});
    auto *roundToo = Make<CSVGElementRect>(doc, L"rect",
                                           {{L"width", L"20"}, {L"height", L"20"}, {L"ry", L"5"}, {L"rx", L"auto"}});
    for (CSVGElementRect *rect : {square, round, roundToo})
        rect->BuildPath();
    // The corner circle has its centre at (5, 5) and radius 5. (0.5, 0.5) is about 6.4 from it, so
    // rounding cuts it off; (1.5, 1.5) is about 4.9 away and stays inside. Only the squared rect
    // holds the first point.
    QVERIFY(square->GetOutline().contains(QPointF(0.5, 0.5)));
    QVERIFY(!round->GetOutline().contains(QPointF(0.5, 0.5)));
    QVERIFY(!roundToo->GetOutline().contains(QPointF(0.5, 0.5)));
    QVERIFY(roundToo->GetOutline().contains(QPointF(1.5, 1.5)));
}

void tst_SvgShapes::documentBoxOfRect()
{
    CSVGDocument doc;
    auto *rect = Make<CSVGElementRect>(doc, L"rect",
                                       {{L"x", L"10"}, {L"y", L"10"}, {L"width", L"20"}, {L"height", L"10"},
                                        {L"stroke-width", L"1"}});
    const CSVGRect box = rect->GetDocumentBBox();
    // The box grows by the full stroke width on each side: x is 10 - 1 = 9 and the width 20 + 2 =
    // 22.
    QCOMPARE(box.x, 9.0f);
    QCOMPARE(box.y, 9.0f);
    QCOMPARE(box.width, 22.0f);
    QCOMPARE(box.height, 12.0f);
    // The area ends at (10, 10) and so takes in the box's corner at (9, 9).
    QVERIFY(rect->IntersectsRect(CSVGRect(0, 0, 10, 10)));
    QVERIFY(!rect->IntersectsRect(CSVGRect(12, 12, 2, 2)));   // inside, but no corner in it
}

void tst_SvgShapes::lengthsWithUnitsPlaceShapes()
{
    CSVGDocument doc;
    auto *rect = Make<CSVGElementRect>(doc, L"rect", {{L"x", L"10px"}, {L"y", L"1in"}, {L"width", L"48px"},
                                                      {L"height", L"2.54cm"}, {L"stroke-width", L"1pt"}});
    const CSVGRect box = rect->GetStrokeBBox();
    // In pixels 1pt is 4/3, 1in is 96 and 2.54cm is 96 too; the stroke is added on both sides,
    // hence 8/3 in the width.
    QCOMPARE(box.x, 10.0f - 4.0f / 3);
    QCOMPARE(box.y, 96.0f - 4.0f / 3);
    QCOMPARE(box.width, 48.0f + 8.0f / 3);
    QCOMPARE(rect->GetAttributeFloat(L"y"), 96.0f);   // as the selection marks read it
    auto *image = Make<CSVGElementImage>(doc, L"image", {{L"width", L"48px"}, {L"height", L"48px"}});
    image->BuildPath();
    QCOMPARE(image->GetBBox().width, 48.0f);
}

void tst_SvgShapes::paintsOutlineOnly()
{
    CSVGDocument doc;
    // Each attribute asks for something the painting must ignore: a red fill, no stroke and a wide
    // pen.
    auto *rect = Make<CSVGElementRect>(doc, L"rect",
                                       {{L"x", L"10"}, {L"y", L"10"}, {L"width", L"30"}, {L"height", L"20"},
                                        {L"fill", L"#FF0000"}, {L"stroke", L"none"}, {L"stroke-width", L"5"}});
    const QImage image = PaintToImage(rect);
    // The middle of the left, top, right and bottom edge in turn; the rect spans 10 to 40 across
    // and 10 to 30 down.
    QVERIFY(IsDark(image, 10, 20));
    QVERIFY(IsDark(image, 25, 10));
    QVERIFY(IsDark(image, 40, 20));
    QVERIFY(IsDark(image, 25, 30));
    QCOMPARE(image.pixel(25, 20), qRgb(255, 255, 255));   // never filled
    QCOMPARE(image.pixel(25, 14), qRgb(255, 255, 255));   // pen two pixels, not the stroke width
    QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
    // Any red from the fill would make the channels differ, while smoothed black lines stay grey;
    // so every pixel is looked at.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY(c.red() == c.green() && c.green() == c.blue());   // black on white, no red
        }
    }
}

void tst_SvgShapes::visibilityDecidesPainting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("hidden") << "visibility" << "hidden" << false << false;
    QTest::newRow("hidden but forced") << "visibility" << "hidden" << true << true;
    QTest::newRow("no display") << "display" << "none" << false << false;
    QTest::newRow("no display but forced") << "display" << "none" << true << true;
    // No element of the document has the id g1, and a shape whose fill points nowhere is not drawn
    // at all.
    QTest::newRow("missing paint server") << "fill" << "url(#g1)" << false << false;
    QTest::newRow("visible") << "visibility" << "visible" << false << true;
}

void tst_SvgShapes::visibilityDecidesPainting()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, forced);
    QFETCH(bool, drawn);
    CSVGDocument doc;
    auto *rect = Make<CSVGElementRect>(doc, L"rect",
                                       {{L"x", L"10"}, {L"y", L"10"}, {L"width", L"30"}, {L"height", L"20"}});
    rect->SetAttribute(W(name), W(value), false);
    // This attribute overrides both visibility and display, as the two forced rows show.
    if (forced)
        rect->SetAttribute(L"qvvisibility", L"visible", false);
    QCOMPARE(IsDark(PaintToImage(rect), 10, 20), drawn);
}

void tst_SvgShapes::hostileGeometryStaysFinite_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // 3e38 fits in a float, whose largest value is about 3.4e38, but adding two of them does not:
    // the relative steps run into infinity.
    QTest::newRow("path overflowing") << "path" << "d" << "M 3e38 3e38 l 3e38 3e38 3e38 3e38";
    // Common number readers take nan and inf as numbers, so these words must not get into the
    // geometry.
    QTest::newRow("path nan text") << "path" << "d" << "M nan nan L inf 5";
    QTest::newRow("arc huge radius") << "path" << "d" << "M0 0 A 3e38 3e38 0 1 1 1e30 0";
    QTest::newRow("circle overflow") << "circle" << "r" << "3e38";
    QTest::newRow("circle zero") << "circle" << "r" << "0";
    QTest::newRow("rect inf") << "rect" << "width" << "inf";
    QTest::newRow("points nan") << "polyline" << "points" << "nan,1 2,inf 3e38,-3e38 -3e38,3e38";
    QTest::newRow("stroke width huge") << "rect" << "stroke-width" << "3e38";
}

void tst_SvgShapes::hostileGeometryStaysFinite()
{
    QFETCH(QString, tag);
    QFETCH(QString, name);
    QFETCH(QString, value);
    CSVGDocument doc;
    const std::wstring tagName = W(tag);
    // The same two attributes go on every tag. Whichever the shape reads puts it at the far
    // negative end, to meet the large value of the row.
    auto *shape = Make<CSVGElementShape>(doc, tagName.c_str(), {{L"cx", L"-3e38"}, {L"x", L"-3e38"}});
    shape->SetAttribute(W(name), W(value), true);
    // Pushes coordinates that are still finite beyond the range once the matrix is applied.
    shape->SetAttribute(L"transform", L"scale(3e38)", false);
    shape->UpdateCTM(nullptr);
    for (const CSVGRect &box : {shape->GetStrokeBBox(), shape->GetDocumentBBox(), shape->GetBBox()})
        QVERIFY(IsFiniteRect(box));
    const QRectF drawn = shape->GetOutline().boundingRect();
    QVERIFY(std::isfinite(drawn.width()) && std::isfinite(drawn.height()));
    // The results do not matter here: hit test and painting only have to return.
    HitAt(shape, 1, 1);
    PaintToImage(shape);
}

void tst_SvgShapes::longGarbagePathEnds()
{
    std::wstring d = L"M";
    // Makes the text millions of characters long, so a reader that goes back to the start or stops
    // moving at a bad character would not finish in reasonable time.
    for (int i = 0; i < 200000; ++i)
        d += L"1-.5.5e-e+,,#\x4e00 ";
    d += L"A1";
    CSVGDocument doc;
    auto *path = Make<CSVGElementPath>(doc, L"path", {});
    path->SetAttribute(L"d", d, true);
    // The first pair, 1 and -.5, is good, so at least the moveto is there.
    QVERIFY(path->GetSegmentCount() > 0);
    path->GetStrokeBBox();
}

void tst_SvgShapes::segmentsCountedAsRead_data()
{
    QTest::addColumn<QString>("d");
    QTest::newRow("two subpaths") << "M 0 0 L 10 0 M 20 0 L 30 0";
    QTest::newRow("closed twice") << "M 0 0 L 10 0 Z M 20 0 L 30 0";
    QTest::newRow("implicit lines") << "m 10 10 20 0 0 20 z";
    // The data starts with a curve and has a number too many; both the count and the reading must
    // handle it alike.
    QTest::newRow("incomplete group") << "C 1 2 3 4 5 6 7";
    QTest::newRow("arcs with run-in flags") << "M0 0 A10 10 0 1150 50 a5 5 0 0 0 1 1 2 2 0 1 0 3 3";
    QTest::newRow("six-number arc") << "A 10 10 0 1 50 50";
    QTest::newRow("every command") << "M1 2H3V4h5v6C1 2 3 4 5 6S1 2 3 4Q1 2 3 4T5 6c1 2 3 4 5 6s1 2 3 4q1 2 3 4t5 6l1 1z";
    QTest::newRow("letters that are no command") << "M 0 0 X 1 2 L 3 4 & 5";
    QTest::newRow("empty") << "";
    // Numbers beyond a double end the path; one too small is as good as zero.
    QTest::newRow("exponent beyond a double") << "M0 0 L1 1 L1e999 1 L2 2";
    QTest::newRow("exponent below a double") << "M0 0 L1 1 L1e-999 1 L2 2";
    // 299 nines are below the largest double, about 1.8e308, though far beyond a float; 400 nines
    // exceed both.
    QTest::newRow("digits within a double") << "M0 0 L" + QString(299, '9') + " 1 L2 2";
    QTest::newRow("digits beyond a double") << "M0 0 L1 1 L" + QString(400, '9') + " 1 L2 2";
    QTest::newRow("digits below a double") << "M0 0 L1 1 L0." + QString(400, '0') + "1 1 L2 2";
}

void tst_SvgShapes::segmentsCountedAsRead()
{
    // The reader refuses a file by this count before it makes a segment, so it
    // must be the count that reading makes.
    QFETCH(QString, d);
    CSVGDocument doc;
    // The temporary string behind c_str lives until the end of this statement, which covers the
    // whole call to Make.
    auto *path = Make<CSVGElementPath>(doc, L"path", {{L"d", W(d).c_str()}});
    QCOMPARE(CSVGElementPath::CountSegments(W(d), 1000), size_t(path->GetSegmentCount()));
}

void tst_SvgShapes::sampleCloudIsProportional()
{
    std::wstring d = L"M0 0";
    // i % 7 makes a saw-tooth with lines of about 1 to 6 units.
    for (int i = 1; i <= 1000; ++i)
        d += L" L" + std::to_wstring(i) + L" " + std::to_wstring(i % 7);
    CSVGDocument doc;
    auto *path = Make<CSVGElementPath>(doc, L"path", {{L"d", d.c_str()}});
    path->BuildPath();
    // One point for each line end plus the start. Lines are not sampled along their length, so the
    // number of points follows the number of segments, however long they are.
    QCOMPARE(int(path->GetOutlinePoints().size()), 1001);
    QCOMPARE(path->GetBBox().width, 1000.0f);
}

SVG_TEST_SUITE(tst_SvgShapes)
#include "tst_svgshapes.moc"
