/*
 * Lays out text as glyph outlines, measures it, and maps between characters and positions. A text
 * holds runs of characters, directly or inside tspans; BuildPath walks them in order, hands each a
 * start point through Layout and joins their outlines into its own. A run reads its font during
 * Layout, and MeasureText works with that font, so measuring has to follow a layout. GetCaretRect
 * and CharIndexAt call BuildPath first for that reason. SetText on a text or tspan replaces all
 * children with one new run.
 */
#include "svgtext.h"

#include "svgdictionary.h"
#include "svgdocument.h"
#include "svgxmltext.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Font sizes far beyond any drawing are held here, so the font engine is
// never asked for glyphs of absurd size.
constexpr float kMaxPixelSize = 100000.0f;

CSVGRect ToRect(const QRectF &r)
{
    return CSVGRect(float(r.x()), float(r.y()), float(r.width()), float(r.height()));
}

// The point is the left end of the baseline, so the glyphs rise above y. A coordinate that is
// infinite or not a number gives an empty path.
QPainterPath GlyphOutlines(const std::wstring &text, float x, float y, const QFont &font)
{
    QPainterPath path;
    if (std::isfinite(x) && std::isfinite(y))
        path.addText(x, y, font, QString::fromStdWString(text));
    return path;
}

// The tags must name shape types only, because matching children are cast without a further check.
CSVGRect UnionOfStrokeBoxes(const std::vector<CSVGElement *> &children,
                            std::initializer_list<int> tags)
{
    CSVGRect box;
    for (CSVGElement *child : children) {
        if (std::find(tags.begin(), tags.end(), child->GetTagId()) == tags.end())
            continue;
        const CSVGRect childBox = static_cast<CSVGElementShape *>(child)->GetStrokeBBox();
        // Empty boxes are kept out of the union, and the first real box replaces the empty start
        // value, so neither can stretch the result.
        if (!childBox.IsEmpty())
            box = box.IsEmpty() ? childBox : box.United(childBox);
    }
    return box;
}

// Text and tspan keep their characters in one new run.
void ReplaceWithRun(CSVGElement *owner, const std::wstring &text, bool notify)
{
    // The old children go before the document is looked up, so an element without a document ends
    // up empty.
    owner->DeleteAllChildren();
    CSVGDocument *document = owner->GetDocument();
    if (!document)
        return;
    CSVGElement *run = document->CreateElement(L"textcontent");
    // The run is added before its text is set, so that it already belongs to the owner when
    // SetText notifies.
    owner->AddChild(run, false, false);
    run->SetText(text, notify);
}

std::wstring DocumentFontFamily(const CSVGDocument *document)
{
    return document ? document->GetFontFamily() : std::wstring(L"SIMSUN");
}

} // namespace

// Collects the texts in document order, the element itself included. The walk stops at each text
// found and does not look inside it.
std::vector<CSVGElement *> TextsTakingSpaceFromAbove(CSVGElement *element)
{
    std::vector<CSVGElement *> texts;
    const std::function<void(CSVGElement *)> visit = [&](CSVGElement *current) {
        // An element that sets xml:space decides for all below it.
        if (!current->GetAttribute(L"xml:space").empty())
            return;
        if (current->GetTagId() == SVGTag::Text) {
            texts.push_back(current);
            return;
        }
        for (CSVGElement *child : current->Children())
            visit(child);
    };
    visit(element);
    return texts;
}

int FontPixelSize(const std::wstring &fontSize)
{
    QString value = QString::fromStdWString(fontSize);
    float factor = 1.0f;
    // The unit needs something before it, hence the test for a position above 0. Any other value
    // is taken as pixels, with or without "px".
    if (value.indexOf(QLatin1String("pt"), 0, Qt::CaseInsensitive) > 0) {
        value.remove(QLatin1String("pt"), Qt::CaseInsensitive);
        factor = CSVGDictionary::PointSizeFactor();
    } else {
        value.remove(QLatin1String("px"), Qt::CaseInsensitive);
    }
    const float size = CSVGDictionary::ToFloat(value.toStdWString()) * factor;
    // The limits are applied before the conversion, since a float beyond the range of int cannot
    // be converted. A size of 12.7 gives 12 and a negative one gives 0. The order of the arguments
    // matters too: with a value that is not a number, both comparisons fail and max returns its
    // first argument, 0.
    return int(std::trunc(std::max(0.0f, std::min(size, kMaxPixelSize))));
}

// Text

CSVGElementText::CSVGElementText(CSVGDocument *document)
    : CSVGElementShape(document, L"text", SVGTag::Text)
{
}

void CSVGElementText::SetAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    // Only x and y are geometry here; a name that SetGeometryField does not take goes on to the
    // style handling.
    if (!SetGeometryField(name, value, notify, {{L"x", &m_x}, {L"y", &m_y}}))
        CSVGElementStyleable::SetAttribute(name, value, notify);
    if (notify)
        MarkOutlineStale();
}

// Joins the runs in child order, looking directly below the text and one tspan deep, the same
// depth that the layout covers.
std::wstring CSVGElementText::GetText()
{
    std::wstring text;
    for (CSVGElement *child : Children()) {
        if (child->GetTagId() == SVGTag::TextContent) {
            text += child->GetText();
        } else if (child->GetTagId() == SVGTag::Tspan) {
            for (CSVGElement *run : child->Children()) {
                if (run->GetTagId() == SVGTag::TextContent)
                    text += run->GetText();
            }
        }
    }
    return text;
}

void CSVGElementText::SetText(const std::wstring &text, bool notify)
{
    ReplaceWithRun(this, text, notify);
    SetNeedsUpdate(true);
}

bool CSVGElementText::IsVertical()
{
    std::wstring mode = GetComputedValue(L"writing-mode");
    // When the computed style gives no writing mode, the plain attribute is read through the base
    // class, past the style map that the styleable GetAttribute may consult.
    if (mode.empty())
        mode = CSVGElement::GetAttribute(L"writing-mode");
    return mode == L"tb";
}

bool CSVGElementText::HitTest(float x, float y, std::wstring &, std::wstring &id)
{
    return HitBox(x, y, id);
}

// Does nothing while the outline is current, so callers may use it freely before reading boxes.
// Otherwise pen holds the current start point, and advance the extent of the piece before it. For
// a text at x 10 whose first run is 30 wide, a following tspan is laid out at 40; pen then takes
// the tspan's NextPen, and a run after it starts one tspan width further on.
void CSVGElementText::BuildPath()
{
    if (!IsOutlineStale())
        return;
    RebuildStyle();
    Outline() = QPainterPath();
    const bool vertical = IsVertical();
    CSVGPoint pen(m_x, m_y), advance;
    const CSVGElement *previous = nullptr;
    // Updates advance only when the piece before is of the given kind, that is, where a run and a
    // tspan meet. Horizontal text moves by the box width, vertical text by its height.
    const auto advanceAfter = [&](const CSVGElement *before, int kind) {
        if (!before || before->GetTagId() != kind)
            return;
        const CSVGRect box = static_cast<const CSVGElementShape *>(before)->GetBBox();
        if (vertical)
            advance.y = box.height;
        else
            advance.x = box.width;
    };
    for (CSVGElement *child : Children()) {
        if (child->GetTagId() == SVGTag::Tspan) {
            advanceAfter(previous, SVGTag::TextContent);
            auto *tspan = static_cast<CSVGElementTspan *>(child);
            tspan->Layout(pen.x + advance.x, pen.y + advance.y);
            pen = tspan->NextPen();
            Outline().addPath(tspan->GetOutline());
        } else if (child->GetTagId() == SVGTag::TextContent) {
            advanceAfter(previous, SVGTag::Tspan);
            auto *run = static_cast<CSVGElementTextContent *>(child);
            run->Layout(pen.x + advance.x, pen.y + advance.y);
            Outline().addPath(run->GetOutline());
        } else {
            // Other children are skipped without becoming previous, so they do not break the link
            // between the pieces around them.
            continue;
        }
        previous = child;
    }
    FinishBuild();
}

void CSVGElementText::UpdateBBox()
{
    CSVGRect box = UnionOfStrokeBoxes(Children(), {SVGTag::TextContent, SVGTag::Tspan});
    if (box.IsEmpty()) {
        // An empty text still shows the box of an "I", so it stays clickable.
        std::wstring family = GetComputedValue(L"font-family");
        if (family.empty())
            family = DocumentFontFamily(GetDocument());
        const std::wstring size = GetComputedValue(L"font-size");
        QFont font(QString::fromStdWString(family));
        // Without a font size 16 pixels are used. The lower limit of 1 is needed because QFont
        // accepts only pixel sizes above zero.
        font.setPixelSize(size.empty() ? 16 : std::max(1, FontPixelSize(size)));
        box = ToRect(GlyphOutlines(L"I", m_x, m_y, font).boundingRect());
    }
    SetBBox(box);
}

// Null unless the text consists of exactly one direct run; the caret and character lookups measure
// prefixes of that run.
CSVGElementTextContent *CSVGElementText::SingleRun() const
{
    if (ChildCount() != 1 || ChildAt(0)->GetTagId() != SVGTag::TextContent)
        return nullptr;
    return static_cast<CSVGElementTextContent *>(ChildAt(0));
}

CSVGRect CSVGElementText::GetCaretRect(int n)
{
    BuildPath();
    CSVGElementTextContent *run = SingleRun();
    if (!run)
        return CSVGRect();
    const std::wstring text = run->GetText();
    // n is held between 0 and the text length, so substr stays in range: for "abc", -1 counts as 0
    // and 9 as 3.
    const size_t count = size_t(std::max(0, std::min(n, int(text.size()))));
    CSVGRect rect = run->MeasureText(text.substr(0, count), m_x, m_y);
    // A prefix without any outline, such as the empty one for n = 0, has no box. The height is
    // then taken from a "|", with a width of 1 at the text's own x.
    if (rect.IsEmpty()) {
        rect = run->MeasureText(L"|", m_x, m_y);
        rect.x = m_x;
        rect.width = 1;
    }
    return rect;
}

// Returns a caret position between characters, or -1 when the point misses the text or cannot be
// mapped to local coordinates.
int CSVGElementText::CharIndexAt(float x, float y)
{
    BuildPath();
    CSVGPoint p;
    if (!ToLocal(x, y, p))
        return -1;
    if (CSVGElementTextContent *run = SingleRun()) {
        const std::wstring text = run->GetText();
        // Prefixes grow one character at a time, and the first box to contain the point settles
        // the character. With characters 10 wide from x 0, a point at 14 first falls in the
        // two-character box; the limit is 20 - 5 = 15, so the result is 1, while a point at 17
        // gives 2.
        for (size_t k = 1; k <= text.size(); ++k) {
            const CSVGRect prefix = run->MeasureText(text.substr(0, k), m_x, m_y);
            if (!prefix.Contains(p))
                continue;
            const float charWidth = run->MeasureText(text.substr(k - 1, 1), m_x, m_y).width;
            CSVGRect leftHalf = prefix;
            leftHalf.width -= charWidth / 2;
            return leftHalf.Contains(p) ? int(k) - 1 : int(k);
        }
    }
    // Reached when there is no single run or no prefix holds the point; a hit on the whole box
    // then counts as position 0.
    return GetStrokeBBox().Contains(p) ? 0 : -1;
}

// Text content

CSVGElementTextContent::CSVGElementTextContent(CSVGDocument *document)
    : CSVGElementShape(document, L"textcontent", SVGTag::TextContent)
{
    // The text joins this run's outline into its own, so the run is not rendered by itself.
    SetRendered(false);
}

// Carriage returns are dropped while tabs and line feeds become spaces, so "a", CR, LF, "b" turns
// into "a b" with one space, not two.
void CSVGElementTextContent::SetText(const std::wstring &text, bool notify)
{
    std::wstring clean;
    clean.reserve(text.size());
    for (wchar_t c : text) {
        if (c == L'\r')
            continue;
        clean += c == L'\t' || c == L'\n' ? L' ' : c;
    }
    StoreText(clean, notify);
    if (notify)
        MarkOutlineStale();
}

// Writes just the escaped characters, without a tag, since a run is a node of the model and not an
// element of the markup.
bool CSVGElementTextContent::WriteMarkup(SVGXmlText::Output &out, int)
{
    SVGXmlText::AppendEscapedText(out, GetText());
    return true;
}

void CSVGElementTextContent::ReadFont()
{
    const int size = FontPixelSize(GetComputedValue(L"font-size"));
    // A size of 0, as FontPixelSize gives for a negative number, leaves the former pixel size in
    // place, so this code never hands QFont a zero from here.
    if (size > 0)
        m_pixelSize = size;
    m_family = GetComputedValue(L"font-family");
    if (m_family.empty())
        m_family = DocumentFontFamily(GetDocument());
    m_italic = GetComputedValue(L"font-style") == L"italic";
    m_underline = GetComputedValue(L"text-decoration") == L"underline";
    m_bold = GetComputedValue(L"font-weight") == L"bold";
    m_vertical = GetComputedValue(L"writing-mode") == L"tb";
}

QFont CSVGElementTextContent::Font() const
{
    QFont font(QString::fromStdWString(m_family));
    font.setPixelSize(m_pixelSize);
    // 75 and 50 stand for bold and normal on QFont's weight scale from 0 to 99.
    font.setWeight(m_bold ? 75 : 50);
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
    return font;
}

// Uses the font fields as ReadFont last set them. The box is where the characters would appear for
// this x and the current anchor.
CSVGRect CSVGElementTextContent::MeasureText(const std::wstring &text, float x, float y)
{
    const QFont font = Font();
    CSVGRect box = ToRect(GlyphOutlines(text, x, y, font).boundingRect());
    const std::wstring anchor = GetComputedValue(L"text-anchor");
    if (anchor == L"end" || anchor == L"middle") {
        const std::wstring whole = GetText();
        // A part is shifted by the width of the whole run, so that it lies where it does in the
        // full line: in a centred run 100 wide, each prefix moves left by 50. When the text is the
        // whole run, a second measurement is saved.
        const float width =
            text == whole ? box.width : float(GlyphOutlines(whole, x, y, font).boundingRect().width());
        box.x -= anchor == L"end" ? width : width / 2;
    }
    return box;
}

void CSVGElementTextContent::Layout(float x, float y)
{
    // The order is fixed: the style gives the font, and the font is needed to measure.
    RebuildStyle();
    ReadFont();
    const std::wstring text = GetText();
    const CSVGRect box = MeasureText(text, x, y);
    const std::wstring anchor = GetComputedValue(L"text-anchor");
    // The same shift that MeasureText gave the box is applied to the outline, so both stay in
    // line. A centred run 80 wide at x 100 starts at 60.
    const float shift = anchor == L"end" ? -box.width : anchor == L"middle" ? -box.width / 2 : 0.0f;
    Outline() = GlyphOutlines(text, x + shift, y, Font());
    SetBBox(IsFiniteRect(box) ? box : CSVGRect());
}

// Tspan

CSVGElementTspan::CSVGElementTspan(CSVGDocument *document)
    : CSVGElementShape(document, L"tspan", SVGTag::Tspan)
{
    SetRendered(false);
}

// The positions are kept as text and converted in Layout, because an empty string means that the
// tspan follows the pen, whereas "0" places it at 0.
void CSVGElementTspan::SetAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    std::wstring *text = name == L"x"    ? &m_xText
                         : name == L"y"  ? &m_yText
                         : name == L"dx" ? &m_dxText
                         : name == L"dy" ? &m_dyText
                                         : nullptr;
    if (!text) {
        CSVGElementStyleable::SetAttribute(name, value, notify);
        return;
    }
    *text = value;
    StoreGeometry(name, value, notify);
}

void CSVGElementTspan::SetText(const std::wstring &text, bool notify)
{
    ReplaceWithRun(this, text, notify);
}

void CSVGElementTspan::UpdateBBox()
{
    SetBBox(UnionOfStrokeBoxes(Children(), {SVGTag::TextContent}));
}

void CSVGElementTspan::Layout(float x, float y)
{
    RebuildStyle();
    Outline() = QPainterPath();
    // Only single numbers are read; a list of positions reads as 0.
    m_x = m_xText.empty() ? x : CSVGDictionary::ToLength(m_xText);
    m_y = m_yText.empty() ? y : CSVGDictionary::ToLength(m_yText);
    if (!m_dxText.empty())
        m_dx = CSVGDictionary::ToLength(m_dxText);
    if (!m_dyText.empty())
        m_dy = CSVGDictionary::ToLength(m_dyText);
    for (CSVGElement *child : Children()) {
        if (child->GetTagId() != SVGTag::TextContent)
            continue;
        auto *run = static_cast<CSVGElementTextContent *>(child);
        // An own x or y replaces the position handed in, and the offsets are added afterwards:
        // with x 40 from the text, no own x and a dx of 5, the run starts at 45.
        run->Layout(m_x + m_dx, m_y + m_dy);
        Outline().addPath(run->GetOutline());
    }
    // Has to follow the loop, since the union is taken from the boxes the runs have just been
    // given; the text then reads this box to place what comes next.
    UpdateBBox();
}
