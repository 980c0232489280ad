/*
 * Builds small SVG trees in code and compares what the elements compute with figures worked out by
 * hand. Make creates an element through a CSVGDocument, gives it attributes and hangs it under a
 * parent; Picture and Text go on to the steps an image or a text needs before its geometry can be
 * read. Tests then ask for boxes, hits, attributes, written XML or pixels painted into a QImage.
 * Where positions matter, UpdateCTM comes before BuildPath, and both come before the question. A
 * test keeps its document on the stack and passes no state to another test.
 */
#include "svgbasicshapes.h"
#include "svgdocument.h"
#include "svggroup.h"
#include "svgimage.h"
#include "svgpaintserver.h"
#include "svgroot.h"
#include "svgstructural.h"
#include "svgtestsuites.h"
#include "svgtext.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTcpServer>
#include <QTemporaryDir>

#include <cmath>

// Groups, images, texts, paint servers, structural nodes, the root and use.
class tst_SvgElements : public QObject
{
    Q_OBJECT

private slots:
    void inlinePictureIsFitted();
    // Qt Test calls the _data slot first and then runs the slot of the same name once per row, so
    // the two names must stay in step.
    void pictureSizes_data();
    void pictureSizes();
    void pictureFromBaseFolder();
    void pictureReferencesThatAreNotLoaded_data();
    void pictureReferencesThatAreNotLoaded();
    void groupHitReportsLeafAndGroup();
    void groupBoxUnitesChildren();
    void fontSizes_data();
    void fontSizes();
    void textRunsAndCaret();
    void emptyTextHasABox();
    void charIndexAt();
    void tspanFollowsTheRunBefore();
    void anchorsAndWeight();
    void paintServersAndStops();
    void clipPathIsBuiltOnce();
    void useShowsItsTarget();
    void useCyclesEnd();
    void useExplosionIsCounted();
    void rootAndSymbol();
};

namespace {

using Attrs = std::initializer_list<std::pair<const wchar_t *, const wchar_t *>>;

// The cast is unchecked: T has to be the class that CreateElement makes for the tag, or a base of
// it, as with plain CSVGElement for defs. A top-level element gets the document itself as its
// parent. The tests keep the returned pointer but do not delete elements added here.
template <typename T>
T *Make(CSVGDocument &doc, CSVGElement *parent, const wchar_t *tag, Attrs attrs)
{
    auto *e = static_cast<T *>(doc.CreateElement(tag));
    for (const auto &a : attrs)
        e->SetAttribute(a.first, a.second, false);
    parent->AddChild(e, true, false);
    return e;
}

// Encodes one opaque colour as PNG, which loses nothing, so painted pixels can be compared exactly
// with pure red.
std::wstring InlinePng(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    // The buffer writes into bytes without owning it, so bytes has to be declared first and
    // outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix from which QImage could tell it.
    picture.save(&buffer, "PNG");
    return L"data:image/png;base64," + QString::fromLatin1(bytes.toBase64()).toStdWString();
}

// The reference is set once the image is in the document, and BuildPath follows it; only then do
// the tests ask for the picture and its rectangle.
CSVGElementImage *Picture(CSVGDocument &doc, const std::wstring &href, const wchar_t *width,
                          const wchar_t *height)
{
    auto *image = Make<CSVGElementImage>(doc, &doc, L"image", {{L"width", width}, {L"height", height}});
    image->SetAttribute(L"xlink:href", href, true);
    image->BuildPath();
    return image;
}

// Fixes the font family, so that widths can be compared with those of DejaVu(), and the start
// point at (10, 50). The extra attributes are set after these defaults and before the text is laid
// out, so a test can replace a default as well as add to it.
CSVGElementText *Text(CSVGDocument &doc, const std::wstring &content, Attrs attrs = {})
{
    auto *text = Make<CSVGElementText>(doc, &doc, L"text",
                                       {{L"font-family", L"DejaVu Sans"}, {L"x", L"10"}, {L"y", L"50"}});
    for (const auto &a : attrs)
        text->SetAttribute(a.first, a.second, false);
    text->SetText(content, true);
    text->UpdateCTM(nullptr);
    text->BuildPath();
    return text;
}

// Sized in pixels, not points, to match FontPixelSize: a text of 12pt is measured against
// DejaVu(12).
QFont DejaVu(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

void tst_SvgElements::inlinePictureIsFitted()
{
    CSVGDocument doc;
    CSVGElementImage *image = Picture(doc, InlinePng(100, 50), L"200", L"200");
    // Kept at its own size, painted scaled into the middle of the box.
    QCOMPARE(image->GetPicture().size(), QSize(100, 50));
    // The smaller of the ratios 200/100 and 200/50 is used, so 100 by 50 becomes 200 by 100. The
    // 100 units of height left over are split into 50 above and 50 below.
    QCOMPARE(image->GetPictureRect(), QRectF(0, 50, 200, 100));
    QImage canvas(200, 200, QImage::Format_ARGB32);
    // Starting from full transparency makes an alpha of 0 mean that nothing was painted there.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    image->Paint(&painter, CSVGMatrix());
    painter.end();
    // The picture covers y 50 to 150. Rows 25 and 175 lie in the empty bands, rows 60 and 140
    // inside it, and column 5 shows that it reaches the full width.
    QCOMPARE(qAlpha(canvas.pixel(100, 25)), 0);
    QCOMPARE(canvas.pixel(100, 60), qRgb(255, 0, 0));
    QCOMPARE(canvas.pixel(5, 140), qRgb(255, 0, 0));
    QCOMPARE(qAlpha(canvas.pixel(100, 175)), 0);
}

void tst_SvgElements::pictureSizes_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QRectF>("placed");
    QTest::newRow("same size kept") << "100" << "50" << QRectF(0, 0, 100, 50);
    // With a zero side the placed rectangle is the box as given, 0 by 80, with no fitting or
    // centring.
    QTest::newRow("width zero shows nothing") << "0" << "80" << QRectF(0, 0, 0, 80);
    // The ratios are 3 and 1, so the scale stays 1 and the 200 spare units of width put 100 on
    // either side.
    QTest::newRow("wider box") << "300" << "50" << QRectF(100, 0, 100, 50);
    // The scale is 10000, from the width. That gives a height of 5e5, and half of the remaining
    // 5e5 is the y of 250000.
    QTest::newRow("huge placement") << "1e6" << "1e6" << QRectF(0, 250000, 1e6, 5e5);
}

void tst_SvgElements::pictureSizes()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QRectF, placed);
    CSVGDocument doc;
    CSVGElementImage *image = Picture(doc, InlinePng(100, 50), W(width).c_str(), W(height).c_str());
    // The picture keeps its own 100 by 50 whatever the box, so the row with a box of 1e6 needs no
    // bitmap of that size.
    QCOMPARE(image->GetPicture().size(), QSize(100, 50));
    QCOMPARE(image->GetPictureRect(), placed);
}

// A relative reference is looked up under the base folder, which must be set before Picture runs.
// A width and height of zero do not keep the file from being loaded.
void tst_SvgElements::pictureFromBaseFolder()
{
    QTemporaryDir folder;
    // The pixels are left unset, as only the size is compared.
    QImage(8, 4, QImage::Format_RGB32).save(folder.filePath(QStringLiteral("pic.png")));
    CSVGDocument doc;
    doc.SetBaseDir(W(folder.path() + '/'));
    CSVGElementImage *image = Picture(doc, L"pic.png", L"0", L"0");
    QCOMPARE(image->GetPicture().size(), QSize(8, 4));
    // A picture from a file is not reported as inline and gives no base64 text.
    QVERIFY(!image->IsInlineData());
    QVERIFY(image->GetBase64Text().empty());
}

void tst_SvgElements::pictureReferencesThatAreNotLoaded_data()
{
    QTest::addColumn<QString>("href");
    QTest::newRow("inline without base64") << "data:image/png,abcd";
    QTest::newRow("not a picture") << "data:image/png;base64,AAAA";
    // The test replaces {port} with the port of its own server, which is not known until that
    // server listens.
    QTest::newRow("network") << "http://127.0.0.1:{port}/pic.png";
    // Reading this device never comes to an end, so a loader that tried to read it whole would
    // hang the test.
    QTest::newRow("device") << "/dev/zero";
    QTest::newRow("folder") << "/tmp";
    QTest::newRow("missing") << "no-such-picture.png";
}

// Each row must leave a null picture, and none may lead to a connection. The server takes any free
// port, so runs side by side do not collide.
void tst_SvgElements::pictureReferencesThatAreNotLoaded()
{
    QFETCH(QString, href);
    QTcpServer server;   // where a picture fetched from the network would be asked for
    QVERIFY(server.listen(QHostAddress::LocalHost));
    href.replace(QStringLiteral("{port}"), QString::number(server.serverPort()));
    CSVGDocument doc;
    QVERIFY(Picture(doc, W(href), L"10", L"10")->GetPicture().isNull());
    // A timeout of 0 only looks for a connection that is already waiting, so the test is not
    // slowed down.
    QVERIFY(!server.waitForNewConnection(0));
}

// HitTest fills two names: id gets the innermost shape under the point and groupId the group that
// was asked, not the nearest one.
void tst_SvgElements::groupHitReportsLeafAndGroup()
{
    CSVGDocument doc;
    auto *outer = Make<CSVGElementG>(doc, &doc, L"g", {{L"id", L"outer"}});
    auto *group = Make<CSVGElementG>(doc, outer, L"g", {{L"id", L"g1"}});
    Make<CSVGElementRect>(doc, group, L"rect", {{L"id", L"r1"}, {L"width", L"20"}, {L"height", L"20"}});
    Make<CSVGElementCircle>(doc, group, L"circle", {{L"id", L"c1"}, {L"cx", L"10"}, {L"cy", L"10"}, {L"r", L"5"}});
    outer->UpdateCTM(nullptr);
    std::wstring groupId, id;
    // The rect and the circle both cover (10, 10). The circle was added later and so lies on top,
    // and it is the one reported.
    QVERIFY(group->HitTest(10, 10, groupId, id));
    QCOMPARE(Q(id), QStringLiteral("c1"));
    QCOMPARE(Q(groupId), QStringLiteral("g1"));
    // The point (2, 2) is about 11 from the circle's centre, beyond its radius of 5, so only the
    // rect is left. Asking the outer group gives "outer" although the rect's parent is g1.
    QVERIFY(outer->HitTest(2, 2, groupId, id));
    QCOMPARE(Q(id), QStringLiteral("r1"));
    QCOMPARE(Q(groupId), QStringLiteral("outer"));
    // A group with nothing but a title has no area to hit, not even at the origin.
    auto *empty = Make<CSVGElementG>(doc, &doc, L"g", {});
    Make<CSVGElement>(doc, empty, L"title", {});
    QVERIFY(!empty->HitTest(0, 0, groupId, id));
}

// The first rect covers x 10 to 30 and y 0 to 20, the second, once moved, x 0 to 5 and y 50 to 55.
// Together they give 0 to 30 by 0 to 55. Child transforms count in the group's box, and the
// group's own counts only in the document box.
void tst_SvgElements::groupBoxUnitesChildren()
{
    CSVGDocument doc;
    auto *group = Make<CSVGElementG>(doc, &doc, L"g", {{L"transform", L"translate(100,0)"}});
    Make<CSVGElementRect>(doc, group, L"rect", {{L"x", L"10"}, {L"width", L"20"}, {L"height", L"20"}});
    Make<CSVGElementRect>(doc, group, L"rect",
                          {{L"width", L"5"}, {L"height", L"5"}, {L"transform", L"translate(0,50)"}});
    // If this flat line were united too, the box would start at x -99.
    Make<CSVGElementLine>(doc, group, L"line", {{L"x1", L"-99"}, {L"x2", L"-50"}});   // no area
    group->UpdateCTM(nullptr);
    const CSVGRect box = group->GetStrokeBBox();
    QCOMPARE(box.x, 0.0f);
    QCOMPARE(box.y, 0.0f);
    QCOMPARE(box.width, 30.0f);
    QCOMPARE(box.height, 55.0f);
    QCOMPARE(group->GetDocumentBBox().x, 100.0f);
}

// Points and pixels are taken one for one whatever the case of the unit, and the fraction is cut
// off, not rounded: 12.7pt gives 12. Text that is no number gives 0, and huge sizes stop at
// 100000.
void tst_SvgElements::fontSizes_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("pixels");
    QTest::newRow("points with fraction") << "12.7pt" << 12;
    QTest::newRow("capital points") << "12PT" << 12;
    QTest::newRow("pixels") << "12px" << 12;
    QTest::newRow("pixels with fraction") << "12.9px" << 12;
    QTest::newRow("plain") << "12" << 12;
    QTest::newRow("nonsense") << "big" << 0;
    QTest::newRow("absurd") << "1e30px" << 100000;
}

void tst_SvgElements::fontSizes()
{
    QFETCH(QString, size);
    QFETCH(int, pixels);
    QCOMPARE(FontPixelSize(W(size)), pixels);
}

// Whitespace is normalised when the text is set: the tab becomes one space and the CR LF pair
// another, so six characters become five. A caret rectangle runs from the start of the text to the
// caret, so its width is that of the text before it.
void tst_SvgElements::textRunsAndCaret()
{
    CSVGDocument doc;
    CSVGElementText *text = Text(doc, L"a\tb\r\nc");
    QCOMPARE(Q(text->GetText()), QStringLiteral("a b c"));
    // 12 points when nothing is inherited, but not written into the text.
    QVERIFY(text->CSVGElementStyleable::GetAttribute(L"font-size").empty());
    QCOMPARE(Q(text->GetComputedValue(L"font-size")), QStringLiteral("12pt"));
    // Nothing stands before caret 0, so the rectangle is given a width of 1 and not 0.
    const CSVGRect none = text->GetCaretRect(0);
    QCOMPARE(none.x, 10.0f);
    QCOMPARE(none.width, 1.0f);
    const QFontMetricsF metrics(DejaVu(12));
    const CSVGRect two = text->GetCaretRect(2);
    QVERIFY(std::fabs(two.width - metrics.boundingRect(QStringLiteral("a ")).width()) < 2.0);
    // Positions are clamped to 0 to 5 here: 999 acts as 5, the end of "a b c", and -3 as 0.
    const CSVGRect clamped = text->GetCaretRect(999);
    QCOMPARE(clamped.width, text->GetCaretRect(5).width);
    QCOMPARE(text->GetCaretRect(-3).width, 1.0f);
    std::wstring out;
    // The second argument is the indent, here one space. The default font size must not appear in
    // the output.
    text->WriteXml(out, 1);
    QCOMPARE(Q(out), QStringLiteral(" <text font-family=\"DejaVu Sans\" x=\"10\" "
                                    "y=\"50\">a b c</text>\n"));
}

// An empty text still gets a box near its x of 10, so that it can be hit with the pointer.
void tst_SvgElements::emptyTextHasABox()
{
    CSVGDocument doc;
    CSVGElementText *text = Text(doc, L"");
    const CSVGRect box = text->GetBBox();
    QVERIFY(!box.IsEmpty());
    QVERIFY(box.x >= 10 && box.x < 14);
    std::wstring group, id;
    QVERIFY(text->HitTest(box.x + box.width / 2, box.y + box.height / 2, group, id));
}

// The index is that of the caret position nearest to the point, or -1 when the point misses the
// text and its stroke.
void tst_SvgElements::charIndexAt()
{
    CSVGDocument doc;
    CSVGElementText *text = Text(doc, L"WWW", {{L"font-size", L"40"}, {L"stroke-width", L"20"}});
    const CSVGRect one = text->GetCaretRect(1);
    const CSVGRect two = text->GetCaretRect(2);
    // The right edges of carets 1 and 2 enclose the second letter, and their mean is its middle.
    // Just right of it the caret after the letter is nearer (2), just left the one before it (1).
    const float secondMiddle = (one.x + one.width + two.x + two.width) / 2;
    const float midY = two.y + two.height / 2;
    QCOMPARE(text->CharIndexAt(secondMiddle + 3, midY), 2);
    QCOMPARE(text->CharIndexAt(secondMiddle - 3, midY), 1);
    QCOMPARE(text->CharIndexAt(two.x - 10, midY), 0);    // in the stroke margin only
    QCOMPARE(text->CharIndexAt(two.x - 100, midY), -1);
}

// BuildPath on the text lays out its runs in order, each starting where the one before ended
// unless it has a position of its own. It has to be called again after a change to a run or to the
// writing mode.
void tst_SvgElements::tspanFollowsTheRunBefore()
{
    CSVGDocument doc;
    auto *text = Make<CSVGElementText>(doc, &doc, L"text",
                                       {{L"font-family", L"DejaVu Sans"}, {L"x", L"10"}, {L"y", L"50"}});
    auto *run = Make<CSVGElementTextContent>(doc, text, L"textcontent", {});
    run->SetText(L"ab", false);
    auto *tspan = Make<CSVGElementTspan>(doc, text, L"tspan", {});
    tspan->SetText(L"cd", false);
    text->UpdateCTM(nullptr);
    text->BuildPath();
    QCOMPARE(Q(text->GetText()), QStringLiteral("abcd"));
    const float abWidth = run->GetBBox().width;
    // The slack of 1 allows for the space between a letter's outline and its place in the line.
    QVERIFY(tspan->GetBBox().x > run->GetBBox().x + abWidth - 1);

    // An explicit x overrides the place after "ab".
    tspan->SetAttribute(L"x", L"200", true);
    text->BuildPath();
    QVERIFY(std::fabs(tspan->GetBBox().x - 200) < 3);

    text->SetAttribute(L"style", L"writing-mode:tb", true);
    // The x of 200 is emptied so that the run before decides the place again. In vertical writing
    // that means further down, which is why y is compared below.
    tspan->SetAttribute(L"x", L"", true);
    text->BuildPath();
    QVERIFY(text->IsVertical());
    QVERIFY(tspan->GetBBox().y > run->GetBBox().y + 5);
}

// All texts share x 10, which is the left end, the middle or the right end of the text depending
// on the anchor. The slack of 2 covers the side bearings of the letters.
void tst_SvgElements::anchorsAndWeight()
{
    CSVGDocument doc;
    CSVGElementText *start = Text(doc, L"Wide text");
    CSVGElementText *middle = Text(doc, L"Wide text", {{L"text-anchor", L"middle"}});
    CSVGElementText *end = Text(doc, L"Wide text", {{L"text-anchor", L"end"}});
    const float width = start->GetBBox().width;
    QVERIFY(std::fabs(middle->GetBBox().x + width / 2 - 10) < 2);
    QVERIFY(std::fabs(end->GetBBox().x + width - 10) < 2);
    CSVGElementText *numeric = Text(doc, L"Wide text", {{L"font-weight", L"700"}});
    CSVGElementText *bold = Text(doc, L"Wide text", {{L"font-weight", L"bold"}});
    // A weight of 700 is measured like the default, while the word bold gives wider letters.
    QCOMPARE(numeric->GetBBox().width, width);
    QVERIFY(bold->GetBBox().width > width);
}

void tst_SvgElements::paintServersAndStops()
{
    CSVGDocument doc;
    auto *defs = Make<CSVGElement>(doc, &doc, L"defs", {});
    auto *gradient = Make<CSVGElement>(doc, defs, L"linearGradient", {{L"id", L"g"}});
    auto *stop = Make<CSVGElementStop>(doc, gradient, L"stop", {{L"offset", L"0.5"}, {L"style", L"stop-color:#FF0000"}});
    QVERIFY(!gradient->IsRendered() && !stop->IsRendered() && !gradient->IsStyleable());
    std::wstring out;
    // WriteXml returns false and adds nothing for a gradient without users, so an unused one does
    // not reach the output.
    QVERIFY(!gradient->WriteXml(out, 0));   // nothing refers to it
    QVERIFY(out.empty());
    // Called for its effect: afterwards the stop-color from the style can be read as an attribute
    // of its own.
    stop->GetComputedStyle();
    QCOMPARE(Q(stop->GetAttribute(L"stop-color")), QStringLiteral("#FF0000"));
    // Removing the offset of a stop has no effect; the value stays 0.5.
    stop->RemoveAttribute(L"offset");
    QCOMPARE(Q(stop->GetAttribute(L"offset")), QStringLiteral("0.5"));
    QVERIFY(Make<CSVGElement>(doc, defs, L"pattern", {})->IsStyleable());
}

// The outline is made by the first BuildPath and kept, so later changes to the children do not
// alter it. Children must therefore be complete before that call.
void tst_SvgElements::clipPathIsBuiltOnce()
{
    CSVGDocument doc;
    auto *clip = Make<CSVGElementClipPath>(doc, &doc, L"clipPath", {{L"id", L"c"}});
    auto *rect = Make<CSVGElementRect>(doc, clip, L"rect",
                                       {{L"width", L"10"}, {L"height", L"10"}, {L"transform", L"translate(10,0)"}});
    QVERIFY(!clip->IsShape());
    clip->BuildPath();
    QCOMPARE(clip->GetOutline().boundingRect(), QRectF(0, 0, 10, 10));   // child transform ignored
    // A rebuild would give a width of 50; the box below stays at 10.
    rect->SetAttribute(L"width", L"50", true);
    clip->BuildPath();
    QCOMPARE(clip->GetOutline().boundingRect(), QRectF(0, 0, 10, 10));

    // A group clipped to it: its child shows only inside the clip.
    auto *group = Make<CSVGElementG>(doc, &doc, L"g", {{L"clip-path", L"url(#c)"}});
    // The rect runs from x 5 to 35 and the clip from 0 to 10, so the left edge shows and the right
    // one does not.
    auto *big = Make<CSVGElementRect>(doc, group, L"rect", {{L"x", L"5"}, {L"y", L"2"}, {L"width", L"30"}, {L"height", L"6"}});
    group->UpdateCTM(nullptr);
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    group->Paint(&painter, CSVGMatrix());
    painter.end();
    QVERIFY(qGray(image.pixel(5, 5)) < 128);     // left edge, inside the clip
    QCOMPARE(image.pixel(35, 5), qRgb(255, 255, 255));   // right edge, clipped away
    // Being partly clipped away does not make an element count as not rendered.
    QVERIFY(big->IsRendered());
}

// The box of a use is its target's box moved by x and y: 0 + 100 and 0 + 50, with the size of 10
// kept. Hits and painting have to agree with that.
void tst_SvgElements::useShowsItsTarget()
{
    CSVGDocument doc;
    auto *defs = Make<CSVGElement>(doc, &doc, L"defs", {});
    Make<CSVGElementRect>(doc, defs, L"rect", {{L"id", L"r"}, {L"width", L"10"}, {L"height", L"10"}});
    auto *use = Make<CSVGElementUse>(doc, &doc, L"use", {{L"xlink:href", L"#r"}, {L"x", L"100"}, {L"y", L"50"}});
    use->UpdateCTM(nullptr);
    use->BuildPath();
    CSVGRect box = use->GetBBox();
    QCOMPARE(box.x, 100.0f);
    QCOMPARE(box.y, 50.0f);
    QCOMPARE(box.width, 10.0f);
    QCOMPARE(box.height, 10.0f);
    std::wstring group, id;
    QVERIFY(use->HitTest(105, 55, group, id));

    // The target is drawn at the use element's place.
    QImage image(130, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    use->Paint(&painter, CSVGMatrix());
    painter.end();
    QVERIFY(qGray(image.pixel(100, 55)) < 128);
    // Without the offset, the target's left edge would darken this pixel.
    QCOMPARE(image.pixel(0, 5), qRgb(255, 255, 255));

    // A use that names itself and one that names nothing both end as an empty box at their own x.
    // The second pass adds another element with the id "self", which does no harm as nothing
    // refers to it then.
    for (const wchar_t *href : {L"#self", L"#nothing"}) {
        auto *other = Make<CSVGElementUse>(doc, &doc, L"use",
                                           {{L"id", L"self"}, {L"x", L"100"}, {L"y", L"50"}});
        other->SetAttribute(L"xlink:href", href, true);
        other->BuildPath();
        box = other->GetBBox();
        QCOMPARE(box.x, 100.0f);
        QCOMPARE(box.width, 0.0f);
        QCOMPARE(box.height, 0.0f);
    }
    // SVG 2's plain href names the target as xlink:href does, and wins over it.
    auto *plain = Make<CSVGElementUse>(doc, &doc, L"use", {{L"xlink:href", L"#nothing"}, {L"href", L"#r"}});
    QVERIFY(plain->Referenced());
}

// Group a shows b and b shows a, and a third use shows the group it stands in. Reaching the end is
// part of the check, since an unbounded walk for matrices, boxes, painting or counting would not
// return.
void tst_SvgElements::useCyclesEnd()
{
    CSVGDocument doc;
    auto *a = Make<CSVGElementG>(doc, &doc, L"g", {{L"id", L"a"}});
    auto *b = Make<CSVGElementG>(doc, &doc, L"g", {{L"id", L"b"}});
    Make<CSVGElementRect>(doc, a, L"rect", {{L"width", L"5"}, {L"height", L"5"}});
    Make<CSVGElementUse>(doc, a, L"use", {{L"xlink:href", L"#b"}});
    Make<CSVGElementUse>(doc, b, L"use", {{L"xlink:href", L"#a"}});
    auto *ancestor = Make<CSVGElementUse>(doc, a, L"use", {{L"xlink:href", L"#a"}});
    // The target is an ancestor of the use, so it is refused right away.
    QVERIFY(!ancestor->Referenced());
    doc.UpdateCTM(nullptr);
    a->GetStrokeBBox();
    b->GetStrokeBBox();
    // The image is not cleared because its pixels are not looked at; painting only has to finish.
    QImage image(20, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    a->Paint(&painter, CSVGMatrix());
    b->Paint(&painter, CSVGMatrix());
    painter.end();
    // Both uses lie on the cycle: neither shows its target.
    QCOMPARE(doc.ShownElementCount(), int64_t(doc.GetRoot() ? 6 + 2 : 6));
    QVERIFY(doc.UsesBeyondLimits().isEmpty());
}

void tst_SvgElements::useExplosionIsCounted()
{
    // Ten levels, each group showing the one below ten times: 10^10 shapes.
    CSVGDocument doc;
    // The tree itself stays small, with ten groups of ten uses over one rect; only what it shows
    // is huge. Nothing is built or painted here, only counted.
    auto *defs = Make<CSVGElement>(doc, &doc, L"defs", {});
    Make<CSVGElementRect>(doc, defs, L"rect", {{L"id", L"l0"}, {L"width", L"1"}, {L"height", L"1"}});
    for (int level = 1; level <= 10; ++level) {
        const std::wstring id = L"l" + std::to_wstring(level);
        const std::wstring below = L"#l" + std::to_wstring(level - 1);
        auto *group = Make<CSVGElementG>(doc, defs, L"g", {{L"id", id.c_str()}});
        for (int i = 0; i < 10; ++i)
            Make<CSVGElementUse>(doc, group, L"use", {{L"xlink:href", below.c_str()}});
    }
    // This use stands outside defs and so is the one that brings the whole chain into view.
    Make<CSVGElementUse>(doc, &doc, L"use", {{L"xlink:href", L"#l10"}});
    // Only a lower bound is checked, so the count need not reach the full 10^10.
    QVERIFY(doc.ShownElementCount() > 2000000);
    QVERIFY(doc.UsesBeyondLimits().contains("shapes"));
}

void tst_SvgElements::rootAndSymbol()
{
    CSVGDocument doc;
    // An svg element of a file carries only its own attributes; the program's
    // canvas is given to the root of a new drawing.
    CSVGElement *root = doc.CreateElement(L"svg");
    QVERIFY(root->GetAttribute(L"width").empty() && root->GetAttribute(L"pixPmm").empty());
    QCOMPARE(Q(doc.GetRoot()->GetAttribute(L"width")), QStringLiteral("600"));
    QCOMPARE(Q(doc.GetRoot()->GetAttribute(L"height")), QStringLiteral("600"));
    QCOMPARE(Q(doc.GetRoot()->GetAttribute(L"pixPmm")), QStringLiteral("10"));
    QCOMPARE(Q(doc.GetRoot()->GetAttribute(L"version")), QStringLiteral("1.1"));
    QVERIFY(root->IsShape() && !root->IsGroup());
    // This element was never added to the tree, so the test deletes it itself.
    delete root;
    auto *symbol = Make<CSVGElementSymbol>(doc, &doc, L"symbol", {});
    auto *inside = Make<CSVGElementRect>(doc, symbol, L"rect", {});
    QVERIFY(symbol->IsGroup());
    // A symbol is a group, yet what stands inside it is not rendered in place, unlike the children
    // of a link.
    QVERIFY(!inside->IsRendered());
    auto *link = Make<CSVGElementA>(doc, &doc, L"a", {});
    QVERIFY(link->IsGroup() && link->IsRendered());
}

// The .moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
SVG_TEST_SUITE(tst_SvgElements)
#include "tst_svgelements.moc"
