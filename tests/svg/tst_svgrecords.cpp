/*
 * Builds undo records by hand around changes made straight on the element tree, then steps the
 * history back and forth and compares the written text. Deletion, attribute, text, layer and
 * ungroup records are made before the change, addition and group records after it; attribute, text
 * and layer records also get an Update once the change is made. Load gives the baseline, and
 * CheckUndoRedo leaves the drawing redone, which the checks after it count on. The mark tests load
 * a few shapes, ask the document's mark list for their marks and compare handles, outline and
 * caret with worked positions.
 */
#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgdictionary.h"
#include "svgdocument.h"
#include "svgroot.h"
#include "svgshape.h"
#include "svgtestsuites.h"
#include "svgundocheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

// The undo records, the history and the selection marks that a document holds.
class tst_SvgRecords : public QObject
{
    Q_OBJECT

private slots:
    void historyCursor();
    void emptyHistoryChangesNothing();
    // Qt Test takes the rows from the slot ending in _data and runs the slot of the same name
    // without that ending once per row, so the two names must stay in step.
    void deletionUndoneAndRedone_data();
    void deletionUndoneAndRedone();
    void compositeOfDeletions();
    void attributeAndTextRecords();
    void additionRecord();
    void layerRecord();
    void groupRecordKeepsTheOrder();
    void ungroupRecord();
    void groupingUndoneAndRedoneKeepsIdsAndCtms_data();
    void groupingUndoneAndRedoneKeepsIdsAndCtms();
    void nestedComposites();
    void circleMark();
    void rotatedRectMark();
    void lineAndPolygonMarks();
    void pathMark();
    void textMark();
    void markListOperations();
    void markShowsTheShapeAsItIsWhenLookedAt();
    void selectionAndMarksThroughManyRemovals();
    void selectionOfAnotherDocumentIsNotShared();
};

namespace {

// Three unit squares in a row at x = 0, 2 and 4: one has neighbours on both sides, the other two
// stand at the ends of the child list.
const wchar_t *const kDrawing =
    L"<svg><rect id=\"A\" width=\"1\" height=\"1\"/><rect id=\"B\" x=\"2\" width=\"1\" height=\"1\"/>"
    L"<rect id=\"C\" x=\"4\" width=\"1\" height=\"1\"/></svg>";

// Loads a drawing and writes it out, as the baseline the records are checked
// against. Numbered as the editor numbers a drawing it shows, which gives
// every element an id.
QString Load(CSVGDocument &doc, const wchar_t *svg)
{
    doc.LoadFromBuff(svg);
    // Must come before the text is written: ids given later would make the baseline differ from
    // the drawing.
    doc.RenumberElements();
    return Q(doc.SaveToBuff());
}

CSVGElement *Byid(CSVGDocument &doc, const wchar_t *id)
{
    return doc.GetElementById(id);
}

// Deletes as one step of its own when into is null, otherwise as a part of that composite, which
// the callers have already put in the history or in an outer composite.
void Delete(CSVGDocument &doc, CActionComposite *into, CSVGElement *element)
{
    // Made while the element still has its parent and neighbours; after the removal below there
    // would be no place to read.
    auto *record = new CActionDel(&doc, element);
    if (into)
        into->add(record);
    else
        doc.GetHistory().push(record);
    element->RemoveFromParent(true);
}

// A record that changes no document and only counts its undos, so that the history can be tested
// by itself. The counter is held by reference and belongs to the test.
struct Probe : CActionBase
{
    explicit Probe(int &counter) : CActionBase(Composite, nullptr), undone(counter) {}
    std::wstring Undo() override { ++undone; return std::wstring(); }
    int &undone;
};

CSVGPoint At(const CHandlePoint &handle)
{
    return CSVGPoint(handle.x, handle.y);
}

// Turned shapes go through sines and cosines in float, so their corners miss the whole numbers by
// a little and cannot be compared exactly.
bool Near(const CSVGPoint &p, float x, float y)
{
    return std::fabs(p.x - x) < 1e-3f && std::fabs(p.y - y) < 1e-3f;
}

// Loads a new drawing on each call, so a test finishes with one mark before it asks for the next.
// The first child has to be a shape, as the cast is not checked; an activeIndex of -1 asks for no
// active point and no caret.
CSelectionMark *Mark(CSVGDocument &doc, const wchar_t *svg, int activeIndex = -1)
{
    doc.LoadFromBuff(std::wstring(L"<svg>") + svg + L"</svg>");
    auto *shape = static_cast<CSVGElementShape *>(doc.GetRoot()->ChildAt(0));
    return doc.GetMarks().updateWithCaret(shape, activeIndex);
}

// What undo and redo must give back beside the text: which element holds
// each id, and where every element is drawn.
struct TreeState
{
    // Holds pointers, so equal maps mean that undo brought back the very same elements and not
    // copies with the same ids.
    std::map<std::wstring, CSVGElement *> ids;
    // One matrix for each element in the order they are collected, so a changed order shows as
    // well as a changed place.
    std::vector<std::array<float, 6>> ctms;
};

TreeState StateOf(CSVGDocument &doc)
{
    TreeState state;
    std::vector<CSVGElement *> elements;
    doc.GetRoot()->CollectElements(elements, true);
    for (CSVGElement *element : elements) {
        // Asks the document for the id instead of storing the element at hand: this tests the
        // document's lookup, which could still point to an element that has left the tree.
        if (!element->GetId().empty())
            state.ids[element->GetId()] = doc.GetElementById(element->GetId());
        const CSVGMatrix m = element->GetCTM();
        state.ctms.push_back({m.a, m.b, m.c, m.d, m.e, m.f});
    }
    return state;
}

// A failed check leaves only this helper. The test is marked as failed, but its caller runs on.
void CompareStates(const TreeState &actual, const TreeState &expected)
{
    QVERIFY(actual.ids == expected.ids);
    QVERIFY(actual.ctms == expected.ctms);
}

} // namespace

// Four pushes and two undos bring the cursor from 4 to 2. The next push drops the two undone
// records before adding its own, which gives a count and a cursor of 3.
void tst_SvgRecords::historyCursor()
{
    CActionHistory history;
    int undone = 0;
    for (int i = 0; i < 4; ++i)
        history.push(new Probe(undone));
    history.Undo();
    history.Undo();
    QCOMPARE(history.cursor(), 2);
    history.push(new Probe(undone));
    QCOMPARE(history.count(), 3);   // the two undone records are gone
    // The new record is the last one, so there is nothing ahead of the cursor: redo gives an empty
    // text and leaves the cursor alone.
    QVERIFY(history.Redo().empty());
    QCOMPARE(history.cursor(), 3);
    history.dropLast();
    QCOMPARE(history.count(), 2);
    QCOMPARE(history.cursor(), 2);
    QCOMPARE(undone, 2);            // dropping does not undo
    history.clear();
    // Dropping from an empty history has to do nothing, and the count must not fall below zero.
    history.dropLast();
    QCOMPARE(history.count(), 0);
}

void tst_SvgRecords::emptyHistoryChangesNothing()
{
    CSVGDocument doc;
    const QString before = Load(doc, kDrawing);
    QVERIFY(doc.GetHistory().Undo().empty());
    QVERIFY(doc.GetHistory().Redo().empty());
    // A step without children still takes a place in the history; undoing and redoing it must
    // leave the text as it was.
    doc.GetHistory().push(new CActionComposite(&doc));
    doc.GetHistory().Undo();
    doc.GetHistory().Redo();
    QCOMPARE(Written(doc), before);
}

// The place in the child list is what differs: the first has no element before it, the last none
// after it, and each must return to its own place.
void tst_SvgRecords::deletionUndoneAndRedone_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("middle") << "B";
    QTest::newRow("first") << "A";
    QTest::newRow("last") << "C";
}

void tst_SvgRecords::deletionUndoneAndRedone()
{
    QFETCH(QString, id);
    CSVGDocument doc;
    const QString before = Load(doc, kDrawing);
    Delete(doc, nullptr, doc.GetElementById(id.toStdWString()));
    CheckUndoRedo(doc, before);
}

void tst_SvgRecords::compositeOfDeletions()
{
    CSVGDocument doc;
    const QString before = Load(doc, kDrawing);
    auto *composite = new CActionComposite(&doc);
    // Pushed while still empty. The deletions are added afterwards, and the history must undo them
    // as parts of this one step.
    doc.GetHistory().push(composite);
    Delete(doc, composite, Byid(doc, L"A"));
    // A is already gone when B's record is made, so neither element can count on the other being
    // there; undone, the order must still be A, B, C.
    Delete(doc, composite, Byid(doc, L"B"));
    CheckUndoRedo(doc, before);
    // One undo brings back both elements, and they become the selection.
    doc.GetHistory().Undo();
    QCOMPARE(doc.GetSelection().size(), size_t(2));
}

void tst_SvgRecords::attributeAndTextRecords()
{
    CSVGDocument doc;
    // The file gives y an empty value: undone, it comes back empty, not gone.
    QString before = Load(doc, L"<svg><rect id=\"A\" width=\"1\" y=\"\" data-note=\"\"/>"
                               L"<title id=\"T\">old</title></svg>");
    CSVGElement *rect = Byid(doc, L"A");
    std::vector<CActionAttr *> records;
    // Four cases: a value to change, an attribute that is absent, an empty known one and an empty
    // data attribute. The record is made now, while the old value or its absence can still be
    // read.
    for (const wchar_t *name : {L"width", L"transform", L"y", L"data-note"}) {
        records.push_back(new CActionAttr(&doc, rect, name));
        doc.GetHistory().push(records.back());
    }
    rect->SetAttribute(L"width", L"7", true);
    rect->SetAttribute(L"transform", L"translate(3,0)", true);
    rect->SetAttribute(L"y", L"5", true);
    rect->SetAttribute(L"data-note", L"seen", true);
    // Redo needs the new values, which did not exist when the records were made.
    for (CActionAttr *record : records)
        record->Update();
    const QString after = Written(doc);
    // Each attribute was pushed as its own step, so it takes as many undos as there are records.
    for (size_t i = 0; i < records.size(); ++i)
        doc.GetHistory().Undo();
    QCOMPARE(Written(doc), before);
    QVERIFY(!rect->Attributes().count(uint16_t(CSVGDictionary::AttrId(L"transform"))));   // gone again
    for (size_t i = 0; i < records.size(); ++i)
        doc.GetHistory().Redo();
    QCOMPARE(Written(doc), after);
    // Redo has to renew the matrix along with the text: translate(3,0) puts 3 in e, the shift in
    // x.
    QCOMPARE(rect->GetCTM().e, 3.0f);

    // A new baseline, since the four attribute steps stay redone and only the text step is tested
    // from here.
    before = Written(doc);
    CSVGElement *title = Byid(doc, L"T");
    auto *value = new CActionValue(&doc, title);
    doc.GetHistory().push(value);
    title->SetText(L"new", true);
    value->Update();
    CheckUndoRedo(doc, before);
}

// An addition is recorded after the fact: the record takes the circle when it already stands under
// the root. Redone, the circle is the last element of the selection.
void tst_SvgRecords::additionRecord()
{
    CSVGDocument doc;
    const QString before = Load(doc, kDrawing);
    CSVGElement *circle = doc.CreateElement(L"circle");
    circle->SetAttribute(L"id", L"new", false);
    doc.GetRoot()->AddChild(circle, true, true);
    doc.GetHistory().push(new CActionAdd(&doc, doc.GetRoot(), circle));
    CheckUndoRedo(doc, before);
    QCOMPARE(doc.GetSelection().back(), circle);
}

void tst_SvgRecords::layerRecord()
{
    CSVGDocument doc;
    const QString before = Load(doc, kDrawing);
    CSVGElement *c = Byid(doc, L"C");
    // The record is made at C's old place and updated at the new one; swapped with the move, it
    // would see the same place twice.
    auto *record = new CActionLayer(&doc, c);
    doc.GetHistory().push(record);
    doc.GetRoot()->InsertBefore(c, nullptr, true, true);   // to the first place
    record->Update();
    CheckUndoRedo(doc, before);
    QCOMPARE(doc.GetRoot()->ChildAt(0), c);
}

void tst_SvgRecords::groupRecordKeepsTheOrder()
{
    CSVGDocument doc;
    const QString before = Load(doc, kDrawing);
    CSVGElement *group = doc.CreateElement(L"g");
    doc.GetRoot()->AddChild(group, true, true);
    // Appended in drawing order, which is also the order they are painted in, so a group that came
    // back as C, B, A would change the picture where shapes overlap.
    for (const wchar_t *id : {L"A", L"B", L"C"})
        group->AppendChild(Byid(doc, id), true);
    doc.GetHistory().push(new CActionGroup(&doc, group));
    CheckUndoRedo(doc, before);
    // The drawing is redone here, and the same group element is expected back with A first and C
    // last.
    QCOMPARE(Q(group->ChildAt(0)->GetId()), QStringLiteral("A"));
    QCOMPARE(Q(group->ChildAt(2)->GetId()), QStringLiteral("C"));
}

void tst_SvgRecords::ungroupRecord()
{
    CSVGDocument doc;
    const QString before = Load(doc, L"<svg><rect id=\"X\"/><g id=\"G\" transform=\"translate(10,0)\">"
                                     L"<rect id=\"A\" transform=\"scale(2)\"/><rect id=\"B\" transform=\"\"/></g></svg>");
    CSVGElement *group = Byid(doc, L"G");
    // G is the last child, so NextSibling gives null, and the record must take that as the end of
    // the list. Both arguments are read before the group is emptied.
    doc.GetHistory().push(new CActionUnGroup(&doc, group, group->NextSibling()));
    // Dissolve as the document does: children take over the group's transform and place.
    const CSVGMatrix groupTransform = group->GetTransformMatrix();
    for (const wchar_t *id : {L"A", L"B"}) {
        CSVGElement *child = Byid(doc, id);
        // The group's matrix goes on the left, so the child's own transform acts first. For A,
        // scale(2) then translate(10,0) gives matrix(2,0,0,2,10,0); the other way round the shift
        // would be 20. B's empty transform leaves just the group's.
        CSVGMatrix m = groupTransform;
        m.Multiply(child->GetTransformMatrix());
        child->SetAttribute(L"transform", m.ToString(), true);
        doc.GetRoot()->InsertBefore(child, group, true, true);
    }
    group->RemoveFromParent(true);
    CheckUndoRedo(doc, before);
    // Children 0 to 2 are now X, A and B, each put in front of the group before it was removed, so
    // place 1 holds A.
    QCOMPARE(Q(doc.GetRoot()->ChildAt(1)->GetAttribute(L"transform")), QStringLiteral("matrix(2,0,0,2,10,0)"));
    doc.GetHistory().Undo();
    QCOMPARE(doc.GetRoot()->ChildAt(1), group);   // back as the last child
}

void tst_SvgRecords::groupingUndoneAndRedoneKeepsIdsAndCtms_data()
{
    QTest::addColumn<bool>("ungroup");
    QTest::newRow("group") << false;
    QTest::newRow("ungroup") << true;
}

void tst_SvgRecords::groupingUndoneAndRedoneKeepsIdsAndCtms()
{
    QFETCH(bool, ungroup);
    CSVGDocument doc;
    // Transforms on several levels, a viewBox twice the page size, and a style element inside the
    // group that colours the circle beside it: grouping moves all of these to other parents.
    const QString before = Load(doc, L"<svg viewBox=\"0 0 600 600\" width=\"300\" height=\"300\">"
                                     L"<rect id=\"A\" transform=\"rotate(30)\" width=\"4\" height=\"2\"/>"
                                     L"<g id=\"G\" transform=\"translate(10,5)\"><style>.c{fill:red}</style>"
                                     L"<circle id=\"B\" class=\"c\" r=\"3\" transform=\"scale(2)\"/></g>"
                                     L"<path id=\"P\" d=\"M0 0L4 4\"/></svg>");
    const TreeState stateBefore = StateOf(doc);
    doc.SelectAll();
    if (ungroup)
        doc.UngroupSelection();
    else
        doc.GroupSelection();
    // Gives new elements their ids before the text and state are taken; otherwise redo would be
    // compared with a drawing numbered differently.
    doc.RenumberElements();
    const QString after = Q(doc.SaveToBuff());
    const TreeState stateAfter = StateOf(doc);
    // Without a real change the rounds below would compare equal texts and prove nothing.
    QVERIFY(after != before);
    // The second round starts from a tree that redo has rebuilt, so leftovers of the first pass
    // come to light.
    for (int round = 0; round < 2; ++round) {
        doc.Undo();
        QCOMPARE(Q(doc.SaveToBuff()), before);
        CompareStates(StateOf(doc), stateBefore);
        doc.Redo();
        QCOMPARE(Q(doc.SaveToBuff()), after);
        CompareStates(StateOf(doc), stateAfter);
    }
    // The style element leaves and enters the tree in the rounds above; its sheet must be
    // registered once, not once per pass.
    QCOMPARE(doc.StyleSheets().size(), size_t(1));
}

void tst_SvgRecords::nestedComposites()
{
    CSVGDocument doc;
    const QString before = Load(doc, kDrawing);
    auto *outer = new CActionComposite(&doc);
    auto *inner = new CActionComposite(&doc);
    doc.GetHistory().push(outer);
    // The inner composite joins the outer one before it has any records. The outer one ends with
    // two direct children, the inner composite and A's deletion; C's counts inside the inner one.
    outer->add(inner);
    Delete(doc, inner, Byid(doc, L"C"));
    Delete(doc, outer, Byid(doc, L"A"));
    CheckUndoRedo(doc, before);
    QCOMPARE(int(outer->GetChildren().size()), 2);
}

void tst_SvgRecords::circleMark()
{
    CSVGDocument doc;
    CSelectionMark *mark = Mark(doc, L"<circle cx=\"50\" cy=\"50\" r=\"10\"/>");
    // The circle's box runs from 40 to 60. Eight handles go clockwise from its top-left corner,
    // and the ninth, for rotation, stands 25 above the middle of the top edge, at y = 40 - 25 =
    // 15.
    const float expected[][2] = {{40, 40}, {50, 40}, {60, 40}, {60, 50}, {60, 60},
                                 {50, 60}, {40, 60}, {40, 50}, {50, 15}};
    QCOMPARE(mark->handles().size(), 9);
    for (int i = 0; i < 9; ++i) {
        QVERIFY(Near(At(mark->handles()[i]), expected[i][0], expected[i][1]));
        QCOMPARE(mark->handles()[i].kind, CHandlePoint::TopLeft + i);
    }
    QCOMPARE(mark->outline().size(), 5);
    QCOMPARE(mark->outline()[0].colour, QColor(Qt::blue));
    QCOMPARE(mark->outline()[0].penStyle, int(Qt::DashLine));
}

void tst_SvgRecords::rotatedRectMark()
{
    CSVGDocument doc;
    // rotate(90) takes (x, y) to (-y, x): the corner (20, 0) lands on (0, 20), and the rotation
    // handle at (10, -25) on (25, 10).
    CSelectionMark *mark = Mark(doc, L"<rect width=\"20\" height=\"10\" transform=\"rotate(90)\"/>");
    QCOMPARE(mark->handles().size(), 9);
    QVERIFY(mark->outline().isEmpty());
    QVERIFY(Near(At(mark->handles()[2]), 0, 20));       // top-right corner turned
    QVERIFY(Near(At(mark->handles()[8]), 25, 10));      // rotation handle beside the rect
}

void tst_SvgRecords::lineAndPolygonMarks()
{
    CSVGDocument doc;
    // Lines and polygons have one handle for each point, and its kind is the number of that point.
    CSelectionMark *line = Mark(doc, L"<line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/>");
    QCOMPARE(line->handles().size(), 2);
    QCOMPARE(line->handles()[1].kind, 1);
    CSelectionMark *polygon = Mark(doc, L"<polygon points=\"0,0 10,0 10,10 0,10\"/>");
    QCOMPARE(polygon->handles().size(), 4);
    QCOMPARE(polygon->handles()[3].kind, 3);
    QVERIFY(Near(At(polygon->handles()[2]), 10, 10));
}

void tst_SvgRecords::pathMark()
{
    CSVGDocument doc;
    const wchar_t *path = L"<path d=\"M0 0 C 1 1 2 2 10 10 C 11 11 12 12 20 20\"/>";
    // Segment 2, the second curve, is active and adds two control handles to the three end points.
    CSelectionMark *mark = Mark(doc, path, 2);
    QCOMPARE(mark->handles().size(), 5);
    QCOMPARE(mark->handles()[2].kind, 2);
    QCOMPARE(mark->handles()[2].index, 1);
    // The curve's second control (12, 12) mirrored about its end (20, 20): 2 * 20 - 12 = 28.
    QVERIFY(Near(At(mark->handles()[2]), 28, 28));   // the mirrored control
    QCOMPARE(mark->handles()[3].index, 0);
    QCOMPARE(mark->handles()[4].index, -1);
    QCOMPARE(mark->outline().size(), 1);
    QCOMPARE(Mark(doc, path, -1)->handles().size(), 3);
}

void tst_SvgRecords::textMark()
{
    CSVGDocument doc;
    CSelectionMark *plain = Mark(doc, L"<text x=\"10\" y=\"40\" font-family=\"DejaVu Sans\">abc</text>");
    QCOMPARE(plain->outline().size(), 8);
    QVERIFY(!plain->caret());
    // 99 lies far past the three letters, and a caret must still be shown.
    CSelectionMark *editing = Mark(doc, L"<text x=\"10\" y=\"40\" font-family=\"DejaVu Sans\">abc</text>", 99);
    QVERIFY(editing->caret());
    QCOMPARE(doc.GetMarks().textCaret(), editing->caret());
    QCOMPARE(editing->caret()->companionStart.x, editing->caret()->caretStart.x + 1);
    // A rebuild makes the marks anew without a caret, so editing has to ask for it again.
    doc.GetMarks().rebuildAll();
    QVERIFY(!doc.GetMarks().textCaret());
    // Marked again without a caret, or unmarked, the text shows none.
    auto *text = editing->shape();
    doc.GetMarks().updateWithCaret(text, 1);
    QVERIFY(doc.GetMarks().textCaret());
    doc.GetMarks().update(text, Qt::green);
    QVERIFY(!doc.GetMarks().textCaret());
    doc.GetMarks().updateWithCaret(text, 2);
    doc.GetMarks().remove(text);
    QVERIFY(!doc.GetMarks().textCaret());
    // Index 0 is a real place, before the first letter; only the negative index means no caret.
    doc.GetMarks().updateWithCaret(text, 0);
    QVERIFY(doc.GetMarks().textCaret());
}

void tst_SvgRecords::markListOperations()
{
    CSVGDocument doc;
    doc.LoadFromBuff(L"<svg><rect width=\"4\" height=\"4\"/><rect x=\"50\"/></svg>");
    auto *small = static_cast<CSVGElementShape *>(doc.GetRoot()->ChildAt(0));
    auto *other = static_cast<CSVGElementShape *>(doc.GetRoot()->ChildAt(1));
    CSelectionMarkList &marks = doc.GetMarks();
    marks.update(small, Qt::red);
    // An existing mark keeps its first colour: the green asked for here is ignored.
    QCOMPARE(marks.update(small, Qt::green)->colour(), QColor(Qt::red));
    QCOMPARE(marks.updateWithCaret(other, -1)->colour(), QColor(Qt::green));
    QCOMPARE(marks.count(), 2);
    // (2, 1) is nearer to the handle in the middle of the top edge, at (2, 0), yet the answer is
    // the corner (0, 0). On so small a shape several handles are in reach, and the first in order
    // wins.
    QCOMPARE(marks.hitHandle(small, CSVGPoint(2, 1)).kind, int(CHandlePoint::TopLeft));
    QCOMPARE(marks.hitHandle(small, CSVGPoint(20, 20)).kind, -1);
    QCOMPARE(marks.hitHandle(nullptr, CSVGPoint(0, 0)).kind, -1);
    marks.remove(nullptr);
    QCOMPARE(marks.count(), 2);
    marks.remove(small);
    QCOMPARE(marks.at(0)->shape(), other);
}

void tst_SvgRecords::markShowsTheShapeAsItIsWhenLookedAt()
{
    CSVGDocument doc;
    doc.LoadFromBuff(L"<svg><rect width=\"4\" height=\"4\"/></svg>");
    auto *rect = static_cast<CSVGElementShape *>(doc.GetRoot()->ChildAt(0));
    // The mark is kept across the move, and the check below reads the handles through this same
    // pointer.
    CSelectionMark *mark = doc.GetMarks().update(rect, Qt::green);
    // Moved after marking, before anything looked at the mark.
    rect->SetAttribute(L"transform", L"translate(100 0)", true);
    rect->UpdateCTM(nullptr);
    QVERIFY(Near(At(mark->handles()[0]), 100, 0));
    rect->SetAttribute(L"x", L"7", true);
    doc.GetMarks().update(rect, Qt::green);
    // The x of 7 and the shift of 100 add up to 107.
    QVERIFY(Near(At(doc.GetMarks().at(0)->handles()[0]), 107, 0));
    // Taking the transform away leaves the shape where its own attributes say.
    rect->SetAttribute(L"transform", L"", true);
    rect->UpdateCTM(nullptr);
    doc.GetMarks().rebuildAll();
    QVERIFY(Near(At(doc.GetMarks().at(0)->handles()[0]), 7, 0));
}

namespace {

// Compares pointers, so an element that merely looks the same in another document does not count.
bool Selected(const CSVGDocument &doc, CSVGElement *element)
{
    const std::vector<CSVGElement *> selection = doc.GetSelection();
    return std::find(selection.begin(), selection.end(), element) != selection.end();
}

} // namespace

void tst_SvgRecords::selectionAndMarksThroughManyRemovals()
{
    CSVGDocument doc;
    std::wstring svg = L"<svg>";
    for (int i = 0; i < 40; ++i)
        svg += L"<rect x=\"" + std::to_wstring(i) + L"\" width=\"1\" height=\"1\"/>";
    doc.LoadFromBuff(svg + L"</svg>");
    doc.SelectAll();
    const std::vector<CSVGElement *> all = doc.GetSelection();
    std::vector<CSVGElement *> odd, even;
    for (size_t i = 0; i < all.size(); ++i)
        (i % 2 ? odd : even).push_back(all[i]);
    // Taken out and put back many times with nothing looking at the lists
    // between: the gaps left behind are closed as they go.
    for (int round = 0; round < 200; ++round) {
        doc.UnselectElements(odd);
        for (CSVGElement *element : odd)
            doc.SelectElement(element, Qt::green);
    }
    // Each element selected again goes to the end, so the evens, which were not touched, come
    // first and the odds follow in their own order.
    std::vector<CSVGElement *> expected = even;
    expected.insert(expected.end(), odd.begin(), odd.end());
    QCOMPARE(doc.GetSelection(), expected);
    QCOMPARE(doc.GetMarks().count(), 40);
    // The marks must stand in the same order as the selection, not just be equal in number.
    for (int i = 0; i < 40; ++i)
        QCOMPARE(static_cast<CSVGElement *>(doc.GetMarks().at(i)->shape()), expected[size_t(i)]);
    doc.UnselectElements(even);
    QCOMPARE(doc.GetSelection(), odd);
    QVERIFY(!Selected(doc, even.front()));
    QVERIFY(Selected(doc, odd.front()));
    // (0, 0) is exactly this element's corner, so -1 can only mean that its mark is gone. The
    // first odd one starts at x = 1 and is still hit there.
    QCOMPARE(doc.GetMarks().hitHandle(static_cast<CSVGElementShape *>(even.front()), CSVGPoint(0, 0)).kind, -1);
    QCOMPARE(doc.GetMarks().hitHandle(static_cast<CSVGElementShape *>(odd.front()), CSVGPoint(1, 0)).kind,
             int(CHandlePoint::TopLeft));
}

void tst_SvgRecords::selectionOfAnotherDocumentIsNotShared()
{
    // Both documents put their first element at the same place of their
    // lists: neither counts the other's as its own.
    CSVGDocument first, second;
    first.LoadFromBuff(L"<svg><rect width=\"1\" height=\"1\"/></svg>");
    second.LoadFromBuff(L"<svg><rect width=\"1\" height=\"1\"/></svg>");
    first.SelectAll();
    second.SelectAll();
    CSVGElement *mine = first.GetRoot()->ChildAt(0), *theirs = second.GetRoot()->ChildAt(0);
    QVERIFY(Selected(first, mine));
    QVERIFY(!Selected(first, theirs));
    // Asking one document to unselect the other's element must change neither selection.
    first.UnselectElements({theirs});
    QVERIFY(Selected(first, mine));
    QVERIFY(Selected(second, theirs));
    QCOMPARE(first.GetMarks().count(), 1);
}

SVG_TEST_SUITE(tst_SvgRecords)
#include "tst_svgrecords.moc"
