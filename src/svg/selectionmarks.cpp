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

const CSelectionMark &CSelectionMark::Built() const
{
    // Looking at a mark works it out: the marks are kept, not shared.
    if (!m_built)
        const_cast<CSelectionMark *>(this)->Build();
    return *this;
}

void CSelectionMark::Build()
{
    m_built = true;
    m_caret.reset();
    m_handles.clear();
    m_outline.clear();
    m_ctm = m_shape->GetCTM();
    switch (m_shape->GetTagId()) {
    case SVGTag::Line:
        AddHandle(CSVGPoint(m_shape->GetAttributeFloat(L"x1"), m_shape->GetAttributeFloat(L"y1")),
                  CHandlePoint::LineStart);
        AddHandle(CSVGPoint(m_shape->GetAttributeFloat(L"x2"), m_shape->GetAttributeFloat(L"y2")),
                  CHandlePoint::LineEnd);
        break;
    case SVGTag::Rect:
    case SVGTag::Image:
        AddBox(AttributeBox(m_shape), false);
        break;
    case SVGTag::Circle:
        AddBox(EllipseBox(m_shape, L"r", L"r"), true);
        break;
    case SVGTag::Ellipse:
        AddBox(EllipseBox(m_shape, L"rx", L"ry"), true);
        break;
    case SVGTag::G:
    case SVGTag::Use:
        AddBox(m_shape->GetStrokeBBox(), true);
        break;
    case SVGTag::Polygon:
    case SVGTag::Polyline: {
        const auto &points = static_cast<CSVGElementPolyline *>(m_shape)->GetPoints();
        for (size_t i = 0; i < points.size(); ++i)
            AddHandle(points[i], int(i));
        break;
    }
    case SVGTag::Path:
        AddPathHandles();
        break;
    case SVGTag::Text:
        AddTextFrame();
        break;
    default:
        break;
    }
}

void CSelectionMark::AddHandle(const CSVGPoint &local, int kind, int index)
{
    m_handles.append(CHandlePoint(local.Transform(m_ctm), kind, index, m_shape, m_colour));
}

void CSelectionMark::AddLine(const CSVGPoint &from, const CSVGPoint &to, const QColor &colour)
{
    COutlineLine line;
    line.start = from;
    line.end = to;
    line.colour = colour;
    m_outline.append(line);
}

void CSelectionMark::AddBox(const CSVGRect &box, bool withOutline)
{
    const float x = box.x, y = box.y, w = box.width, h = box.height;
    const CSVGPoint points[] = {{x, y},         {x + w / 2, y},     {x + w, y},
                                {x + w, y + h / 2}, {x + w, y + h}, {x + w / 2, y + h},
                                {x, y + h},     {x, y + h / 2},     {x + w / 2, y - kRotationOffset}};
    for (int i = 0; i < 9; ++i)
        AddHandle(points[i], CHandlePoint::TopLeft + i);
    if (!withOutline)
        return;
    const auto at = [this](int kind) {
        const CHandlePoint &h = m_handles[kind - CHandlePoint::TopLeft];
        return CSVGPoint(h.x, h.y);
    };
    const QColor blue = Qt::blue;
    AddLine(at(CHandlePoint::TopLeft), at(CHandlePoint::TopRight), blue);
    AddLine(at(CHandlePoint::TopRight), at(CHandlePoint::BottomRight), blue);
    AddLine(at(CHandlePoint::BottomRight), at(CHandlePoint::BottomLeft), blue);
    AddLine(at(CHandlePoint::TopLeft), at(CHandlePoint::BottomLeft), blue);
    AddLine(at(CHandlePoint::TopMiddle), at(CHandlePoint::Rotation), blue);
}

void CSelectionMark::AddPathHandles()
{
    const auto &segments = static_cast<CSVGElementPath *>(m_shape)->GetSegments();
    // A handle a segment, two more for the active one's control points.
    m_handles.reserve(int(segments.size()) + 2);
    for (size_t n = 0; n < segments.size(); ++n) {
        const CSVGPathSeg *segment = segments[n].get();
        const CSVGPoint end(segment->x, segment->y);
        if (segment->type == CSVGPathSeg::CurvetoCubic && int(n) == m_activeIndex) {
            const auto *cubic = static_cast<const CSVGPathSegCurvetoCubic *>(segment);
            const CSVGPoint control(cubic->cp2x, cubic->cp2y);
            AddHandle(CSVGPoint(2 * end.x - control.x, 2 * end.y - control.y), int(n), 1);
            AddHandle(control, int(n), 0);
            const CHandlePoint &mirrored = m_handles[m_handles.size() - 2];
            const CHandlePoint &second = m_handles.last();
            AddLine(CSVGPoint(mirrored.x, mirrored.y), CSVGPoint(second.x, second.y), Qt::blue);
        }
        AddHandle(end, int(n));
    }
}

void CSelectionMark::AddTextFrame()
{
    auto *text = static_cast<CSVGElementText *>(m_shape);
    const CSVGRect box = text->GetStrokeBBox();
    const float x = box.x, y = box.y, w = box.width, h = box.height;
    const CSVGPoint p0 = CSVGPoint(x - 5, y - 5).Transform(m_ctm);
    const CSVGPoint p1 = CSVGPoint(x + w + 5, y - 5).Transform(m_ctm);
    const CSVGPoint p2 = CSVGPoint(x + w + 5, y + h + 5).Transform(m_ctm);
    const CSVGPoint p3 = CSVGPoint(x - 5, y + h + 5).Transform(m_ctm);
    const QColor white = Qt::white, blue = Qt::blue;
    AddLine(p0, p1, white);
    AddLine(p1, p2, white);
    AddLine(p2, p3, white);
    AddLine(p0, p3, white);
    const CSVGPoint q0(p0.x - 1, p0.y - 1), q1(p1.x + 1, p1.y - 1), q2(p2.x + 1, p2.y + 1),
        q3(p3.x - 1, p3.y + 1);
    AddLine(q0, q1, blue);
    AddLine(q1, q2, blue);
    AddLine(q2, q3, blue);
    AddLine(q0, q3, blue);
    if (m_activeIndex < 0)
        return;
    const float c = text->GetCaretRect(m_activeIndex).width;
    m_caret = std::make_unique<CTextCaret>();
    m_caret->caretStart = CSVGPoint(x + c, y - 3).Transform(m_ctm);
    m_caret->caretEnd = CSVGPoint(x + c, y + h + 3).Transform(m_ctm);
    m_caret->companionStart = CSVGPoint(m_caret->caretStart.x + 1, m_caret->caretStart.y);
    m_caret->companionEnd = CSVGPoint(m_caret->caretEnd.x + 1, m_caret->caretEnd.y);
}

CSelectionMark *CSelectionMarkList::Find(CSVGElementShape *shape)
{
    const size_t *place = m_index.find(shape);
    return place ? &m_marks[*place] : nullptr;
}

CSelectionMark *CSelectionMarkList::Add(CSVGElementShape *shape, const QColor &colour)
{
    // Gaps are closed before they outnumber the marks, so that unmarking and
    // marking a drawing again and again, with nothing drawn between, keeps
    // the list as long as what it holds.
    if (m_marks.size() >= 2 * m_index.size() + 16)
        Marks();
    m_index[shape] = m_marks.size();
    m_marks.emplace_back(shape, colour);
    return &m_marks.back();
}

CSelectionMark *CSelectionMarkList::update(CSVGElementShape *shape, const QColor &colour)
{
    CSelectionMark *mark = Find(shape);
    if (!mark)
        mark = Add(shape, colour);
    mark->rebuild(-1);
    return mark;
}

CSelectionMark *CSelectionMarkList::updateWithCaret(CSVGElementShape *shape, int activeIndex)
{
    CSelectionMark *mark = Find(shape);
    if (!mark)
        mark = Add(shape, Qt::green);
    mark->rebuild(activeIndex);
    return mark;
}

void CSelectionMarkList::remove(CSVGElementShape *shape)
{
    const size_t *place = shape ? m_index.find(shape) : nullptr;
    if (!place)
        return;
    m_marks[*place] = CSelectionMark(nullptr, QColor());
    m_index.erase(shape);
}

void CSelectionMarkList::remove(const PointerSet<CSVGElementShape> &shapes)
{
    for (CSelectionMark &mark : Marks()) {
        if (shapes.contains(mark.shape())) {
            m_index.erase(mark.shape());
            mark = CSelectionMark(nullptr, QColor());
        }
    }
}

std::vector<CSelectionMark> &CSelectionMarkList::Marks() const
{
    if (m_marks.size() == m_index.size())
        return m_marks;
    m_marks.erase(std::remove_if(m_marks.begin(), m_marks.end(),
                                 [](const CSelectionMark &mark) { return !mark.shape(); }),
                  m_marks.end());
    for (size_t i = 0; i < m_marks.size(); ++i)
        *m_index.find(m_marks[i].shape()) = i;
    return m_marks;
}

void CSelectionMarkList::rebuildAll()
{
    for (CSelectionMark &mark : Marks())
        mark.rebuild(-1);
}

CTextCaret *CSelectionMarkList::textCaret() const
{
    for (const CSelectionMark &mark : Marks()) {
        if (mark.hasActiveIndex() && mark.caret())
            return mark.caret();
    }
    return nullptr;
}

CHandlePoint CSelectionMarkList::hitHandle(CSVGElementShape *shape, const CSVGPoint &point) const
{
    const std::vector<CSelectionMark> &marks = Marks();
    const size_t *place = shape ? m_index.find(shape) : nullptr;
    if (!place)
        return CHandlePoint();
    for (const CHandlePoint &handle : marks[*place].handles()) {
        if (std::fabs(handle.x - point.x) <= kGrabDistance
            && std::fabs(handle.y - point.y) <= kGrabDistance)
            return handle;
    }
    return CHandlePoint();
}
