/*
 * Works out the handles, outline and caret drawn over a selected shape, and keeps the marks of a
 * document. A mark holds little more than its shape and active index until Drawn() is first asked;
 * Build() then reads the shape and fills the parts, which stay as they are until rebuild() throws
 * them away. So whoever changes a shape has to rebuild its mark before the change shows. The list
 * counts the marks with an active index through Rebuild(), and textCaret() uses that count to skip
 * its search.
 */
#include "selectionmarks.h"

#include "svgpath.h"
#include "svgbasicshapes.h"
#include "svgtext.h"

#include <algorithm>
#include <cmath>

namespace {

// How far from a handle's centre a point still grabs it, on either axis.
constexpr float kGrabDistance = 5.0f;
// The rotation handle stands this far above the top edge, in the shape's own frame.
constexpr float kRotationOffset = 25.0f;

// rx and ry are attribute names, not lengths: a circle passes "r" for both. With cx 50, cy 40, rx
// 20 and ry 10 the box starts at (30, 30) and is 40 wide and 20 high.
CSVGRect EllipseBox(CSVGElementShape *shape, const wchar_t *rx, const wchar_t *ry)
{
    const float cx = shape->GetAttributeFloat(L"cx"), cy = shape->GetAttributeFloat(L"cy");
    const float radiusX = shape->GetAttributeFloat(rx), radiusY = shape->GetAttributeFloat(ry);
    return CSVGRect(cx - radiusX, cy - radiusY, 2 * radiusX, 2 * radiusY);
}

CSVGRect AttributeBox(CSVGElementShape *shape)
{
    return CSVGRect(shape->GetAttributeFloat(L"x"), shape->GetAttributeFloat(L"y"),
                    shape->GetAttributeFloat(L"width"), shape->GetAttributeFloat(L"height"));
}

} // namespace

CTextCaret *CSelectionMark::caret() const
{
    // Only a text being edited has one: other marks need not be worked out.
    if (!hasActiveIndex())
        return nullptr;
    // Drawn() has to run first, as it fills m_drawn, whose address is taken below. The caret lives
    // inside m_drawn, so the pointer is good until the next rebuild().
    const Parts &parts = Drawn();
    return parts.hasCaret ? &m_drawn->caret : nullptr;
}

const CSelectionMark::Parts &CSelectionMark::Drawn() const
{
    if (!m_drawn) {
        m_drawn = std::make_unique<Parts>();
        Build(*m_drawn);
    }
    return *m_drawn;
}

void CSelectionMark::Build(Parts &parts) const
{
    // Set before any part is added: AddHandle() and AddTextFrame() read the matrix from parts.
    parts.ctm = m_shape->GetCTM();
    switch (m_shape->GetTagId()) {
    case SVGTag::Line:
        AddHandle(parts, CSVGPoint(m_shape->GetAttributeFloat(L"x1"), m_shape->GetAttributeFloat(L"y1")),
                  CHandlePoint::LineStart);
        AddHandle(parts, CSVGPoint(m_shape->GetAttributeFloat(L"x2"), m_shape->GetAttributeFloat(L"y2")),
                  CHandlePoint::LineEnd);
        break;
    case SVGTag::Rect:
    case SVGTag::Image:
        AddBox(parts, AttributeBox(m_shape), false);
        break;
    case SVGTag::Circle:
        AddBox(parts, EllipseBox(m_shape, L"r", L"r"), true);
        break;
    case SVGTag::Ellipse:
        AddBox(parts, EllipseBox(m_shape, L"rx", L"ry"), true);
        break;
    case SVGTag::G:
    case SVGTag::Use:
        // The box must be in the shape's own frame, since AddBox() puts its points through the
        // matrix.
        AddBox(parts, m_shape->GetStrokeBBox(), true);
        break;
    case SVGTag::Polygon:
    case SVGTag::Polyline: {
        // The kind of such a handle is the number of its point, so the fourth point has kind 3;
        // the box kinds start at 10000.
        const auto &points = static_cast<CSVGElementPolyline *>(m_shape)->GetPoints();
        for (size_t i = 0; i < points.size(); ++i)
            AddHandle(parts, points[i], int(i));
        break;
    }
    case SVGTag::Path:
        AddPathHandles(parts);
        break;
    case SVGTag::Text:
        AddTextFrame(parts);
        break;
    // Any other element has a mark without handles or outline.
    default:
        break;
    }
}

// Takes a point in the shape's own frame and stores it transformed, so that hitHandle() can
// compare it with the pointer directly.
void CSelectionMark::AddHandle(Parts &parts, const CSVGPoint &local, int kind, int index) const
{
    parts.handles.append(CHandlePoint(local.Transform(parts.ctm), kind, index, m_shape, colour()));
}

// Applies no matrix: both ends must already be in document coordinates.
void CSelectionMark::AddLine(Parts &parts, const CSVGPoint &from, const CSVGPoint &to, const QColor &colour)
{
    COutlineLine line;
    line.start = from;
    line.end = to;
    line.colour = colour;
    parts.outline.append(line);
}

// The points follow the order of the kinds from TopLeft to Rotation, clockwise from the top left
// corner, so point i gets kind 10000 + i. A box at (10, 20), 100 wide and 40 high, has TopMiddle
// at (60, 20), RightMiddle at (110, 40) and Rotation at (60, -5). Changing either order means
// changing both.
void CSelectionMark::AddBox(Parts &parts, const CSVGRect &box, bool withOutline) const
{
    const float x = box.x, y = box.y, w = box.width, h = box.height;
    const CSVGPoint points[] = {{x, y},         {x + w / 2, y},     {x + w, y},
                                {x + w, y + h / 2}, {x + w, y + h}, {x + w / 2, y + h},
                                {x, y + h},     {x, y + h / 2},     {x + w / 2, y - kRotationOffset}};
    for (int i = 0; i < 9; ++i)
        AddHandle(parts, points[i], CHandlePoint::TopLeft + i);
    if (!withOutline)
        return;
    // Finds a handle by its kind, which works because the box's handles are the first in the mark.
    // They are already transformed, so the outline follows a turned shape.
    const auto at = [&parts](int kind) {
        const CHandlePoint &h = parts.handles[kind - CHandlePoint::TopLeft];
        return CSVGPoint(h.x, h.y);
    };
    const QColor blue = Qt::blue;
    AddLine(parts, at(CHandlePoint::TopLeft), at(CHandlePoint::TopRight), blue);
    AddLine(parts, at(CHandlePoint::TopRight), at(CHandlePoint::BottomRight), blue);
    AddLine(parts, at(CHandlePoint::BottomRight), at(CHandlePoint::BottomLeft), blue);
    AddLine(parts, at(CHandlePoint::TopLeft), at(CHandlePoint::BottomLeft), blue);
    AddLine(parts, at(CHandlePoint::TopMiddle), at(CHandlePoint::Rotation), blue);
}

// Each segment has a handle at its end point whose kind is the segment's number. The active cubic
// segment puts two more before it, index 1 for the mirrored control point and 0 for the real one;
// hitHandle() takes the first match, so a control point wins over an end point at the same place.
void CSelectionMark::AddPathHandles(Parts &parts) const
{
    const auto &segments = static_cast<CSVGElementPath *>(m_shape)->GetSegments();
    // A handle a segment, two more for the active one's control points.
    parts.handles.reserve(int(segments.size()) + 2);
    for (size_t n = 0; n < segments.size(); ++n) {
        const CSVGPathSeg *segment = segments[n].get();
        const CSVGPoint end(segment->x, segment->y);
        if (segment->type == CSVGPathSeg::CurvetoCubic && int(n) == m_activeIndex) {
            const auto *cubic = static_cast<const CSVGPathSegCurvetoCubic *>(segment);
            // The control point next to the end, and its reflection through the end: for an end at
            // (100, 50) and a control point at (80, 40) the mirrored one is at (120, 60).
            const CSVGPoint control(cubic->cp2x, cubic->cp2y);
            AddHandle(parts, CSVGPoint(2 * end.x - control.x, 2 * end.y - control.y), int(n), 1);
            AddHandle(parts, control, int(n), 0);
            // These references hold during AddLine(), which appends to the outline and not to the
            // handles.
            const CHandlePoint &mirrored = parts.handles[parts.handles.size() - 2];
            const CHandlePoint &second = parts.handles.last();
            AddLine(parts, CSVGPoint(mirrored.x, mirrored.y), CSVGPoint(second.x, second.y), Qt::blue);
        }
        AddHandle(parts, end, int(n));
    }
}

// A text has no handles but two frames. The white one lies 5 units outside the box in the text's
// own frame; the blue one is moved 1 further out after the transform, so that gap does not grow
// with the text's scale.
void CSelectionMark::AddTextFrame(Parts &parts) const
{
    auto *text = static_cast<CSVGElementText *>(m_shape);
    const CSVGMatrix &ctm = parts.ctm;
    const CSVGRect box = text->GetStrokeBBox();
    const float x = box.x, y = box.y, w = box.width, h = box.height;
    const CSVGPoint p0 = CSVGPoint(x - 5, y - 5).Transform(ctm);
    const CSVGPoint p1 = CSVGPoint(x + w + 5, y - 5).Transform(ctm);
    const CSVGPoint p2 = CSVGPoint(x + w + 5, y + h + 5).Transform(ctm);
    const CSVGPoint p3 = CSVGPoint(x - 5, y + h + 5).Transform(ctm);
    const QColor white = Qt::white, blue = Qt::blue;
    AddLine(parts, p0, p1, white);
    AddLine(parts, p1, p2, white);
    AddLine(parts, p2, p3, white);
    AddLine(parts, p0, p3, white);
    const CSVGPoint q0(p0.x - 1, p0.y - 1), q1(p1.x + 1, p1.y - 1), q2(p2.x + 1, p2.y + 1),
        q3(p3.x - 1, p3.y + 1);
    AddLine(parts, q0, q1, blue);
    AddLine(parts, q1, q2, blue);
    AddLine(parts, q2, q3, blue);
    AddLine(parts, q0, q3, blue);
    if (m_activeIndex < 0)
        return;
    // The width serves as the caret's distance from the left edge of the box: with x 10 and width
    // 30 the caret stands at 40.
    const float c = text->GetCaretRect(m_activeIndex).width;
    CTextCaret &caret = parts.caret;
    parts.hasCaret = true;
    caret.caretStart = CSVGPoint(x + c, y - 3).Transform(ctm);
    caret.caretEnd = CSVGPoint(x + c, y + h + 3).Transform(ctm);
    // Shifted after the transform, so the white line stays 1 document unit beside the black one at
    // any scale.
    caret.companionStart = CSVGPoint(caret.caretStart.x + 1, caret.caretStart.y);
    caret.companionEnd = CSVGPoint(caret.caretEnd.x + 1, caret.caretEnd.y);
}

// PlacedList tells items from gaps by this: a default mark has a null shape and so counts as a
// gap.
CSVGElement *ElementOf(const CSelectionMark &mark)
{
    return mark.shape();
}

CSelectionMark *CSelectionMarkList::Find(CSVGElementShape *shape)
{
    return m_marks.find(shape);
}

void CSelectionMarkList::Rebuild(CSelectionMark &mark, int activeIndex)
{
    // Taken off by the old index and added by the new one: going from 3 to -1 lowers the count by
    // one, from 3 to 5 leaves it.
    m_withActiveIndex -= mark.hasActiveIndex();
    mark.rebuild(activeIndex);
    m_withActiveIndex += mark.hasActiveIndex();
}

// The colour is used for a new mark only; an existing one keeps its own. Either way the active
// index is dropped, and with it a caret or shown control points.
CSelectionMark *CSelectionMarkList::update(CSVGElementShape *shape, const QColor &colour)
{
    CSelectionMark *mark = Find(shape);
    if (!mark)
        mark = &m_marks.add(CSelectionMark(shape, colour));
    Rebuild(*mark, -1);
    return mark;
}

CSelectionMark *CSelectionMarkList::updateWithCaret(CSVGElementShape *shape, int activeIndex)
{
    CSelectionMark *mark = Find(shape);
    if (!mark)
        mark = &m_marks.add(CSelectionMark(shape, Qt::green));
    Rebuild(*mark, activeIndex);
    return mark;
}

void CSelectionMarkList::remove(CSVGElementShape *shape)
{
    if (CSelectionMark *mark = Find(shape)) {
        // Drops the active index while the mark still has it; m_marks.remove() overwrites the
        // mark, and the count would stay one too high.
        Rebuild(*mark, -1);
        m_marks.remove(shape);
    }
}

void CSelectionMarkList::clear()
{
    m_marks.clear();
    m_withActiveIndex = 0;
}

void CSelectionMarkList::rebuildAll()
{
    for (CSelectionMark &mark : m_marks.items())
        mark.rebuild(-1);
    m_withActiveIndex = 0;
}

CTextCaret *CSelectionMarkList::textCaret() const
{
    // Asked after every grouping undone: most of the time no mark has one.
    if (m_withActiveIndex == 0)
        return nullptr;
    // The search goes on past marks whose caret() is null, as a path with an active segment is
    // counted too.
    for (const CSelectionMark &mark : m_marks.items()) {
        if (CTextCaret *caret = mark.caret())
            return caret;
    }
    return nullptr;
}

// Returns a copy, so it outlives a rebuild of the mark; a default handle means that nothing was
// hit. The limits are inclusive: a handle at x 100 is grabbed from 95 to 105.
CHandlePoint CSelectionMarkList::hitHandle(CSVGElementShape *shape, const CSVGPoint &point) const
{
    const CSelectionMark *mark = m_marks.find(shape);
    if (!mark)
        return CHandlePoint();
    for (const CHandlePoint &handle : mark->handles()) {
        if (std::fabs(handle.x - point.x) <= kGrabDistance
            && std::fabs(handle.y - point.y) <= kGrabDistance)
            return handle;
    }
    return CHandlePoint();
}
