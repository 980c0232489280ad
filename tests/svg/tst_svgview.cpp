/*
 * Drives a CSVGDocument as an editor would: it loads a drawing from text, selects, moves, deletes,
 * undoes, zooms and paints it, then reads back the history, the tile grid or the pixels. Each test
 * has a document of its own. Show loads the text and updates the geometry, which gives shapes
 * their boxes and grid cells; after a move this update is needed again before cells or hits are
 * read. The view starts at scale 1 with an offset of 100, so document point (x, y) is pixel (x +
 * 100, y + 100). ElementAtPoint takes document points, while zooming and panning take view pixels.
 */
#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgcanvaslines.h"
#include "svgdocument.h"
#include "svglimits.h"
#include "svgroot.h"
#include "svgtestsuites.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Selection and edit recording, the editor's view with its tile grid and
// painting, and pictures of a drawing.
class tst_SvgView : public QObject
{
    Q_OBJECT

private slots:
    void selectAllTakesTopLevelShapes();
    void selectionBox_data();
    void selectionBox();
    void pendingActionIsOneUndoStep();
    void clearingTheSelectionClosesThePendingAction();
    void pendingActionInsideAParentRecord();
    void pendingActionForgottenWithItsRecord();
    void recordsLeaveNoSelectionBehind();
    void cellArithmetic_data();
    void cellArithmetic();
    void negativeEdgeAndLookupWithoutCells();
    void lockedShapesAreNotHit();
    void removalTakesContainersOutOfEveryCell_data();
    void removalTakesContainersOutOfEveryCell();
    void hugeBoxesAndViewsMakeBoundedCells_data();
    void hugeBoxesAndViewsMakeBoundedCells();
    void movingAShapeDirtiesOnlyItsCells();
    void wheelZoom();
    void panAndRestore();
    void elementsInRectAndOrdering();
    void gridLines();
    void rulerMarks_data();
    void rulerMarks();
    void canvasAndGridPixels();
    void shapesArePaintedAndCached();
    void caretShowsWithoutHandles();
    void canvasColour();
    void pictureSize_data();
    void pictureSize();
    void pictureBackground();
};

namespace {

const QColor kGreen = Qt::green;

// A refused text only prints a warning and leaves the failure to the checks that follow, so look
// for "refused:" in the log first when a lookup unexpectedly finds nothing.
CSVGDocument &Show(CSVGDocument &doc, const QString &svg)
{
    if (!doc.LoadFromBuff(W(svg)))
        qWarning() << "refused:" << doc.GetLastError();
    // Tests that do not paint still read boxes, cells and hits, and those depend on this update.
    doc.UpdateGeometry();
    return doc;
}

CSVGElement *ById(CSVGDocument &doc, const char *id)
{
    return doc.GetElementById(W(QString::fromLatin1(id)));
}

// Paints the whole view as a widget would and returns the picture. It sets the view size and
// updates the geometry, so it can directly follow an edit.
QImage Painted(CSVGDocument &doc, int width = 400, int height = 300)
{
    doc.SetViewSize(width, height);
    QImage widget(width, height, QImage::Format_RGB32);
    // Magenta is used by none of the drawings, so a pixel that Paint leaves out stands out and
    // breaks comparisons with an expected colour.
    widget.fill(Qt::magenta);
    QPainter painter(&widget);
    doc.UpdateGeometry();
    doc.Paint(&painter);
    return widget;
}

// Whether any cell of the grid lists the element.
bool Listed(const CSVGDocument &doc, const CSVGElement *element)
{
    for (const auto &cell : doc.GetTileGrid().Cells()) {
        const auto &shapes = cell->Shapes();
        if (std::find(shapes.begin(), shapes.end(), element) != shapes.end())
            return true;
    }
    return false;
}

// The keys come in the order of placement, which some tests compare as well. The cast is
// unchecked: the element has to be a shape.
std::vector<int64_t> CellKeys(CSVGElement *element)
{
    std::vector<int64_t> keys;
    for (const CGridCell *cell : static_cast<CSVGElementShape *>(element)->GridPlacement().cells)
        keys.push_back(cell->key);
    return keys;
}

// The entry a alone is the scale only because the view is moved and zoomed but not turned.
float Scale(const CSVGDocument &doc)
{
    return doc.GetViewMatrix().a;
}

// Returns the lowest grey value in the area, from 0 for black to 255 for white or an empty area.
// An antialiased line may spread over two pixel columns, so tests search a few pixels around it
// instead of relying on one. QRect::bottom() and right() are the last row and column inside, hence
// the <= in the loops.
int DarkestIn(const QImage &image, const QRect &area)
{
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

// Replaces the whole transform and adds nothing to the old one: after translate(10,0) and
// translate(30,0) the shape stands at 30, not 40.
void Move(CSVGElement *element, const wchar_t *transform)
{
    element->SetAttribute(L"transform", transform, true);
}

} // namespace

// A group is taken as one element, and its children are not listed beside it. Locked shapes and
// what lies in defs or clipPath are left out. The result is in document order.
void tst_SvgView::selectAllTakesTopLevelShapes()
{
    CSVGDocument doc;
    Show(doc, "<svg><defs><rect id=\"d\" width=\"5\" height=\"5\"/></defs>"
              "<clipPath id=\"c\"><rect width=\"5\" height=\"5\"/></clipPath>"
              "<rect id=\"a\" width=\"5\" height=\"5\"/><rect id=\"locked\" width=\"5\" height=\"5\"/>"
              "<g id=\"g\"><rect id=\"inner\" width=\"5\" height=\"5\"/></g></svg>");
    ById(doc, "locked")->SetLocked(true);
    // This earlier pick makes the inner rect the focused child, so the checks below show that
    // SelectAll drops both the old selection and the focus.
    doc.SelectElement(ById(doc, "inner"), kGreen);
    doc.SelectAll();
    const std::vector<CSVGElement *> expected{ById(doc, "a"), ById(doc, "g")};
    QVERIFY(doc.GetSelection() == expected);
    QCOMPARE(doc.GetFocusedChild(), nullptr);
    QCOMPARE(doc.GetMarks().count(), 2);
}

void tst_SvgView::selectionBox_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QRectF>("box");
    // The margin is the full stroke width on each side, not half of it: x is 10 - 1 = 9 and the
    // width 20 + 2 = 22.
    QTest::newRow("rect with stroke") << "<rect id=\"s\" x=\"10\" y=\"10\" width=\"20\" height=\"10\" "
                                         "stroke-width=\"1\"/>"
                                      << "s" << QRectF(9, 9, 22, 12);
    QTest::newRow("moved") << "<rect id=\"s\" width=\"20\" height=\"10\" stroke-width=\"0\" "
                              "transform=\"translate(5,7)\"/>"
                           << "s" << QRectF(5, 7, 20, 10);
    QTest::newRow("nothing selected") << "<rect width=\"20\" height=\"10\"/>" << "" << QRectF();
    // A selected element that is no shape has no box, and the result is the same empty rectangle
    // as for no selection.
    QTest::newRow("first is no shape") << "<defs id=\"s\"/><rect width=\"20\" height=\"10\"/>" << "s"
                                       << QRectF();
}

void tst_SvgView::selectionBox()
{
    QFETCH(QString, svg);
    QFETCH(QString, selected);
    QFETCH(QRectF, box);
    CSVGDocument doc;
    Show(doc, "<svg>" + svg + "</svg>");
    if (!selected.isEmpty())
        doc.SelectElement(ById(doc, selected.toLatin1().constData()), kGreen);
    const CSVGRect measured = doc.GetSelectionBBox();
    QCOMPARE(QRectF(measured.x, measured.y, measured.width, measured.height), box);
}

// One gesture, however many moves it has, is one entry in the history. Undo returns to the state
// before the first move and Redo to the state after the last.
void tst_SvgView::pendingActionIsOneUndoStep()
{
    CSVGDocument doc;
    Show(doc, "<svg><rect id=\"a\" width=\"5\" height=\"5\"/>"
              "<rect id=\"b\" width=\"5\" height=\"5\" transform=\"translate(1,1)\"/></svg>");
    doc.SelectElement(ById(doc, "a"), kGreen);
    doc.SelectElement(ById(doc, "b"), kGreen);
    doc.BeginTransformAction(nullptr);
    CActionComposite *pending = doc.GetPendingAction();
    QVERIFY(pending);
    QCOMPARE(int(pending->GetChildren().size()), 2);
    // A second start within the gesture adds nothing.
    doc.BeginTransformAction(nullptr);
    QCOMPARE(doc.GetPendingAction(), pending);
    // The record is on the history from the start of the gesture, not only from the commit on.
    QCOMPARE(doc.GetHistory().count(), 1);
    Move(ById(doc, "a"), L"translate(10,0)");
    Move(ById(doc, "b"), L"translate(20,0)");
    // The shape moves twice, so Redo has to give 30 and not the 10 in between.
    Move(ById(doc, "a"), L"translate(30,0)");
    doc.CommitPendingAction();
    QCOMPARE(doc.GetPendingAction(), nullptr);
    doc.GetHistory().Undo();
    // The shape had no transform before the gesture, so undoing leaves the attribute empty.
    QCOMPARE(Q(ById(doc, "a")->GetAttribute(L"transform")), QString());
    QCOMPARE(Q(ById(doc, "b")->GetAttribute(L"transform")), QString("translate(1,1)"));
    doc.GetHistory().Redo();
    QCOMPARE(Q(ById(doc, "a")->GetAttribute(L"transform")), QString("translate(30,0)"));
    QCOMPARE(Q(ById(doc, "b")->GetAttribute(L"transform")), QString("translate(20,0)"));
}

void tst_SvgView::clearingTheSelectionClosesThePendingAction()
{
    CSVGDocument doc;
    Show(doc, "<svg><rect id=\"a\" width=\"5\" height=\"5\" transform=\"translate(2,2)\"/></svg>");
    doc.SelectElement(ById(doc, "a"), kGreen);
    doc.BeginTransformAction(nullptr);
    Move(ById(doc, "a"), L"rotate(45)");
    // Clearing the selection has to commit the open record. If it stayed pending, the next start
    // would add nothing, and both edits would be undone in one step.
    doc.ClearSelection();
    QCOMPARE(doc.GetPendingAction(), nullptr);
    // The next gesture gets a record of its own.
    doc.SelectElement(ById(doc, "a"), kGreen);
    doc.BeginTransformAction(nullptr);
    Move(ById(doc, "a"), L"scale(3)");
    doc.CommitPendingAction();
    QCOMPARE(doc.GetHistory().count(), 2);
    doc.GetHistory().Undo();
    QCOMPARE(Q(ById(doc, "a")->GetAttribute(L"transform")), QString("rotate(45)"));
    doc.GetHistory().Undo();
    QCOMPARE(Q(ById(doc, "a")->GetAttribute(L"transform")), QString("translate(2,2)"));
}

void tst_SvgView::pendingActionInsideAParentRecord()
{
    CSVGDocument doc;
    Show(doc, "<svg><rect id=\"a\" width=\"5\" height=\"5\"/></svg>");
    doc.SelectElement(ById(doc, "a"), kGreen);
    // The history takes over the record made with new, so it is not deleted here, and the pointer
    // may be used only while the history holds the record.
    auto *parent = new CActionComposite(&doc);
    doc.GetHistory().push(parent);
    // With a parent given, the new record becomes its child and not an entry of its own. The count
    // stays at 1, and a single Undo takes back the move.
    doc.BeginTransformAction(parent);
    QCOMPARE(int(parent->GetChildren().size()), 1);
    QCOMPARE(parent->GetChildren().front().get(), static_cast<CActionBase *>(doc.GetPendingAction()));
    QCOMPARE(doc.GetHistory().count(), 1);
    Move(ById(doc, "a"), L"translate(4,4)");
    doc.CommitPendingAction();
    doc.GetHistory().Undo();
    QCOMPARE(Q(ById(doc, "a")->GetAttribute(L"transform")), QString());
}

// The document keeps a plain pointer to the pending record, which the history owns. Dropping the
// last record, clearing the history and clearing the document each destroy records, so each has to
// reset that pointer or the next commit would use freed memory.
void tst_SvgView::pendingActionForgottenWithItsRecord()
{
    CSVGDocument doc;
    Show(doc, "<svg><rect id=\"a\" width=\"5\" height=\"5\"/></svg>");
    doc.SelectElement(ById(doc, "a"), kGreen);
    doc.BeginTransformAction(nullptr);
    doc.GetHistory().dropLast();
    QCOMPARE(doc.GetPendingAction(), nullptr);
    doc.BeginTransformAction(nullptr);
    doc.GetHistory().clear();
    QCOMPARE(doc.GetPendingAction(), nullptr);
    doc.ClearSelection();
    doc.BeginTransformAction(nullptr);
    doc.Clear();
    QCOMPARE(doc.GetPendingAction(), nullptr);
}

// Deletes by redo and removes by undo, each while something inside the element is selected.
// Selection, focus, marks and grid cells must not keep pointers into a part that has left the
// tree.
void tst_SvgView::recordsLeaveNoSelectionBehind()
{
    CSVGDocument doc;
    Show(doc, "<svg><g id=\"g\"><g id=\"inner\"><rect id=\"r\" width=\"5\" height=\"5\"/></g></g>"
              "<rect id=\"other\" width=\"5\" height=\"5\"/></svg>");
    CSVGElement *group = ById(doc, "g");
    // Deleted, put back, picked inside, deleted again by a redo.
    doc.GetHistory().push(new CActionDel(&doc, group));
    // The record only notes the deletion and is built while the group is still in the tree; the
    // removal is a step of its own. Undo and Redo later do both.
    group->RemoveFromParent(true);
    doc.GetHistory().Undo();
    doc.SelectElement(ById(doc, "r"), kGreen);
    doc.SelectElement(ById(doc, "other"), kGreen);
    // The focus stays on the rect in the group although another shape was picked after it, so the
    // redo has a focus to clear.
    QCOMPARE(doc.GetFocusedChild(), ById(doc, "r"));
    doc.GetHistory().Redo();
    const std::vector<CSVGElement *> remaining{ById(doc, "other")};
    // Only the picks inside the deleted group go; the other shape stays selected and keeps its
    // mark.
    QVERIFY(doc.GetSelection() == remaining);
    QCOMPARE(doc.GetFocusedChild(), nullptr);
    QCOMPARE(doc.GetMarks().count(), 1);
    // The rect can no longer be found by its id, but the group pointer remains valid because the
    // record keeps the group alive.
    QVERIFY(!Listed(doc, group->ChildAt(0)->ChildAt(0)));

    // An addition undone takes its element, and what was picked inside it, out.
    auto *added = doc.CreateElement(L"g");
    auto *leaf = doc.CreateElement(L"rect");
    added->AddChild(leaf, true, true);
    doc.GetRoot()->AddChild(added, true, true);
    // For an addition the order is reversed: the element is put into the tree first, and the
    // record follows.
    doc.GetHistory().push(new CActionAdd(&doc, doc.GetRoot(), added));
    doc.UpdateGeometry();
    doc.SelectElement(leaf, kGreen);
    doc.GetHistory().Undo();
    QVERIFY(doc.GetSelection() == remaining);
    QCOMPARE(doc.GetFocusedChild(), nullptr);
    QVERIFY(!Listed(doc, leaf));
}

// Cells are 150 wide. A positive multiple begins a new cell, but a negative one belongs to the
// cell that ends there: 150 gives 150 to 300, while -150 gives -300 to -150. Placement and lookup
// both have to follow this rule, or shapes on a negative border would be missed.
void tst_SvgView::cellArithmetic_data()
{
    QTest::addColumn<float>("v");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("end");
    QTest::newRow("zero") << 0.0f << 0 << 150;
    QTest::newRow("inside the first") << 10.0f << 0 << 150;
    QTest::newRow("just below a multiple") << 149.9f << 0 << 150;
    QTest::newRow("a multiple") << 150.0f << 150 << 300;
    QTest::newRow("just below zero") << -0.5f << -150 << 0;
    QTest::newRow("inside the first below") << -149.0f << -150 << 0;
    QTest::newRow("a negative multiple") << -150.0f << -300 << -150;
    QTest::newRow("beyond a negative multiple") << -151.0f << -300 << -150;
    QTest::newRow("two below") << -300.0f << -450 << -300;
}

void tst_SvgView::cellArithmetic()
{
    QFETCH(float, v);
    QFETCH(int, origin);
    QFETCH(int, end);
    QCOMPARE(CSVGTileGrid::CellOrigin(v), origin);
    QCOMPARE(CSVGTileGrid::CellEnd(v), end);
    // The key has the x origin in the upper 32 bits and the y origin in the lower. The y must pass
    // through uint32_t: a negative value widened with its sign would fill the upper half with ones
    // and wipe out x.
    QCOMPARE(CSVGTileGrid::CellKey(origin, -origin),
             int64_t(uint64_t(int64_t(origin)) << 32 | uint32_t(-origin)));
}

void tst_SvgView::negativeEdgeAndLookupWithoutCells()
{
    CSVGDocument doc;
    Show(doc, "<svg><rect id=\"r\" x=\"-149\" y=\"10\" width=\"20\" height=\"10\" stroke-width=\"1\"/></svg>");
    CSVGElement *rect = ById(doc, "r");
    // The stroke margin puts the left edge at -149 - 1 = -150, a negative multiple, so the shape
    // also enters the cell from -300 to -150. The right edge, -149 + 20 + 1 = -128, lies in the
    // next cell.
    const std::vector<int64_t> expected{CSVGTileGrid::CellKey(-300, 0), CSVGTileGrid::CellKey(-150, 0)};
    QVERIFY(CellKeys(rect) == expected);
    // This point is on the border itself, so lookup has to round it into the same cell as
    // placement did.
    QCOMPARE(doc.ElementAtPoint(QPoint(-150, 15)), rect);
    QCOMPARE(doc.ElementAtPoint(QPoint(-140, 15)), rect);
    // A lookup where no cell exists finds nothing and must not create one, or moving the pointer
    // around would make the grid grow.
    const int cells = doc.GetTileGrid().CellCount();
    QCOMPARE(doc.ElementAtPoint(QPoint(5000, 5000)), nullptr);
    QCOMPARE(doc.ElementAtPoint(QPoint(-100, 500)), nullptr);
    QCOMPARE(doc.GetTileGrid().CellCount(), cells);
}

void tst_SvgView::lockedShapesAreNotHit()
{
    CSVGDocument doc;
    Show(doc, "<svg><rect id=\"locked\" width=\"50\" height=\"50\"/>"
              "<g id=\"g\"><rect id=\"child\" x=\"100\" width=\"50\" height=\"50\"/></g>"
              "<rect id=\"under\" y=\"200\" width=\"50\" height=\"50\"/>"
              "<rect id=\"over\" y=\"200\" width=\"50\" height=\"50\"/></svg>");
    ById(doc, "locked")->SetLocked(true);
    // A lock on a group does not reach its children in hit tests: the child is still found. A
    // locked shape itself is passed over.
    ById(doc, "g")->SetLocked(true);
    QCOMPARE(doc.ElementAtPoint(QPoint(20, 20)), nullptr);
    QCOMPARE(doc.ElementAtPoint(QPoint(120, 20)), ById(doc, "child"));
    // Both shapes cover the point; the later one in the document is painted on top and is the one
    // hit.
    QCOMPARE(doc.ElementAtPoint(QPoint(20, 220)), ById(doc, "over"));
}

// Each row names the element to remove, the shapes inside it, and points that only those shapes
// cover, so that nothing may be hit there afterwards.
void tst_SvgView::removalTakesContainersOutOfEveryCell_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("shapes");
    QTest::addColumn<QList<QPoint>>("emptied");
    QTest::newRow("top-level switch") << "sw" << QStringList{"r1", "r2", "r3"}
                                      << QList<QPoint>{{200, 5}, {5, 205}};
    QTest::newRow("group in a group") << "inner" << QStringList{"r4", "r5"} << QList<QPoint>{{-295, 5}};
    QTest::newRow("symbol") << "sym" << QStringList{"r6"} << QList<QPoint>();
}

void tst_SvgView::removalTakesContainersOutOfEveryCell()
{
    QFETCH(QString, removed);
    QFETCH(QStringList, shapes);
    QFETCH(QList<QPoint>, emptied);
    CSVGDocument doc;
    // The shapes sit at different depths, below switch, g and a, so a removal that looks only at
    // direct children or only at groups would leave some of them listed. The rect r1 is 400 wide
    // and spans several cells, each of which has to forget it.
    Show(doc, "<svg><switch id=\"sw\"><rect id=\"r1\" width=\"400\" height=\"10\"/>"
              "<g><rect id=\"r2\" y=\"200\" width=\"10\" height=\"10\"/><a><rect id=\"r3\" width=\"9\" height=\"9\"/></a></g>"
              "</switch>"
              "<g id=\"outer\"><g id=\"inner\"><rect id=\"r4\" x=\"-300\" width=\"10\" height=\"10\"/>"
              "<switch><rect id=\"r5\" width=\"10\" height=\"10\"/></switch></g></g>"
              "<symbol id=\"sym\"><rect id=\"r6\" width=\"10\" height=\"10\"/></symbol>"
              "<rect id=\"stays\" width=\"10\" height=\"10\"/></svg>");
    std::vector<CSVGElement *> elements;
    for (const QString &id : shapes) {
        elements.push_back(ById(doc, id.toLatin1().constData()));
        // A symbol is shown only through a use element: its shapes are in no cell.
        QCOMPARE(Listed(doc, elements.back()), removed != "sym");
    }
    // Painting first gives the cells pictures that show the shapes about to go.
    Painted(doc);
    CSVGElement *element = ById(doc, removed.toLatin1().constData());
    doc.GetHistory().push(new CActionDel(&doc, element));
    element->RemoveFromParent(true);
    for (CSVGElement *shape : elements)
        QVERIFY2(!Listed(doc, shape), qPrintable(Q(shape->GetId())));
    QVERIFY(Listed(doc, ById(doc, "stays")));
    // The records own what they removed; once they go, painting and hit
    // tests reach nothing of it.
    doc.GetHistory().clear();
    Painted(doc);
    // Other shapes cover (5,5) too in some rows, but "stays" comes last in the document, so the
    // answer is the same each time.
    QCOMPARE(doc.ElementAtPoint(QPoint(5, 5)), ById(doc, "stays"));
    for (const QPoint &point : emptied)
        QCOMPARE(doc.ElementAtPoint(point), nullptr);
}

// The boxes are far larger than any page, or infinite, and the last row makes the view itself
// cover a huge area. In each case the number of cells has to stay within a fixed bound, since one
// cell per 150 units would use up the memory.
void tst_SvgView::hugeBoxesAndViewsMakeBoundedCells_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<int>("zoomOut");
    QTest::newRow("rect 1e9 wide") << "<rect width=\"1e9\" height=\"10\"/>" << 0;
    QTest::newRow("rect 1e9 square") << "<rect x=\"-1e9\" y=\"-1e9\" width=\"2e9\" height=\"2e9\"/>" << 0;
    QTest::newRow("rect inf wide") << "<rect width=\"inf\" height=\"10\"/>" << 0;
    QTest::newRow("path to 1e30") << "<path d=\"M0 0 L1e30 1e30\"/>" << 0;
    QTest::newRow("far zoom-out") << "<rect width=\"10\" height=\"10\"/>" << 100;
}

void tst_SvgView::hugeBoxesAndViewsMakeBoundedCells()
{
    QFETCH(QString, svg);
    QFETCH(int, zoomOut);
    CSVGDocument doc;
    Show(doc, "<svg>" + svg + "</svg>");
    // Each step out multiplies the scale by 0.8, so a hundred steps would leave about 2e-10; the
    // lower limit stops it long before.
    for (int i = 0; i < zoomOut; ++i)
        doc.WheelZoom(QPoint(0, 0), -1);
    // The factor allows for rounding in the float scale.
    QVERIFY(Scale(doc) >= SVGLimits::MinViewScale * 0.999f);
    Painted(doc, 1366, 768);
    // The grid covers the coordinate limit on both sides of zero, hence twice the limit divided by
    // the cell size. Two more cells allow for those only partly covered at the ends.
    const int side = int(2 * SVGLimits::MaxGridCoordinate / CSVGTileGrid::CellSize) + 2;
    QVERIFY2(doc.GetTileGrid().CellCount() <= side * side, qPrintable(QString::number(doc.GetTileGrid().CellCount())));
    // The cast in CellKeys holds here because the drawings contain only rects and paths at the top
    // level.
    for (CSVGElement *element : doc.GetRoot()->Children())
        QVERIFY(int(CellKeys(element).size()) <= side * side);
}

void tst_SvgView::movingAShapeDirtiesOnlyItsCells()
{
    CSVGDocument doc;
    Show(doc, "<svg><rect id=\"moved\" x=\"10\" y=\"10\" width=\"10\" height=\"10\"/>"
              "<rect id=\"still\" x=\"610\" y=\"10\" width=\"10\" height=\"10\"/></svg>");
    Painted(doc, 900, 300);
    for (const auto &cell : doc.GetTileGrid().Cells())
        QVERIFY(!cell->dirty);
    // The old cells have to be noted before the move, since the update replaces the placement.
    const std::vector<int64_t> before = CellKeys(ById(doc, "moved"));
    Move(ById(doc, "moved"), L"translate(300,0)");
    doc.UpdateGeometry();
    // The cells left behind need a repaint to erase the shape, the ones entered to show it. The
    // move from x = 10 to 310 changes cell 0 for cell 300; the shape at 610 is in neither, so its
    // cells stay as they are.
    std::vector<int64_t> touched = before;
    for (int64_t key : CellKeys(ById(doc, "moved")))
        touched.push_back(key);
    for (const auto &cell : doc.GetTileGrid().Cells()) {
        const bool expected = std::find(touched.begin(), touched.end(), cell->key) != touched.end();
        QCOMPARE(cell->dirty, expected);
    }
    QCOMPARE(doc.ElementAtPoint(QPoint(315, 15)), ById(doc, "moved"));
    QCOMPARE(doc.ElementAtPoint(QPoint(15, 15)), nullptr);
}

void tst_SvgView::wheelZoom()
{
    CSVGDocument doc;
    // Painting clears the request for a repaint, so the checks below see only what the wheel
    // causes.
    Painted(doc);
    const CSVGMatrix start = doc.GetViewMatrix();
    // A wheel delta of 0 must change nothing and ask for no repaint.
    QCOMPARE(doc.WheelZoom(QPoint(50, 60), 0), 0);
    QVERIFY(!doc.NeedRepaint());
    QCOMPARE(doc.GetViewMatrix().e, start.e);
    for (int i = 0; i < 10; ++i)
        doc.WheelZoom(QPoint(250, 160), 120);
    QVERIFY(doc.NeedRepaint());
    // The document point under the pointer, (150, 60), stays there.
    const CSVGPoint under = CSVGPoint(150, 60).Transform(doc.GetViewMatrix());
    QVERIFY(std::fabs(under.x - 250) < 0.01f && std::fabs(under.y - 160) < 0.01f);
    for (int i = 0; i < 10; ++i)
        doc.WheelZoom(QPoint(250, 160), -120);
    // In and out are not inverse: 1.2 * 0.8 = 0.96, so ten steps each way end at about 0.66 of the
    // first scale.
    QVERIFY(std::fabs(Scale(doc) - std::pow(1.2, 10) * std::pow(0.8, 10)) < 1e-3);
    // More steps than needed, so the scale has to stop at the upper limit, and after the next loop
    // at the lower one.
    for (int i = 0; i < 40; ++i)
        doc.WheelZoom(QPoint(250, 160), 1);
    QCOMPARE(Scale(doc), SVGLimits::MaxViewScale);
    for (int i = 0; i < 80; ++i)
        doc.WheelZoom(QPoint(250, 160), -1);
    QVERIFY(std::fabs(Scale(doc) - SVGLimits::MinViewScale) < 1e-5);
}

void tst_SvgView::panAndRestore()
{
    CSVGDocument doc;
    Painted(doc);
    // At the start the view is only offset: 150 - 100 = 50 and 130 - 100 = 30.
    QCOMPARE(doc.ViewToDoc(QPoint(150, 130)), QPoint(50, 30));
    QCOMPARE(doc.PanStart(QPoint(10, 10)), 0);
    QVERIFY(doc.IsPanning());
    // PanTo takes pointer positions, not distances. From (10,10) by way of (30,5) to (40,0) the
    // view moves by (30,-10), so the offset becomes (130,90) and pixel (150,130) shows (20,40).
    doc.PanTo(QPoint(30, 5));
    doc.PanTo(QPoint(40, 0));
    QCOMPARE(doc.PanEnd(), 0);
    QVERIFY(!doc.IsPanning());
    QCOMPARE(doc.ViewToDoc(QPoint(150, 130)), QPoint(20, 40));
    doc.WheelZoom(QPoint(0, 0), 1);
    // Restoring undoes both the pan and the zoom, back to scale 1 and the offset of 100.
    doc.ZoomRestore();
    QCOMPARE(doc.GetTool(), 0);
    const CSVGMatrix view = doc.GetViewMatrix();
    QCOMPARE(QTransform(view.a, view.b, view.c, view.d, view.e, view.f), QTransform(1, 0, 0, 1, 100, 100));
}

void tst_SvgView::elementsInRectAndOrdering()
{
    CSVGDocument doc;
    Show(doc, "<svg><rect id=\"a\" x=\"0\" y=\"50\" width=\"10\" height=\"10\"/>"
              "<g id=\"g\"><rect x=\"20\" y=\"5\" width=\"10\" height=\"10\"/></g>"
              "<rect id=\"far\" x=\"500\" y=\"500\" width=\"10\" height=\"10\"/><defs/></svg>");
    // The result is sorted by top edge, not by document order: the group begins at y = 5, the rect
    // at 50. A group counts as one element, and defs, which has no box, is left out.
    const std::vector<CSVGElement *> expected{ById(doc, "g"), ById(doc, "a")};
    QVERIFY(doc.ElementsInRect(CSVGRect(-5, -5, 100, 100)) == expected);
    auto *a = static_cast<CSVGElementShape *>(ById(doc, "a"));
    auto *g = static_cast<CSVGElementShape *>(ById(doc, "g"));
    QVERIFY(CSVGDocument::LessByLeft(a, g));
    QVERIFY(!CSVGDocument::LessByLeft(g, a));
    QVERIFY(CSVGDocument::LessByTop(g, a));
    // A missing shape is never greater, so the comparison yields false instead of reading through
    // null.
    QVERIFY(!CSVGDocument::LessByTop(a, nullptr));
}

// Lines stand every 10 units, with a major one at each hundred. The grid runs to the page size
// rounded up to a full hundred, without a line there: a page of 150 ends at 190, one of 100 has
// the ten lines from 0 to 90.
void tst_SvgView::gridLines()
{
    QStringList lines;
    for (const auto &line : SVGCanvas::GridLines(150, -1e9f, 1e9f))
        lines << QString::number(line.position) + (line.major ? "M" : "");
    QCOMPARE(lines.join(' '), QString("0M 10 20 30 40 50 60 70 80 90 100M 110 120 130 140 150 160 170 180 190"));
    QCOMPARE(int(SVGCanvas::GridLines(100, -1e9f, 1e9f).size()), 10);
    // Of a huge page only the part in view.
    const auto part = SVGCanvas::GridLines(2000000000, 995, 1021);
    // Between 995 and 1021 lie 1000, 1010 and 1020. The work must depend on the part in view,
    // because a page this size would need 200 million lines.
    QCOMPARE(int(part.size()), 3);
    QCOMPARE(part.front().position, 1000);
    QVERIFY(part.front().major);
    QVERIFY(SVGCanvas::GridLines(0, 0, 100).empty());
}

// Labels keep a readable distance on screen. Above scale 1 the step is 100 / scale cut to a whole
// number, so 3 gives 33. Below 1 it doubles when labels come too close: at 0.7 a step of 100 is 70
// pixels and stays, at 0.6 it would be 60 and becomes 200, and at 0.125 three doublings lead to
// 800, again 100 pixels.
void tst_SvgView::rulerMarks_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<double>("step");
    QTest::newRow("1") << 1.0f << 100.0;
    QTest::newRow("2") << 2.0f << 50.0;
    QTest::newRow("3") << 3.0f << 33.0;
    QTest::newRow("0.7") << 0.7f << 100.0;
    QTest::newRow("0.6") << 0.6f << 200.0;
    QTest::newRow("0.125") << 0.125f << 800.0;
}

void tst_SvgView::rulerMarks()
{
    QFETCH(float, scale);
    QFETCH(double, step);
    QCOMPARE(SVGCanvas::RulerLabelStep(scale), step);
    const SVGCanvas::RulerMarks marks = SVGCanvas::Ruler(100, scale, 800);
    QVERIFY(!marks.labels.empty());
    // The first 20 pixels are kept free of ticks, as the other ruler crosses there.
    for (const auto &tick : marks.ticks)
        QVERIFY(tick.position >= 20 && tick.position < 800);
    // Whatever the scale, the label 0 has to stand at the view offset, or the ruler would not
    // match the drawing.
    const auto origin = std::find_if(marks.labels.begin(), marks.labels.end(),
                                      [](const SVGCanvas::RulerLabel &label) { return label.value == 0; });
    QVERIFY(origin != marks.labels.end());
    QCOMPARE(origin->position, 100);
}

void tst_SvgView::canvasAndGridPixels()
{
    CSVGDocument doc;
    Show(doc, "<svg width=\"150\" height=\"150\"/>");
    const QImage image = Painted(doc);
    // Page from (100, 100) to (250, 250); the grid reaches to 190 units.
    QCOMPARE(QColor(image.pixel(350, 150)), QColor(200, 200, 200));
    QCOMPARE(QColor(image.pixel(105, 245)), QColor(Qt::white));
    // The last grid line, at 190 units, falls on pixel 290. Two columns are searched because the
    // line may lie on either side of that border.
    QVERIFY(DarkestIn(image, QRect(289, 150, 2, 1)) < 190);
    QCOMPARE(QColor(image.pixel(295, 150)), QColor(200, 200, 200));
    // Pixel 300 is 200 units, where the grid has already ended, so only the backdrop shows.
    QCOMPARE(QColor(image.pixel(300, 150)), QColor(200, 200, 200));
    QVERIFY(qGray(image.pixel(110, 150)) < 255);
    // The rulers: white bands with ticks and labels.
    QCOMPARE(QColor(image.pixel(5, 150)), QColor(Qt::white));
    // The tick of the origin, at pixel 100, within the band of the upper ruler.
    QVERIFY(DarkestIn(image, QRect(99, 1, 3, 18)) < 60);
}

void tst_SvgView::shapesArePaintedAndCached()
{
    CSVGDocument doc;
    Show(doc, "<svg><rect x=\"10\" y=\"10\" width=\"100\" height=\"50\"/>"
              "<rect x=\"140\" y=\"140\" width=\"20\" height=\"20\"/></svg>");
    const QImage first = Painted(doc);
    QVERIFY(DarkestIn(first, QRect(108, 130, 5, 1)) < 50);     // left edge of the first
    // This shape spans 140 to 160 in both directions and so crosses the cell border at 150. Its
    // picture is put together from several cells, and its outline must have no gap there.
    QVERIFY(DarkestIn(first, QRect(238, 255, 5, 1)) < 50);     // across a cell border
    QCOMPARE(qGray(first.pixel(165, 135)), 255);               // inside: never filled
    int pictures = 0;
    for (const auto &cell : doc.GetTileGrid().Cells())
        pictures += cell->image ? 1 : 0;
    QVERIFY(pictures >= 2);
    QVERIFY(!doc.NeedRepaint());
    // The second picture may come from the cached cells, the third has to be drawn anew. Both must
    // equal the first, or the cache would change what the user sees.
    QCOMPARE(Painted(doc), first);
    doc.DropTileImages();
    QCOMPARE(Painted(doc), first);
}

void tst_SvgView::caretShowsWithoutHandles()
{
    CSVGDocument doc;
    Show(doc, "<svg><text id=\"t\" x=\"20\" y=\"60\" font-size=\"30\">abc</text>"
              "<rect id=\"r\" x=\"150\" y=\"20\" width=\"40\" height=\"40\"/></svg>");
    doc.SelectElement(ById(doc, "r"), kGreen);
    // The caret is placed in the text while the rect stays selected, so handles and caret are on
    // the screen together.
    doc.GetMarks().updateWithCaret(static_cast<CSVGElementShape *>(ById(doc, "t")), 1);
    const QImage withCaret = Painted(doc);
    // Handles and caret have switches of their own. The picture without either serves as the
    // reference for telling which of them is painted.
    doc.SetShowHandles(false);
    doc.SetCaretVisible(false);
    const QImage bare = Painted(doc);
    doc.SetCaretVisible(true);
    QVERIFY(doc.IsCaretVisible());
    const QImage caretOnly = Painted(doc);
    QVERIFY(caretOnly != bare);
    QVERIFY(withCaret != caretOnly);
    // The handles of the rect are gone, the caret stays.
    const CTextCaret *caret = doc.GetMarks().textCaret();
    QVERIFY(caret);
    // The caret is stored in document units, so the view offset of 100 is added. Half its height
    // is a point well inside the line.
    const QPoint at(int(caret->caretStart.x) + 100, int(caret->caretStart.y + caret->caretEnd.y) / 2 + 100);
    QVERIFY(DarkestIn(caretOnly, QRect(at.x() - 2, at.y(), 3, 1)) < 50);
    QCOMPARE(caretOnly.pixel(250, 120), bare.pixel(250, 120));
    QVERIFY(withCaret.pixel(250, 120) != bare.pixel(250, 120));   // a handle at (150, 20)
}

void tst_SvgView::canvasColour()
{
    CSVGDocument doc;
    doc.SetCanvasColor(QColor(14, 18, 65));
    doc.SetCanvasBackground(true);
    QCOMPARE(doc.GetCanvasColor(), QColor(14, 18, 65));
    QCOMPARE(QColor(Painted(doc).pixel(105, 205)), QColor(14, 18, 65));
    // Turning the background off makes the colour read as white, both from the getter and in the
    // picture, although another one was set before.
    doc.SetCanvasBackground(false);
    QCOMPARE(doc.GetCanvasColor(), QColor(Qt::white));
    QCOMPARE(QColor(Painted(doc).pixel(105, 205)), QColor(Qt::white));
}

// Width and height are used if both are plain whole numbers. With a percent sign or a unit the
// size comes from the viewBox instead, even if the other value is plain: "600px" with 400 gives
// 300 by 200. An empty size in a row means that no picture is made.
void tst_SvgView::pictureSize_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QSize>("size");
    QTest::newRow("width and height") << "<svg width=\"600\" height=\"400\"/>" << QSize(600, 400);
    QTest::newRow("percent") << "<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 300 200\"/>" << QSize(300, 200);
    QTest::newRow("unit") << "<svg width=\"600px\" height=\"400\" viewBox=\"0 0 300 200\"/>" << QSize(300, 200);
    QTest::newRow("commas") << "<svg width=\"%\" viewBox=\"0,0,320,240\"/>" << QSize(320, 240);
    QTest::newRow("two spaces") << "<svg width=\"600px\" viewBox=\"0  0 300 200\"/>" << QSize();
    // The plain width and height win although the viewBox asks for another size.
    QTest::newRow("comma and space") << "<svg width=\"1\" height=\"600\" viewBox=\"0, 0, 300, 200\"/>"
                                     << QSize(1, 600);
    QTest::newRow("decimal") << "<svg width=\"600.5\" height=\"400\"/>" << QSize();
    // Ten thousand million pixels would take some 40 GB at 4 bytes each, so no picture is made.
    QTest::newRow("too many pixels") << "<svg width=\"100000\" height=\"100000\"/>" << QSize();
    QTest::newRow("refused text") << QString("<svg>") + QString("<g>").repeated(300) << QSize(32, 32);
}

void tst_SvgView::pictureSize()
{
    QFETCH(QString, svg);
    QFETCH(QSize, size);
    const QImage picture = CSVGDocument::RenderToImage(W(svg), L"png");
    // A default QSize counts as empty, so such rows expect a null picture and the size is not
    // compared.
    QCOMPARE(picture.isNull(), size.isEmpty());
    if (!size.isEmpty())
        QCOMPARE(picture.size(), size);
}

void tst_SvgView::pictureBackground()
{
    const std::wstring svg = L"<svg width=\"100\" height=\"80\" viewBox=\"0 0 50 40\">"
                             L"<rect x=\"10\" y=\"10\" width=\"50\" height=\"50\"/>"
                             L"<rect x=\"-20\" y=\"20\" width=\"500\" height=\"5\"/></svg>";
    // JPEG has no alpha channel, so its picture starts out white, while the PNG keeps a
    // transparent ground.
    const QImage jpeg = CSVGDocument::RenderToImage(svg, L"jpg");
    const QImage png = CSVGDocument::RenderToImage(svg, L"png");
    QCOMPARE(jpeg.size(), QSize(100, 80));
    QCOMPARE(jpeg.format(), QImage::Format_RGB32);
    QCOMPARE(png.format(), QImage::Format_ARGB32);
    // This pixel is outside both shapes and shows the bare ground.
    QCOMPARE(QColor(jpeg.pixel(90, 70)), QColor(Qt::white));
    QCOMPARE(qAlpha(png.pixel(90, 70)), 0);
    // One unit per pixel, nothing scaled to fit; antialiased outlines.
    QVERIFY(DarkestIn(jpeg, QRect(8, 40, 5, 1)) < 128);
    // The outline is centred on x = 10, the border between pixels 9 and 10, so its colour may fall
    // on either.
    QVERIFY(qAlpha(png.pixel(10, 40)) > 0 || qAlpha(png.pixel(9, 40)) > 0);
    QCOMPARE(QColor(jpeg.pixel(35, 40)), QColor(Qt::white));
    // x = 95 is beyond the viewBox width of 50 but inside the picture, so the long shape is not
    // cut off at the viewBox.
    QVERIFY(DarkestIn(jpeg, QRect(95, 18, 1, 4)) < 128);
    // A text the reader refuses gives the small blank picture.
    std::wstring refused = L"<svg>";
    // Three hundred nested groups are more than the reader accepts.
    for (int i = 0; i < 300; ++i)
        refused += L"<g>";
    const QImage fallback = CSVGDocument::RenderToImage(refused, L"jpg");
    QCOMPARE(fallback.size(), QSize(32, 32));
    QCOMPARE(QColor(fallback.pixel(16, 16)), QColor(Qt::white));
}

SVG_TEST_SUITE(tst_SvgView)
#include "tst_svgview.moc"
