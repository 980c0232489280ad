/*
 * Puts SVG text into a drawing that is already open and checks what arrives: the tree, the ids,
 * the selection, the history and the written text. Load fills a document and numbers it; a test
 * then calls an import, a paste, SetFillUrl or WrapRootInGroup. After an import the selection
 * holds the new top-level elements in document order, so the tests reach them through GetSelection
 * rather than by id, since the ids change on the way in. Undo and redo are judged by the text of
 * SaveToBuff, by looking ids up and by reading elements again. W and Q convert between QString and
 * wide strings.
 */
#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgcss.h"
#include "svgdictionary.h"
#include "svgdocument.h"
#include "svgroot.h"
#include "svgtestsuites.h"
#include "svgtext.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

// SVG text from outside entering an open drawing: inserted files, pasted
// text, paint servers chosen as fill, and dropped drawings put in one group.
class tst_SvgImport : public QObject
{
    Q_OBJECT

private slots:
    void importTwiceKeepsTheSetsApart();
    void importedClassesAreRenamed();
    void importedSelectorsKeepMatching();
    void importedReferencesFollowTheirTargets();
    // Qt Test calls the slot with the suffix _data first and then runs the test once for each row,
    // so the two names must stay in step.
    void importedIdsNumberOnFromTheDrawing_data();
    void importedIdsNumberOnFromTheDrawing();
    void importUndoneAndRedoneKeepsIds_data();
    void importUndoneAndRedoneKeepsIds();
    void converterOutputRoad();
    void preservedBlanksStayInTheText();
    void refusedImportsChangeNothing_data();
    void refusedImportsChangeNothing();
    void pasteIntoTextAtTheCaret();
    void pasteOfLoneElements();
    void pasteWithoutElementsRecordsAnEmptyStep();
    void pasteAtPointCentresTheShapes();
    void pasteAtPointWithoutShapesMovesNothing();
    void fillFromPaintServer();
    void wrapRootInGroup();
};

namespace {

// Two top-level elements, defs and rect, and three that carry an id once imported: defs, the
// gradient inside it and the rect. The rect refers to the gradient by id, so renaming one without
// the other would break the fill.
const wchar_t *const kGradientDrawing =
    L"<svg><defs><linearGradient id=\"g\"><stop offset=\"0\"/></linearGradient></defs>"
    L"<rect id=\"r\" fill=\"url(#g)\" width=\"10\" height=\"10\"/></svg>";

// Replaces whatever doc held, so a test may call it twice on one document. The result of
// LoadFromBuff is not looked at: a drawing that fails to load shows up only in the checks that
// follow.
CSVGDocument &Load(CSVGDocument &doc, const wchar_t *svg)
{
    doc.LoadFromBuff(svg);
    doc.RenumberElements();
    return doc;
}

// Needs at least one child under the root; with none the index would be -1.
CSVGElement *Last(CSVGDocument &doc)
{
    return doc.GetRoot()->ChildAt(doc.GetRoot()->ChildCount() - 1);
}

// A missing attribute reads as an empty string. Tests compare that with QString(), which equals
// any empty QString.
QString Attr(CSVGElement *element, const wchar_t *name)
{
    return Q(element->GetAttribute(name));
}

// Follows a reference to the element it names. It serves both spellings the tests use, url(#id) in
// fill and stroke and a bare #id in xlink:href, because UrlId takes the id out of either.
CSVGElement *Referenced(CSVGDocument &doc, CSVGElement *element, const wchar_t *name)
{
    return doc.GetElementById(CSVGDictionary::UrlId(element->GetAttribute(name)));
}

// The cast is unchecked, so each element must be a shape.
CSVGRect Union(const std::vector<CSVGElement *> &elements)
{
    CSVGRect box;
    for (CSVGElement *element : elements) {
        const CSVGRect own = static_cast<CSVGElementShape *>(element)->GetDocumentBBox();
        // The first box replaces the empty start value instead of being united with it; otherwise
        // the origin would be drawn into the union.
        box = box.IsEmpty() ? own : box.United(own);
    }
    return box;
}

} // namespace

// The same file imported twice must give two independent sets: each rect refers to the gradient of
// its own set, and no id occurs twice.
void tst_SvgImport::importTwiceKeepsTheSetsApart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drawing.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The three bytes in front are the UTF-8 byte order mark, which the import has to accept
    // before the svg tag.
    file.write("\xEF\xBB\xBF" + Q(kGradientDrawing).toUtf8());
    // Closing writes out what QFile still buffers, so that ImportFromFile finds the whole drawing
    // on disk.
    file.close();

    CSVGDocument doc;
    QVERIFY(doc.ImportFromFile(path));
    // Kept as a copy, because the second import replaces the selection.
    const std::vector<CSVGElement *> first = doc.GetSelection();
    QVERIFY(doc.ImportFromFile(path));
    const std::vector<CSVGElement *> second = doc.GetSelection();

    // Each import adds defs and rect at the top level and records one step: 2 x 2 children, 2
    // steps.
    QCOMPARE(doc.GetRoot()->ChildCount(), 4);
    QCOMPARE(doc.GetHistory().count(), 2);
    QVERIFY(doc.IsModified());
    std::set<std::wstring> ids;
    for (const auto &set : {first, second}) {
        QCOMPARE(int(set.size()), 2);
        // set[0] is the defs, which holds the gradient, and set[1] is the rect.
        CSVGElement *gradient = set[0]->ChildAt(0);
        CSVGElement *rect = set[1];
        // The file's id "g" gives way to one built from the tag name and a number.
        QVERIFY(Attr(gradient, L"id").startsWith(QLatin1String("linearGradient_")));
        QCOMPARE(Referenced(doc, rect, L"fill"), gradient);
        ids.insert({set[0]->GetId(), gradient->GetId(), rect->GetId()});
    }
    // Three ids from each of two sets. An id used twice would be stored once and leave fewer than
    // six.
    QCOMPARE(int(ids.size()), 6);

    // Takes back the second import alone, 4 children to 2, and leaves nothing selected, since the
    // selected elements have gone.
    doc.Undo();
    QCOMPARE(doc.GetRoot()->ChildCount(), 2);
    QVERIFY(doc.GetSelection().empty());
}

// A class that a rule of the imported sheet defines gets a new name in the rule and in the
// elements together, and a new one again for the next import. A class without a rule, here b,
// keeps its name.
void tst_SvgImport::importedClassesAreRenamed()
{
    const wchar_t *svg = L"<svg><style>.a{fill:#FF0000}</style>"
                         L"<rect class=\"a\" width=\"1\" height=\"1\"/><circle class=\"a b\" r=\"1\"/></svg>";
    CSVGDocument doc;
    QStringList names;
    for (int copy = 0; copy < 2; ++copy) {
        QVERIFY(doc.ImportFromBuff(svg));
        const std::vector<CSVGElement *> added = doc.GetSelection();
        // The style element counts as an imported top-level element too: style, rect, circle.
        QCOMPARE(int(added.size()), 3);
        const auto rules = static_cast<CSVGElementStyle *>(added[0])->GetRules();
        QCOMPARE(int(rules.size()), 1);
        const QString name = Q(rules[0]->GetName());
        QVERIFY2(name.startsWith(QLatin1String("st")), qPrintable(name));
        QCOMPARE(Attr(added[1], L"class"), name);
        // Each class of a list is renamed on its own.
        QCOMPARE(Attr(added[2], L"class"), name + QStringLiteral(" b"));
        // Equal names alone would not prove the link. The computed value shows that the renamed
        // rule is found through the renamed class.
        QCOMPARE(Q(static_cast<CSVGElementStyleable *>(added[1])->GetComputedValue(L"fill")),
                 QStringLiteral("#FF0000"));
        names << name;
    }
    QVERIFY(names[0] != names[1]);
}

void tst_SvgImport::importedSelectorsKeepMatching()
{
    // Rules that name an ancestor by class or id still reach their elements
    // once classes and ids are renamed; the drawing's own rules stay its own.
    CSVGDocument doc;
    // The drawing uses the same names x, a and layer as the text imported next, so any name left
    // unchanged would let the rules of one reach the elements of the other.
    Load(doc, L"<svg><style>.x .a{stroke:#000000}</style>"
              L"<g id=\"layer\" class=\"x\"><rect id=\"own\" class=\"a\"/></g></svg>");
    QVERIFY(doc.ImportFromBuff(
        L"<svg><style>.x{opacity:0.5} .x .a{stroke:#00FF00} #layer > .b{stroke:#0000FF}</style>"
        L"<g id=\"layer\" class=\"x\"><rect class=\"a\"/><rect class=\"b\"/></g></svg>"));
    const std::vector<CSVGElement *> added = doc.GetSelection();
    QCOMPARE(int(added.size()), 2);
    const auto rules = static_cast<CSVGElementStyle *>(added[0])->GetRules();
    QCOMPARE(int(rules.size()), 3);
    CSVGElement *group = added[1];
    // The ancestor part must carry the new name of .x, which rules[0] defines. GetName of the
    // second rule gives the name of its last class, the one that stands for a.
    QCOMPARE(Q(rules[1]->GetSelector()),
             QStringLiteral(".%1 .%2").arg(Q(rules[0]->GetName()), Q(rules[1]->GetName())));
    // An id in a selector follows the new id of the group, and the child combinator survives the
    // rewriting.
    QCOMPARE(Q(rules[2]->GetSelector()),
             QStringLiteral("#%1 > .%2").arg(Q(group->GetId()), Q(rules[2]->GetName())));
    const auto computed = [](CSVGElement *element, const wchar_t *name) {
        return Q(static_cast<CSVGElementStyleable *>(element)->GetComputedValue(name));
    };
    // Green comes from the imported .x .a rule and blue from the #layer > .b rule; the drawing's
    // own .x .a rule would have given black.
    QCOMPARE(computed(group->ChildAt(0), L"stroke"), QStringLiteral("#00FF00"));
    QCOMPARE(computed(group->ChildAt(1), L"stroke"), QStringLiteral("#0000FF"));
    // The drawing's own rect stays black. Had the imported rule kept its names, it would match
    // this rect as well.
    QCOMPARE(computed(doc.GetElementById(L"own"), L"stroke"), QStringLiteral("#000000"));
    // The rewritten selector must also reach the saved text, or the rule would lose its target
    // when the file is read again.
    QVERIFY(doc.SaveToBuff().find(L"#" + group->GetId() + L" > .") != std::wstring::npos);
}

void tst_SvgImport::importedReferencesFollowTheirTargets()
{
    // The drawing already holds elements under the ids the imported text uses.
    CSVGDocument doc;
    Load(doc, L"<svg><rect id=\"shape\" width=\"9\" height=\"9\"/><linearGradient id=\"g\"/>"
              L"<linearGradient id=\"h\"/></svg>");
    QVERIFY(doc.ImportFromBuff(
        L"<svg><defs><linearGradient id=\"g\"/><linearGradient id=\"h\" xlink:href=\"#g\"/>"
        L"<rect id=\"shape\" width=\"4\" height=\"4\"/></defs>"
        L"<rect id=\"r\" stroke=\"url(#h)\" style=\"fill:url(#g)\" width=\"1\" height=\"1\"/>"
        L"<use id=\"u\" xlink:href=\"#shape\"/><use href=\"#shape\"/></svg>"));
    // Four top-level elements: the defs, the rect and the two use elements.
    const std::vector<CSVGElement *> added = doc.GetSelection();
    QCOMPARE(int(added.size()), 4);
    CSVGElement *defs = added[0];
    CSVGElement *g = defs->ChildAt(0), *h = defs->ChildAt(1), *shape = defs->ChildAt(2);
    CSVGElement *rect = added[1];
    auto *use = static_cast<CSVGElementUse *>(added[2]);

    // Covers one kind of reference after another: paint in an attribute, a link between gradients,
    // paint inside style text, the target a use element resolves, and href without a prefix.
    QCOMPARE(Referenced(doc, rect, L"stroke"), h);
    QCOMPARE(Referenced(doc, h, L"xlink:href"), g);
    QCOMPARE(Attr(rect, L"style"), QStringLiteral("fill:url(#%1)").arg(Q(g->GetId())));
    QCOMPARE(Q(static_cast<CSVGElementStyleable *>(rect)->GetComputedValue(L"fill")),
             QStringLiteral("url(#%1)").arg(Q(g->GetId())));
    QCOMPARE(use->Referenced(), static_cast<CSVGElementShape *>(shape));
    QCOMPARE(Attr(added[3], L"href"), QStringLiteral("#%1").arg(Q(shape->GetId())));
    // The old id still leads to the drawing's own rect, which sits under the root; the imported
    // one lies inside defs.
    QCOMPARE(doc.GetElementById(L"shape")->GetParent(), static_cast<CSVGElement *>(doc.GetRoot()));
}

void tst_SvgImport::importedIdsNumberOnFromTheDrawing_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("imported");
    // The root's id, then the imported elements' in document order.
    QTest::addColumn<QStringList>("ids");
    // The largest number in the drawing is 7. The root has no id and takes 8, and the imported
    // elements go on with 9, 10 and 11; the file's id "p" is replaced.
    QTest::newRow("after the drawing's largest number")
        << "<svg><rect id=\"rect_7\"/></svg>" << "<svg><rect/><g><path id=\"p\"/></g></svg>"
        << QStringList{"svg_8", "rect_9", "g_10", "path_11"};
    // Ids in the imported file block numbers even though they are being replaced. Counting from 1,
    // rect_1 is taken, so the first rect gets 2; rect_3 is taken, so the second gets 4; the circle
    // follows with 5.
    QTest::newRow("past the file's own ids")
        << "<svg/>" << "<svg><rect id=\"rect_1\"/><rect id=\"x\"/><circle id=\"rect_3\"/></svg>"
        << QStringList{"svg_0", "rect_2", "rect_4", "circle_5"};
    // The number is read after the first "_": none in "shape_1".
    QTest::newRow("tag with an underscore")
        << "<svg/>" << "<svg><my_shape/><my_shape/><rect/></svg>"
        << QStringList{"svg_0", "my_shape_1", "my_shape_2", "rect_2"};
    // The second rect turns from rect_3 into rect_2, yet its old id still blocks 3, so the third
    // rect gets 4 and the last 5.
    QTest::newRow("the file's id in the way of the count")
        << "<svg/>" << "<svg><rect/><rect id=\"rect_3\"/><rect/><rect/></svg>"
        << QStringList{"svg_0", "rect_1", "rect_2", "rect_4", "rect_5"};
    // An id such as my_shape_2 yields no number and does not move the count. So rect_1 moves it to
    // 2, my_shape_2 leaves it there, rect_2 is free and moves it to 3, and my_shape_3 follows.
    QTest::newRow("tags with and without an underscore by turns")
        << "<svg/>" << "<svg><rect/><my_shape/><rect/><my_shape/></svg>"
        << QStringList{"svg_0", "rect_1", "my_shape_2", "rect_2", "my_shape_3"};
    // "+12" reads as 12, so the root gets 13. 99999999999 does not fit a 32-bit int and is left
    // out of the count.
    QTest::newRow("signed number, number too large")
        << "<svg><rect id=\"a_+12\"/><rect id=\"b_99999999999\"/></svg>" << "<svg><rect/></svg>"
        << QStringList{"svg_13", "rect_14"};
    // "0012" reads as 12, and 1234567890 still fits a 32-bit int, so the count goes on from the
    // latter.
    QTest::newRow("leading zeros, ten digits")
        << "<svg><rect id=\"a_0012\"/><rect id=\"b_1234567890\"/></svg>" << "<svg><rect/></svg>"
        << QStringList{"svg_1234567891", "rect_1234567892"};
}

void tst_SvgImport::importedIdsNumberOnFromTheDrawing()
{
    QFETCH(QString, drawing);
    QFETCH(QString, imported);
    QFETCH(QStringList, ids);
    CSVGDocument doc;
    Load(doc, W(drawing).c_str());
    QVERIFY(doc.ImportFromBuff(W(imported)));
    QStringList given{Q(doc.GetRoot()->GetId())};
    for (CSVGElement *top : doc.GetSelection()) {
        std::vector<CSVGElement *> elements;
        // Fills the list with the top element and what lies below it, in document order, as the
        // row with g_10 before path_11 needs.
        top->CollectElements(elements, true);
        for (CSVGElement *element : elements)
            given << Q(element->GetId());
    }
    QCOMPARE(given, ids);
    // An id must lead back to an element through the document's lookup, not just stand in its
    // attribute.
    for (const QString &id : ids)
        QVERIFY2(doc.GetElementById(W(id)), qPrintable(id));
}

void tst_SvgImport::importUndoneAndRedoneKeepsIds_data()
{
    QTest::addColumn<QString>("imported");
    QTest::newRow("shapes") << "<svg><rect/><circle r=\"2\"/><path d=\"M0 0L5 5\"/></svg>";
    // The style sheet lies inside a group, so it has to leave and come back with its parent, not
    // as an imported element of its own.
    QTest::newRow("group with a style sheet and a class")
        << "<svg><g><style>.c{stroke:#ff0000}</style><rect class=\"c\"/></g><line/></svg>";
}

// An undone import has to take its ids out of the lookup, and a redo has to bring back the same
// elements under the same ids, not new copies.
void tst_SvgImport::importUndoneAndRedoneKeepsIds()
{
    QFETCH(QString, imported);
    CSVGDocument doc;
    Load(doc, L"<svg><rect id=\"rect_3\"/></svg>");
    QVERIFY(doc.ImportFromBuff(W(imported)));
    const QString after = Q(doc.SaveToBuff());
    const std::vector<CSVGElement *> tops = doc.GetSelection();
    std::vector<CSVGElement *> elements;
    for (CSVGElement *top : tops)
        top->CollectElements(elements, true);
    // The character data of the style sheet has no id.
    elements.erase(std::remove_if(elements.begin(), elements.end(),
                                  [](const CSVGElement *element) { return element->GetId().empty(); }),
                   elements.end());
    std::set<std::wstring> ids;
    for (CSVGElement *element : elements)
        ids.insert(element->GetId());
    // Twice each way: the record takes the same ids out and back every time.
    for (int round = 0; round < 2; ++round) {
        doc.Undo();
        // Only the rect from Load is left.
        QCOMPARE(doc.GetRoot()->ChildCount(), 1);
        for (CSVGElement *top : tops)
            QVERIFY2(!doc.GetElementById(top->GetId()), qPrintable(Q(top->GetId())));
        doc.Redo();
        QCOMPARE(Q(doc.SaveToBuff()), after);
        // Compares pointers: the redo puts back and selects the very elements that the undo
        // removed.
        QCOMPARE(doc.GetSelection(), tops);
        for (CSVGElement *element : elements)
            QCOMPARE(doc.GetElementById(element->GetId()), element);
    }
    // One sheet for the row with a style element, none for the other. A sheet registered anew by
    // each redo would give more.
    QCOMPARE(doc.StyleSheets().size(), size_t(imported.contains("style")));
    // An id taken out stays used: what enters next is numbered past it.
    doc.Undo();
    QVERIFY(doc.ImportFromBuff(W(imported)));
    for (CSVGElement *top : doc.GetSelection())
        QVERIFY2(!ids.count(top->GetId()), qPrintable(Q(top->GetId())));
}

void tst_SvgImport::converterOutputRoad()
{
    // What the editor's view does with a DXF drawing turned into SVG text.
    CSVGDocument doc;
    Load(doc, L"<svg><rect id=\"own\" width=\"5\" height=\"5\"/></svg>");
    // Taken before the import, to compare with once all steps are undone.
    const std::wstring before = doc.SaveToBuff();
    QVERIFY(doc.ImportFromBuff(
        L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" viewBox=\"0 0 100 50\">"
        L"<line x1=\"0\" y1=\"0\" x2=\"100\" y2=\"0\" stroke=\"#000000\" stroke-width=\"0\"/>"
        L"<ellipse cx=\"50\" cy=\"25\" rx=\"20\" ry=\"10\" transform=\"rotate(90 50 25)\" "
        L"stroke=\"#000000\" stroke-width=\"0\" fill=\"none\"/></svg>"));
    QCOMPARE(int(doc.GetSelection().size()), 2);
    // The quarter turn about (50, 25) swaps the radii: 10 across and 20 down give x from 40 to 60
    // and y from 5 to 45. A stroke width of 0 adds nothing to the box.
    const CSVGRect ellipse = static_cast<CSVGElementShape *>(doc.GetSelection()[1])->GetDocumentBBox();
    QVERIFY(std::fabs(ellipse.x - 40) < 1e-3f && std::fabs(ellipse.width - 20) < 1e-3f);
    QVERIFY(std::fabs(ellipse.y - 5) < 1e-3f && std::fabs(ellipse.height - 40) < 1e-3f);
    doc.MirrorVertical();
    // Neither imported element is a group, so ungrouping has nothing to open and both are still
    // selected for the grouping.
    doc.UngroupSelection();
    doc.GroupSelection();
    QCOMPARE(int(doc.GetSelection().size()), 1);
    CSVGElement *group = doc.GetSelection().front();
    QCOMPARE(Q(group->GetTagName()), QStringLiteral("g"));
    QCOMPARE(group->ChildCount(), 2);
    QCOMPARE(doc.GetRoot()->ChildCount(), 2);
    const std::wstring after = doc.SaveToBuff();
    // Goes by the cursor instead of a fixed number of undos, so the test does not depend on how
    // many steps the operations record.
    while (doc.GetHistory().cursor() > 0)
        doc.Undo();
    QCOMPARE(Q(doc.SaveToBuff()), Q(before));
    while (doc.GetHistory().cursor() < doc.GetHistory().count())
        doc.Redo();
    QCOMPARE(Q(doc.SaveToBuff()), Q(after));
}

// The imported svg element itself does not enter the drawing, so its xml:space="preserve" would be
// lost with it. It has to move onto the text it governs, or the leading blanks would vanish on the
// next reading.
void tst_SvgImport::preservedBlanksStayInTheText()
{
    CSVGDocument doc;
    Load(doc, L"<svg/>");
    QVERIFY(doc.ImportFromBuff(L"<svg xml:space=\"preserve\"><g><text x=\"1\" y=\"2\">"
                               L"<tspan x=\"1\">   three</tspan></text></g><rect width=\"1\"/>"
                               L"<text x=\"1\" y=\"5\" xml:space=\"default\">plain</text></svg>"));
    const QString saved = Q(doc.SaveToBuff());
    // Only what holds text and says nothing itself is told; the rect stays as it was.
    QCOMPARE(saved.count(QStringLiteral("xml:space=\"preserve\"")), 1);
    QVERIFY(saved.contains(QStringLiteral(">   three</tspan>")));
    QVERIFY(!saved.contains(QRegularExpression(QStringLiteral("<rect[^>]*xml:space"))));
    // Writing, reading and writing again must give the same text, which fails if the blanks are
    // dropped on the way.
    CSVGDocument reopened;
    reopened.LoadFromBuff(W(saved));
    QCOMPARE(Q(reopened.SaveToBuff()), saved);
}

void tst_SvgImport::refusedImportsChangeNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::newRow("no path") << QString() << QString();
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/drawing.svg") << QString();
    QString deep;
    for (int i = 0; i < 300; ++i)
        deep += QStringLiteral("<g>");
    // The groups go 300 levels deep, which the reader refuses.
    QTest::newRow("nested too deep") << QString() << QStringLiteral("<svg>%1</svg>").arg(deep);
}

void tst_SvgImport::refusedImportsChangeNothing()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    CSVGDocument doc;
    Load(doc, kGradientDrawing);
    const std::wstring before = doc.SaveToBuff();
    // Rows without text go through the file import, those with text through the buffer.
    const bool imported = text.isEmpty() ? doc.ImportFromFile(path) : doc.ImportFromBuff(W(text));
    QVERIFY(!imported);
    QVERIFY(!doc.GetLastError().isEmpty());
    // Refused text gives a null action. Text that merely holds no elements gives an action without
    // children, as pasteWithoutElementsRecordsAnEmptyStep shows.
    if (!text.isEmpty())
        QVERIFY(doc.PasteText(W(text)) == nullptr);
    QCOMPARE(Q(doc.SaveToBuff()), Q(before));
    QCOMPARE(doc.GetHistory().count(), 0);
}

void tst_SvgImport::pasteIntoTextAtTheCaret()
{
    CSVGDocument doc;
    Load(doc, L"<svg><text id=\"t\" x=\"0\" y=\"20\">abcdef</text></svg>");
    CSVGElement *text = doc.GetElementById(L"t");
    doc.SelectElement(text, Qt::green);
    // Caret 2 stands between b and c. The pasted two characters go in there and push the caret to
    // 2 + 2 = 4.
    doc.SetCaretIndex(2);
    CActionComposite *action = doc.PasteText(L"XY");
    QVERIFY(action);
    QCOMPARE(Q(text->GetText()), QStringLiteral("abXYcdef"));
    QCOMPARE(doc.GetCaretIndex(), 4);
    QVERIFY(doc.GetMarks().textCaret());
    QCOMPARE(doc.GetHistory().count(), 1);
    doc.Undo();
    QCOMPARE(Q(text->GetText()), QStringLiteral("abcdef"));
    doc.Redo();
    QCOMPARE(Q(text->GetText()), QStringLiteral("abXYcdef"));

    // A caret beyond the end, as an undo of typing may leave it, pastes at the end.
    doc.SetCaretIndex(40);
    doc.PasteText(L"!");
    // The text has 8 characters, so caret 40 counts as 8; the pasted one goes in behind and the
    // caret ends at 9.
    QCOMPARE(Q(text->GetText()), QStringLiteral("abXYcdef!"));
    QCOMPARE(doc.GetCaretIndex(), 9);
}

// Elements without an svg element around them are accepted, into a document that has not loaded
// anything. Each gives one child action, but the paste is a single step.
void tst_SvgImport::pasteOfLoneElements()
{
    CSVGDocument doc;
    CActionComposite *action = doc.PasteText(L"<rect width=\"10\" height=\"5\"/><circle r=\"2\"/>");
    QVERIFY(action);
    QCOMPARE(int(action->GetChildren().size()), 2);
    QCOMPARE(doc.GetRoot()->ChildCount(), 2);
    CSVGElement *rect = doc.GetRoot()->ChildAt(0);
    QCOMPARE(Q(rect->GetTagName()), QStringLiteral("rect"));
    QCOMPARE(doc.GetSelection(), (std::vector<CSVGElement *>{rect, Last(doc)}));
    QVERIFY(!rect->GetId().empty());
    QCOMPARE(doc.GetHistory().count(), 1);
}

void tst_SvgImport::pasteWithoutElementsRecordsAnEmptyStep()
{
    CSVGDocument doc;
    Load(doc, kGradientDrawing);
    const std::wstring before = doc.SaveToBuff();
    CActionComposite *action = doc.PasteText(L"just words");
    QVERIFY(action);
    // The action exists but holds nothing. The history still grows by one step, and the drawing
    // stays as it was.
    QVERIFY(action->GetChildren().empty());
    QCOMPARE(doc.GetHistory().count(), 1);
    QCOMPARE(Q(doc.SaveToBuff()), Q(before));
}

void tst_SvgImport::pasteAtPointCentresTheShapes()
{
    CSVGDocument doc;
    // The view shows document point (50, 50) at widget point (150, 150).
    doc.PasteTextAt(L"<rect width=\"10\" height=\"10\" stroke-width=\"0\"/>"
                    L"<rect x=\"30\" y=\"10\" width=\"10\" height=\"10\" stroke-width=\"0\"/>",
                    QPoint(150, 150));
    const std::vector<CSVGElement *> pasted = doc.GetSelection();
    QCOMPARE(int(pasted.size()), 2);
    // The union (0, 0) to (40, 20) moves by (30, 40).
    for (CSVGElement *element : pasted)
        QCOMPARE(Attr(element, L"transform"), QStringLiteral("matrix(1,0,0,1,30,40)"));
    const CSVGRect box = Union(pasted);
    QCOMPARE(box.x + box.width / 2, 50.0f);
    QCOMPARE(box.y + box.height / 2, 50.0f);
    // The paste and the move to the point form one step, so a single undo removes the shapes and a
    // single redo brings them back already moved.
    QCOMPARE(doc.GetHistory().count(), 1);
    doc.Undo();
    QCOMPARE(doc.GetRoot()->ChildCount(), 0);
    doc.Redo();
    QCOMPARE(Attr(Last(doc), L"transform"), QStringLiteral("matrix(1,0,0,1,30,40)"));
}

// A gradient has no box to centre, so it enters the drawing without a transform.
void tst_SvgImport::pasteAtPointWithoutShapesMovesNothing()
{
    CSVGDocument doc;
    doc.PasteTextAt(L"<linearGradient><stop offset=\"0\"/></linearGradient>", QPoint(150, 150));
    QCOMPARE(doc.GetRoot()->ChildCount(), 1);
    QCOMPARE(Attr(Last(doc), L"transform"), QString());
    QCOMPARE(doc.GetHistory().count(), 1);
}

void tst_SvgImport::fillFromPaintServer()
{
    CSVGDocument doc;
    // One rect has both attributes and the other neither, so the undo is tested for restoring
    // values as well as for taking added ones away.
    Load(doc, L"<svg><rect id=\"a\" fill=\"#0000FF\" fill-opacity=\"0.5\" width=\"1\" height=\"1\"/>"
              L"<rect id=\"b\" width=\"1\" height=\"1\"/></svg>");
    doc.SelectAll();
    doc.SetFillUrl(L"<linearGradient><stop offset=\"0\" stop-color=\"#FFFFFF\"/></linearGradient>");
    CSVGElement *gradient = Last(doc);
    const QString id = Attr(gradient, L"id");
    // The paint server gets a bare number as its id, unlike imported elements, whose ids start
    // with the tag name.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+$")).match(id).hasMatch(), qPrintable(id));
    QCOMPARE(doc.GetElementById(W(id)), gradient);
    for (const wchar_t *name : {L"a", L"b"}) {
        CSVGElement *rect = doc.GetElementById(name);
        QCOMPARE(Attr(rect, L"fill"), QStringLiteral("url(#%1)").arg(id));
        // The opacity is set to 1 along with the fill, so the old 0.5 does not carry over to the
        // new paint.
        QCOMPARE(Attr(rect, L"fill-opacity"), QStringLiteral("1"));
    }
    QCOMPARE(doc.GetSelection().size(), size_t(2));   // the gradient is not selected

    doc.Undo();
    QCOMPARE(Attr(doc.GetElementById(L"a"), L"fill"), QStringLiteral("#0000FF"));
    QCOMPARE(Attr(doc.GetElementById(L"a"), L"fill-opacity"), QStringLiteral("0.5"));
    QCOMPARE(Attr(doc.GetElementById(L"b"), L"fill"), QString());
    // The same undo that restores the fills also removes the gradient and its id.
    QCOMPARE(doc.GetRoot()->ChildCount(), 2);
    QVERIFY(!doc.GetElementById(W(id)));
}

void tst_SvgImport::wrapRootInGroup()
{
    CSVGDocument doc;
    Load(doc, L"<svg><rect id=\"a\" width=\"1\" height=\"1\"/></svg>");
    const std::wstring single = doc.SaveToBuff();
    doc.WrapRootInGroup();
    // A lone child needs no group around it, so the drawing is left alone.
    QCOMPARE(Q(doc.SaveToBuff()), Q(single));

    Load(doc, L"<svg class=\"c\"><rect id=\"a\"/><circle id=\"b\"/><path id=\"d\"/></svg>");
    doc.WrapRootInGroup();
    QCOMPARE(doc.GetRoot()->ChildCount(), 1);
    CSVGElement *group = doc.GetRoot()->ChildAt(0);
    QCOMPARE(Q(group->GetTagName()), QStringLiteral("g"));
    // The class is copied to the group and stays on the root as well.
    QCOMPARE(Attr(group, L"class"), QStringLiteral("c"));
    QCOMPARE(Attr(doc.GetRoot(), L"class"), QStringLiteral("c"));
    QCOMPARE(group->ChildCount(), 3);
    int place = 0;
    for (const wchar_t *id : {L"a", L"b", L"d"})
        QCOMPARE(doc.GetElementById(id), group->ChildAt(place++));
}

// The moc output is included below because the Q_OBJECT class is declared in this .cpp and not in
// a header.
SVG_TEST_SUITE(tst_SvgImport)
#include "tst_svgimport.moc"
