/*
 * Runs the editing operations on small drawings and compares transforms, boxes, child order,
 * selection and history with values worked out by hand. Load returns the drawing as written text,
 * Select picks elements by id, the operation runs, and CheckUndoRedo holds the undone drawing
 * against that text. It leaves the drawing redone, so a test that goes on from the old state calls
 * Undo once more. Table rows name operations as strings, which Named turns into member function
 * pointers. Float boxes are compared with a tolerance, transforms as exact text.
 */
#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgdocument.h"
#include "svgroot.h"
#include "svgshape.h"
#include "svgtestsuites.h"
#include "svgundocheck.h"

#include <QBuffer>
#include <QImage>
#include <QMap>

#include <cmath>

// The editing operations of a document: transforms of the selection and
// changes of the tree, each checked with its undo and redo by writing the
// drawing out.
class tst_SvgOperations : public QObject
{
    Q_OBJECT

private slots:
    void mirrorAndTurn_data();
    void mirrorAndTurn();
    void mirrorAndTurnLeaveOthersAlone();
    void moveTo();
    void moveByMovesEveryElement();
    void resizeAboutCentre();
    void gestureIsOneUndoStep();
    void conversionSequence();
    void degenerateShapesGetFiniteTransforms_data();
    void degenerateShapesGetFiniteTransforms();
    void overflowingTransformsAreNotWritten();
    void alignEdgesAndCentres_data();
    void alignEdgesAndCentres();
    void distribute();
    void distributeNeedsShapesOnly();
    void sameSize_data();
    void sameSize();

    // From here on the tests change the tree, the selection or the locks rather than just
    // transforms.
    void groupInDocumentOrder();
    void groupTakesOnlyRootChildren();
    void ungroupPushesTransformDown();
    void ungroupHandsPaintDown_data();
    void ungroupHandsPaintDown();
    void ungroupPassPerLevel();
    void ungroupKeepsPreservedBlanks();
    void ungroupKeepsOnlyFormerChildrenSelected();
    void deleteFocusedChild();
    void deleteElements();
    void largeDrawingEditsAndUndoesWhole();
    void deleteCharacter_data();
    void deleteCharacter();
    void layerOrder_data();
    void layerOrder();
    void layerMovesOnlyRootChildren();
    void insertImage_data();
    void insertImage();
    void lockAndUnlock();
};

namespace {

using Operation = void (CSVGDocument::*)();

// Without stroke width, so that a shape's box is its geometry.
QString Load(CSVGDocument &doc, const QString &content)
{
    doc.LoadFromBuff(W(QStringLiteral("<svg stroke-width=\"0\">") + content + QStringLiteral("</svg>")));
    doc.RenumberElements();
    // Written after the numbering, so the ids that RenumberElements gives belong to the state an
    // undo is compared with.
    return Q(doc.SaveToBuff());
}

// Gives null for an id that is not in the document; callers that go on to use the element need an
// id that exists.
CSVGElement *ById(CSVGDocument &doc, const QString &id)
{
    return doc.GetElementById(W(id));
}

// The cast is unchecked: the id must name a shape or a group, not a defs or title.
CSVGElementShape *ShapeById(CSVGDocument &doc, const QString &id)
{
    return static_cast<CSVGElementShape *>(ById(doc, id));
}

// The old selection goes first. The order of ids is the order of selection, which matters where
// the first element sets the measure, as in sameSize.
void Select(CSVGDocument &doc, const QStringList &ids)
{
    doc.ClearSelection();
    for (const QString &id : ids)
        doc.SelectElement(ById(doc, id), Qt::green);
}

// Returns the attribute exactly as it stands, so an element that was passed by still shows its own
// wording, such as translate(3,4), and one without the attribute gives an empty string.
QString Transform(CSVGDocument &doc, const QString &id)
{
    return Q(ById(doc, id)->GetAttribute(L"transform"));
}

QString Ids(const std::vector<CSVGElement *> &elements)
{
    QStringList ids;
    for (const CSVGElement *element : elements)
        ids << Q(element->GetId());
    return ids.join(QLatin1Char(' '));
}

QString ChildIds(CSVGElement *parent)
{
    return Ids(parent->Children());
}

// An absolute tolerance of 0.001, meant for coordinates of drawing size. A NaN makes the
// comparison false, so it counts as not near.
bool Near(float value, float expected)
{
    return std::fabs(value - expected) < 1e-3f;
}

bool BoxIs(const CSVGRect &box, float x, float y, float width, float height)
{
    return Near(box.x, x) && Near(box.y, y) && Near(box.width, width) && Near(box.height, height);
}

QString BoxText(const CSVGRect &box)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(box.x).arg(box.y).arg(box.width).arg(box.height);
}

// A macro instead of a function, so that a failed check returns from the test itself and reports
// the test's own line. The box expression appears twice in it, so it should have no side effects.
#define QVERIFY_BOX(box, x, y, w, h) \
    QVERIFY2(BoxIs((box), (x), (y), (w), (h)), qPrintable(BoxText(box)))

// The operations that the tables name.
Operation Named(const QString &name)
{
    static const QMap<QString, Operation> operations = {
        {"MirrorHorizontal", &CSVGDocument::MirrorHorizontal},
        {"MirrorVertical", &CSVGDocument::MirrorVertical},
        {"TurnLeft", &CSVGDocument::TurnLeft},
        {"TurnRight", &CSVGDocument::TurnRight},
        {"AlignLeft", &CSVGDocument::AlignLeft},
        {"AlignRight", &CSVGDocument::AlignRight},
        {"AlignTop", &CSVGDocument::AlignTop},
        {"AlignBottom", &CSVGDocument::AlignBottom},
        {"AlignHorLine", &CSVGDocument::AlignHorLine},
        {"AlignVerLine", &CSVGDocument::AlignVerLine},
        {"AlignSameWidth", &CSVGDocument::AlignSameWidth},
        {"AlignSameHeight", &CSVGDocument::AlignSameHeight},
        {"AlignSameSize", &CSVGDocument::AlignSameSize},
        {"LayerBottom", &CSVGDocument::LayerBottom},
        {"LayerDown", &CSVGDocument::LayerDown},
        {"LayerUp", &CSVGDocument::LayerUp},
        {"LayerTop", &CSVGDocument::LayerTop},
    };
    // An unknown name gives a null member pointer, which must not be called. Each name in a table
    // therefore has to be a key of this map.
    return operations.value(name);
}

// Unit squares at x = 0, 2, 4, 6 and 8. The names follow document order and no two overlap, so a
// list of ids shows directly what moved.
const char *const kFiveRects =
    "<rect id=\"A\" width=\"1\" height=\"1\"/><rect id=\"B\" x=\"2\" width=\"1\" height=\"1\"/>"
    "<rect id=\"C\" x=\"4\" width=\"1\" height=\"1\"/><rect id=\"D\" x=\"6\" width=\"1\" height=\"1\"/>"
    "<rect id=\"E\" x=\"8\" width=\"1\" height=\"1\"/>";

} // namespace

void tst_SvgOperations::mirrorAndTurn_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("transform");
    // Mirrors about the centre of the box, x = 5, so x becomes 10 - x: the left edge goes to 10
    // and the right edge to 0.
    QTest::newRow("mirror left to right") << "MirrorHorizontal"
                                          << QStringLiteral("matrix(-1,0,0,1,10,0)");
    QTest::newRow("mirror top to bottom") << "MirrorVertical"
                                          << QStringLiteral("matrix(1,0,0,-1,0,10)");
    // Takes (x, y) to (10 - y, x): the top left corner (0, 0) lands at the top right (10, 0),
    // which is clockwise with y pointing down.
    QTest::newRow("turn right") << "TurnRight" << QStringLiteral("matrix(0,1,-1,0,10,0)");
    // Takes (x, y) to (y, 10 - x): the top left corner lands at the bottom left (0, 10).
    QTest::newRow("turn left") << "TurnLeft" << QStringLiteral("matrix(0,-1,1,0,0,10)");
}

void tst_SvgOperations::mirrorAndTurn()
{
    QFETCH(QString, operation);
    QFETCH(QString, transform);
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<rect id=\"R\" width=\"10\" height=\"10\"/>"));
    Select(doc, {"R"});
    (doc.*Named(operation))();
    QCOMPARE(Transform(doc, "R"), transform);
    // A square turned or mirrored about its own centre covers the same box, whichever row is
    // running.
    QVERIFY_BOX(ShapeById(doc, "R")->GetDocumentBBox(), 0, 0, 10, 10);
    QCOMPARE(doc.GetHistory().count(), 1);
    CheckUndoRedo(doc, before);
}

void tst_SvgOperations::mirrorAndTurnLeaveOthersAlone()
{
    // A definition has no box to turn about, and a shape whose own transform
    // squeezes it to nothing cannot be turned back: both keep their transforms.
    CSVGDocument doc;
    Load(doc, QStringLiteral("<defs id=\"D\" transform=\"translate(3,4)\"/>"
                             "<rect id=\"Z\" width=\"10\" height=\"10\" transform=\"scale(0)\"/>"
                             "<rect id=\"R\" width=\"10\" height=\"10\"/>"));
    Select(doc, {"D", "Z", "R"});
    doc.TurnRight();
    // The text is unchanged, not just equal in effect: an element that is passed by does not have
    // its transform rewritten as a matrix.
    QCOMPARE(Transform(doc, "D"), QStringLiteral("translate(3,4)"));
    QCOMPARE(Transform(doc, "Z"), QStringLiteral("scale(0)"));
    QCOMPARE(Transform(doc, "R"), QStringLiteral("matrix(0,1,-1,0,10,0)"));
}

// The shift is counted from the corner of the selection box cut to whole numbers toward zero:
// (12.7, -3.2) becomes (12, -3), so moving to (0, 0) shifts by (-12, 3) and A ends at (0.7, -0.2).
// Both elements get the same shift and keep their distance.
void tst_SvgOperations::moveTo()
{
    CSVGDocument doc;
    Load(doc, QStringLiteral("<rect id=\"A\" x=\"12.7\" y=\"-3.2\" width=\"10\" height=\"10\"/>"
                             "<rect id=\"B\" x=\"50\" y=\"50\" width=\"10\" height=\"10\"/>"));
    Select(doc, {"A", "B"});
    doc.MoveSelectionTo(0, 0);
    QCOMPARE(Transform(doc, "A"), QStringLiteral("matrix(1,0,0,1,-12,3)"));
    QCOMPARE(Transform(doc, "B"), QStringLiteral("matrix(1,0,0,1,-12,3)"));
    QCOMPARE(doc.GetHistory().count(), 1);
}

// A plain move needs no box, so the defs gets the shift as well, unlike in a turn. The group takes
// the transform itself; its rect is left alone.
void tst_SvgOperations::moveByMovesEveryElement()
{
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<g id=\"G\"><rect width=\"4\" height=\"4\"/></g>"
                                                    "<defs id=\"D\"/>"));
    Select(doc, {"G", "D"});
    doc.MoveSelectionBy(5, 0);
    QCOMPARE(Transform(doc, "G"), QStringLiteral("matrix(1,0,0,1,5,0)"));
    QCOMPARE(Transform(doc, "D"), QStringLiteral("matrix(1,0,0,1,5,0)"));
    CheckUndoRedo(doc, before);
}

// Both scales are 5, from 100 / 20 and 50 / 10. The centre (10, 5) stays, so the corner goes to 10
// - 50 = -40 and 5 - 25 = -20.
void tst_SvgOperations::resizeAboutCentre()
{
    CSVGDocument doc;
    Load(doc, QStringLiteral("<rect id=\"R\" width=\"20\" height=\"10\"/>"));
    Select(doc, {"R"});
    doc.ResizeSelection(100, 50, true);
    QCOMPARE(Transform(doc, "R"), QStringLiteral("matrix(5,0,0,5,-40,-20)"));
    QVERIFY_BOX(doc.GetSelectionBBox(), -40, -20, 100, 50);
    // A lone call with true changes the transform but records no step. In gestureIsOneUndoStep the
    // step comes from calls with false that are then finished.
    QCOMPARE(doc.GetHistory().count(), 0);
}

void tst_SvgOperations::gestureIsOneUndoStep()
{
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<rect id=\"R\" width=\"20\" height=\"10\"/>"));
    Select(doc, {"R"});
    // These stand for the moves of a drag. With false the gesture stays open, and the turns gather
    // in one pending action.
    for (int i = 0; i < 3; ++i)
        doc.RotateSelection(10, false);
    // Turns by nothing further; its purpose is the true, which closes the gesture and puts it in
    // the history.
    doc.RotateSelection(0, true);
    QCOMPARE(doc.GetHistory().count(), 1);
    QVERIFY(doc.GetPendingAction() == nullptr);
    CheckUndoRedo(doc, before);

    // A resize drag the same way; the selection being cleared ends it too.
    doc.ResizeSelection(40, 10, false);
    doc.ResizeSelection(60, 10, false);
    doc.ClearSelection();
    // The turn is the first step and the resize drag, closed by ClearSelection, the second. Two
    // undos therefore lead back to the opened drawing.
    QCOMPARE(doc.GetHistory().count(), 2);
    doc.GetHistory().Undo();
    doc.GetHistory().Undo();
    QCOMPARE(Written(doc), before);
}

void tst_SvgOperations::conversionSequence()
{
    // What the vector conversion does with an opened, grouped drawing.
    CSVGDocument doc;
    // The two shapes span (30, 40, 30, 10), the box that the numbers below start from.
    Load(doc, QStringLiteral("<rect x=\"30\" y=\"40\" width=\"10\" height=\"10\"/>"
                             "<circle cx=\"55\" cy=\"45\" r=\"5\"/>"));
    doc.SelectAll();
    doc.GroupSelection();
    // Drops the step of the grouping, so the count at the end covers just the calls that follow.
    doc.GetHistory().clear();
    doc.SelectAll();
    doc.RotateSelection(0, true);
    // About the centre (45, 45) the box becomes (-5, 20, 100, 50), which is also what the undo at
    // the end has to show.
    doc.ResizeSelection(100, 50, true);
    doc.MoveSelectionTo(0, 0);
    doc.RotateSelection(90, true);
    // The move gives (0, 0, 100, 50). A quarter turn about its centre (50, 25) swaps the sides: 50
    // - 25 = 25 and 25 - 50 = -25.
    QVERIFY_BOX(doc.GetSelectionBBox(), 25, -25, 50, 100);
    QCOMPARE(doc.GetHistory().count(), 1);
    // The one step is the move's, which recorded the transform from after
    // the resize: undoing it leaves the drawing resized, neither moved nor turned.
    doc.GetHistory().Undo();
    QVERIFY_BOX(doc.GetSelectionBBox(), -5, 20, 100, 50);
}

void tst_SvgOperations::degenerateShapesGetFiniteTransforms_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("transform");
    // The line has no width, so x keeps scale 1 instead of a division by zero. In y the scale is
    // 50 / 10 = 5, and the centre 5 stays put with 5 - 25 = -20.
    QTest::newRow("vertical line resized")
        << QStringLiteral("<line id=\"S\" x1=\"5\" y1=\"0\" x2=\"5\" y2=\"10\"/>")
        << QStringLiteral("matrix(1,0,0,5,0,-20)");
    // Neither side can be scaled, so the identity is written.
    QTest::newRow("point resized")
        << QStringLiteral("<line id=\"S\" x1=\"5\" y1=\"5\" x2=\"5\" y2=\"5\"/>")
        << QStringLiteral("matrix(1,0,0,1,0,0)");
    QTest::newRow("squeezed shape")
        << QStringLiteral("<rect id=\"S\" width=\"10\" height=\"10\" transform=\"scale(0)\"/>")
        << QStringLiteral("matrix(0,0,0,0,0,0)");
    // The rect has a size of its own, but the group's scale of 0 squeezes the box to nothing, so
    // this ends like the squeezed shape.
    QTest::newRow("inside a squeezed group")
        << QStringLiteral("<g id=\"S\" transform=\"scale(0)\"><rect width=\"10\" height=\"10\"/></g>")
        << QStringLiteral("matrix(0,0,0,0,0,0)");
}

void tst_SvgOperations::degenerateShapesGetFiniteTransforms()
{
    QFETCH(QString, content);
    QFETCH(QString, transform);
    CSVGDocument doc;
    Load(doc, content);
    CSVGElement *shape = ById(doc, "S");
    doc.ClearSelection();
    doc.SelectElement(shape, Qt::green);
    doc.ResizeSelection(100, 50, true);
    QCOMPARE(Transform(doc, "S"), transform);
    // Turning and rotating need the inverse of the CTM: a squeezed shape has
    // none and is passed by.
    const QString resized = Written(doc);
    doc.TurnRight();
    doc.RotateSelection(33, true);
    doc.MirrorVertical();
    // A target size far beyond any drawing, to push the scale toward the limit of a float.
    doc.ResizeSelection(1e30, 1e30, true);
    const QString written = Written(doc);
    // Looks through the whole written drawing, since a NaN or an infinity could turn up in any
    // attribute.
    QVERIFY2(!written.contains("nan", Qt::CaseInsensitive) && !written.contains("inf", Qt::CaseInsensitive),
             qPrintable(written));
    // Applies to the two squeezed rows. The lines do have a usable matrix and may well change in
    // these calls.
    if (transform.startsWith("matrix(0,0"))
        QCOMPARE(written, resized);
}

void tst_SvgOperations::overflowingTransformsAreNotWritten()
{
    // Products beyond the range of a float: the elements keep what they had.
    CSVGDocument doc;
    // Widening N to W needs a factor of 1e30 / 1e-30 = 1e60, and pushing the group's scale down to
    // R gives 1e30 x 1e30 = 1e60. A float ends near 3.4e38.
    Load(doc, QStringLiteral("<rect id=\"W\" width=\"1e30\" height=\"1\"/>"
                             "<rect id=\"N\" width=\"1e-30\" height=\"1\"/>"
                             "<g id=\"G\" transform=\"scale(1e30)\">"
                             "<rect id=\"R\" width=\"1\" height=\"1\" transform=\"scale(1e30)\"/></g>"));
    Select(doc, {"W", "N"});
    doc.AlignSameWidth();
    QVERIFY(Transform(doc, "N").isEmpty());
    Select(doc, {"G"});
    doc.UngroupSelection();
    QCOMPARE(Transform(doc, "R"), QStringLiteral("scale(1e30)"));
    // The ungrouping itself still goes ahead; only the product of the transforms is left out.
    QCOMPARE(ById(doc, "R")->GetParent(), doc.GetRoot());
}

void tst_SvgOperations::alignEdgesAndCentres_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QRectF>("group");
    QTest::addColumn<QRectF>("path");
    // Together they span (0, 0) to (40, 50). The edge rows line up with the edges of that box, so
    // the element already touching the edge stays and the other one moves.
    const QRectF group(0, 0, 10, 10), path(20, 30, 20, 20);
    QTest::newRow("left") << "AlignLeft" << group << QRectF(0, 30, 20, 20);
    // The right edge is the path's, at 40, so the group moves to 40 - 10 = 30.
    QTest::newRow("right") << "AlignRight" << QRectF(30, 0, 10, 10) << path;
    QTest::newRow("top") << "AlignTop" << group << QRectF(20, 0, 20, 20);
    // The bottom is at 50, so the group moves to 50 - 10 = 40.
    QTest::newRow("bottom") << "AlignBottom" << QRectF(0, 40, 10, 10) << path;
    // The group, selected first, keeps its centre at y = 5 and the path comes to it: 5 - 10 = -5.
    // The middle of the common box, y = 25, plays no part.
    QTest::newRow("centres on a line across") << "AlignHorLine" << group << QRectF(20, -5, 20, 20);
    QTest::newRow("centres on a line down") << "AlignVerLine" << group << QRectF(-5, 30, 20, 20);
}

void tst_SvgOperations::alignEdgesAndCentres()
{
    QFETCH(QString, operation);
    QFETCH(QRectF, group);
    QFETCH(QRectF, path);
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<g id=\"G\"><rect width=\"10\" height=\"10\"/></g>"
                                                    "<path id=\"P\" d=\"M20 30 h20 v20 h-20 z\"/>"
                                                    "<defs id=\"D\"/>"));
    Select(doc, {"G"});
    (doc.*Named(operation))();
    QCOMPARE(Written(doc), before);   // one element: nothing to line up with
    QCOMPARE(doc.GetHistory().count(), 0);

    // The defs has no box. It is passed by without a transform and does not keep the other two
    // from lining up.
    Select(doc, {"G", "P", "D"});
    (doc.*Named(operation))();
    QVERIFY_BOX(ShapeById(doc, "G")->GetDocumentBBox(), group.x(), group.y(), group.width(), group.height());
    QVERIFY_BOX(ShapeById(doc, "P")->GetDocumentBBox(), path.x(), path.y(), path.width(), path.height());
    QVERIFY(Transform(doc, "D").isEmpty());
    CheckUndoRedo(doc, before);
}

void tst_SvgOperations::distribute()
{
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<rect id=\"A\" width=\"10\" height=\"10\"/>"
                                                    "<rect id=\"B\" x=\"30\" y=\"40\" width=\"10\" height=\"10\"/>"
                                                    "<rect id=\"C\" x=\"100\" y=\"5\" width=\"20\" height=\"50\"/>"));
    // Selected against the order on the page, to show that the operation sorts by position itself.
    Select(doc, {"C", "B", "A"});
    doc.AlignHorSpace();
    // The free gaps are 30 - 10 = 20 and 100 - 40 = 60, on average 40, so B goes to 10 + 40 = 50.
    // C would land at 60 + 40 = 100, where it already is.
    QVERIFY_BOX(ShapeById(doc, "B")->GetDocumentBBox(), 50, 40, 10, 10);
    QVERIFY_BOX(ShapeById(doc, "C")->GetDocumentBBox(), 100, 5, 20, 50);
    QCOMPARE(Ids(doc.GetSelection()), QStringLiteral("A B C"));   // sorted by left edge
    CheckUndoRedo(doc, before);

    // Down the page: tops 0, 40 and 5 give the order A, C, B and one gap of
    // ((5 - 10) + (40 - 55)) / 2 = -10.
    doc.GetHistory().Undo();
    doc.AlignVerSpace();
    QCOMPARE(Ids(doc.GetSelection()), QStringLiteral("A C B"));
    // With the gap of -10, C goes to 10 - 10 = 0 and B to 50 - 10 = 40, its old place. A negative
    // gap just means that neighbours overlap.
    QVERIFY_BOX(ShapeById(doc, "C")->GetDocumentBBox(), 100, 0, 20, 50);
    QVERIFY_BOX(ShapeById(doc, "B")->GetDocumentBBox(), 30, 40, 10, 10);
}

// One element that is not a shape stops the whole distribution, whereas aligning merely passes it
// by.
void tst_SvgOperations::distributeNeedsShapesOnly()
{
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<rect id=\"A\" width=\"10\" height=\"10\"/>"
                                                    "<defs id=\"D\"/>"
                                                    "<rect id=\"C\" x=\"100\" width=\"20\" height=\"10\"/>"
                                                    "<rect id=\"B\" x=\"30\" width=\"10\" height=\"10\"/>"));
    Select(doc, {"A", "D", "C", "B"});
    doc.AlignHorSpace();
    QCOMPARE(Written(doc), before);
    QCOMPARE(doc.GetHistory().count(), 0);
    // Giving up must not leave an action open either, or later changes could end up in it.
    QVERIFY(doc.GetPendingAction() == nullptr);
}

void tst_SvgOperations::sameSize_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("transform");
    QTest::addColumn<QRectF>("box");
    // The second box is (10, 10, 20, 5); the first 40 by 20.
    QTest::newRow("width") << "AlignSameWidth" << QStringLiteral("matrix(2,0,0,1,-10,0)")
                           << QRectF(10, 10, 40, 5);
    // The scale is 20 / 5 = 4 and the top edge stays at 10, so the shift is 10 - 40 = -30. In the
    // same way the width row has 10 - 20 = -10: these operations hold the top left corner, not the
    // centre.
    QTest::newRow("height") << "AlignSameHeight" << QStringLiteral("matrix(1,0,0,4,0,-30)")
                            << QRectF(10, 10, 20, 20);
    QTest::newRow("size") << "AlignSameSize" << QStringLiteral("matrix(2,0,0,4,-10,-30)")
                          << QRectF(10, 10, 40, 20);
}

void tst_SvgOperations::sameSize()
{
    QFETCH(QString, operation);
    QFETCH(QString, transform);
    QFETCH(QRectF, box);
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<rect id=\"A\" width=\"40\" height=\"20\"/>"
                                                    "<rect id=\"B\" x=\"10\" y=\"10\" width=\"20\" height=\"5\"/>"
                                                    "<line id=\"L\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\"/>"));
    // A comes first and gives the size; B and the line are the ones to be fitted to it.
    Select(doc, {"A", "B", "L"});
    (doc.*Named(operation))();
    QCOMPARE(Transform(doc, "B"), transform);
    QVERIFY_BOX(ShapeById(doc, "B")->GetDocumentBBox(), box.x(), box.y(), box.width(), box.height());
    QVERIFY(Transform(doc, "L").isEmpty());   // no size to scale
    CheckUndoRedo(doc, before);

    // The first element gives the size only when it has one.
    doc.GetHistory().Undo();
    Select(doc, {"L", "B"});
    (doc.*Named(operation))();
    // The line comes first now and has no size to give, so B is not scaled to zero and the drawing
    // stays as it was.
    QCOMPARE(Written(doc), before);
}

void tst_SvgOperations::groupInDocumentOrder()
{
    CSVGDocument doc;
    const QString before = Load(doc, kFiveRects);
    // Selected out of order on purpose: the group must list its children as they stood in the
    // drawing, so that what covered what is kept among them.
    Select(doc, {"E", "A", "C"});
    doc.GroupSelection();
    // The new group goes to the end of the root, above the elements that were not taken in.
    CSVGElement *group = doc.GetRoot()->Children().back();
    QCOMPARE(Q(group->GetTagName()), QStringLiteral("g"));
    QCOMPARE(ChildIds(group), QStringLiteral("A C E"));
    // Only the first three characters are compared, because the id of the new group follows them
    // and is not fixed by this test.
    QCOMPARE(ChildIds(doc.GetRoot()).left(3), QStringLiteral("B D"));
    // The selection passes from the children to the group, with a single mark in place of three.
    QVERIFY(doc.GetSelection() == std::vector<CSVGElement *>{group});
    QCOMPARE(doc.GetMarks().count(), 1);
    QCOMPARE(doc.GetMarks().at(0)->colour(), QColor(Qt::green));
    QCOMPARE(ById(doc, "C")->GetParent(), group);
    QCOMPARE(doc.GetHistory().count(), 1);
    CheckUndoRedo(doc, before);
}

// An element inside a nested svg can be selected in its own right, but grouping takes in only
// direct children of the root.
void tst_SvgOperations::groupTakesOnlyRootChildren()
{
    CSVGDocument doc;
    Load(doc, QStringLiteral("<rect id=\"R\" width=\"1\" height=\"1\"/>"
                             "<svg id=\"S\"><rect id=\"N\" width=\"1\" height=\"1\"/></svg>"));
    Select(doc, {"R", "N"});
    QCOMPARE(doc.GetSelection().size(), size_t(2));
    doc.GroupSelection();
    QCOMPARE(ChildIds(doc.GetRoot()->Children().back()), QStringLiteral("R"));
    QCOMPARE(ChildIds(ById(doc, "S")), QStringLiteral("N"));

    Select(doc, {"N"});
    // With nothing that can be grouped the call makes no empty group and records no step, so the
    // count stays at 1.
    doc.GroupSelection();
    QCOMPARE(ChildIds(ById(doc, "S")), QStringLiteral("N"));
    QCOMPARE(doc.GetHistory().count(), 1);
}

void tst_SvgOperations::ungroupPushesTransformDown()
{
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<rect id=\"X\" width=\"1\" height=\"1\"/>"
                                                    "<g id=\"G\" transform=\"translate(10,0)\">"
                                                    "<rect id=\"A\" width=\"1\" height=\"1\" transform=\"scale(2)\"/>"
                                                    "<title id=\"T\">note</title></g>"
                                                    "<rect id=\"Y\" width=\"1\" height=\"1\"/>"));
    Select(doc, {"G"});
    doc.UngroupSelection();
    // The children take the place of the group, between X and Y, so the stacking order does not
    // change.
    QCOMPARE(ChildIds(doc.GetRoot()), QStringLiteral("X A T Y"));
    // The group's transform goes on the left: translate(10,0) times scale(2) keeps the shift of
    // 10. The other order would double it to 20.
    QCOMPARE(Transform(doc, "A"), QStringLiteral("matrix(2,0,0,2,10,0)"));
    // A title is not drawn and gets no transform; nor is it selected afterwards.
    QVERIFY(Transform(doc, "T").isEmpty());
    QCOMPARE(Ids(doc.GetSelection()), QStringLiteral("A"));
    // Either the id no longer leads anywhere, or it leads to an element that is out of the tree.
    QVERIFY(ById(doc, "G") == nullptr || ById(doc, "G")->GetParent() == nullptr);
    CheckUndoRedo(doc, before);
    QCOMPARE(ById(doc, "A")->GetParent(), doc.GetRoot());   // ids still found after a redo
    doc.GetHistory().Undo();
    QCOMPARE(Ids(doc.GetSelection()), QStringLiteral("G"));
}

void tst_SvgOperations::ungroupHandsPaintDown_data()
{
    QTest::addColumn<QString>("groupPaint");
    QTest::newRow("attribute") << QStringLiteral("fill=\"red\"");
    // Paint given in the group's style text must reach the child as well as paint given in an
    // attribute; in both rows it arrives as a fill attribute.
    QTest::newRow("style text") << QStringLiteral("style=\"fill:red\"");
}

void tst_SvgOperations::ungroupHandsPaintDown()
{
    QFETCH(QString, groupPaint);
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<g id=\"G\" %1><rect id=\"R\" width=\"1\" height=\"1\"/>"
                                                    "<circle id=\"C\" r=\"1\" fill=\"blue\"/></g>")
                                         .arg(groupPaint));
    Select(doc, {"G"});
    doc.UngroupSelection();
    QCOMPARE(Q(ById(doc, "R")->GetAttribute(L"fill")), QStringLiteral("red"));
    // The child's own fill wins over the group's, as it did while the group was there.
    QCOMPARE(Q(ById(doc, "C")->GetAttribute(L"fill")), QStringLiteral("blue"));
    CheckUndoRedo(doc, before);
}

void tst_SvgOperations::ungroupPassPerLevel()
{
    CSVGDocument doc;
    Load(doc, QStringLiteral("<g id=\"O\"><rect id=\"A\" width=\"1\" height=\"1\"/>"
                             "<g id=\"I\"><rect id=\"B\" width=\"1\" height=\"1\"/></g></g>"));
    Select(doc, {"O"});
    doc.UngroupSelection();
    QCOMPARE(ChildIds(doc.GetRoot()), QStringLiteral("A B"));
    QCOMPARE(Ids(doc.GetSelection()), QStringLiteral("B"));   // A left in the first pass
    QCOMPARE(doc.GetHistory().count(), 2);
    // Takes back the second pass alone, so the inner group returns with B inside it and is
    // selected.
    doc.GetHistory().Undo();
    QCOMPARE(ChildIds(doc.GetRoot()), QStringLiteral("A I"));
    QCOMPARE(ChildIds(ById(doc, "I")), QStringLiteral("B"));
    QCOMPARE(Ids(doc.GetSelection()), QStringLiteral("I"));
}

void tst_SvgOperations::ungroupKeepsPreservedBlanks()
{
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<g id=\"G\" xml:space=\"preserve\">"
                                                    "<text id=\"T\" x=\"1\" y=\"2\">  two</text>"
                                                    "<text id=\"U\" x=\"1\" y=\"4\" xml:space=\"default\">one</text>"
                                                    "<rect id=\"R\" width=\"1\" height=\"1\"/></g>"));
    Select(doc, {"G"});
    doc.UngroupSelection();
    // The text had its xml:space from the group and would lose its leading blanks without it. U
    // keeps the value of its own, and R holds no text and gets none.
    QCOMPARE(Q(ById(doc, "T")->GetAttribute(L"xml:space")), QStringLiteral("preserve"));
    QCOMPARE(Q(ById(doc, "U")->GetAttribute(L"xml:space")), QStringLiteral("default"));
    QVERIFY(ById(doc, "R")->GetAttribute(L"xml:space").empty());
    // Read again, the text keeps its blanks.
    CSVGDocument reopened;
    reopened.LoadFromBuff(doc.SaveToBuff());
    QCOMPARE(Q(reopened.SaveToBuff()), Q(doc.SaveToBuff()));
    QVERIFY(Q(doc.SaveToBuff()).contains(QStringLiteral(">  two</text>")));
    CheckUndoRedo(doc, before);
}

void tst_SvgOperations::ungroupKeepsOnlyFormerChildrenSelected()
{
    CSVGDocument doc;
    Load(doc, QStringLiteral("<rect id=\"R\" width=\"1\" height=\"1\"/>"
                             "<g id=\"G\"><rect id=\"A\" width=\"1\" height=\"1\"/>"
                             "<rect id=\"B\" width=\"1\" height=\"1\"/></g>"));
    Select(doc, {"R", "G"});
    doc.UngroupSelection();
    // R was no group and drops out of the selection. The former children are selected in the
    // reverse of their document order.
    QCOMPARE(Ids(doc.GetSelection()), QStringLiteral("B A"));
    QCOMPARE(ChildIds(doc.GetRoot()), QStringLiteral("R A B"));

    // Ungrouping then grouping again gathers the flattened contents.
    doc.GroupSelection();
    // R stays outside since it is no longer selected, and the group is again in document order
    // whatever the order of selection.
    QCOMPARE(ChildIds(doc.GetRoot()->Children().back()), QStringLiteral("A B"));
}

void tst_SvgOperations::deleteFocusedChild()
{
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<g id=\"G\"><rect id=\"A\" width=\"1\" height=\"1\"/>"
                                                    "<rect id=\"B\" width=\"1\" height=\"1\"/></g>"));
    doc.ClearSelection();
    doc.SelectElement(ById(doc, "A"), Qt::green);
    // Picking an element inside a g makes it the focused child while the group is what counts as
    // selected. The deletion then takes the child and spares the group.
    QCOMPARE(doc.GetFocusedChild(), ById(doc, "A"));
    QVERIFY(doc.DeleteSelection());
    QCOMPARE(ChildIds(ById(doc, "G")), QStringLiteral("B"));
    // The group that lost its child stays selected, and the focus must be cleared because it
    // pointed to the deleted element.
    QCOMPARE(Ids(doc.GetSelection()), QStringLiteral("G"));
    QVERIFY(doc.GetFocusedChild() == nullptr);
    CheckUndoRedo(doc, before);
}

void tst_SvgOperations::deleteElements()
{
    CSVGDocument doc;
    const QString before = Load(doc, kFiveRects);
    Select(doc, {"D", "B"});
    QVERIFY(doc.DeleteSelection());
    QCOMPARE(ChildIds(doc.GetRoot()), QStringLiteral("A C E"));
    QVERIFY(doc.GetSelection().empty());
    QCOMPARE(doc.GetMarks().count(), 0);
    CheckUndoRedo(doc, before);
    doc.GetHistory().Undo();
    // Each element has to return to its old place; B and D put back at the end would give A C E B
    // D.
    QCOMPARE(ChildIds(doc.GetRoot()), QStringLiteral("A B C D E"));
}

// A drawing of 20,000 elements goes through every operation that touches
// the whole selection, and back: each must finish (the benchmark holds the
// time), and undoing all gives the drawing as it was opened.
void tst_SvgOperations::largeDrawingEditsAndUndoesWhole()
{
    QString content;
    const int elements = 20000;
    for (int i = 0; i < elements; ++i) {
        // Every 50th element is a group with a paint and a shift to hand down, 20000 / 50 = 400 in
        // all; the others are plain rects.
        if (i % 50 == 0)
            content += QStringLiteral("<g fill=\"red\" transform=\"translate(%1,0)\"><circle r=\"2\"/></g>").arg(i % 300);
        else
            content += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"3\" height=\"3\"/>").arg(i % 300).arg(i / 300);
    }
    CSVGDocument doc;
    const QString before = Load(doc, content);
    CSVGElement *root = doc.GetRoot();
    doc.SelectAll();
    doc.GroupSelection();
    QCOMPARE(root->ChildCount(), 1);
    QCOMPARE(root->ChildAt(0)->ChildCount(), elements);
    // The big group in one pass, the small ones in the next, which leaves
    // only their circles selected.
    doc.UngroupSelection();
    QCOMPARE(root->ChildCount(), elements);
    // The second pass opened the 400 small groups, and each left one circle selected.
    QCOMPARE(doc.GetSelection().size(), size_t(elements / 50));
    // The first child is the circle of the group made for i = 0, which now carries the group's
    // fill itself.
    QCOMPARE(Q(root->ChildAt(0)->GetAttribute(L"fill")), QStringLiteral("red"));
    doc.SelectAll();
    doc.MoveSelectionBy(3, 4);
    doc.MirrorHorizontal();
    // No groups are left at this point, so this pass over the whole selection has nothing to open
    // and the grouping still finds everything selected.
    doc.UngroupSelection();
    doc.GroupSelection();
    QCOMPARE(root->ChildCount(), 1);
    // Numbered as an undone deletion numbers it: the new group gets its id.
    doc.RenumberElements();
    const QString edited = Written(doc);
    doc.SelectAll();
    QVERIFY(doc.DeleteSelection());
    QCOMPARE(root->ChildCount(), 0);

    CActionHistory &history = doc.GetHistory();
    // Remembers how far to redo. The deletion is the last of these steps, so redoing all of them
    // ends with an empty root.
    const int steps = history.cursor();
    history.Undo();
    QCOMPARE(Written(doc), edited);
    while (history.cursor() > 0)
        history.Undo();
    QCOMPARE(Written(doc), before);
    while (history.cursor() < steps)
        history.Redo();
    QCOMPARE(root->ChildCount(), 0);
    // After the full way back and forth, the deletion must still be undone to the same text as
    // before.
    history.Undo();
    QCOMPARE(Written(doc), edited);
}

void tst_SvgOperations::deleteCharacter_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("steps");
    // The caret counts the characters before it, so 2 points at c and the deletion takes the
    // character behind the caret.
    QTest::newRow("before the last character") << 2 << true << QStringLiteral("ab") << 1;
    // Nothing stands behind the caret, yet the call reports success and records a step that leaves
    // the text alone.
    QTest::newRow("at the end") << 3 << true << QStringLiteral("abc") << 1;
    // Beyond the text the call fails and the history stays empty.
    QTest::newRow("beyond the end") << 4 << false << QStringLiteral("abc") << 0;
}

void tst_SvgOperations::deleteCharacter()
{
    QFETCH(int, caret);
    QFETCH(bool, result);
    QFETCH(QString, text);
    QFETCH(int, steps);
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<text id=\"T\" x=\"0\" y=\"20\">abc</text>"));
    Select(doc, {"T"});
    doc.SetCaretIndex(caret);
    QCOMPARE(doc.DeleteSelection(), result);
    QCOMPARE(Q(ById(doc, "T")->GetText()), text);
    QCOMPARE(doc.GetHistory().count(), steps);
    // With a caret set, the deletion works on the text and must not remove the element, even where
    // no character was taken.
    QCOMPARE(ChildIds(doc.GetRoot()), QStringLiteral("T"));
    // Only the first row changes the text; there the caret has to survive the edit and the undo
    // has to bring the character back.
    if (text != QStringLiteral("abc")) {
        QVERIFY(doc.GetMarks().textCaret() != nullptr);
        CheckUndoRedo(doc, before);
    }
}

void tst_SvgOperations::layerOrder_data()
{
    // A, B, C and D in that order; only A and D overlap.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("order");
    // C overlaps neither A nor B, so it sinks past both to the very bottom.
    QTest::newRow("down, nothing below overlaps") << "LayerDown" << "C" << "C A B D";
    // Going down from D, the nearest element it overlaps is A, so D lands directly beneath A; B
    // and C in between are skipped.
    QTest::newRow("down, below the nearest overlap") << "LayerDown" << "D" << "D A B C";
    QTest::newRow("up, nothing above overlaps") << "LayerUp" << "B" << "A C B D";
    // D is the first above A that it overlaps and also the last child, so A becomes the new last
    // one.
    QTest::newRow("up, the last overlaps") << "LayerUp" << "A" << "B C D A";
    QTest::newRow("bottom") << "LayerBottom" << "C" << "C A B D";
    QTest::newRow("top") << "LayerTop" << "B" << "A C D B";
}

void tst_SvgOperations::layerOrder()
{
    QFETCH(QString, operation);
    QFETCH(QString, element);
    QFETCH(QString, order);
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<rect id=\"A\" width=\"10\" height=\"10\"/>"
                                                    "<rect id=\"B\" x=\"50\" y=\"50\" width=\"10\" height=\"10\"/>"
                                                    "<rect id=\"C\" x=\"100\" y=\"100\" width=\"10\" height=\"10\"/>"
                                                    "<rect id=\"D\" x=\"5\" y=\"5\" width=\"10\" height=\"10\"/>"));
    // Each row moves a single element; whatever the distance, it must be one step in the history.
    Select(doc, {element});
    (doc.*Named(operation))();
    QCOMPARE(ChildIds(doc.GetRoot()), order);
    QCOMPARE(doc.GetHistory().count(), 1);
    CheckUndoRedo(doc, before);
}

void tst_SvgOperations::layerMovesOnlyRootChildren()
{
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<rect id=\"R\" width=\"1\" height=\"1\"/>"
                                                    "<svg id=\"S\"><rect id=\"N\" width=\"1\" height=\"1\"/>"
                                                    "<rect id=\"M\" width=\"1\" height=\"1\"/></svg>"));
    Select(doc, {"N"});
    // All four moves are tried on an element inside a nested svg, and none of them may move it or
    // record a step.
    for (Operation layer : {&CSVGDocument::LayerTop, &CSVGDocument::LayerUp, &CSVGDocument::LayerDown,
                            &CSVGDocument::LayerBottom})
        (doc.*layer)();
    QCOMPARE(Written(doc), before);
    QCOMPARE(doc.GetHistory().count(), 0);
    QCOMPARE(Q(doc.FindUpperOverlapId(ById(doc, "N"))), QStringLiteral(""));   // M, the last, overlaps
    // Both rects cover the same unit square. The search for overlaps works among the children of
    // the nested svg, even though the moves leave them alone.
    QCOMPARE(Q(doc.FindLowerOverlapId(ById(doc, "M"))), QStringLiteral("N"));
}

void tst_SvgOperations::insertImage_data()
{
    QTest::addColumn<QString>("base64");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    // A real PNG made in memory, so the test needs no file. Its sides differ, 3 by 2, to show up a
    // swapped width and height.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QTest::newRow("empty") << QString() << "0" << "0";
    QTest::newRow("picture") << QString::fromLatin1(buffer.data().toBase64()) << "3" << "2";
    // Valid base64 whose bytes are no image. There is no size to read, so both sides become 0, the
    // same as for empty data.
    QTest::newRow("not a picture") << QStringLiteral("bm90IGEgcGljdHVyZQ==") << "0" << "0";
}

void tst_SvgOperations::insertImage()
{
    QFETCH(QString, base64);
    QFETCH(QString, width);
    QFETCH(QString, height);
    CSVGDocument doc;
    const QString before = Load(doc, QStringLiteral("<rect id=\"R\" width=\"1\" height=\"1\"/>"));
    Select(doc, {"R"});
    doc.InsertImage(W(base64));
    // The image goes to the end of the root, above everything else, and replaces R as the
    // selection.
    CSVGElement *image = doc.GetRoot()->Children().back();
    QCOMPARE(Q(image->GetTagName()), QStringLiteral("image"));
    QCOMPARE(Q(image->GetAttribute(L"x")), QStringLiteral("0"));
    QCOMPARE(Q(image->GetAttribute(L"width")), width);
    QCOMPARE(Q(image->GetAttribute(L"height")), height);
    // The data is kept as it was given, even when no picture could be read from it.
    QCOMPARE(Q(image->GetAttribute(L"xlink:href")), QStringLiteral("data:image/png;base64,") + base64);
    QVERIFY(doc.GetSelection() == std::vector<CSVGElement *>{image});
    QCOMPARE(doc.GetHistory().count(), 1);
    CheckUndoRedo(doc, before);
}

void tst_SvgOperations::lockAndUnlock()
{
    CSVGDocument doc;
    Load(doc, QStringLiteral("<rect id=\"A\" width=\"1\" height=\"1\"/><rect id=\"B\" width=\"1\" height=\"1\"/>"
                             "<rect id=\"C\" width=\"1\" height=\"1\"/>"
                             "<g id=\"G\"><rect id=\"D\" width=\"1\" height=\"1\"/></g>"));
    Select(doc, {"A", "B"});
    doc.LockSelection();
    // Locked elements leave the selection and their marks go with them; SelectAll then passes them
    // by.
    QVERIFY(doc.GetSelection().empty());
    QCOMPARE(doc.GetMarks().count(), 0);
    doc.SelectAll();
    QCOMPARE(Ids(doc.GetSelection()), QStringLiteral("C G"));

    // A child picked inside a group is locked alone; the group stays selected.
    doc.SelectElement(ById(doc, "D"), Qt::green);
    doc.LockSelection();
    QVERIFY(doc.GetFocusedChild() == nullptr);
    QVERIFY(ById(doc, "D")->IsLocked());
    QCOMPARE(Ids(doc.GetSelection()), QStringLiteral("C G"));

    doc.UnlockAll();
    doc.SelectAll();
    QCOMPARE(Ids(doc.GetSelection()), QStringLiteral("A B C G"));
    // Locking and unlocking are not part of the history, so an undo does not touch them.
    QCOMPARE(doc.GetHistory().count(), 0);
}

SVG_TEST_SUITE(tst_SvgOperations)
#include "tst_svgoperations.moc"
