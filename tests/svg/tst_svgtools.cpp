/*
 * Plays mouse gestures on a CSVGDocument and checks what they leave behind: the element tree, the
 * written attributes, the undo history, the selection, the view matrix and the reported cursor.
 * Tests that need a drawing load one with Show, choose a tool, and then send a press, moves and a
 * release in that order, sometimes stopping halfway to look at the state of an open gesture. For
 * the drawing tools the switch back to ToolArrow matters as much as the gesture, because shapes
 * that are too small, rubber points and the merging into one undo record are settled there.
 * SnapPoint and MakeRegularPolygon are also checked directly with plain points.
 */
#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgbasicshapes.h"
#include "svgdocument.h"
#include "svgmousedrive.h"
#include "svgpath.h"
#include "svgroot.h"
#include "svgtestsuites.h"
#include "svgundocheck.h"

#include <cmath>

// The drawing tools and the arrow tool's gestures.
class tst_SvgTools : public QObject
{
    Q_OBJECT

private slots:
    void lineClickWithoutMovingLeavesNothing();
    void draggedUpAndLeftKeepsNegativeSize();
    // Qt Test calls a slot ending in _data before the test of the same name and runs that test
    // once for each row, so the two names have to stay in step.
    void degenerateShapesGoWhenTheToolIsLeft_data();
    void degenerateShapesGoWhenTheToolIsLeft();
    void shapeSelectedBeforeTheToolStays();
    void snapPoint_data();
    void snapPoint();
    void ctrlSnapsTheLineEnd();
    void regularPolygon_data();
    void regularPolygon();
    void polygonDrawnWithAlt();
    void polylineLosesItsRubberPoint();
    void continuingKeepsTheLastPoint_data();
    void continuingKeepsTheLastPoint();
    void pathClickAndDragMakesASmoothCurve();
    void shapesWithoutInverseGetNoPoint_data();
    void shapesWithoutInverseGetNoPoint();
    void textToolPlacesTheCaret();
    void viewToolsTouchOnlyTheGesture_data();
    void viewToolsTouchOnlyTheGesture();
    void zoomAndPanTools();
    void clickSelectsWithoutChangingTheTree();
    void movingWrapsTheSelectionIntoAGroup();
    void draggedGroupKeepsItsLeaves();
    void ctrlDragCopiesOnce();
    void ctrlClickTogglesAndRegroups();
    void rubberBandDissolvesTheGroupItCrosses();
    void handlePresses_data();
    void handlePresses();
    void rotationHandleTurnsTheSelection();
    void pressOnSelectedTextPlacesTheCaret();
    void hoverCursors();
};

namespace {

// Presses and releases at one point with no move in between, so the gesture counts as unmoved. Alt
// goes to the press only, and Ctrl is never set; a Ctrl-click has to be written out as Press and
// Release.
void Click(CSVGDocument &doc, float x, float y, bool alt = false)
{
    Press(doc, x, y, false, alt);
    Release(doc, x, y);
}

// Jumps to the end point in a single move with Ctrl held from press to release if asked for. Tests
// that depend on several moves, such as ctrlDragCopiesOnce, send them one by one instead.
void Drag(CSVGDocument &doc, float fromX, float fromY, float toX, float toY, bool ctrl = false)
{
    Press(doc, fromX, fromY, ctrl);
    Move(doc, toX, toY, ctrl);
    Release(doc, toX, toY, ctrl);
}

// Looks below the root element, not at the document's own children, since that is where drawn
// shapes and new groups land. Order is document order, so front() is the oldest sibling when
// shapes are appended.
const std::vector<CSVGElement *> &TopLevel(CSVGDocument &doc)
{
    return doc.GetRoot()->Children();
}

float Number(CSVGElement *element, const wchar_t *name)
{
    return element->GetAttributeFloat(name);
}

// The cast is unchecked, so pass only a polyline or polygon. The points come back as a copy, which
// stays as it was when a later move changes the shape.
std::vector<CSVGPoint> PointsOf(CSVGElement *element)
{
    return static_cast<CSVGElementPolyline *>(element)->GetPoints();
}

// The tolerance applies to each axis separately and includes the limit, so a tolerance of 0
// demands equal coordinates. A NaN coordinate fails both comparisons and makes the result false.
bool Near(const CSVGPoint &a, const CSVGPoint &b, float tolerance = 0.02f)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

float Distance(const CSVGPoint &a, const CSVGPoint &b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Reads the offset from the accumulated matrix, so for a leaf inside a group the group's own shift
// is included.
CSVGPoint Translation(CSVGElement *element)
{
    const CSVGMatrix ctm = element->GetCTM();
    return CSVGPoint(ctm.e, ctm.f);
}

// Many coordinates below are read off this rectangle: its left edge passes through (0, 10), its
// middle is (20, 10) and its corners are handle positions once it is selected. Changing its size
// breaks those tests.
const QString kRect = QStringLiteral("<rect id=\"r\" x=\"0\" y=\"0\" width=\"40\" height=\"20\" stroke=\"#000000\"/>");

} // namespace

// The press alone already adds a line and a history record. A click without a drag therefore
// leaves a line of no length in the tree until the tool is left, and then both line and record
// have to go.
void tst_SvgTools::lineClickWithoutMovingLeavesNothing()
{
    CSVGDocument doc;
    Show(doc, QString());
    doc.SetTool(ToolLine);
    QCOMPARE(Press(doc, 10, 10), int(CursorDraw));
    QCOMPARE(TopLevel(doc).size(), size_t(1));
    QCOMPARE(doc.GetHistory().count(), 1);
    QCOMPARE(Release(doc, 10, 10), int(CursorDraw));
    // Leaving the tool is what cleans up; the release before it still reports the drawing cursor.
    doc.SetTool(ToolArrow);
    QVERIFY(TopLevel(doc).empty());
    QCOMPARE(doc.GetHistory().count(), 0);
    QVERIFY(doc.GetSelection().empty());
}

// The size keeps the sign of the drag instead of being turned round: from (50, 50) to (40, 30) the
// width is 40 - 50 = -10 and the height 30 - 50 = -20.
void tst_SvgTools::draggedUpAndLeftKeepsNegativeSize()
{
    CSVGDocument doc;
    Show(doc, QString());
    doc.SetTool(ToolRect);
    Press(doc, 50, 50);
    Move(doc, 40, 30);
    Release(doc, 40, 30);
    doc.SetTool(ToolArrow);
    QCOMPARE(TopLevel(doc).size(), size_t(1));
    CSVGElement *rect = TopLevel(doc).front();
    QCOMPARE(Q(rect->GetAttribute(L"width")), QStringLiteral("-10"));
    QCOMPARE(Q(rect->GetAttribute(L"height")), QStringLiteral("-20"));
    // A drawn shape starts as an outline: black stroke, and a fill made invisible by its opacity.
    QCOMPARE(Q(rect->GetAttribute(L"fill-opacity")), QStringLiteral("0"));
    QCOMPARE(Q(rect->GetAttribute(L"stroke")), QStringLiteral("#000000"));
    // One undo takes the whole drawn shape back.
    doc.Undo();
    QVERIFY(TopLevel(doc).empty());
}

// dx and dy are the drag from (20, 20), and rows come in pairs on both sides of a limit. An
// ellipse goes if one radius is too short, even with the other at 5, while a rectangle of 2 by 0
// stays because one side is long enough. The line of 2 by 2, about 2.83 long, goes and the one of
// 3 by 0 stays.
void tst_SvgTools::degenerateShapesGoWhenTheToolIsLeft_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("stays");
    QTest::newRow("ellipse rx 5 ry 0.5") << int(ToolEllipse) << 10 << 1 << false;
    QTest::newRow("ellipse rx 5 ry 1.5") << int(ToolEllipse) << 10 << 3 << true;
    QTest::newRow("circle r 1.5") << int(ToolCircle) << 3 << 3 << true;
    QTest::newRow("circle r 1") << int(ToolCircle) << 2 << 1 << false;
    QTest::newRow("rect 1 by 1") << int(ToolRect) << 1 << -1 << false;
    QTest::newRow("rect 2 by 0") << int(ToolRect) << 2 << 0 << true;
    QTest::newRow("line 2 by 2") << int(ToolLine) << -2 << 2 << false;
    QTest::newRow("line 3 by 0") << int(ToolLine) << 3 << 0 << true;
}

void tst_SvgTools::degenerateShapesGoWhenTheToolIsLeft()
{
    QFETCH(int, tool);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, stays);
    CSVGDocument doc;
    Show(doc, QString());
    doc.SetTool(tool);
    Drag(doc, 20, 20, 20 + dx, 20 + dy);
    doc.SetTool(ToolArrow);
    QCOMPARE(TopLevel(doc).size(), size_t(stays ? 1 : 0));
    // The record has to vanish together with the shape; otherwise an undo step would remain for
    // something that is no longer there.
    QCOMPARE(doc.GetHistory().count(), stays ? 1 : 0);
}

void tst_SvgTools::shapeSelectedBeforeTheToolStays()
{
    // A short line of the drawing, moved (one record), then selected: leaving
    // the line tool must neither delete it nor drop the move's record.
    CSVGDocument doc;
    Show(doc, QStringLiteral("<line id=\"short\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" stroke=\"#000000\"/>"));
    CSVGElement *line = doc.GetElementById(L"short");
    // Selecting before the move matters twice: MoveSelectionBy acts on the selection, and the line
    // is still selected when the line tool is chosen, which is the case under test.
    doc.SelectElement(line, Qt::green);
    doc.MoveSelectionBy(5, 5);
    // Taken after the move, so the comparison covers the moved position as well as the presence of
    // the line.
    const QString before = Written(doc);
    doc.SetTool(ToolLine);
    doc.SetTool(ToolArrow);
    QCOMPARE(Written(doc), before);
    QCOMPARE(doc.GetHistory().count(), 1);
    // The cursor is checked beside the count, so the move must not only be kept but still stand as
    // done.
    QCOMPARE(doc.GetHistory().cursor(), 1);
}

// dx and dy lead from the anchor to the pointer, x and y to the expected point. Horizontal keeps
// dx, vertical keeps dy, and a diagonal keeps dx and takes its length for y as well, so (10, 9)
// becomes (10, 10) and (10, -9) becomes (10, -10).
void tst_SvgTools::snapPoint_data()
{
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::newRow("slope 0.9: falling diagonal") << 10.f << 9.f << 10.f << 10.f;
    QTest::newRow("slope 0.8: horizontal") << 10.f << 8.f << 10.f << 0.f;
    // This row and the next sit right at the limits and depend on float rounding: 12/10 as a float
    // is about 1.20000005, just above 1.2, and 21/25 is about 0.83999997, just below 0.84. Doing
    // the division in another precision can flip them.
    QTest::newRow("slope 12/10 is above 1.2: vertical") << 10.f << 12.f << 0.f << 12.f;
    QTest::newRow("slope 21/25 is below 0.84: horizontal") << 25.f << 21.f << 25.f << 0.f;
    QTest::newRow("slope -0.9: rising diagonal") << 10.f << -9.f << 10.f << -10.f;
    QTest::newRow("slope -0.9 leftwards: rising diagonal") << -10.f << 9.f << -10.f << 10.f;
    QTest::newRow("slope -2: vertical") << 5.f << -10.f << 0.f << -10.f;
    QTest::newRow("slope -0.5: horizontal") << -10.f << 5.f << -10.f << 0.f;
    // With dx 0 there is no slope to divide out, so this case must reach the vertical result
    // without one.
    QTest::newRow("straight down: vertical") << 0.f << 7.f << 0.f << 7.f;
}

void tst_SvgTools::snapPoint()
{
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(float, x);
    QFETCH(float, y);
    // The anchor lies away from the origin, so a snap that forgot to add it back, or measured from
    // the origin, would show.
    const CSVGPoint anchor(30, 40);
    const CSVGPoint snapped = CSVGDocument::SnapPoint(anchor, CSVGPoint(30 + dx, 40 + dy));
    QCOMPARE(snapped.x, 30 + x);
    QCOMPARE(snapped.y, 40 + y);
}

// The button stays down through all three moves. Each move snaps the pointer position afresh
// rather than the end it left before: (10, 9) gives (10, 10), (10, 12) gives (0, 12), and without
// Ctrl the same (10, 12) gives x2 = 10 again.
void tst_SvgTools::ctrlSnapsTheLineEnd()
{
    CSVGDocument doc;
    Show(doc, QString());
    doc.SetTool(ToolLine);
    Press(doc, 0, 0);
    Move(doc, 10, 9, true);
    CSVGElement *line = TopLevel(doc).front();
    QCOMPARE(Number(line, L"x2"), 10.f);
    QCOMPARE(Number(line, L"y2"), 10.f);
    Move(doc, 10, 12, true);
    QCOMPARE(Number(line, L"x2"), 0.f);
    QCOMPARE(Number(line, L"y2"), 12.f);
    Move(doc, 10, 12, false);
    QCOMPARE(Number(line, L"x2"), 10.f);
}

// Only the sign of cy matters for the expected side of the edge; count is the number of corners
// handed in and expected back.
void tst_SvgTools::regularPolygon_data()
{
    QTest::addColumn<float>("cy");
    QTest::addColumn<int>("count");
    QTest::newRow("triangle, third point below") << 8.f << 3;
    QTest::newRow("triangle, third point above") << -8.f << 3;
    QTest::newRow("square, third point below") << 8.f << 4;
    QTest::newRow("pentagon, third point above") << -8.f << 5;
}

void tst_SvgTools::regularPolygon()
{
    QFETCH(float, cy);
    QFETCH(int, count);
    std::vector<CSVGPoint> points{{0, 0}, {10, 0}, {5, cy}};
    // Corners after the third only raise the count. They all share one arbitrary position, which
    // must have no influence on the result.
    while (int(points.size()) < count)
        points.emplace_back(3, 3);
    const std::vector<CSVGPoint> regular = CSVGDocument::MakeRegularPolygon(points);
    QCOMPARE(int(regular.size()), count);
    // The first corner stays where it was; B may turn up at another index, which is why the loop
    // below searches for it.
    QVERIFY(Near(regular.front(), CSVGPoint(0, 0)));
    // Every corner is a corner of the polygon on AB: B is one of them, the
    // sides are equal and all but A and B lie on the third point's side.
    bool hasB = false;
    for (const CSVGPoint &corner : regular) {
        hasB = hasB || Near(corner, CSVGPoint(10, 0), 0.05f);
        if (!Near(corner, CSVGPoint(0, 0)) && !Near(corner, CSVGPoint(10, 0), 0.05f))
            QVERIFY(corner.y * cy > 0);
    }
    QVERIFY(hasB);
    // Compares the first side with the closing one, from the last corner back to the first. The
    // other sides are left to the corner checks above.
    const float side = Distance(regular[0], regular[1]);
    QVERIFY(std::fabs(side - Distance(regular.back(), regular.front())) < 0.05f);
    // In a triangle every two corners are joined by a side, so A and B, 10 apart, fix the side
    // length.
    if (count == 3)
        QVERIFY(std::fabs(side - 10) < 0.05f);
}

void tst_SvgTools::polygonDrawnWithAlt()
{
    CSVGDocument doc;
    Show(doc, QString());
    doc.SetTool(ToolPolygon);
    // Two clicks on one point with Alt: no edge to build on, and no NaN.
    Click(doc, 0, 0, true);
    // The first click turns the chosen tool into its drawing state, which is the state later
    // clicks and moves act in.
    QCOMPARE(doc.GetTool(), int(ToolPolygonDrawing));
    Click(doc, 0, 0, true);
    CSVGElement *polygon = TopLevel(doc).front();
    QVERIFY(!Q(polygon->GetAttribute(L"points")).contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    // Two clicked points plus the rubber point that follows the pointer; the rubber point is
    // counted until the tool is left.
    QCOMPARE(PointsOf(polygon).size(), size_t(3));
    const std::vector<CSVGPoint> onePoint{{5, 5}, {5, 5}, {9, 9}};
    // With A and B equal there is no direction to build on, so the input has to come back
    // unchanged. The comparison below uses tolerance 0 to insist on that.
    const std::vector<CSVGPoint> kept = CSVGDocument::MakeRegularPolygon(onePoint);
    QCOMPARE(kept.size(), onePoint.size());
    for (size_t i = 0; i < kept.size(); ++i)
        QVERIFY(Near(kept[i], onePoint[i], 0));
    doc.Undo();
    doc.Undo();
    // Undo works while the polygon is still being drawn: two steps go from three points back to
    // one, and the polygon element itself remains.
    QCOMPARE(PointsOf(polygon).size(), size_t(1));

    // Three clicks with Alt: a regular triangle on the first edge, on the
    // side of the third click, whether Alt was held while moving or not.
    for (const bool altWhileMoving : {true, false}) {
        CSVGDocument clicked;
        Show(clicked, QString());
        clicked.SetTool(ToolPolygon);
        Click(clicked, 0, 0, true);
        Move(clicked, 20, 0, false, altWhileMoving);
        Click(clicked, 20, 0, true);
        Move(clicked, 10, 15, false, altWhileMoving);
        Click(clicked, 10, 15, true);
        // Leaving the tool drops the rubber point, so exactly the three corners of the triangle
        // are left to compare.
        clicked.SetTool(ToolArrow);
        const std::vector<CSVGPoint> triangle = PointsOf(TopLevel(clicked).front());
        QCOMPARE(triangle.size(), size_t(3));
        QVERIFY(Near(triangle[0], CSVGPoint(0, 0)));
        // The corner order may run either way round the triangle, so (20, 0) may be the second or
        // the third point.
        QVERIFY(Near(triangle[1], CSVGPoint(20, 0), 0.05f) || Near(triangle[2], CSVGPoint(20, 0), 0.05f));
        for (size_t i = 0; i < 3; ++i)
            QVERIFY(std::fabs(Distance(triangle[i], triangle[(i + 1) % 3]) - 20) < 0.05f);
        // The apex is not the clicked point (10, 15) but lies about 20 * 0.866 = 17.3 from the
        // edge; only its side is taken from the click.
        QVERIFY(triangle[1].y > 0 || triangle[2].y > 0);
    }

    // Alt while moving already makes the rubber polygon regular, on the
    // pointer's side of the first edge.
    CSVGDocument drawn;
    Show(drawn, QString());
    drawn.SetTool(ToolPolygon);
    Click(drawn, 0, 0);
    Move(drawn, 20, 0);
    Click(drawn, 20, 0);
    // Both clicks were made without Alt, so the regular shape checked below comes from this one
    // move. The pointer is above the edge, so the apex has to get a negative y.
    Move(drawn, 10, -15, false, true);
    const std::vector<CSVGPoint> rubber = PointsOf(TopLevel(drawn).front());
    QCOMPARE(rubber.size(), size_t(3));
    QVERIFY(std::fabs(Distance(rubber[0], rubber[1]) - 20) < 0.05f);
    QVERIFY(std::fabs(Distance(rubber[1], rubber[2]) - 20) < 0.05f);
    QVERIFY(std::fabs(Distance(rubber[2], rubber[0]) - 20) < 0.05f);
    QVERIFY(rubber[1].y < 0 || rubber[2].y < 0);
}

void tst_SvgTools::polylineLosesItsRubberPoint()
{
    CSVGDocument doc;
    Show(doc, QString());
    doc.SetTool(ToolPolyline);
    Click(doc, 0, 0);
    Move(doc, 30, 0);
    Click(doc, 30, 0);
    // Moves the rubber point off the last clicked point, so that its removal can be told from the
    // removal of a clicked one.
    Move(doc, 31, 1);
    doc.SetTool(ToolArrow);
    CSVGElement *polyline = TopLevel(doc).front();
    QCOMPARE(Q(polyline->GetAttribute(L"points")), QStringLiteral("0 0 30 0"));
    // Both clicks end up in one record once the tool is left.
    QCOMPARE(doc.GetHistory().count(), 1);
}

// The left column is the attribute after choosing the drawing tool and leaving it at once, moved
// the one with a point added at (30, 20). Points are expected with blanks only, path data with two
// decimals. The last row has just a move command, the shortest path that can be continued.
void tst_SvgTools::continuingKeepsTheLastPoint_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("moved");
    QTest::newRow("polyline") << QStringLiteral("<polyline id=\"s\" points=\"0,0 10,0 10,10\"/>")
                              << int(ToolPolylineDrawing) << "points" << "0 0 10 0 10 10"
                              << "0 0 10 0 10 10 30 20";
    QTest::newRow("polygon") << QStringLiteral("<polygon id=\"s\" points=\"0,0 10,0 10,10\"/>")
                             << int(ToolPolygonDrawing) << "points" << "0 0 10 0 10 10" << "0 0 10 0 10 10 30 20";
    QTest::newRow("path") << QStringLiteral("<path id=\"s\" d=\"M0 0 L10 10\"/>") << int(ToolPathDrawing) << "d"
                          << "M0.00 0.00 L10.00 10.00" << "M0.00 0.00 L10.00 10.00 L30.00 20.00";
    QTest::newRow("path of a move only") << QStringLiteral("<path id=\"s\" d=\"M0 0\"/>") << int(ToolPathDrawing)
                                         << "d" << "M0.00 0.00" << "M0.00 0.00 L30.00 20.00";
}

void tst_SvgTools::continuingKeepsTheLastPoint()
{
    QFETCH(QString, shape);
    QFETCH(int, tool);
    QFETCH(QString, name);
    CSVGDocument doc;
    Show(doc, shape);
    CSVGElement *element = doc.GetElementById(L"s");
    doc.SelectElement(element, Qt::green);
    // Chosen and left again at once: the shape is as it was.
    doc.SetTool(tool);
    doc.SetTool(ToolArrow);
    // QTEST fetches the expected value from the row's column by name, which is why left and moved
    // are not among the fetched variables.
    QTEST(Q(element->GetAttribute(W(name))), "left");
    QCOMPARE(doc.GetHistory().count(), 0);
    // Taken only after the tool was chosen and left once, so any respelling of the coordinates,
    // such as 0,0 to 0 0, is already in it and the undo check below compares like with like.
    const QString before = Written(doc);
    doc.SetTool(tool);
    // No button is down here: the rubber point follows the bare pointer, and the existing last
    // point must not be the one that moves.
    Move(doc, 30, 20);
    QTEST(Q(element->GetAttribute(W(name))), "moved");
    Click(doc, 30, 20);
    // The click alone adds nothing to the document's history; the record appears when the tool is
    // left.
    QCOMPARE(doc.GetHistory().count(), 0);
    doc.SetTool(ToolArrow);
    // The same text as before the click: the clicked point is kept, and the rubber point that lay
    // on it is gone.
    QTEST(Q(element->GetAttribute(W(name))), "moved");
    // What was drawn on the shape is one undo step.
    QCOMPARE(doc.GetHistory().count(), 1);
    doc.Undo();
    QCOMPARE(Written(doc), before);
    doc.Redo();
    QTEST(Q(element->GetAttribute(W(name))), "moved");
}

void tst_SvgTools::pathClickAndDragMakesASmoothCurve()
{
    CSVGDocument doc;
    Show(doc, QString());
    doc.SetTool(ToolPath);
    Click(doc, 0, 0);
    QCOMPARE(doc.GetTool(), int(ToolPathDrawing));
    Move(doc, 20, 0);
    Click(doc, 20, 0);
    Move(doc, 20, 20);
    Press(doc, 20, 20);
    Move(doc, 30, 30);
    // Only the last pull counts. Mirroring (30, 35) about the pressed point (20, 20) gives (2 * 20
    // - 30, 2 * 20 - 35) = (10, 5), the second control point of the curve expected below; the move
    // before it would have given (10, 10).
    Move(doc, 30, 35);
    Release(doc, 30, 35);
    auto *path = static_cast<CSVGElementPath *>(TopLevel(doc).front());
    // The line to the last click became a curve whose incoming handle mirrors
    // the pointer about the clicked point; the rubber sits on that point.
    QCOMPARE(Q(path->GetAttribute(L"d")),
             QStringLiteral("M0.00 0.00 L20.00 0.00 C20.00 0.00 10.00 5.00 20.00 20.00 "
                            "C20.00 20.00 20.00 20.00 20.00 20.00"));
    Move(doc, 40, 20);
    // Counting from the end, 0 is the segment still following the pointer. The cast relies on that
    // segment being a cubic curve, so its type is compared before the fields are read.
    const auto *rubber = static_cast<const CSVGPathSegCurvetoCubic *>(path->GetSegmentFromEnd(0));
    QCOMPARE(rubber->type, int(CSVGPathSeg::CurvetoCubic));
    // Smooth: the outgoing handle is where the pointer pulled.
    QCOMPARE(rubber->cp1x, 30.f);
    QCOMPARE(rubber->cp1y, 35.f);
    // Nothing has been pulled at the new end yet, so the incoming handle coincides with the end
    // point.
    QCOMPARE(rubber->cp2x, 40.f);
    QCOMPARE(rubber->x, 40.f);
    Click(doc, 40, 20);
    // Move, line, the curve to (20, 20), the curve to (40, 20), and the new rubber segment that
    // this click started.
    QCOMPARE(path->GetSegmentCount(), 5);
    doc.SetTool(ToolArrow);
    QCOMPARE(TopLevel(doc).size(), size_t(1));
}

// scale(0) maps every point to the origin and has no inverse, so a pointer position cannot be
// turned into the shape's own coordinates.
void tst_SvgTools::shapesWithoutInverseGetNoPoint_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("tool");
    QTest::newRow("polyline") << QStringLiteral("<polyline id=\"s\" points=\"0 0 10 10\" transform=\"scale(0)\"/>")
                              << int(ToolPolylineDrawing);
    QTest::newRow("polygon") << QStringLiteral("<polygon id=\"s\" points=\"0 0 10 10 0 10\" transform=\"scale(0)\"/>")
                             << int(ToolPolygonDrawing);
    QTest::newRow("path") << QStringLiteral("<path id=\"s\" d=\"M0 0 L10 10\" transform=\"scale(0)\"/>")
                          << int(ToolPathDrawing);
}

void tst_SvgTools::shapesWithoutInverseGetNoPoint()
{
    QFETCH(QString, shape);
    QFETCH(int, tool);
    CSVGDocument doc;
    Show(doc, shape);
    doc.SelectElement(doc.GetElementById(L"s"), Qt::green);
    // Taken before the tool is chosen, since choosing it must not add a rubber point to such a
    // shape either.
    const QString before = Written(doc);
    doc.SetTool(tool);
    Move(doc, 5, 5);
    Click(doc, 5, 5);
    // Ctrl and Alt together, so that snapping and the regular polygon also have to cope with the
    // missing inverse.
    Move(doc, 8, 5, true, true);
    QCOMPARE(Written(doc), before);
}

void tst_SvgTools::textToolPlacesTheCaret()
{
    CSVGDocument doc;
    Show(doc, QString());
    doc.SetTool(ToolTextPlaceholder);
    Click(doc, 10, 30);
    CSVGElement *text = TopLevel(doc).front();
    QCOMPARE(text->GetTagId(), int(SVGTag::Text));
    QCOMPARE(Q(text->GetText()), QStringLiteral("###"));
    QCOMPARE(Q(text->GetAttribute(L"font-family")), QStringLiteral("SIMSUN"));
    QCOMPARE(doc.GetCaretIndex(), 0);
    QVERIFY(doc.GetMarks().textCaret());
    QCOMPARE(doc.GetTool(), int(ToolTextPlaceholder));
}

void tst_SvgTools::viewToolsTouchOnlyTheGesture_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("cursor");
    QTest::newRow("13") << 13 << int(CursorArrow);
    QTest::newRow("zoom in") << int(ToolZoomIn) << int(CursorZoomIn);
    QTest::newRow("zoom out") << int(ToolZoomOut) << int(CursorZoomOut);
    QTest::newRow("pan") << int(ToolPan) << int(CursorClosedHand);
}

// Only the press is sent. It may open the gesture and report a cursor, but the drawing, the
// history, the selection and the view have to stay untouched; zooming waits for the release and
// panning for a move.
void tst_SvgTools::viewToolsTouchOnlyTheGesture()
{
    QFETCH(int, tool);
    QFETCH(int, cursor);
    CSVGDocument doc;
    Show(doc, kRect);
    doc.SelectElement(doc.GetElementById(L"r"), Qt::green);
    doc.SetTool(tool);
    const QString before = Written(doc);
    // A copy, so that it keeps the values from before the press. Comparing e and a covers both a
    // shift and a change of scale.
    const CSVGMatrix view = doc.GetViewMatrix();
    QCOMPARE(Press(doc, 10, 10), cursor);
    QVERIFY(doc.IsMouseDown());
    QCOMPARE(Written(doc), before);
    QCOMPARE(doc.GetHistory().count(), 0);
    QCOMPARE(doc.GetSelection().size(), size_t(1));
    QCOMPARE(doc.GetViewMatrix().e, view.e);
    QCOMPARE(doc.GetViewMatrix().a, view.a);
}

void tst_SvgTools::zoomAndPanTools()
{
    CSVGDocument doc;
    Show(doc, kRect);
    doc.SetTool(ToolZoomIn);
    Press(doc, 100, 50);
    // Press and release lie apart to show that the release decides the fixed point. These are
    // widget points given directly. From scale 1 and offset (100, 100), the new offset is 200 -
    // 1.2 * (200 - 100) = 80 across and 150 - 1.2 * (150 - 100) = 90 down.
    QCOMPARE(doc.MouseRelease(QPoint(200, 150), false), int(CursorZoomIn));
    // About the release point: the widget point (200, 150) stays where it is.
    const CSVGMatrix zoomed = doc.GetViewMatrix();
    QCOMPARE(zoomed.a, 1.2f);
    QVERIFY(std::fabs(zoomed.e - 80) < 1e-3f);
    QVERIFY(std::fabs(zoomed.f - 90) < 1e-3f);

    doc.SetTool(ToolPan);
    QCOMPARE(doc.MouseMove(QPoint(10, 10), false, false), int(CursorOpenHand));
    doc.MousePress(QPoint(10, 10), false, false);
    QCOMPARE(doc.MouseMove(QPoint(15, 20), false, false), int(CursorClosedHand));
    // The pointer went 5 right and 10 down, and the offset follows by the same amount, from (80,
    // 90) to (85, 100), without being multiplied by the zoom.
    QVERIFY(std::fabs(doc.GetViewMatrix().e - 85) < 1e-3f);
    QVERIFY(std::fabs(doc.GetViewMatrix().f - 100) < 1e-3f);
    QCOMPARE(doc.MouseRelease(QPoint(15, 20), false), int(CursorOpenHand));
    // After the release a move must no longer pan, so the offset stays at 85.
    doc.MouseMove(QPoint(40, 40), false, false);
    QVERIFY(std::fabs(doc.GetViewMatrix().e - 85) < 1e-3f);
}

void tst_SvgTools::clickSelectsWithoutChangingTheTree()
{
    CSVGDocument doc;
    Show(doc, kRect);
    const QString before = Written(doc);
    QCOMPARE(Press(doc, 0, 10), int(CursorSelect));
    QCOMPARE(Release(doc, 0, 10), int(CursorArrow));
    QCOMPARE(doc.GetSelection(), std::vector<CSVGElement *>{doc.GetElementById(L"r")});
    // Selecting is not an edit: no group is made and nothing is recorded. It takes a move during
    // the gesture to bring about the regrouping that the next test expects.
    QCOMPARE(Written(doc), before);
    QCOMPARE(doc.GetHistory().count(), 0);
}

void tst_SvgTools::movingWrapsTheSelectionIntoAGroup()
{
    CSVGDocument doc;
    Show(doc, kRect);
    CSVGElement *rect = doc.GetElementById(L"r");
    // One pixel: inside the dead zone nothing moves, but the gesture moved.
    Drag(doc, 0, 10, 1, 10);
    QCOMPARE(TopLevel(doc).size(), size_t(1));
    CSVGElement *group = TopLevel(doc).front();
    QCOMPARE(group->GetTagId(), int(SVGTag::G));
    QCOMPARE(rect->GetParent(), group);
    // The group was made but no shift was applied, so the rectangle has no transform.
    QVERIFY(rect->GetAttribute(L"transform").empty());
    // The selection passes from the rectangle to the group around it.
    QCOMPARE(doc.GetSelection(), std::vector<CSVGElement *>{group});
}

void tst_SvgTools::draggedGroupKeepsItsLeaves()
{
    CSVGDocument doc;
    Show(doc, QStringLiteral("<g id=\"g\" transform=\"translate(10,0)\">"
                             "<rect id=\"a\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" stroke=\"#000000\"/>"
                             "<rect id=\"b\" x=\"30\" y=\"0\" width=\"10\" height=\"10\" stroke=\"#000000\"/></g>"));
    doc.SelectElement(doc.GetElementById(L"g"), Qt::green);
    // The group's shift puts a at 10 to 20 across, so the press at 16 lies on it. Both leaves have
    // to follow, since the whole group is selected.
    QCOMPARE(Press(doc, 16, 5), int(CursorSelect));
    QCOMPARE(Move(doc, 36, 5), int(CursorSelect));
    Release(doc, 36, 5);
    QCOMPARE(TopLevel(doc).size(), size_t(1));
    CSVGElement *group = TopLevel(doc).front();
    QCOMPARE(group->GetTagId(), int(SVGTag::G));
    // The group ends up without a transform; its former shift and the drag are both carried by the
    // leaves.
    QVERIFY(group->GetAttribute(L"transform").empty());
    QCOMPARE(group->ChildCount(), 2);
    for (const wchar_t *id : {L"a", L"b"}) {
        CSVGElement *leaf = doc.GetElementById(id);
        // 10 from the group's old transform plus 20 from the drag, 36 - 16, gives 30.
        QCOMPARE(leaf->GetParent(), group);
        QVERIFY(Near(Translation(leaf), CSVGPoint(30, 0)));
    }
}

void tst_SvgTools::ctrlDragCopiesOnce()
{
    CSVGDocument doc;
    Show(doc, kRect);
    const QString before = Written(doc);
    CSVGElement *original = doc.GetElementById(L"r");
    QCOMPARE(Press(doc, 0, 10, true), int(CursorSelect));
    QCOMPARE(Move(doc, 10, 10, true), int(CursorCopy));
    // The second move must shift the copy made by the first one, not make another; the child count
    // below would be 3 otherwise.
    QCOMPARE(Move(doc, 20, 10, true), int(CursorCopy));
    Release(doc, 20, 10, true);
    QCOMPARE(TopLevel(doc).size(), size_t(2));
    QCOMPARE(TopLevel(doc).front(), original);
    QVERIFY(original->GetAttribute(L"transform").empty());
    CSVGElement *group = TopLevel(doc).back();
    QCOMPARE(group->GetTagId(), int(SVGTag::G));
    QCOMPARE(group->ChildCount(), 1);
    CSVGElement *copy = group->ChildAt(0);
    QCOMPARE(copy->GetTagId(), int(SVGTag::Rect));
    // The distance is measured from the press, so two moves to 10 and 20 add up to 20 and not to
    // 30.
    QVERIFY(Near(Translation(copy), CSVGPoint(20, 0)));
    QCOMPARE(doc.GetSelection(), std::vector<CSVGElement *>{group});
    // The copy with its move, then the regrouping.
    QCOMPARE(doc.GetHistory().count(), 2);
    doc.Undo();
    QCOMPARE(TopLevel(doc).size(), size_t(2));
    // The first undo takes back only the regrouping, so the copy stands bare beside the original;
    // the second removes the copy and its move together.
    QCOMPARE(TopLevel(doc).back()->GetTagId(), int(SVGTag::Rect));
    doc.Undo();
    QCOMPARE(Written(doc), before);
}

void tst_SvgTools::ctrlClickTogglesAndRegroups()
{
    CSVGDocument doc;
    Show(doc, kRect + QStringLiteral("<circle id=\"c\" cx=\"100\" cy=\"100\" r=\"10\" stroke=\"#000000\"/>"));
    Click(doc, 0, 10);
    // (90, 100) is the leftmost point of the circle, 100 - 10. The rectangle is already selected
    // by the plain click, and Ctrl adds the circle to it.
    Press(doc, 90, 100, true);
    Release(doc, 90, 100, true);
    // Both gathered into one group.
    QCOMPARE(TopLevel(doc).size(), size_t(1));
    CSVGElement *group = TopLevel(doc).front();
    QCOMPARE(group->ChildCount(), 2);
    // A Ctrl-click on the selected group takes it out of the selection.
    QCOMPARE(Press(doc, 90, 100, true), int(CursorSelect));
    Release(doc, 90, 100, true);
    QVERIFY(doc.GetSelection().empty());
    // Leaving the selection does not dissolve the group; it stays in the tree as it was.
    QCOMPARE(TopLevel(doc).front(), group);
}

void tst_SvgTools::rubberBandDissolvesTheGroupItCrosses()
{
    CSVGDocument doc;
    Show(doc, QStringLiteral("<g id=\"g\">"
                             "<rect id=\"a\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" stroke=\"#000000\"/>"
                             "<rect id=\"b\" x=\"50\" y=\"0\" width=\"10\" height=\"10\" stroke=\"#000000\"/></g>"));
    CSVGElement *group = doc.GetElementById(L"g");
    // The press hits nothing, so it clears the selection and starts the band at (-5, -5).
    QCOMPARE(Press(doc, -5, -5), int(CursorArrow));
    QVERIFY(doc.GetSelection().empty());
    Move(doc, 5, 5);
    QCOMPARE(doc.GetRubberBand().width, 10.f);
    // The band reaches a and the hit first counts for the whole group. The next move dissolves
    // that group, so this pointer is not used again.
    QCOMPARE(doc.GetSelection(), std::vector<CSVGElement *>{group});
    Move(doc, 6, 6);
    QCOMPARE(doc.GetSelection(), std::vector<CSVGElement *>{doc.GetElementById(L"a")});
    // Shows that a really left its group, and was not merely selected inside it.
    QCOMPARE(doc.GetElementById(L"a")->GetParent(), static_cast<CSVGElement *>(doc.GetRoot()));
    Release(doc, 6, 6);
    QCOMPARE(doc.GetRubberBand().width, 0.f);
    // The release clears the band and wraps the selected a into a new group, which therefore has a
    // single child.
    CSVGElement *wrapped = doc.GetElementById(L"a")->GetParent();
    QCOMPARE(wrapped->GetTagId(), int(SVGTag::G));
    QCOMPARE(wrapped->ChildCount(), 1);
}

// Positions follow from the 40 by 20 rectangle: corners, side middles, and the rotation handle 25
// above the top middle. Opposite corners share a cursor, the falling diagonal for top left and
// bottom right. Only the top and bottom middle expect the handles to stay shown after the press.
void tst_SvgTools::handlePresses_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("handlesShown");
    QTest::newRow("top left") << 0.f << 0.f << int(CursorSizeFalling) << false;
    QTest::newRow("bottom right") << 40.f << 20.f << int(CursorSizeFalling) << false;
    QTest::newRow("top right") << 40.f << 0.f << int(CursorSizeRising) << false;
    QTest::newRow("top middle") << 20.f << 0.f << int(CursorSizeVertical) << true;
    QTest::newRow("bottom middle") << 20.f << 20.f << int(CursorSizeVertical) << true;
    QTest::newRow("left middle") << 0.f << 10.f << int(CursorSizeHorizontal) << false;
    QTest::newRow("rotation") << 20.f << -25.f << int(CursorRotate) << false;
}

void tst_SvgTools::handlePresses()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, cursor);
    QFETCH(bool, handlesShown);
    CSVGDocument doc;
    Show(doc, kRect);
    doc.SelectElement(doc.GetElementById(L"r"), Qt::green);
    // Hovering has to announce the same cursor that the press then reports.
    QCOMPARE(doc.MouseMove(At(x, y), false, false), cursor);
    QCOMPARE(Press(doc, x, y), cursor);
    QCOMPARE(doc.AreHandlesShown(), handlesShown);
    // Relies on the order of the enum: the kinds of handle start at TopLeft, and smaller values do
    // not count as a handle hit.
    QVERIFY(doc.GetHandleHit().kind >= CHandlePoint::TopLeft);
    // Turning is left to rotationHandleTurnsTheSelection. The move below goes 10 both ways, so
    // handles that act on one axis only also see a change.
    if (cursor != CursorRotate) {
        const QString before = Written(doc);
        QCOMPARE(Move(doc, x + 10, y + 10), cursor);
        QVERIFY(Written(doc) != before);
    }
}

void tst_SvgTools::rotationHandleTurnsTheSelection()
{
    CSVGDocument doc;
    Show(doc, kRect);
    CSVGElement *rect = doc.GetElementById(L"r");
    doc.SelectElement(rect, Qt::green);
    const QString before = Written(doc);
    Press(doc, 20, -25);
    const CSVGPoint centre = doc.GetRotationCentre();
    QVERIFY(Near(centre, CSVGPoint(20, 10), 0.6f));
    // Half a degree is no step; a quarter turn to the right of the centre is.
    Move(doc, 20.2f, -25);
    QVERIFY(rect->GetAttribute(L"transform").empty());
    // The drag started straight above the centre and now points straight right of it, a quarter
    // turn. Using the reported centre's y keeps the angle exact even if the centre is slightly off
    // (20, 10).
    Move(doc, 60, centre.y);
    const CSVGMatrix ctm = rect->GetCTM();
    QVERIFY(std::fabs(ctm.a) < 1e-3f);
    // A quarter turn has cosine 0 and sine 1, which are the a and b of the matrix.
    QVERIFY(std::fabs(ctm.b - 1) < 1e-3f);
    Release(doc, 60, centre.y);
    // The turn is one record, then the gesture regroups.
    QCOMPARE(rect->GetParent()->GetTagId(), int(SVGTag::G));
    doc.Undo();
    doc.Undo();
    QCOMPARE(Written(doc), before);
}

void tst_SvgTools::pressOnSelectedTextPlacesTheCaret()
{
    CSVGDocument doc;
    Show(doc, QStringLiteral("<text id=\"t\" x=\"0\" y=\"40\" font-size=\"40\" fill=\"#000000\">WWWW</text>"));
    CSVGElement *text = doc.GetElementById(L"t");
    doc.SelectElement(text, Qt::green);
    const CSVGRect box = static_cast<CSVGElementShape *>(text)->GetDocumentBBox();
    // Taken from the measured box, so the test does not depend on the font's width. Nine tenths
    // across four equal letters is 3.6 letters, so the caret index has to be at least 3.
    const float x = box.x + box.width * 0.9f, y = box.y + box.height / 2;
    const QString before = Written(doc);
    QCOMPARE(Press(doc, x, y), int(CursorArrow));
    QVERIFY(doc.GetCaretIndex() >= 3);
    QVERIFY(doc.GetMarks().textCaret());
    Move(doc, x + 30, y);
    Release(doc, x + 30, y);
    // Without Ctrl the drag neither moves the text nor wraps it into a group; the gesture belongs
    // to the caret.
    QCOMPARE(Written(doc), before);
    QCOMPARE(doc.GetSelection(), std::vector<CSVGElement *>{text});

    // With Ctrl the text is handled as any other element: dragged, it is copied.
    Press(doc, x, y, true);
    QCOMPARE(Move(doc, x + 30, y, true), int(CursorCopy));
    Release(doc, x + 30, y, true);
    QCOMPARE(TopLevel(doc).size(), size_t(2));
    QCOMPARE(TopLevel(doc).front(), text);
}

// The moves here come with no button pressed, so they may only change the cursor.
void tst_SvgTools::hoverCursors()
{
    CSVGDocument doc;
    Show(doc, kRect + QStringLiteral("<text x=\"100\" y=\"140\" font-size=\"40\" fill=\"#000000\">WW</text>"));
    QCOMPARE(Move(doc, 0, 10), int(CursorSelect));
    QCOMPARE(Move(doc, -50, -50), int(CursorArrow));
    const CSVGRect box = static_cast<CSVGElementShape *>(TopLevel(doc).back())->GetDocumentBBox();
    // Over the middle of the text the arrow stays, where the rectangle's edge gave the select
    // cursor. The text has no id, hence the lookup through the last child.
    QCOMPARE(Move(doc, box.x + box.width / 2, box.y + box.height / 2), int(CursorArrow));
    doc.SelectElement(doc.GetElementById(L"r"), Qt::green);
    // The same rectangle's corner answers with a sizing cursor once the rectangle is selected,
    // because its handles can then be hit.
    QCOMPARE(Move(doc, 40, 0), int(CursorSizeRising));
}

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included below, after the declaration.
SVG_TEST_SUITE(tst_SvgTools)
#include "tst_svgtools.moc"
