/*
 * Keeps the geometry of circles, ellipses, lines, rectangles, polylines and polygons as floats or
 * points, and derives their outlines, bounding boxes and hit tests from them. SetAttribute fills
 * these numbers, and BuildPath and UpdateBBox read them later. BuildPath returns at once unless
 * the outline is stale; otherwise it starts from an empty QPainterPath and ends with FinishBuild.
 * A hit test first brings the document point into the shape's own coordinates with ToLocal, then
 * checks the geometry, and calls Hit(id) only for a point that passes.
 */
#include "svgbasicshapes.h"

#include "svgdictionary.h"
#include "svgpathdata.h"

#include <cmath>

namespace {

// InEllipse divides by the radius, so one within 0.0001 of zero, of either sign, becomes 0.0001. A
// larger negative radius acts like its absolute value, because the quotient is squared.
float AtLeastTiny(float radius)
{
    return std::fabs(radius) <= 0.0001f ? 0.0001f : radius;
}

// Scales the offset from the centre by the radii; a point on the edge counts as inside. With
// centre (10, 10), radii 4 and 2 and point (12, 11), both quotients are -0.5 and the sum is 0.5,
// so it is inside. Neither radius may be zero.
bool InEllipse(float cx, float cy, float rx, float ry, const CSVGPoint &p)
{
    const float dx = (cx - p.x) / rx, dy = (cy - p.y) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

CSVGRect EllipseBox(float cx, float cy, float rx, float ry)
{
    return CSVGRect(cx - rx, cy - ry, 2 * rx, 2 * ry);
}

void AddEllipse(QPainterPath &outline, const CSVGRect &box)
{
    if (IsFiniteRect(box))
        outline.addEllipse(QRectF(box.x, box.y, box.width, box.height));
}

} // namespace

bool PointNearSegment(const CSVGPoint &a, const CSVGPoint &b, const CSVGPoint &p, float margin)
{
    const auto inner = CSVGDictionary::OffsetSegment(a, b, -margin);
    const auto outer = CSVGDictionary::OffsetSegment(a, b, margin);
    // The corners go round the strip: along the inner edge, then back along the outer one. With
    // the last two swapped the polygon would cross itself.
    return CSVGDictionary::PointInPolygon({inner.first, inner.second, outer.second, outer.first}, p);
}

// Circle

CSVGElementCircle::CSVGElementCircle(CSVGDocument *document)
    : CSVGElementShape(document, L"circle", SVGTag::Circle)
{
}

void CSVGElementCircle::SetAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    // The table ties each attribute name to its field. A name that SetGeometryField does not take
    // goes on to CSVGElementStyleable.
    if (!SetGeometryField(name, value, notify, {{L"cx", &m_cx}, {L"cy", &m_cy}, {L"r", &m_r}}))
        CSVGElementStyleable::SetAttribute(name, value, notify);
}

void CSVGElementCircle::GetAttributeNames(std::set<std::wstring> &names)
{
    CSVGElementShape::GetAttributeNames(names);
    names.insert({L"r", L"cy", L"cx"});
}

bool CSVGElementCircle::HitTest(float x, float y, std::wstring &, std::wstring &id)
{
    CSVGPoint p;
    if (!ToLocal(x, y, p))
        return false;
    // The whole stroke width widens the radius, so radius 10 with stroke width 2 answers up to 12
    // units from the centre. The interior counts whether or not the circle is filled.
    const float radius = AtLeastTiny(m_r + StrokeWidth());
    return InEllipse(m_cx, m_cy, radius, radius, p) && Hit(id);
}

void CSVGElementCircle::BuildPath()
{
    if (!IsOutlineStale())
        return;
    Outline() = QPainterPath();
    AddEllipse(Outline(), EllipseBox(m_cx, m_cy, m_r, m_r));
    FinishBuild();
}

void CSVGElementCircle::UpdateBBox()
{
    // The box is that of the bare geometry; the stroke width is not added.
    SetBBox(EllipseBox(m_cx, m_cy, m_r, m_r));
}

// Ellipse

CSVGElementEllipse::CSVGElementEllipse(CSVGDocument *document)
    : CSVGElementShape(document, L"ellipse", SVGTag::Ellipse)
{
}

void CSVGElementEllipse::SetAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    if (!SetGeometryField(name, value, notify,
                          {{L"cx", &m_cx}, {L"cy", &m_cy}, {L"rx", &m_rx}, {L"ry", &m_ry}}))
        CSVGElementStyleable::SetAttribute(name, value, notify);
}

bool CSVGElementEllipse::HitTest(float x, float y, std::wstring &, std::wstring &id)
{
    CSVGPoint p;
    if (!ToLocal(x, y, p))
        return false;
    const float w = StrokeWidth();
    // Each radius is widened and kept off zero by itself, so one of 0 does not lead to a division
    // by zero.
    return InEllipse(m_cx, m_cy, AtLeastTiny(m_rx + w), AtLeastTiny(m_ry + w), p) && Hit(id);
}

void CSVGElementEllipse::BuildPath()
{
    if (!IsOutlineStale())
        return;
    Outline() = QPainterPath();
    AddEllipse(Outline(), EllipseBox(m_cx, m_cy, m_rx, m_ry));
    FinishBuild();
}

void CSVGElementEllipse::UpdateBBox()
{
    SetBBox(EllipseBox(m_cx, m_cy, m_rx, m_ry));
}

// Line

CSVGElementLine::CSVGElementLine(CSVGDocument *document)
    : CSVGElementShape(document, L"line", SVGTag::Line)
{
}

void CSVGElementLine::SetAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    if (!SetGeometryField(name, value, notify,
                          {{L"x1", &m_x1}, {L"y1", &m_y1}, {L"x2", &m_x2}, {L"y2", &m_y2}}))
        CSVGElementStyleable::SetAttribute(name, value, notify);
}

void CSVGElementLine::GetAttributeNames(std::set<std::wstring> &names)
{
    CSVGElementShape::GetAttributeNames(names);
    names.insert({L"y2", L"x2", L"y1", L"x1"});
}

bool CSVGElementLine::HitTest(float x, float y, std::wstring &, std::wstring &id)
{
    CSVGPoint p;
    if (!ToLocal(x, y, p))
        return false;
    // Two extra units make a thin line easier to hit: a stroke width of 1 gives a margin of 3.
    const float margin = StrokeWidth() + 2;
    return PointNearSegment(CSVGPoint(m_x1, m_y1), CSVGPoint(m_x2, m_y2), p, margin) && Hit(id);
}

void CSVGElementLine::BuildPath()
{
    if (!IsOutlineStale())
        return;
    Outline() = QPainterPath();
    Outline().moveTo(m_x1, m_y1);
    Outline().lineTo(m_x2, m_y2);
    FinishBuild();
}

void CSVGElementLine::UpdateBBox()
{
    // The ends may come in any order: (30, 5) to (10, 20) gives x 10, y 5, width 20 and height 15.
    SetBBox(CSVGRect(std::min(m_x1, m_x2), std::min(m_y1, m_y2), std::fabs(m_x2 - m_x1),
                     std::fabs(m_y2 - m_y1)));
}

// Rect

CSVGElementRect::CSVGElementRect(CSVGDocument *document)
    : CSVGElementShape(document, L"rect", SVGTag::Rect)
{
}

void CSVGElementRect::SetAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    if (!SetGeometryField(name, value, notify,
                          {{L"x", &m_x}, {L"y", &m_y}, {L"rx", &m_rx}, {L"ry", &m_ry},
                           {L"width", &m_width}, {L"height", &m_height}}))
        CSVGElementStyleable::SetAttribute(name, value, notify);
}

void CSVGElementRect::GetAttributeNames(std::set<std::wstring> &names)
{
    CSVGElementShape::GetAttributeNames(names);
    names.insert({L"height", L"width", L"y", L"x", L"rx", L"ry"});
}

bool CSVGElementRect::HitTest(float x, float y, std::wstring &, std::wstring &id)
{
    CSVGPoint p;
    if (!ToLocal(x, y, p))
        return false;
    const float w = StrokeWidth();
    // A negative width or height is turned into an ordinary box first: x 50 with width -20 becomes
    // x 30 with width 20.
    const CSVGRect box(std::min(m_x, m_x + m_width), std::min(m_y, m_y + m_height),
                       std::fabs(m_width), std::fabs(m_height));
    return box.Inflated(w, w).Contains(p) && Hit(id);
}

void CSVGElementRect::BuildPath()
{
    if (!IsOutlineStale())
        return;
    Outline() = QPainterPath();
    const CSVGRect box(m_x, m_y, m_width, m_height);
    if (IsFiniteRect(box)) {
        const QRectF rect(m_x, m_y, m_width, m_height);
        // A radius that is not given (or "auto") equals the other one.
        const float rx = HasRadius(L"rx") ? m_rx : m_ry;
        const float ry = HasRadius(L"ry") ? m_ry : m_rx;
        // Both radii must be positive for rounded corners. With only rx="5", ry takes 5 as well;
        // with rx="5" and ry="0", ry keeps its own 0 and the corners stay square.
        if (rx > 0 && ry > 0)
            Outline().addRoundedRect(rect, rx, ry, Qt::AbsoluteSize);
        else
            Outline().addRect(rect);
    }
    FinishBuild();
}

bool CSVGElementRect::HasRadius(const wchar_t *name)
{
    const std::wstring value = GetAttribute(name);
    return !value.empty() && value != L"auto";
}

void CSVGElementRect::UpdateBBox()
{
    SetBBox(CSVGRect(m_x, m_y, m_width, m_height));
}

// Polyline and polygon

CSVGElementPolyline::CSVGElementPolyline(CSVGDocument *document)
    : CSVGElementPolyline(document, L"polyline", SVGTag::Polyline)
{
}

CSVGElementPolyline::CSVGElementPolyline(CSVGDocument *document, const std::wstring &tagName,
                                         int tagId)
    : CSVGElementShape(document, tagName, tagId)
{
}

void CSVGElementPolyline::SetAttribute(const std::wstring &name, const std::wstring &value,
                                       bool notify)
{
    if (name != L"points") {
        CSVGElementStyleable::SetAttribute(name, value, notify);
        return;
    }
    // The new points are in place before StoreGeometry runs with the original text.
    m_points = ParsePoints(value);
    StoreGeometry(name, value, notify);
}

std::vector<CSVGPoint> CSVGElementPolyline::ParsePoints(const std::wstring &text)
{
    const std::wstring data = CSVGDictionary::StripBreakEntities(text);
    // The numbers as the SVG grammar has them, up to its first error.
    const std::vector<double> numbers = CSVGPathDataReader::ReadNumberList(data);
    std::vector<CSVGPoint> points;
    points.reserve(numbers.size() / 2);
    // Numbers are taken in pairs, and an odd last one is dropped: "0,0 10,0 5" gives two points.
    // The test i + 1 < size also holds for an empty list, where size - 1 would wrap round.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.emplace_back(float(numbers[i]), float(numbers[i + 1]));
    return points;
}

size_t CSVGElementPolyline::CountPoints(std::wstring_view text, size_t limit)
{
    // Asking for one point more than the limit is enough to tell that it is passed: a limit of 100
    // asks for at most 202 numbers, two for each of 101 points.
    return CSVGPathDataReader::ReadNumberList(text, 2 * (limit + 1)).size() / 2;
}

size_t CSVGElementPolyline::CountPoints(std::string_view text, size_t limit)
{
    return BasicPathDataReader<char>::ReadNumberList(text, 2 * (limit + 1)).size() / 2;
}

std::wstring CSVGElementPolyline::PointsToString(const std::vector<CSVGPoint> &points)
{
    std::wstring text;
    for (const CSVGPoint &p : points) {
        if (!text.empty())
            text += L' ';
        text += CSVGDictionary::FloatToString(p.x) + L" " + CSVGDictionary::FloatToString(p.y);
    }
    return text;
}

bool CSVGElementPolyline::HitTest(float x, float y, std::wstring &, std::wstring &id)
{
    CSVGPoint p;
    if (!ToLocal(x, y, p))
        return false;
    // With a fill opacity above 0.1 the interior is the target. Otherwise only the segments
    // between neighbouring points answer, without one from the last point back to the first.
    if (ComputedFloat(L"fill-opacity") > 0.1f)
        return CSVGDictionary::PointInPolygon(m_points, p) && Hit(id);
    const float margin = StrokeWidth() + 2;
    for (size_t i = 1; i < m_points.size(); ++i) {
        if (PointNearSegment(m_points[i - 1], m_points[i], p, margin))
            return Hit(id);
    }
    return false;
}

bool CSVGElementPolyline::IntersectsRect(const CSVGRect &rect)
{
    // Tests the vertices alone, each carried by the CTM into the coordinates of rect.
    const CSVGMatrix ctm = GetCTM();
    for (const CSVGPoint &p : m_points) {
        if (rect.Contains(p.Transform(ctm)))
            return true;
    }
    return false;
}

void CSVGElementPolyline::BuildPolyline(bool closed)
{
    if (!IsOutlineStale())
        return;
    Outline() = QPainterPath();
    QPolygonF polygon;
    polygon.reserve(int(m_points.size()));
    for (const CSVGPoint &p : m_points) {
        // A point with an infinite or NaN coordinate is left out, and its neighbours are then
        // joined directly.
        if (std::isfinite(p.x) && std::isfinite(p.y))
            polygon << QPointF(p.x, p.y);
    }
    if (!polygon.isEmpty()) {
        Outline().addPolygon(polygon);
        // Closing needs three points, counted after the filter above; a polygon of two stays an
        // open line.
        if (closed && polygon.size() > 2)
            Outline().closeSubpath();
    }
    FinishBuild();
}

void CSVGElementPolyline::BuildPath()
{
    BuildPolyline(false);
}

void CSVGElementPolyline::UpdateBBox()
{
    SetBBox(BoundsOf(m_points));
}

CSVGElementPolygon::CSVGElementPolygon(CSVGDocument *document)
    : CSVGElementPolyline(document, L"polygon", SVGTag::Polygon)
{
}

// Unlike for the polyline, the interior counts at any fill opacity.
bool CSVGElementPolygon::HitTest(float x, float y, std::wstring &, std::wstring &id)
{
    CSVGPoint p;
    return ToLocal(x, y, p) && CSVGDictionary::PointInPolygon(GetPoints(), p) && Hit(id);
}

void CSVGElementPolygon::BuildPath()
{
    BuildPolyline(true);
}
