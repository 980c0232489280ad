/*
 * These tests edit an in-memory CSVGDocument through SetProperty and read the outcome back from
 * attributes, drawing-style getters and the action history; only the view options are tested
 * without it. SetProperty takes parallel lists of names and values, plus a flag that lets the
 * drawing style for new shapes follow the edit. With nothing selected the edit goes to the canvas
 * and leaves no history; with a selection it goes to the elements and becomes one undoable step.
 * Each test builds its own document, so no state passes between tests or data rows.
 */
#include "actionhistory.h"
#include "svgbasicshapes.h"
#include "svgdocument.h"
#include "svgpath.h"
#include "svgroot.h"
#include "svgtestsuites.h"

// The property pane's edits of the canvas and the selection, and undo, also
// while a shape is drawn point by point.
class tst_SvgProperties : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, but a slot ending in _data only fills the table
    // for its namesake, which then runs once per row. Renaming one of a pair breaks the link.
    void canvasProperties_data();
    void canvasProperties();
    void listsOfDifferentLengthsAreIgnored();
    void selectedElementsUndoneInOneStep();
    void textStyleButtonsSwitchOff_data();
    void textStyleButtonsSwitchOff();
    void focusedChildAloneChanges();
    void drawingStyle();
    void textContentIsUndone();
    void undoWhileDrawing_data();
    void undoWhileDrawing();
    void viewOptions();
};

namespace {

using Texts = std::vector<std::wstring>;

// Fills the caller's document and hands the same object back, so nothing new is owned by the
// caller.
CSVGDocument &Load(CSVGDocument &doc, const wchar_t *svg)
{
    doc.LoadFromBuff(svg);
    doc.RenumberElements();
    return doc;
}

// The id must exist in the loaded markup, because the element is dereferenced unchecked. Comparing
// the result with QString() accepts a missing attribute and an empty one alike, since Qt treats
// null and empty strings as equal.
QString Attr(CSVGDocument &doc, const wchar_t *id, const wchar_t *name)
{
    return Q(doc.GetElementById(id)->GetAttribute(name));
}

QString RootAttr(CSVGDocument &doc, const wchar_t *name)
{
    return Q(doc.GetRoot()->GetAttribute(name));
}

} // namespace

// Each row makes one edit to a fresh canvas of 600 by 600 with pixPmm 10, so columns the edit does
// not touch repeat those defaults. The view box follows the size: width 300 gives "0 0 300 600".
void tst_SvgProperties::canvasProperties_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("viewBox");
    QTest::addColumn<QString>("pixPmm");
    QTest::addColumn<int>("documentWidth");
    QTest::addColumn<int>("documentHeight");
    QTest::newRow("width") << "width" << "300" << "300" << "600" << "0 0 300 600" << "10" << 300 << 600;
    // The attributes keep the fraction, while the integer height is cut off rather than rounded:
    // 450.7 gives 450, not 451.
    QTest::newRow("height") << "height" << "450.7" << "600" << "450.7" << "0 0 600 450.7" << "10" << 600 << 450;
    // Text that is no number is still stored as typed, even inside the view box, and only the
    // integer width falls to 0.
    QTest::newRow("not a number") << "width" << "wide" << "wide" << "600" << "0 0 wide 600" << "10" << 0 << 600;
    QTest::newRow("resolution") << "pixPmm" << "10.5" << "600" << "600" << "0 0 600 600" << "10.5" << 600 << 600;
    // A direct edit of the view box has no effect; it stays derived from width and height.
    QTest::newRow("view box") << "viewBox" << "0 0 1 1" << "600" << "600" << "0 0 600 600" << "10" << 600 << 600;
    QTest::newRow("fill") << "fill" << "#FF0000" << "600" << "600" << "0 0 600 600" << "10" << 600 << 600;
}

void tst_SvgProperties::canvasProperties()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    CSVGDocument doc;
    // Nothing is selected here, which is what sends the edit to the canvas.
    doc.SetProperty({W(name)}, {W(value)}, false);
    QTEST(RootAttr(doc, L"width"), "width");
    QTEST(RootAttr(doc, L"height"), "height");
    QTEST(RootAttr(doc, L"viewBox"), "viewBox");
    QTEST(RootAttr(doc, L"pixPmm"), "pixPmm");
    QCOMPARE(RootAttr(doc, L"fill"), QString());
    QTEST(doc.GetDocumentWidth(), "documentWidth");
    QTEST(doc.GetDocumentHeight(), "documentHeight");
    // Canvas edits are not recorded, so Undo cannot take them back, but they do ask for a repaint.
    QCOMPARE(doc.GetHistory().count(), 0);
    QVERIFY(doc.NeedRepaint());
}

void tst_SvgProperties::listsOfDifferentLengthsAreIgnored()
{
    CSVGDocument doc;
    Load(doc, L"<svg><rect id=\"a\" fill=\"#000000\"/></svg>");
    // The reference text is taken after loading, so any reformatting by the writer is on both
    // sides of the comparison.
    const std::wstring before = doc.SaveToBuff();
    // The first mismatched call aims at the canvas, the second at the selection and the drawing
    // style. Neither may apply even the pairs that would match, such as width with 300.
    doc.SetProperty({L"width", L"height"}, {L"300"}, false);
    doc.SelectAll();
    doc.SetProperty({L"fill", L"stroke"}, {L"#FF0000"}, true);
    QCOMPARE(Q(doc.SaveToBuff()), Q(before));
    QCOMPARE(doc.GetHistory().count(), 0);
    QCOMPARE(Q(doc.GetFill()), QStringLiteral("#FFFFFF"));
}

void tst_SvgProperties::selectedElementsUndoneInOneStep()
{
    CSVGDocument doc;
    Load(doc, L"<svg><rect id=\"a\" fill=\"#000000\"/><rect id=\"b\" fill=\"#00FF00\"/></svg>");
    doc.SelectAll();
    doc.SetProperty({L"fill", L"stroke"}, {L"#FF0000", L"#0000FF"}, false);
    for (const wchar_t *id : {L"a", L"b"}) {
        QCOMPARE(Attr(doc, id, L"fill"), QStringLiteral("#FF0000"));
        QCOMPARE(Attr(doc, id, L"stroke"), QStringLiteral("#0000FF"));
    }
    // Two properties on two elements make four changes but a single history entry, so one Undo
    // restores them all.
    QCOMPARE(doc.GetHistory().count(), 1);
    doc.Undo();
    QCOMPARE(Attr(doc, L"a", L"fill"), QStringLiteral("#000000"));
    QCOMPARE(Attr(doc, L"b", L"fill"), QStringLiteral("#00FF00"));
    QCOMPARE(Attr(doc, L"b", L"stroke"), QString());
    doc.Redo();
    QCOMPARE(Attr(doc, L"b", L"fill"), QStringLiteral("#FF0000"));
}

void tst_SvgProperties::textStyleButtonsSwitchOff_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("style");
    QTest::newRow("bold") << "font-weight" << "bold";
    QTest::newRow("italic") << "font-style" << "italic";
    QTest::newRow("underline") << "text-decoration" << "underline";
}

void tst_SvgProperties::textStyleButtonsSwitchOff()
{
    QFETCH(QString, name);
    QFETCH(QString, style);
    CSVGDocument doc;
    // The wide string is a temporary that lives until the end of this statement, long enough for
    // Load to parse it.
    Load(doc, W(QStringLiteral("<svg><text id=\"t\" %1=\"%2\">a</text><rect id=\"r\" %1=\"%2\"/></svg>")
                    .arg(name, style)).c_str());
    doc.SelectAll();
    const Texts names{W(name)}, values{W(style)};
    // Setting the value a text already has clears it, and setting it again brings it back: bold,
    // empty, bold.
    doc.SetProperty(names, values, false);
    QCOMPARE(Attr(doc, L"t", W(name).c_str()), QString());
    QCOMPARE(Attr(doc, L"r", W(name).c_str()), style);   // only texts switch off
    doc.SetProperty(names, values, false);
    QCOMPARE(Attr(doc, L"t", W(name).c_str()), style);
}

void tst_SvgProperties::focusedChildAloneChanges()
{
    CSVGDocument doc;
    Load(doc, L"<svg><g id=\"g\"><rect id=\"a\"/><rect id=\"b\"/></g></svg>");
    doc.SelectElement(doc.GetElementById(L"a"), Qt::green);
    // Picking a child puts its top-level group in the selection, while the child keeps the focus
    // and alone receives the edit.
    QCOMPARE(doc.GetSelection().front(), doc.GetElementById(L"g"));
    doc.SetProperty({L"stroke-width"}, {L"3"}, false);
    QCOMPARE(Attr(doc, L"a", L"stroke-width"), QStringLiteral("3"));
    QCOMPARE(Attr(doc, L"b", L"stroke-width"), QString());
    QCOMPARE(Attr(doc, L"g", L"stroke-width"), QString());
}

void tst_SvgProperties::drawingStyle()
{
    CSVGDocument doc;
    Load(doc, L"<svg><text id=\"t\">a</text><rect id=\"r\"/></svg>");
    doc.SelectElement(doc.GetElementById(L"t"), Qt::green);
    // With just a text selected, fill goes to the separate text fill and the shape fill keeps its
    // default, whereas stroke-width has one shared value.
    doc.SetProperty({L"fill", L"stroke-width", L"x"}, {L"#00FF00", L"2", L"5"}, true);
    QCOMPARE(Q(doc.GetTextFill()), QStringLiteral("#00FF00"));
    QCOMPARE(Q(doc.GetFill()), QStringLiteral("#FFFFFF"));
    QCOMPARE(Q(doc.GetStrokeWidth()), QStringLiteral("2"));

    doc.SelectAll();
    // Once a rect is selected along with the text, fill goes to the shape fill instead and the
    // text fill keeps its earlier green.
    doc.SetProperty({L"fill", L"font-size"}, {L"#0000FF", L"12pt"}, true);
    QCOMPARE(Q(doc.GetFill()), QStringLiteral("#0000FF"));
    QCOMPARE(Q(doc.GetTextFill()), QStringLiteral("#00FF00"));
    QCOMPARE(Q(doc.GetFontSize()), QStringLiteral("12pt"));
    // Without alsoDrawStyle the drawing style stays.
    doc.SetProperty({L"stroke"}, {L"#FF0000"}, false);
    QCOMPARE(Q(doc.GetStroke()), QStringLiteral("#000000"));
}

void tst_SvgProperties::textContentIsUndone()
{
    CSVGDocument doc;
    Load(doc, L"<svg><text id=\"t\">old</text><rect id=\"r\"/></svg>");
    // This pointer is used again after Undo and Redo, so both must change the text within the same
    // element, not replace it.
    CSVGElement *text = doc.GetElementById(L"t");
    doc.SelectAll();
    doc.SetProperty({L"textcontent"}, {L"new"}, false);
    QCOMPARE(Q(text->GetText()), QStringLiteral("new"));
    // An element that holds no text keeps the value as an attribute.
    QCOMPARE(Attr(doc, L"r", L"textcontent"), QStringLiteral("new"));
    doc.Undo();
    QCOMPARE(Q(text->GetText()), QStringLiteral("old"));
    QCOMPARE(Attr(doc, L"r", L"textcontent"), QString());
    doc.Redo();
    QCOMPARE(Q(text->GetText()), QStringLiteral("new"));
}

void tst_SvgProperties::undoWhileDrawing_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("historyUndone");
    // Choosing a drawing tool goes on drawing the shape: it gets a rubber
    // point or segment on its last one, and that is what Undo takes back
    // first; the next move of the pointer then takes the last point over.
    QTest::newRow("polyline") << "<polyline id=\"s\" points=\"0,0 10,0 10,10\"/>" << 6 << "points"
                              << "0 0 10 0 10 10" << false;
    QTest::newRow("polygon") << "<polygon id=\"s\" points=\"0,0 10,0\"/>" << 8 << "points" << "0 0 10 0"
                             << false;
    QTest::newRow("path of two segments") << "<path id=\"s\" d=\"M0 0 L10 10\"/>" << 10 << "d"
                                          << "M0.00 0.00 L10.00 10.00" << false;
    QTest::newRow("path of one segment") << "<path id=\"s\" d=\"M0 0\"/>" << 10 << "d" << "M0.00 0.00"
                                         << false;
    // The path data stays exactly as loaded, without the two-decimal rewriting of the rows above,
    // yet Undo still leaves the history alone.
    QTest::newRow("path with the polyline tool") << "<path id=\"s\" d=\"M0 0 L10 10\"/>" << 6 << "d"
                                                 << "M0 0 L10 10" << false;
    // No rubber point exists with this tool, so Undo reaches the recorded stroke edit, and the
    // points keep their original commas.
    QTest::newRow("arrow tool") << "<polyline id=\"s\" points=\"0,0 10,0\"/>" << 0 << "points" << "0,0 10,0"
                                << true;
}

void tst_SvgProperties::undoWhileDrawing()
{
    QFETCH(QString, svg);
    QFETCH(int, tool);
    QFETCH(QString, name);
    QFETCH(bool, historyUndone);
    CSVGDocument doc;
    Load(doc, W(QStringLiteral("<svg>%1</svg>").arg(svg)).c_str());
    doc.SelectAll();
    // This puts one action in the history before the tool is chosen. If Undo takes back only the
    // rubber part, the cursor stays at 1 and the stroke stays red; otherwise the cursor drops to 0
    // and the stroke is gone.
    doc.SetProperty({L"stroke"}, {L"#FF0000"}, false);
    doc.SetTool(tool);
    doc.Undo();
    QTEST(Attr(doc, L"s", W(name).c_str()), "expected");
    QCOMPARE(doc.GetHistory().cursor(), historyUndone ? 0 : 1);
    QCOMPARE(Attr(doc, L"s", L"stroke"), historyUndone ? QString() : QStringLiteral("#FF0000"));
}

void tst_SvgProperties::viewOptions()
{
    CSVGDocument doc;
    QVERIFY(doc.IsGridShown());
    QVERIFY(doc.IsRulerShown());
    // Both are switched off before either is checked, after confirming that a new document starts
    // with both shown.
    doc.SetGridShown(false);
    doc.SetRulerShown(false);
    QVERIFY(!doc.IsGridShown());
    QVERIFY(!doc.IsRulerShown());
}

// The Q_OBJECT class is defined in a source file, so the moc output has to be included after it.
SVG_TEST_SUITE(tst_SvgProperties)
#include "tst_svgproperties.moc"
