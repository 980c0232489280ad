/*
 * Loads a small drawing, selects its element with the id "s" and drags a handle of the mark with
 * simulated mouse events. Show fills the document and Selected creates the mark; this must happen
 * before Press, which picks the handle under the pointer. Each Move then rewrites the element's
 * geometry, and Release or CommitPendingAction closes the drag as an undo record. Results are read
 * as attributes, matrices, handle hits or the written document, which is also compared with its
 * text from before the drag.
 */
#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgdocument.h"
#include "svgmousedrive.h"
#include "svgpath.h"
#include "svgroot.h"
#include "svgtestsuites.h"
#include "svgundocheck.h"

#include <cmath>

// Reshaping the selected element by the handles of its mark, driven through
// the arrow tool as the canvas drives it.
class tst_SvgHandles : public QObject
{
    Q_OBJECT

private slots:
    void handleDragReshapes_data();
    void handleDragReshapes();
    void imageScalesFromItsMinimumSize();
    void oneDragIsOneUndoStep();
    void markFollowsWithTheDraggedSegment();
    void noInverseChangesNothing_data();
    void noInverseChangesNothing();
};

namespace {

// Two curves meet at the anchor (30, 10), and their controls (20, 10) and (40, 10) mirror each
// other about it. Segment 1 is the first curve, as the M counts as segment 0.
const QString kPath = QStringLiteral("<path id=\"s\" d=\"M0 0 C10 0 20 10 30 10 C40 10 50 0 60 0\" stroke=\"#000000\" fill=\"none\"/>");

// The drawing must hold a shape with the id "s", since the cast is unchecked. Selecting it is what
// puts up the handles that Press looks for.
CSVGElementShape *Selected(CSVGDocument &doc)
{
    auto *shape = static_cast<CSVGElementShape *>(doc.GetElementById(L"s"));
    doc.SelectElement(shape, Qt::green);
    return shape;
}

// A path's "d" as the model writes it back.
QString NormalisedD(const QString &d)
{
    // An expected path goes through the same reader and writer as the dragged one, so differences
    // in spacing or number format do not matter.
    CSVGDocument doc;
    Show(doc, QStringLiteral("<path id=\"s\" d=\"%1\"/>").arg(d));
    return Q(static_cast<CSVGElementPath *>(doc.GetElementById(L"s"))->GetDText());
}

} // namespace

// Each row gives a press point on a handle, a drop point and the attributes expected afterwards.
// Unless Ctrl snaps it, the handle ends at the drop point while the opposite side, corner or end
// stays put.
void tst_SvgHandles::handleDragReshapes_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("segment"); // the path segment whose control points show, or -1
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("drop");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("expected"); // "name=value" items joined by "|"

    const QString rect = QStringLiteral("<rect id=\"s\" x=\"0\" y=\"0\" width=\"40\" height=\"20\" stroke=\"#000000\"/>");
    // The right edge stays at 40, so the width becomes 40 - 60 = -20. The sides are not swapped
    // when an edge crosses the other.
    QTest::newRow("rect left edge past the right") << rect << -1 << QPoint(0, 10) << QPoint(60, 10) << false
                                                   << "x=60|y=0|width=-20|height=20";
    // The corner (40, 20) stays, which gives a width of 40 + 10 and a height of 20 + 5.
    QTest::newRow("rect top-left corner") << rect << -1 << QPoint(0, 0) << QPoint(-10, -5) << false
                                          << "x=-10|y=-5|width=50|height=25";
    QTest::newRow("rect bottom edge") << rect << -1 << QPoint(20, 20) << QPoint(20, 35) << false
                                      << "x=0|y=0|width=40|height=35";

    const QString ellipse = QStringLiteral("<ellipse id=\"s\" cx=\"20\" cy=\"10\" rx=\"20\" ry=\"10\" stroke=\"#000000\"/>");
    // The box becomes 0 to 60 wide, and its middle and half width are both 30.
    QTest::newRow("ellipse right edge") << ellipse << -1 << QPoint(40, 10) << QPoint(60, 10) << false
                                        << "cx=30|cy=10|rx=30|ry=10";
    // The bottom edge stays at 20 and the top goes to 30: the middle is 25 and the half height (20
    // - 30) / 2 = -5.
    QTest::newRow("ellipse top edge past the bottom") << ellipse << -1 << QPoint(20, 0) << QPoint(20, 30) << false
                                                      << "cx=20|cy=25|rx=20|ry=-5";

    // The box of this circle runs from (10, 10) to (30, 30).
    const QString circle = QStringLiteral("<circle id=\"s\" cx=\"20\" cy=\"20\" r=\"10\" stroke=\"#000000\"/>");
    // The box now runs from y 0 to 30, so r is 15 and cy 15. The circle grows sideways as well,
    // but evenly about cx, which stays at 20.
    QTest::newRow("circle top edge 10 up") << circle << -1 << QPoint(20, 10) << QPoint(20, 0) << false
                                           << "cx=20|cy=15|r=15";
    QTest::newRow("circle left edge") << circle << -1 << QPoint(10, 20) << QPoint(0, 20) << false
                                      << "cx=15|cy=20|r=15";
    // Movement along one axis is enough at a corner. The side grows from 20 to 30 in both
    // directions while the opposite corner (10, 10) stays, so the centre goes to (25, 25).
    QTest::newRow("circle corner along x") << circle << -1 << QPoint(30, 30) << QPoint(40, 30) << false
                                           << "cx=25|cy=25|r=15";
    QTest::newRow("circle corner along y") << circle << -1 << QPoint(10, 10) << QPoint(10, 0) << false
                                           << "cx=15|cy=15|r=15";

    const QString line = QStringLiteral("<line id=\"s\" x1=\"0\" y1=\"0\" x2=\"40\" y2=\"0\" stroke=\"#000000\"/>");
    QTest::newRow("line end") << line << -1 << QPoint(40, 0) << QPoint(50, 10) << false << "x1=0|y1=0|x2=50|y2=10";
    // With Ctrl the line takes the nearest preferred direction from its other end. (50, 3) is
    // almost level with (0, 0), so y becomes 0 and x is kept.
    QTest::newRow("line end snapped") << line << -1 << QPoint(40, 0) << QPoint(50, 3) << true
                                      << "x1=0|y1=0|x2=50|y2=0";
    // Seen from (40, 0) the drop is 30 left and 28 up, close to the diagonal. The x is kept and y
    // is set to -30 to make both distances equal.
    QTest::newRow("line start snapped to the diagonal") << line << -1 << QPoint(0, 0) << QPoint(10, -28) << true
                                                        << "x1=10|y1=-30|x2=40|y2=0";

    const QString polyline = QStringLiteral("<polyline id=\"s\" points=\"0 0 40 0 40 40\" stroke=\"#000000\" fill=\"none\"/>");
    // Snapping is measured from the vertex before. Vertex 0 has none, so Ctrl changes nothing and
    // it lands exactly at (10, 3).
    QTest::newRow("vertex 0 never snaps") << polyline << -1 << QPoint(0, 0) << QPoint(10, 3) << true
                                          << "points=10 3 40 0 40 40";
    QTest::newRow("vertex 1 snaps against vertex 0") << polyline << -1 << QPoint(40, 0) << QPoint(60, 3) << true
                                                     << "points=0 0 60 0 40 40";
    // Measured from (40, 0) the drop is 3 across and 60 down, so it becomes vertical and x returns
    // to 40.
    QTest::newRow("vertex 2 snaps against vertex 1") << polyline << -1 << QPoint(40, 40) << QPoint(43, 60) << true
                                                     << "points=0 0 40 0 40 60";
    QTest::newRow("polygon vertex") << QStringLiteral("<polygon id=\"s\" points=\"0 0 40 0 40 40\" stroke=\"#000000\"/>")
                                    << -1 << QPoint(40, 0) << QPoint(50, 5) << false << "points=0 0 50 5 40 40";

    // The controls on both sides move by the same 10 down as the anchor, which keeps the curve
    // smooth there.
    QTest::newRow("cubic anchor carries both controls")
        << kPath << -1 << QPoint(30, 10) << QPoint(30, 20) << false
        << "d=M0 0 C10 0 20 20 30 20 C40 20 50 0 60 0";
    // Where a line leads to the anchor, the control after it stays at (40, 10).
    QTest::newRow("anchor after a line") << QStringLiteral("<path id=\"s\" d=\"M0 0 L30 10 C40 10 50 0 60 0\" stroke=\"#000000\"/>")
                                         << -1 << QPoint(30, 10) << QPoint(30, 20) << false
                                         << "d=M0 0 L30 20 C40 10 50 0 60 0";
    // The other control is reflected about the anchor (30, 10): 2 * 30 - 20 = 40 and 2 * 10 - 0 =
    // 20.
    QTest::newRow("control point mirrors the next") << kPath << 1 << QPoint(20, 10) << QPoint(20, 0) << false
                                                    << "d=M0 0 C10 0 20 0 30 10 C40 20 50 0 60 0";
    // The same reflection works from the other side: (40, 0) puts the first control at (20, 20).
    QTest::newRow("mirror point sets the next") << kPath << 1 << QPoint(40, 10) << QPoint(40, 0) << false
                                                << "d=M0 0 C10 0 20 20 30 10 C40 0 50 0 60 0";

    // The group's box is its rect's stroke box, (4.5, 4.5) to (45.5, 25.5) in
    // the document; the pointer is mapped into the group by its transform.
    QTest::newRow("widget group") << QStringLiteral("<g id=\"s\" qvwidgettype=\"button\" qvx=\"0\" qvy=\"0\" qvwidth=\"40\" "
                                                    "qvheight=\"20\" transform=\"translate(5,5)\">"
                                                    "<rect x=\"0\" y=\"0\" width=\"40\" height=\"20\" stroke=\"#000000\"/></g>")
                                  << -1 << QPoint(45, 25) << QPoint(55, 35) << false
                                  << "qvx=0|qvy=0|qvwidth=50|qvheight=30|transform=translate(5,5)";
    // A plain group has no size attributes to change, so it gets a matrix. A width of 40 drawn out
    // to 80 is a scale of 2 about the fixed left edge at 0.
    QTest::newRow("plain group scales") << QStringLiteral("<g id=\"s\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"20\"/></g>")
                                        << -1 << QPoint(40, 10) << QPoint(80, 10) << false
                                        << "transform=matrix(2,0,0,1,0,0)";
}

void tst_SvgHandles::handleDragReshapes()
{
    QFETCH(QString, content);
    QFETCH(int, segment);
    QFETCH(QPoint, press);
    QFETCH(QPoint, drop);
    QFETCH(bool, ctrl);
    QFETCH(QString, expected);
    CSVGDocument doc;
    Show(doc, content);
    CSVGElementShape *shape = Selected(doc);
    // The controls of a segment can be pressed only while they are shown, so these rows bring them
    // up first.
    if (segment >= 0)
        doc.GetMarks().updateWithCaret(shape, segment);
    // Taken before the press, as the state that undo has to bring back.
    const QString before = Written(doc);
    Press(doc, press.x(), press.y());
    // Without this a press that missed the handle could pass unnoticed into the checks below.
    QCOMPARE(doc.GetHandleHit().shape, shape);
    // Every move rewrites the attributes; the last one counts.
    Move(doc, (press.x() + drop.x()) / 2, (press.y() + drop.y()) / 2, ctrl);
    // The result must depend on this point alone. For the left edge of the rect, the halfway move
    // has already written x=30 and width=10, and that must leave no trace.
    Move(doc, drop.x(), drop.y(), ctrl);
    for (const QString &item : expected.split(QLatin1Char('|'))) {
        // The second section runs to the end of the item, so only the first "=" separates name and
        // value.
        const QString name = item.section(QLatin1Char('='), 0, 0), value = item.section(QLatin1Char('='), 1);
        const QString written = Q(shape->GetAttribute(W(name)));
        QCOMPARE(written, name == QLatin1String("d") ? NormalisedD(value) : value);
    }
    // The handle's mark follows, and the drag is one record that restores
    // every attribute it changed.
    QCOMPARE(doc.GetMarks().count(), 1);
    // The rows end without a release, so the open drag has to be closed by hand before it appears
    // in the history.
    doc.CommitPendingAction();
    QCOMPARE(doc.GetHistory().count(), 1);
    CheckUndoRedo(doc, before);
}

// An image is resized through its transform, not its width and height. The scale is the new size
// divided by the old one, with an old size below 5 taken as 5.
void tst_SvgHandles::imageScalesFromItsMinimumSize()
{
    const QString image3Wide = QStringLiteral("<image id=\"s\" x=\"0\" y=\"0\" width=\"3\" height=\"20\"/>");
    CSVGDocument doc;
    Show(doc, image3Wide);
    CSVGElementShape *image = Selected(doc);
    Press(doc, 3, 10);
    QCOMPARE(doc.GetHandleHit().kind, int(CHandlePoint::RightMiddle));
    // Taken as 5 wide, a box 5 wide or narrower, or turned over, is refused.
    for (int x : {5, 4, -8}) {
        Move(doc, x, 10);
        // A refused move writes no transform at all, and the drag goes on, so the valid move below
        // still works.
        QVERIFY(image->GetAttribute(L"transform").empty());
    }
    Move(doc, 10, 10);
    const CSVGMatrix ctm = image->GetCTM();
    // 10 / 5 = 2, not 10 / 3. The height is untouched, and the left edge at 0 needs no shift.
    QCOMPARE(ctm.a, 2.0f);
    QCOMPARE(ctm.d, 1.0f);
    QCOMPARE(ctm.e, 0.0f);

    // The same holds for the height.
    CSVGDocument other;
    Show(other, image3Wide);
    image = Selected(other);
    Press(other, 3, 20);
    QCOMPARE(other.GetHandleHit().kind, int(CHandlePoint::BottomRight));
    // The width of 10 would do, but a height of 5 is refused, and with it the whole move.
    Move(other, 10, 5);
    QVERIFY(image->GetAttribute(L"transform").empty());
    Move(other, 10, 30);
    // The height of 20 is above the minimum and is used as it is: 30 / 20 = 1.5.
    QCOMPARE(image->GetCTM().d, 1.5f);
}

// However many moves a drag has, they make one record. The release adds a second one because it
// puts the rect into a group.
void tst_SvgHandles::oneDragIsOneUndoStep()
{
    CSVGDocument doc;
    Show(doc, QStringLiteral("<rect id=\"s\" x=\"0\" y=\"0\" width=\"40\" height=\"20\" stroke=\"#000000\"/>"));
    CSVGElementShape *rect = Selected(doc);
    const QString before = Written(doc);
    Press(doc, 40, 20);
    for (int step = 1; step <= 4; ++step)
        Move(doc, 40 + 5 * step, 20 + 5 * step);
    Release(doc, 60, 40);
    // The drag, then the regrouping of the release.
    QCOMPARE(doc.GetHistory().count(), 2);
    QCOMPARE(rect->GetParent()->GetTagId(), int(SVGTag::G));
    // This takes back the grouping alone: the rect is under the root again but keeps its dragged
    // width of 60.
    doc.Undo();
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(rect->GetParent(), static_cast<CSVGElement *>(doc.GetRoot()));
    QCOMPARE(Q(rect->GetAttribute(L"width")), QStringLiteral("60"));
    doc.Undo();
    QCOMPARE(Written(doc), before);
}

// Dragging an anchor also brings up its controls, without a call to updateWithCaret. The mark has
// to move during the drag, since there is no release here.
void tst_SvgHandles::markFollowsWithTheDraggedSegment()
{
    CSVGDocument doc;
    Show(doc, kPath);
    CSVGElementShape *path = Selected(doc);
    Press(doc, 30, 10);
    Move(doc, 30, 20);
    // The anchor is where it was dropped, and the controls on both sides of
    // it are shown where they went with it.
    const CHandlePoint anchor = doc.GetMarks().hitHandle(path, CSVGPoint(30, 20));
    // For a path, kind matches the segment number, and index tells the parts apart: -1 for the
    // anchor, 0 for the control before it and 1 for the one after.
    QCOMPARE(anchor.kind, 1);
    QCOMPARE(anchor.index, -1);
    QCOMPARE(doc.GetMarks().hitHandle(path, CSVGPoint(20, 20)).index, 0);
    QCOMPARE(doc.GetMarks().hitHandle(path, CSVGPoint(40, 20)).index, 1);
}

// A scale of 0 has no inverse, so a pointer position cannot be mapped into the shape's own
// coordinates. The rows cover the different ways in which a shape stores its geometry.
void tst_SvgHandles::noInverseChangesNothing_data()
{
    QTest::addColumn<QString>("content");
    // The positions are not zero, so coordinates overwritten with the origin would show in the
    // written text.
    QTest::newRow("rect") << QStringLiteral("<rect id=\"s\" x=\"3\" y=\"4\" width=\"40\" height=\"20\" transform=\"scale(0)\"/>");
    QTest::newRow("circle") << QStringLiteral("<circle id=\"s\" cx=\"3\" cy=\"4\" r=\"10\" transform=\"scale(0)\"/>");
    QTest::newRow("line") << QStringLiteral("<line id=\"s\" x1=\"3\" y1=\"4\" x2=\"40\" y2=\"7\" stroke=\"#000000\" transform=\"scale(0)\"/>");
    QTest::newRow("polyline") << QStringLiteral("<polyline id=\"s\" points=\"3 4 40 7\" transform=\"scale(0)\"/>");
    QTest::newRow("path") << QStringLiteral("<path id=\"s\" d=\"M3 4 C10 0 20 10 30 10\" transform=\"scale(0)\"/>");
    QTest::newRow("image") << QStringLiteral("<image id=\"s\" x=\"3\" y=\"4\" width=\"30\" height=\"20\" transform=\"scale(0)\"/>");
    QTest::newRow("widget group") << QStringLiteral("<g id=\"s\" qvwidgettype=\"button\" qvx=\"3\" qvy=\"4\" qvwidth=\"40\" "
                                                    "qvheight=\"20\" transform=\"scale(0)\"><rect width=\"9\" height=\"9\"/></g>");
}

void tst_SvgHandles::noInverseChangesNothing()
{
    QFETCH(QString, content);
    CSVGDocument doc;
    Show(doc, content);
    CSVGElementShape *shape = Selected(doc);
    const QString before = Written(doc);
    // Every handle of the collapsed shape stands at the origin.
    Press(doc, 0, 0);
    // The handle really is taken, so the unchanged text below is not due to a missed press.
    QCOMPARE(doc.GetHandleHit().shape, shape);
    Move(doc, 10, 10);
    // The second move holds Ctrl, so the snapping has to cope with the missing inverse too.
    Move(doc, 20, 15, true);
    QCOMPARE(Written(doc), before);
}

// As the class is defined in this source file, its moc output has to be included below.
SVG_TEST_SUITE(tst_SvgHandles)
#include "tst_svghandles.moc"
