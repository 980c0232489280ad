/*
 * Builds small element trees in memory and checks how they take edits, combine transforms, keep
 * ids and work out styles from attributes, style text and CSS rules. Elements are made with new
 * and handed to a parent, which from then on deletes them; one that was refused or removed again
 * is left to the test to delete. Style tests attach a sheet first and then shapes, and read either
 * the raw attribute, the own style or the computed value, depending on which layer they are about.
 */
#include "svgcss.h"
#include "svgdictionary.h"
#include "svgdocument.h"
#include "svgstyleable.h"
#include "svgtestsuites.h"

// The element tree, style sheets and computed style.
class tst_SvgTree : public QObject
{
    Q_OBJECT

private slots:
    void attributesAndFlags();
    void treeEditsRefuseCycles();
    void insertAndRemove();
    void ctmComposesDownTheTree();
    void normalizeTransform();
    void idsAndUniqueIds();
    void cssRulesWrittenBack();
    void cssSelectors_data();
    void cssSelectors();
    void classRulesAddUp();
    void selectorsApplyWhereTheyMatch_data();
    void selectorsApplyWhereTheyMatch();
    void computedStyle_data();
    void computedStyle();
    void editGoesIntoTheStyleText();
    void classRuleWinsOverAttribute();
    void hiddenParentHidesChild();
    void styleTextParsing();
    void destroyingFreesTheId();
};

namespace {

// Sets the attributes before the element joins the tree, and without marking the document
// modified. The parent owns the new element, so callers must not delete it.
CSVGElementStyleable *Styled(CSVGDocument &doc, CSVGElement *parent, const wchar_t *tag,
                             std::initializer_list<std::pair<const wchar_t *, const wchar_t *>> attrs)
{
    auto *e = new CSVGElementStyleable(&doc, tag, CSVGDictionary::TagId(tag));
    for (const auto &a : attrs)
        e->SetAttribute(a.first, a.second, false);
    parent->AddChild(e, true, false);
    return e;
}

// Feeds the rules straight to the parser after the element is attached, which makes them findable
// through the document. cssRulesWrittenBack passes an empty string and loads its text by SetText
// and EndElement instead, since it needs the sheet's own text.
CSVGElementStyle *StyleSheet(CSVGDocument &doc, const std::wstring &css)
{
    auto *style = static_cast<CSVGElementStyle *>(doc.CreateElement(L"style"));
    doc.AddChild(style, true, false);
    style->ParseCss(css);
    return style;
}

} // namespace

void tst_SvgTree::attributesAndFlags()
{
    CSVGDocument doc;
    auto *e = new CSVGElement(&doc, L"g", SVGTag::G);
    auto *child = new CSVGElement(&doc, L"g", SVGTag::G);
    doc.AddChild(e, true, false);
    e->AddChild(child, true, false);
    // Both flags are cleared first, so that what is seen later comes from the attribute calls and
    // not from building the tree.
    e->SetNeedsUpdate(false);
    child->SetNeedsUpdate(false);

    // With false as the last argument the id can be looked up at once, yet neither the document
    // nor the element is flagged.
    e->SetAttribute(L"id", L"g1", false);
    QCOMPARE(doc.GetElementById(L"g1"), e);
    QVERIFY(!doc.IsModified());
    QVERIFY(!e->NeedsUpdate());

    e->SetAttribute(L"width", L"12.5", true);
    QVERIFY(doc.IsModified());
    // An edit with true also flags the children, whose appearance may depend on the parent.
    QVERIFY(e->NeedsUpdate() && child->NeedsUpdate());
    QCOMPARE(e->GetAttributeFloat(L"width"), 12.5f);
    // An attribute that is not set reads as 0.
    QCOMPARE(e->GetAttributeFloat(L"height"), 0.0f);

    doc.SetModified(false);
    e->SetNeedsUpdate(false);
    // Unlike SetAttribute, a new text asks for an update even with false; the false only keeps the
    // document unmodified.
    e->SetText(L"abc", false);
    QVERIFY(e->NeedsUpdate());
    QVERIFY(!doc.IsModified());

    std::set<std::wstring> names;
    e->SetAttribute(L"a", L"1", false);
    e->GetAttributeNames(names);
    QCOMPARE(Q(*names.begin()), QStringLiteral("a"));   // sorted by name, not by id
}

// Tries to put an element into itself or below its own child through each way of inserting. A loop
// would make walks up or down the tree endless, so each call has to return false and leave both
// parents as they were.
void tst_SvgTree::treeEditsRefuseCycles()
{
    CSVGDocument doc;
    auto *outer = new CSVGElement(&doc, L"g", SVGTag::G);
    auto *inner = new CSVGElement(&doc, L"g", SVGTag::G);
    doc.AddChild(outer, true, false);
    outer->AddChild(inner, true, false);
    QVERIFY(!outer->AppendChild(outer, true));
    QVERIFY(!inner->AppendChild(outer, true));
    QVERIFY(!inner->InsertBefore(outer, nullptr, true, true));
    QVERIFY(!inner->InsertAfter(outer, nullptr, true));
    QVERIFY(!inner->AddChild(inner, true, true));
    QVERIFY(!doc.AddChild(inner, true, true));   // still has a parent
    QVERIFY(!doc.AddChild(nullptr, true, true));
    QCOMPARE(inner->GetParent(), outer);
    QCOMPARE(outer->GetParent(), static_cast<CSVGElement *>(&doc));
}

void tst_SvgTree::insertAndRemove()
{
    CSVGDocument doc;
    doc.Clear();   // no root: the test counts the document's own children
    auto *defs = new CSVGElement(&doc, L"defs", SVGTag::Defs);
    doc.AddChild(defs, true, false);
    auto *a = new CSVGElement(&doc, L"a1", 0);
    auto *b = new CSVGElement(&doc, L"b1", 0);
    auto *c = new CSVGElement(&doc, L"c1", 0);
    doc.AddChild(a, true, false);
    QVERIFY(doc.InsertAfter(b, a, true));            // last child as reference: appended
    QVERIFY(doc.InsertAfter(c, nullptr, true));
    // The children are now defs, a, b, c; a null reference appended c as well.
    QCOMPARE(doc.ChildAt(3), c);
    // c already has this parent and is moved, not added twice: the order becomes defs, c, a, b.
    QVERIFY(doc.InsertBefore(c, a, true, false));
    QCOMPARE(doc.ChildAt(1), c);
    QCOMPARE(a->PreviousSibling(), c);
    QCOMPARE(c->NextSibling(), a);
    QVERIFY(!doc.ChildAt(9));

    auto *lone = new CSVGElement(&doc, L"x", 0);
    QVERIFY(defs->InsertBefore(lone, nullptr, true, false));  // empty: as AddChild
    QCOMPARE(defs->ChildAt(0), lone);

    doc.SetModified(false);
    auto *stranger = new CSVGElement(&doc, L"y", 0);
    // A refused removal returns false and must not mark the document modified, hence the flag was
    // cleared just above.
    QVERIFY(!doc.RemoveChild(stranger, true));
    QVERIFY(!doc.IsModified());
    QVERIFY(!doc.InsertBefore(stranger, lone, true, true));   // reference is not a child
    // It never got a parent, so nothing else would delete it.
    delete stranger;

    b->SetAttribute(L"id", L"b", false);
    QVERIFY(doc.DetachChild(b));
    // Detaching is a temporary step and keeps the id registered, while RemoveChild below has to
    // release it.
    QCOMPARE(doc.GetElementById(L"b"), b);
    // b must be a child again before RemoveChild can accept it.
    QVERIFY(doc.AddChild(b, true, false));
    QVERIFY(doc.RemoveChild(b, true));
    QVERIFY(!doc.GetElementById(L"b"));
    // Removal hands the element back to the caller instead of deleting it.
    delete b;
}

// Updating the group alone has to reach the child. The child's scale applies first and the group's
// shift second, so (1, 0) goes to (2, 0) and then to (12, 0); in the other order the offset would
// be 20 instead of 10.
void tst_SvgTree::ctmComposesDownTheTree()
{
    CSVGDocument doc;
    auto *group = new CSVGElement(&doc, L"g", SVGTag::G);
    auto *child = new CSVGElement(&doc, L"rect", SVGTag::Rect);
    doc.AddChild(group, true, false);
    group->AddChild(child, true, false);
    group->SetAttribute(L"transform", L"translate(10,0)", false);
    child->SetAttribute(L"transform", L"scale(2)", false);
    group->UpdateCTM(nullptr);
    const CSVGMatrix ctm = child->GetCTM();
    QCOMPARE(Q(ctm.ToString()), QStringLiteral("matrix(2,0,0,2,10,0)"));
}

// The list is folded into one matrix with the translation outermost, so its 5 is not doubled by
// the scale.
void tst_SvgTree::normalizeTransform()
{
    CSVGDocument doc;
    auto *e = new CSVGElement(&doc, L"g", SVGTag::G);
    doc.AddChild(e, true, false);
    e->SetAttribute(L"transform", L"translate(5,5) scale(2)", false);
    e->NormalizeTransform();
    QCOMPARE(Q(e->GetAttribute(L"transform")), QStringLiteral("matrix(2,0,0,2,5,5)"));
}

void tst_SvgTree::idsAndUniqueIds()
{
    CSVGDocument doc;
    auto *e = new CSVGElement(&doc, L"g", SVGTag::G);
    doc.AddChild(e, true, false);
    e->SetAttribute(L"id", L"layer_7", false);
    // The number is one above the 7 found in the tree, although that id has another prefix.
    QCOMPARE(Q(doc.MakeUniqueId(L"path")), QStringLiteral("path_8"));
    // This is the largest 32-bit int, so counting one further would overflow.
    e->SetAttribute(L"id", L"huge_2147483647", false);
    const std::wstring id = doc.MakeUniqueId(L"path");
    QVERIFY(!id.empty());
    // No element was given the first id, so the second call can differ only if the document
    // remembers what it has handed out.
    QVERIFY(id != doc.MakeUniqueId(L"path"));
}

void tst_SvgTree::cssRulesWrittenBack()
{
    // The style sheet's own text comes back as it was, whatever the model
    // understands of it; an edited rule changes its own block only.
    const std::wstring css = L"/* licence */ @import url(a.css);\n@media print { .a{fill:red} }\n"
                             L"#i, rect {stroke:blue} .x .b{fill:url(#g)} .a, .b{fill:#FFFFFF;}\n"
                             L".st1{fill:none;stroke:#000000}";
    CSVGDocument doc;
    CSVGElementStyle *style = StyleSheet(doc, std::wstring());
    style->SetText(css, false);
    // By the end of this call the rules have been read from the text, which FindCssClass below
    // depends on.
    style->EndElement();
    std::wstring out;
    style->WriteXml(out, 0);
    QCOMPARE(Q(out), "<style>" + Q(css) + "</style>\n");
    QVERIFY(!doc.FindCssClass(L"st9"));
    // The rule shares its block with .b. Editing it splits the list: .a gets a block of its own,
    // .b keeps the old value, and the .a inside the media block is not touched.
    doc.FindCssClass(L"a")->ParseText(L"fill:green");
    QCOMPARE(Q(style->CurrentCss()),
             QStringLiteral("/* licence */ @import url(a.css);\n@media print { .a{fill:red} }\n"
                            "#i, rect {stroke:blue} .x .b{fill:url(#g)} .a {fill:green}\r\n.b {fill:#FFFFFF;}\n"
                            ".st1{fill:none;stroke:#000000}"));
    doc.FindCssClass(L"st1")->SetName(L"k");
    out.clear();
    // The output is cleared before this second writing. Now that the sheet has been edited it
    // comes out in a CDATA section, and the renamed rule keeps its declarations.
    style->WriteXml(out, 0);
    QVERIFY(Q(out).startsWith("<style><![CDATA[/* licence */"));
    QVERIFY(Q(out).endsWith(".k {fill:none;stroke:#000000}]]></style>\n"));
    QVERIFY(doc.FindCssClass(L"k") && !doc.FindCssClass(L"st1"));
}

// An empty fill means that no rule may be found, as for the block that is never closed. The
// decimal row makes sure that the point in 0.5 is not taken for the start of a class name.
void tst_SvgTree::cssSelectors_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("fill");
    QTest::newRow("compact") << ".a{fill:red}" << "a" << "red";
    QTest::newRow("list with blank") << ".a, .b {fill:red}" << "b" << "red";
    QTest::newRow("element and class") << "rect.st1{fill:blue}" << "st1" << "blue";
    QTest::newRow("decimal before class") << "rect {stroke-width:0.5} .a {fill:red}" << "a" << "red";
    QTest::newRow("comment") << "/* .x{fill:red} */ .a{fill:green}" << "a" << "green";
    QTest::newRow("value on next line") << ".a{fill:\n  red;}" << "a" << "red";
    QTest::newRow("at rule") << "@media print { .a{fill:red} } .b{fill:blue}" << "b" << "blue";
    QTest::newRow("unbalanced") << ".a{fill:red" << "a" << "";
}

void tst_SvgTree::cssSelectors()
{
    QFETCH(QString, css);
    QFETCH(QString, className);
    QFETCH(QString, fill);
    CSVGDocument doc;
    StyleSheet(doc, W(css));
    const CSVGCssRule *rule = doc.FindCssClass(W(className));
    // Has to return here, because the checks below use the rule.
    if (fill.isEmpty()) {
        QVERIFY(!rule);
        return;
    }
    QVERIFY(rule);
    QCOMPARE(Q(rule->GetProperties().at(L"fill")), fill);
    // The class x occurs only inside a comment, so no row may produce a rule for it.
    QVERIFY(!doc.FindCssClass(L"x"));
}

void tst_SvgTree::classRulesAddUp()
{
    // Exporters split one class over several rules, and several style elements.
    CSVGDocument doc;
    CSVGElementStyle *first = StyleSheet(doc, L".a{fill:red;stroke:blue}.a{stroke-width:3}");
    StyleSheet(doc, L".a{fill:green}");
    CSVGElementStyleable *rect = Styled(doc, &doc, L"rect", {{L"class", L"a"}});
    QCOMPARE(Q(rect->GetComputedValue(L"fill")), QStringLiteral("green"));
    QCOMPARE(Q(rect->GetComputedValue(L"stroke")), QStringLiteral("blue"));
    QCOMPARE(Q(rect->GetComputedValue(L"stroke-width")), QStringLiteral("3"));
    // Two rules from the first sheet and one from the second. They are kept side by side, so the
    // later fill wins while stroke and stroke-width still come from the earlier ones.
    QCOMPARE(int(doc.ClassRules(L"a").size()), 3);
    // Deleting a sheet has to take its two rules out of the lookup as well; first must not be used
    // after this.
    doc.DeleteChild(first);
    QCOMPARE(int(doc.StyleSheets().size()), 1);
    QCOMPARE(int(doc.ClassRules(L"a").size()), 1);
}

void tst_SvgTree::selectorsApplyWhereTheyMatch_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("fills");   // of rect.b in g.a, circle.b, rect#i.b, in that order
    QTest::newRow("class") << ".b{fill:red}" << "red red red";
    QTest::newRow("descendant") << ".a .b{fill:red}" << "red - -";
    QTest::newRow("child") << "g > .b{fill:red}" << "red - -";
    // The shapes hang under the group or the document itself, with no svg element above them, so
    // this matches nothing.
    QTest::newRow("no such parent") << "svg > .b{fill:red}" << "- - -";
    QTest::newRow("type and class") << "rect.b{fill:red}" << "red - red";
    QTest::newRow("id and class") << "#i.b{fill:red}" << "- - red";
    // Two classes outweigh one although the blue rule comes later, so only the rectangle inside
    // the group is red.
    QTest::newRow("weightier wins") << ".a .b{fill:red} .b{fill:blue}" << "red blue blue";
    QTest::newRow("later wins") << ".b{fill:blue} .b{fill:red !important}" << "red red red";
    QTest::newRow("pseudo-class not applied") << ".b:hover{fill:red}" << "- - -";
    QTest::newRow("attribute not applied") << "[x] .b{fill:red}" << "- - -";
    QTest::newRow("sibling not applied") << ".a + .b{fill:red}" << "- - -";
    QTest::newRow("in a media block") << "@media print { .b{fill:red} }" << "- - -";
}

void tst_SvgTree::selectorsApplyWhereTheyMatch()
{
    QFETCH(QString, css);
    QFETCH(QString, fills);
    CSVGDocument doc;
    StyleSheet(doc, W(css));
    CSVGElementStyleable *group = Styled(doc, &doc, L"g", {{L"class", L"a"}});
    // Braces evaluate their entries from left to right, so the shapes enter the tree in the order
    // the fills column lists them.
    const std::vector<CSVGElementStyleable *> shapes = {
        Styled(doc, group, L"rect", {{L"class", L"b"}}), Styled(doc, &doc, L"circle", {{L"class", L"b"}}),
        Styled(doc, &doc, L"rect", {{L"class", L"b"}, {L"id", L"i"}})};
    QStringList actual;
    for (CSVGElementStyleable *shape : shapes) {
        // Reads the own style and not the computed one, in which a default such as the black fill
        // would hide that no rule applied. The map is keyed by attribute id; a missing fill is
        // shown as a dash.
        const auto &own = shape->GetOwnStyle();
        const auto it = own.find(CSVGDictionary::AttrId(L"fill"));
        const QString fill = it == own.end() ? QString() : Q(it->second);
        actual << (fill.isEmpty() ? "-" : fill);
    }
    QCOMPARE(actual.join(' '), fills);
}

void tst_SvgTree::computedStyle_data()
{
    QTest::addColumn<QString>("attrs");   // name=value;... set on a rect
    QTest::addColumn<QString>("parentAttrs");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("computed");
    QTest::newRow("style beats attribute") << "fill=blue|style=fill:red" << "" << "fill" << "red";
    QTest::newRow("default fill") << "" << "" << "fill" << "#000000";
    QTest::newRow("default fill opacity") << "" << "" << "fill-opacity" << "1";
    QTest::newRow("no fill, no children") << "fill=none" << "" << "fill-opacity" << "0";
    QTest::newRow("inherited fill") << "" << "fill=#00FF00" << "fill" << "#00FF00";
    QTest::newRow("opacity lowers") << "opacity=0.5|fill-opacity=1" << "" << "fill-opacity" << "0.5";
    QTest::newRow("opacity keeps lower") << "opacity=0.8|fill-opacity=0.4" << ""
                                         << "fill-opacity" << "0.4";
    QTest::newRow("thin stroke") << "stroke=#000|stroke-width=0.5" << "" << "stroke-opacity"
                                 << "0.500000";
    QTest::newRow("unit stroke") << "stroke=#000|stroke-width=1" << "" << "stroke-opacity" << "1";
    QTest::newRow("class") << "class=k|fill=blue" << "" << "fill" << "#123456";
    QTest::newRow("classes in order") << "class=a b;c,k" << "" << "fill" << "#123456";
}

void tst_SvgTree::computedStyle()
{
    QFETCH(QString, attrs);
    QFETCH(QString, parentAttrs);
    QFETCH(QString, property);
    QFETCH(QString, computed);
    CSVGDocument doc;
    StyleSheet(doc, L".a{fill:red} .k{fill:#123456}");
    CSVGElementStyleable *group = Styled(doc, &doc, L"g", {});
    CSVGElementStyleable *rect = Styled(doc, group, L"rect", {});
    // Pairs are split at the bar, so a value may contain semicolons, and each pair at its first
    // equals sign. An empty list sets nothing.
    const auto apply = [](CSVGElement *e, const QString &list) {
        for (const QString &pair : list.split('|', Qt::SkipEmptyParts)) {
            const int eq = pair.indexOf('=');
            e->SetAttribute(W(pair.left(eq)), W(pair.mid(eq + 1)), false);
        }
    };
    apply(rect, attrs);
    // The parent's attributes are set last, after the rectangle is in place, so inheritance has to
    // be worked out when the value is asked for.
    apply(group, parentAttrs);
    QCOMPARE(Q(rect->GetComputedValue(W(property))), computed);
}

void tst_SvgTree::editGoesIntoTheStyleText()
{
    CSVGDocument doc;
    // Only the property's value changes; the text keeps its order and what
    // the model does not know of it.
    CSVGElementStyleable *rect = Styled(doc, &doc, L"rect",
                                        {{L"style", L"stroke:#000000;fill:red;-inkscape-x:1 2"}});
    // Reads the style text into the model first, so the edit below meets a fill that is known to
    // come from there.
    rect->GetComputedStyle();
    rect->SetAttribute(L"fill", L"#00FF00", true);
    // Naming the base class skips the styleable's own GetAttribute and returns the text as stored.
    QCOMPARE(Q(rect->CSVGElement::GetAttribute(L"style")),
             QStringLiteral("stroke:#000000;fill:#00FF00;-inkscape-x:1 2"));
    QVERIFY(rect->GetAttribute(L"fill").empty());
    QCOMPARE(Q(rect->GetComputedValue(L"fill")), QStringLiteral("#00FF00"));

    CSVGElementStyleable *plain = Styled(doc, &doc, L"rect", {{L"style", L"stroke:#000000"}});
    // This style text has no fill, so the edit goes into a plain attribute and the text stays as
    // it is.
    plain->SetAttribute(L"fill", L"blue", true);
    QCOMPARE(Q(plain->CSVGElement::GetAttribute(L"fill")), QStringLiteral("blue"));
    QCOMPARE(Q(plain->CSVGElement::GetAttribute(L"style")), QStringLiteral("stroke:#000000"));

    CSVGElementStyleable *read = Styled(doc, &doc, L"rect", {{L"fill", L"blue"}, {L"style", L"fill:red"}});
    read->GetComputedStyle();
    // With both present, the styleable's getter answers with the value from the style, while the
    // stored attribute is still blue.
    QCOMPARE(Q(read->GetAttribute(L"fill")), QStringLiteral("red"));
    QCOMPARE(Q(read->CSVGElement::GetAttribute(L"fill")), QStringLiteral("blue"));
}

// The edit is stored in the attribute, but a class rule outranks it, so the computed fill does not
// change.
void tst_SvgTree::classRuleWinsOverAttribute()
{
    CSVGDocument doc;
    StyleSheet(doc, L".k{fill:#123456}");
    CSVGElementStyleable *rect = Styled(doc, &doc, L"rect", {{L"class", L"k"}});
    rect->SetAttribute(L"fill", L"red", true);
    QCOMPARE(Q(rect->CSVGElement::GetAttribute(L"fill")), QStringLiteral("red"));
    QCOMPARE(Q(rect->GetComputedValue(L"fill")), QStringLiteral("#123456"));
}

// Visibility and display are not left to the child here: its own visible and inline lose against
// the parent's hidden and none.
void tst_SvgTree::hiddenParentHidesChild()
{
    CSVGDocument doc;
    CSVGElementStyleable *group =
        Styled(doc, &doc, L"g", {{L"visibility", L"hidden"}, {L"display", L"none"}});
    CSVGElementStyleable *rect =
        Styled(doc, group, L"rect", {{L"visibility", L"visible"}, {L"display", L"inline"}});
    QCOMPARE(Q(rect->GetComputedValue(L"visibility")), QStringLiteral("hidden"));
    QCOMPARE(Q(rect->GetComputedValue(L"display")), QStringLiteral("none"));
}

// Blanks around names and values are dropped, a piece without a colon is skipped, and a name
// outside the dictionary, here 40 letters long, must not enter the map.
void tst_SvgTree::styleTextParsing()
{
    CSVGStyleMap map;
    CSVGElementStyleable::ParseStyleText(L"fill : red ;foo;stroke:#000; " + std::wstring(40, L'n')
                                             + L":1",
                                         map);
    QCOMPARE(Q(map[CSVGDictionary::AttrId(L"fill")]), QStringLiteral("red"));
    QCOMPARE(Q(map[CSVGDictionary::AttrId(L"stroke")]), QStringLiteral("#000"));
    QCOMPARE(int(map.size()), 2);   // properties the model does not know stay in the text only
    CSVGStyleMap pair;
    pair[CSVGDictionary::AttrId(L"stroke")] = L"#000000";
    pair[CSVGDictionary::AttrId(L"fill")] = L"#FF0000";
    // The stroke was put in first, yet the fill is written first: the order of insertion has no
    // influence. A semicolon follows the last property too.
    QCOMPARE(Q(CSVGElementStyleable::StyleMapToString(pair)),
             QStringLiteral("fill:#FF0000;stroke:#000000;"));
}

// The lookup holds pointers to elements, so deleting the subtree has to remove the id; otherwise
// the document would return an element that no longer exists.
void tst_SvgTree::destroyingFreesTheId()
{
    CSVGDocument doc;
    auto *group = new CSVGElement(&doc, L"g", SVGTag::G);
    auto *inner = new CSVGElement(&doc, L"g", SVGTag::G);
    doc.AddChild(group, true, false);
    group->AddChild(inner, true, false);
    inner->SetAttribute(L"id", L"inner", false);
    group->DeleteAllChildren();
    QVERIFY(!doc.GetElementById(L"inner"));
}

SVG_TEST_SUITE(tst_SvgTree)
#include "tst_svgtree.moc"
