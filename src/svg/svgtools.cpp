#include "svgdocument.h"

#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgbasicshapes.h"
#include "svgdictionary.h"
#include "svgeditgeometry.h"
#include "svgpath.h"
#include "svgroot.h"
#include "svgtext.h"

#include <cmath>

// The drawing tools and the dispatch of the canvas's mouse events. A drawn
// shape enters the tree at the first press, recorded once as an addition;
// the moves that follow shape it without further records.

namespace {

const QColor kSelected = Qt::green;

// Relies on the order of the tool codes: ToolLine to ToolPath are the values 1 to 9.
bool IsDrawingTool(int tool)
{
    return tool >= ToolLine && tool <= ToolPath;
}

// The cursor of every tool but the arrow; "held" tells the pan tool's hands apart.
int ToolCursor(int tool, bool held)
{
    if (IsDrawingTool(tool))
        return CursorDraw;
    switch (tool) {
    case ToolZoomIn: return CursorZoomIn;
    case ToolZoomOut: return CursorZoomOut;
    case ToolPan: return held ? CursorClosedHand : CursorOpenHand;
    default: return CursorArrow;
    }
}

// The tools that leave a shape that may have stayed too small to see.
bool LeavesUnfinishedShape(int tool)
{
    switch (tool) {
    case ToolLine:
    case ToolRect:
    case ToolCircle:
    case ToolEllipse:
    case ToolPolylineDrawing:
    case ToolPolygonDrawing:
    case ToolPath:
    case ToolUnnamed:
        return true;
    default:
        return false;
    }
}

std::wstring Number(float value)
{
    return CSVGDictionary::FloatToString(value);
}

float Attribute(CSVGElement *element, const wchar_t *name)
{
    return element->GetAttributeFloat(name);
}

// The limits are in the shape's own units. A line or rectangle must be small in both directions,
// so a 50 by 0 rectangle stays, while an ellipse goes if either radius is at most 1.
bool IsDegenerate(CSVGElement *element)
{
    switch (element->GetTagId()) {
    case SVGTag::Line:
        return std::fabs(Attribute(element, L"x1") - Attribute(element, L"x2")) <= 2
               && std::fabs(Attribute(element, L"y1") - Attribute(element, L"y2")) <= 2;
    case SVGTag::Rect:
        return std::fabs(Attribute(element, L"width")) <= 1 && std::fabs(Attribute(element, L"height")) <= 1;
    case SVGTag::Circle:
        return std::fabs(Attribute(element, L"r")) <= 1;
    case SVGTag::Ellipse:
        return std::fabs(Attribute(element, L"rx")) <= 1 || std::fabs(Attribute(element, L"ry")) <= 1;
    // One click leaves the same point twice; DropRubberPoint takes one away, and the single point
    // left is too few here.
    case SVGTag::Polyline:
        return static_cast<CSVGElementPolyline *>(element)->GetPoints().size() < 2;
    case SVGTag::Polygon:
        return static_cast<CSVGElementPolyline *>(element)->GetPoints().size() <= 2;
    case SVGTag::Path:
        return static_cast<CSVGElementPath *>(element)->GetSegmentCount() == 1;
    case SVGTag::Text:
        return element->GetText().empty();
    default:
        return false;
    }
}

const wchar_t *GeometryName(const CSVGElement *element)
{
    return element->GetTagId() == SVGTag::Path ? L"d" : L"points";
}

// The geometry of a polyline, polygon or path in the form the document writes.
std::wstring GeometryText(CSVGElement *element)
{
    // Whatever is not a path is cast to a polyline, the class that also serves polygons, so
    // callers may pass only these three kinds.
    if (element->GetTagId() == SVGTag::Path)
        return static_cast<CSVGElementPath *>(element)->GetDText();
    return CSVGElementPolyline::PointsToString(static_cast<CSVGElementPolyline *>(element)->GetPoints());
}

// The next segment of a path being drawn: a curve continues smoothly out of
// a curve whose handles stand apart, anything else continues with a line.
void AppendSegmentTo(CSVGElementPath *path, const CSVGPoint &point)
{
    const CSVGPathSegCurvetoCubic *last = AsCubic(path->GetSegmentFromEnd(0));
    if (last && (std::fabs(last->cp1x - last->cp2x) > 0.001f || std::fabs(last->cp1y - last->cp2y) > 0.001f)) {
        // The new curve's first handle is the last curve's second handle mirrored about the joint:
        // a handle at (8, 0) before a joint at (10, 0) gives (12, 0). The new second handle lies
        // on the end point.
        const CSVGPoint first = Mirrored(last->cp2x, last->cp2y, *last);
        path->AppendCubic(first.x, first.y, point.x, point.y, point.x, point.y);
    } else {
        path->AppendLineto(point.x, point.y);
    }
}

// The geometry a new basic shape starts with: attributes at the press
// point's x or y, or 0.
enum StartValue { AtX, AtY, Zero };
// Being listed here also decides that CreateDrawnShape sets stroke and fill before its switch; the
// other tools set their own there. A rectangle pressed at (30, 40) starts as x 30, y 40, width 0,
// height 0.
const std::map<int, std::vector<std::pair<const wchar_t *, StartValue>>> kStartGeometry = {
    {ToolLine, {{L"x1", AtX}, {L"x2", AtX}, {L"y1", AtY}, {L"y2", AtY}}},
    {ToolRect, {{L"x", AtX}, {L"y", AtY}, {L"width", Zero}, {L"height", Zero}}},
    {ToolCircle, {{L"cx", AtX}, {L"cy", AtY}, {L"r", Zero}}},
    {ToolEllipse, {{L"cx", AtX}, {L"cy", AtY}, {L"rx", Zero}, {L"ry", Zero}}}};

} // namespace

// The view matrix leads from the document to the canvas, so a pointer position goes back through
// its inverse. Without an inverse the result is a default point, whatever the position.
CSVGPoint CSVGDocument::ToDocument(const QPoint &point) const
{
    CSVGMatrix inverse = m_viewMatrix;
    if (!inverse.IsInvertible())
        return CSVGPoint();
    inverse.Invert();
    return CSVGPoint(float(point.x()), float(point.y())).Transform(inverse);
}

CSVGElement *CSVGDocument::GetFirstSelected() const
{
    return m_selection.empty() ? nullptr : m_selection.front();
}

// Null unless exactly one element is selected. With preferFocused, a focused child takes the place
// of the selected element itself.
CSVGElement *CSVGDocument::GetSingleSelected(bool preferFocused) const
{
    if (m_selection.size() != 1)
        return nullptr;
    return preferFocused && m_focusedChild ? m_focusedChild : m_selection.front();
}

// The drawing functions rely on this tag check before they cast to a polyline or path. If
// something of another kind has been selected meanwhile, they get null and do nothing.
CSVGElement *CSVGDocument::FirstSelectedWithTag(int tagId) const
{
    CSVGElement *first = GetFirstSelected();
    return first && first->GetTagId() == tagId ? first : nullptr;
}

int CSVGDocument::MousePress(const QPoint &point, bool ctrl, bool alt)
{
    // m_pressPoint stays for the whole drag as the origin of a basic shape, while m_lastPoint
    // moves on with each MouseMove.
    m_pressPoint = m_lastPoint = point;
    m_mouseDown = true;
    *m_handleHit = CHandlePoint();
    m_moveStarted = false;
    m_caretPlaced = false;
    // Taken before the switch, since CreateDrawnShape may change m_tool to its drawing variant;
    // the press answers with the cursor of the tool it began with.
    const int cursor = ToolCursor(m_tool, true);
    const CSVGPoint p = ToDocument(point);
    switch (m_tool) {
    case ToolArrow:
        return ArrowPress(point, p, ctrl);
    case ToolPolylineDrawing:
    case ToolPolygonDrawing:
        AddPolyPoint(p, alt);
        break;
    case ToolPathDrawing:
        AddPathSegment(p);
        break;
    default:
        // The zoom, pan and paste tools have higher codes and create nothing on a press.
        if (m_tool <= ToolTextPlaceholder)
            CreateDrawnShape(p);
        break;
    }
    return cursor;
}

void CSVGDocument::SetStrokeAttributes(CSVGElement *element)
{
    element->SetAttribute(L"stroke", m_stroke, true);
    element->SetAttribute(L"stroke-width", m_strokeWidth, true);
    element->SetAttribute(L"stroke-opacity", L"1", true);
    element->SetAttribute(L"stroke-dasharray", m_strokeDashArray, true);
}

void CSVGDocument::SetFillAttributes(CSVGElement *element)
{
    SetStrokeAttributes(element);
    element->SetAttribute(L"fill", m_fill, true);
    element->SetAttribute(L"fill-opacity", m_fillOpacity, true);
}

// Gives the element its attributes before it joins the root, then records the addition and selects
// the element. The selection is essential: the moves and clicks that follow find the shape only
// through it.
void CSVGDocument::CreateDrawnShape(const CSVGPoint &point)
{
    if (!m_root)
        return;
    static const std::map<int, const wchar_t *> tags = {
        {ToolLine, L"line"}, {ToolRect, L"rect"}, {ToolCircle, L"circle"}, {ToolEllipse, L"ellipse"},
        {ToolPolyline, L"polyline"}, {ToolPolygon, L"polygon"}, {ToolPath, L"path"},
        {ToolText, L"text"}, {ToolTextPlaceholder, L"text"}};
    const auto tag = tags.find(m_tool);
    if (tag == tags.end())
        return;
    CSVGElement *element = CreateElement(tag->second);
    const std::wstring x = Number(point.x), y = Number(point.y);
    const auto set = [element](const wchar_t *name, const std::wstring &value) {
        element->SetAttribute(name, value, true);
    };
    const auto geometry = kStartGeometry.find(m_tool);
    if (geometry != kStartGeometry.end()) {
        // A line has no area to fill, so it gets the stroke attributes alone.
        if (m_tool == ToolLine)
            SetStrokeAttributes(element);
        else
            SetFillAttributes(element);
        for (const auto &[name, start] : geometry->second)
            set(name, start == AtX ? x : start == AtY ? y : L"0");
    }
    switch (m_tool) {
    case ToolPolyline:
    case ToolPolygon:
        // The point twice: the second follows the pointer until the next click.
        SetFillAttributes(element);
        set(L"points", x + L" " + y + L" " + x + L" " + y);
        // From here on a press goes to AddPolyPoint and a move to PreviewRubberPoint, instead of
        // starting another shape.
        m_tool = m_tool == ToolPolyline ? ToolPolylineDrawing : ToolPolygonDrawing;
        break;
    case ToolPath: {
        SetFillAttributes(element);
        auto *path = static_cast<CSVGElementPath *>(element);
        // The move-to is the first corner, and the line of no length after it is the rubber
        // segment that PreviewRubberSegment moves.
        path->AppendMoveto(point.x, point.y);
        path->AppendLineto(point.x, point.y);
        // The append calls change the segment list; the attribute is then written from that list.
        // Each segment edit in these tools ends with this step.
        path->SetAttribute(L"d", path->GetDText(), true);
        m_tool = ToolPathDrawing;
        break;
    }
    case ToolText:
    case ToolTextPlaceholder:
        set(L"stroke-opacity", L"0");
        set(L"fill", m_textFill);
        set(L"fill-opacity", L"1");
        set(L"font-size", m_fontSize);
        set(L"font-family", m_fontFamily);
        set(L"x", x);
        set(L"y", y);
        element->SetText(std::wstring(), true);
        break;
    default:
        break;
    }
    m_root->AddChild(element, true, true);
    element->UpdateCTM(nullptr);
    m_history->push(new CActionAdd(this, m_root, element));
    ClearSelection();
    SelectElement(element, kSelected);
    m_contentDirty = true;
    if (element->GetTagId() == SVGTag::Text) {
        if (m_tool == ToolTextPlaceholder)
            element->SetText(L"###", true);
        // An index of 0 or more makes the left and right arrow keys walk this text instead of
        // nudging the selection, and lets typed characters in.
        m_caretIndex = 0;
        m_caretVisible = true;
        m_marks->updateWithCaret(static_cast<CSVGElementShape *>(element), 0);
    }
}

// The click is taken into the shape's own space first, because the points are stored there; if
// that is not possible, the click is ignored.
void CSVGDocument::AddPolyPoint(const CSVGPoint &point, bool alt)
{
    CSVGElement *element =
        FirstSelectedWithTag(m_tool == ToolPolylineDrawing ? SVGTag::Polyline : SVGTag::Polygon);
    CSVGPoint local;
    if (!element || !ToShapeSpace(element, point, local))
        return;
    auto *poly = static_cast<CSVGElementPolyline *>(element);
    std::vector<CSVGPoint> points = poly->GetPoints();
    if (alt && !points.empty()) {
        // The rubber point has followed the pointer to the click: it is the
        // new corner. Regular with it, the polygon takes a new rubber point on
        // its last corner, so that three clicks make a triangle, not a square.
        points = MakeRegularPolygon(points);
        points.push_back(points.back());
    } else {
        // The old rubber point already lies at the click and becomes a corner; the added one is
        // the new rubber point. From [A, A], a move to B gives [A, B], the click there [A, B, B],
        // and a move to C [A, B, C].
        points.push_back(local);
    }
    poly->SetAttribute(L"points", CSVGElementPolyline::PointsToString(points), true);
    ClearSelection();
    SelectElement(poly, kSelected);
}

void CSVGDocument::AddPathSegment(const CSVGPoint &point)
{
    CSVGElement *element = FirstSelectedWithTag(SVGTag::Path);
    CSVGPoint local;
    if (!element || !ToShapeSpace(element, point, local))
        return;
    auto *path = static_cast<CSVGElementPath *>(element);
    // The rubber segment goes; a path down to its move-to keeps it, as path
    // data must start with one.
    if (path->GetSegmentCount() > 1)
        path->RemoveSegment(path->GetSegmentFromEnd(0));
    // Appended twice: first the segment to the clicked point, then the new rubber segment on the
    // same spot. With the rubber line moved to B, [M A, L B] becomes [M A] and then [M A, L B, L
    // B].
    AppendSegmentTo(path, local);
    AppendSegmentTo(path, local);
    path->SetAttribute(L"d", path->GetDText(), true);
    ClearSelection();
    SelectElement(path, kSelected);
    m_contentDirty = true;
}

int CSVGDocument::MouseMove(const QPoint &point, bool ctrl, bool alt)
{
    int cursor = ToolCursor(m_tool, m_mouseDown);
    if (m_panning) {
        PanTo(point);
    } else if (m_mouseDown && m_tool == ToolPan) {
        // The shift is measured from the previous event, not from the press: a pointer going from
        // 100 to 107 moves the view by 7. This is why m_lastPoint is updated only at the end of
        // the function.
        m_viewMatrix.PreTranslate(float(point.x() - m_lastPoint.x()), float(point.y() - m_lastPoint.y()));
        m_viewDirty = m_overlayDirty = true;
    } else {
        const CSVGPoint p = ToDocument(point);
        switch (m_tool) {
        case ToolArrow:
            cursor = m_mouseDown ? ArrowDrag(point, p, ctrl) : ArrowHover(p);
            break;
        case ToolLine:
        case ToolRect:
        case ToolCircle:
        case ToolEllipse:
            if (m_mouseDown)
                PreviewShape(p, ctrl);
            break;
        case ToolPolylineDrawing:
        case ToolPolygonDrawing:
            PreviewRubberPoint(p, ctrl, alt);
            break;
        case ToolPathDrawing:
            // With the button still held after a click, the move bends the segment just clicked;
            // with the button up, it only carries the rubber segment along.
            if (m_mouseDown)
                PreviewPathCurve(p);
            else
                PreviewRubberSegment(p);
            break;
        default:
            break;
        }
    }
    m_lastPoint = point;
    m_panPoint = point;
    return cursor;
}

// Works only for the four basic shape tools, as MouseMove ensures: the lookup with at() throws for
// any other tool.
void CSVGDocument::PreviewShape(const CSVGPoint &point, bool ctrl)
{
    static const std::map<int, int> tagOfTool = {
        {ToolLine, SVGTag::Line}, {ToolRect, SVGTag::Rect}, {ToolCircle, SVGTag::Circle},
        {ToolEllipse, SVGTag::Ellipse}};
    CSVGElement *element = FirstSelectedWithTag(tagOfTool.at(m_tool));
    if (!element)
        return;
    const CSVGPoint press = ToDocument(m_pressPoint);
    // Signed: a drag up or left gives a negative size, written as it is.
    const float dx = point.x - press.x, dy = point.y - press.y;
    const auto set = [element](const wchar_t *name, float value) {
        element->SetAttribute(name, Number(value), true);
    };
    switch (m_tool) {
    case ToolLine: {
        // The start point is read back from the shape and stays fixed; only the far end moves,
        // with ctrl onto a horizontal, vertical or diagonal.
        const CSVGPoint anchor(Attribute(element, L"x1"), Attribute(element, L"y1"));
        const CSVGPoint end = ctrl ? SnapPoint(anchor, point) : point;
        set(L"x2", end.x);
        set(L"y2", end.y);
        break;
    }
    // With ctrl the height copies dx, sign included, and dy is ignored: a drag by (40, -25) gives
    // 40 by 40.
    case ToolRect:
        set(L"width", dx);
        set(L"height", ctrl ? dx : dy);
        break;
    case ToolCircle: {
        // Half of the larger signed distance serves as both radius and centre offset. A drag by
        // (40, 20) gives radius 20 and a centre 20 right of and 20 below the press.
        const float h = std::max(dx / 2, dy / 2);
        set(L"cx", press.x + h);
        set(L"cy", press.y + h);
        set(L"r", h);
        break;
    }
    // The ellipse fills the box between press and pointer, and ctrl has no effect on it: a drag by
    // (40, 20) gives radii 20 and 10.
    default:
        set(L"cx", press.x + dx / 2);
        set(L"cy", press.y + dy / 2);
        set(L"rx", dx / 2);
        set(L"ry", dy / 2);
        break;
    }
    SelectElement(element, kSelected);
    m_contentDirty = true;
}

void CSVGDocument::PreviewRubberPoint(const CSVGPoint &point, bool ctrl, bool alt)
{
    CSVGElement *element =
        FirstSelectedWithTag(m_tool == ToolPolylineDrawing ? SVGTag::Polyline : SVGTag::Polygon);
    CSVGPoint local;
    if (!element || !ToShapeSpace(element, point, local))
        return;
    auto *poly = static_cast<CSVGElementPolyline *>(element);
    std::vector<CSVGPoint> points = poly->GetPoints();
    // The last point is the rubber point. It has to go before the snapping below, so that
    // points.back() is the last fixed corner.
    if (!points.empty())
        points.pop_back();
    if ((ctrl || alt) && !points.empty())
        local = SnapPoint(points.back(), local);
    points.push_back(local);
    // Needs three points, the rubber one included: the first two give the edge and the third the
    // side to build on. The number of points stays the same, so the next move again finds a rubber
    // point at the end.
    if (alt && points.size() > 2)
        points = MakeRegularPolygon(points);
    poly->SetAttribute(L"points", CSVGElementPolyline::PointsToString(points), true);
    SelectElement(poly, kSelected);
    m_contentDirty = true;
}

void CSVGDocument::PreviewRubberSegment(const CSVGPoint &point)
{
    CSVGElement *element = FirstSelectedWithTag(SVGTag::Path);
    CSVGPoint local;
    if (!element || !ToShapeSpace(element, point, local))
        return;
    auto *path = static_cast<CSVGElementPath *>(element);
    CSVGPathSeg *last = path->GetSegmentFromEnd(0);
    if (!last)
        return;
    if (CSVGPathSegCurvetoCubic *rubber = AsCubic(last)) {
        // A rubber curve takes its first handle from the curve before it, so that the joint stays
        // smooth. If the segment before is no curve, the move leaves the path as it is.
        const CSVGPathSegCurvetoCubic *before = AsCubic(path->GetSegmentFromEnd(1));
        if (!before)
            return;
        const CSVGPoint first = Mirrored(before->cp2x, before->cp2y, *before);
        rubber->cp1x = first.x;
        rubber->cp1y = first.y;
        rubber->cp2x = local.x;
        rubber->cp2y = local.y;
    }
    // For a curve, rubber and last are the same segment, so this moves the end point of either
    // kind.
    last->x = local.x;
    last->y = local.y;
    path->SetAttribute(L"d", path->GetDText(), true);
    m_marks->update(path, kSelected);
    m_overlayDirty = m_contentDirty = true;
}

// Counted from the end, the path holds the rubber segment, the clicked segment and the one before
// it. The first move of the drag turns a clicked line into a curve; later moves find that curve
// and adjust its handles.
void CSVGDocument::PreviewPathCurve(const CSVGPoint &point)
{
    CSVGElement *element = FirstSelectedWithTag(SVGTag::Path);
    CSVGPoint local;
    if (!element || !ToShapeSpace(element, point, local))
        return;
    auto *path = static_cast<CSVGElementPath *>(element);
    CSVGPathSeg *before = path->GetSegmentFromEnd(2);
    CSVGPathSeg *clicked = path->GetSegmentFromEnd(1);
    CSVGPathSeg *rubber = path->GetSegmentFromEnd(0);
    if (!clicked)
        return;
    // The end point is copied first, as the clicked segment is removed before the curves that need
    // it are appended.
    if (clicked->type == CSVGPathSeg::Lineto) {
        // The line to the clicked point becomes a curve, and so does the rubber.
        const CSVGPoint end(clicked->x, clicked->y);
        path->RemoveSegment(rubber);
        path->RemoveSegment(clicked);
        for (int i = 0; i < 2; ++i)
            path->AppendCubic(local.x, local.y, local.x, local.y, end.x, end.y);
    } else if (CSVGPathSegCurvetoCubic *curve = AsCubic(clicked)) {
        // The first handle continues a preceding curve smoothly, or sits on the end of another
        // kind of segment; with nothing before, it stays where it is.
        const CSVGPathSegCurvetoCubic *previous = AsCubic(before);
        const CSVGPoint first = previous ? Mirrored(previous->cp2x, previous->cp2y, *previous)
                                : before ? CSVGPoint(before->x, before->y)
                                         : CSVGPoint(curve->cp1x, curve->cp1y);
        curve->cp1x = first.x;
        curve->cp1y = first.y;
        // The pointer pulls the outgoing handle; the incoming one mirrors it.
        const CSVGPoint second = Mirrored(local.x, local.y, *curve);
        // With the clicked point at (10, 0) and the pointer at (13, 2), the incoming handle comes
        // to (7, -2).
        curve->cp2x = second.x;
        curve->cp2y = second.y;
        rubber->x = curve->x;
        rubber->y = curve->y;
        // The rubber curve is folded back onto the clicked point, handles and all, until
        // PreviewRubberSegment draws it out once the button is up.
        if (CSVGPathSegCurvetoCubic *rubberCurve = AsCubic(rubber)) {
            rubberCurve->cp1x = rubberCurve->cp2x = curve->x;
            rubberCurve->cp1y = rubberCurve->cp2y = curve->y;
        }
    } else {
        // Reached while the first press of a new path is still held: the clicked segment is then
        // the move-to, which cannot be bent.
        return;
    }
    path->SetAttribute(L"d", path->GetDText(), true);
    m_overlayDirty = m_contentDirty = true;
    // The index, counted from 0, is that of the clicked segment, the last but one: 3 segments give
    // 1.
    m_marks->updateWithCaret(path, path->GetSegmentCount() - 2);
}

// Drawn shapes need no step of their own here, as they were recorded when created. For the arrow
// tool the pending action is committed and the rubber band cleared before ArrowRelease runs, and
// m_mouseDown stays true until it has returned.
int CSVGDocument::MouseRelease(const QPoint &point, bool ctrl)
{
    m_copyMade = false;
    CommitPendingAction();
    m_rubberBand.Clear();
    m_overlayDirty = true;
    *m_handleHit = CHandlePoint();
    int cursor = ToolCursor(m_tool, false);
    if (m_tool == ToolArrow) {
        ArrowRelease(point, ToDocument(point), ctrl);
        cursor = CursorArrow;
    }
    m_mouseDown = false;
    // The zoom tools act on release, by one wheel step at the pointer.
    if (m_tool == ToolZoomIn || m_tool == ToolZoomOut)
        WheelZoom(point, m_tool == ToolZoomIn ? 1 : -1);
    return cursor;
}

// The order matters. The rubber part goes first, so that the size check and the comparison in
// RecordContinuation see only what was really drawn, and DropRubberSegment still needs
// m_continued, which RecordContinuation clears. Up to there m_tool is the tool being left;
// ContinueShape reads the new one. Choosing the current tool again changes nothing and does not
// end a drawing.
void CSVGDocument::SetTool(int tool)
{
    if (tool == m_tool)
        return;
    if (m_tool == ToolPolylineDrawing || m_tool == ToolPolygonDrawing)
        DropRubberPoint();
    else if (m_tool == ToolPathDrawing)
        DropRubberSegment();
    if (LeavesUnfinishedShape(m_tool))
        DropDegenerateShape();
    RecordContinuation();
    m_tool = tool;
    ContinueShape();
}

void CSVGDocument::ContinueShape()
{
    // Chosen as tools, these go on drawing a finished shape. Drawing moves
    // the last point or segment with the pointer: the shape gets one for
    // that, so that its own last point stays where it is. A shape that no
    // pointer position can reach (its transform has no inverse) gets none.
    const bool poly = m_tool == ToolPolylineDrawing || m_tool == ToolPolygonDrawing;
    if (!poly && m_tool != ToolPathDrawing)
        return;
    CSVGElement *element = FirstSelectedWithTag(m_tool == ToolPolylineDrawing  ? SVGTag::Polyline
                                                : m_tool == ToolPolygonDrawing ? SVGTag::Polygon
                                                                               : SVGTag::Path);
    if (!element || !element->GetCTM().IsInvertible())
        return;
    const std::wstring geometry = GeometryText(element);
    // Without geometry there is no last point or segment to repeat below.
    if (geometry.empty())
        return;
    m_continued = element;
    // Two forms are kept: the attribute as it stood, for undo to restore, and the geometry as the
    // document writes it, for the comparison. Comparing the raw attribute could report a change
    // where only the spelling differs.
    m_continuedFrom = element->GetAttribute(GeometryName(element));
    m_continuedGeometry = geometry;
    if (poly) {
        auto *polyline = static_cast<CSVGElementPolyline *>(element);
        std::vector<CSVGPoint> points = polyline->GetPoints();
        points.push_back(points.back());
        polyline->SetAttribute(L"points", CSVGElementPolyline::PointsToString(points), true);
    } else {
        auto *path = static_cast<CSVGElementPath *>(element);
        const CSVGPathSeg *last = path->GetSegmentFromEnd(0);
        path->AppendLineto(last->x, last->y);
        path->SetAttribute(L"d", path->GetDText(), true);
    }
    m_contentDirty = true;
}

void CSVGDocument::RecordContinuation()
{
    // What was drawn on a finished shape is one undo step.
    CSVGElement *element = m_continued;
    // Cleared at once, so that one continuation is recorded at most once.
    m_continued = nullptr;
    if (element && GeometryText(element) != m_continuedGeometry)
        m_history->push(new CActionAttr(this, element, GeometryName(element), m_continuedFrom));
}

void CSVGDocument::DropRubberSegment()
{
    CSVGElement *element = FirstSelectedWithTag(SVGTag::Path);
    // A null element stays null through the cast and is caught by the test below.
    auto *path = static_cast<CSVGElementPath *>(element);
    // A path drawn anew keeps the line its first click made.
    const int kept = element == m_continued ? 1 : 2;
    if (!path || path->GetSegmentCount() <= kept)
        return;
    // A rubber segment that never left the last point adds nothing to the
    // drawing: a line, or the curve that follows a dragged point.
    CSVGPathSeg *rubber = path->GetSegmentFromEnd(0);
    const CSVGPathSeg *last = path->GetSegmentFromEnd(1);
    const bool rubberKind = rubber->type == CSVGPathSeg::Lineto || AsCubic(rubber);
    // The comparison is exact: a rubber segment that was drawn away from the last point, however
    // little, stays as part of the path.
    if (!rubberKind || rubber->x != last->x || rubber->y != last->y)
        return;
    path->RemoveSegment(rubber);
    path->SetAttribute(L"d", path->GetDText(), true);
    m_contentDirty = true;
}

void CSVGDocument::DropRubberPoint()
{
    CSVGElement *first = GetFirstSelected();
    if (!first || (first->GetTagId() != SVGTag::Polyline && first->GetTagId() != SVGTag::Polygon))
        return;
    auto *poly = static_cast<CSVGElementPolyline *>(first);
    std::vector<CSVGPoint> points = poly->GetPoints();
    // The last click leaves the rubber point on top of the clicked one.
    const size_t n = points.size();
    // Both distances must be within 2 units: after (50, 50) a last point at (51, 49) goes, while
    // one at (55, 50) stays as a corner.
    if (n >= 2 && std::fabs(points[n - 1].x - points[n - 2].x) <= 2
        && std::fabs(points[n - 1].y - points[n - 2].y) <= 2)
        points.pop_back();
    poly->SetAttribute(L"points", CSVGElementPolyline::PointsToString(points), true);
    m_contentDirty = true;
}

void CSVGDocument::DropDegenerateShape()
{
    CSVGElement *first = GetFirstSelected();
    if (!first || !IsDegenerate(first))
        return;
    // Only the shape this tool has just added goes, with its own record: a
    // short line that was selected before the tool was chosen stays, and so
    // does an unrelated record.
    const auto *added = dynamic_cast<CActionAdd *>(m_history->newest());
    if (!added || added->GetElement() != first || !first->GetParent())
        return;
    // The selection and the history let go of the shape before its parent deletes it, so that
    // neither refers to a deleted element.
    ClearSelection();
    m_history->dropLast();
    first->GetParent()->DeleteChild(first);
    m_contentDirty = true;
}

// Moves the point onto the horizontal, vertical or diagonal through the anchor, by the slope
// between them. From (0, 0), (10, 5) gives (10, 0), (10, 9) gives (10, 10), (10, 20) gives (0, 20)
// and (10, -9) gives (10, -10).
CSVGPoint CSVGDocument::SnapPoint(const CSVGPoint &anchor, const CSVGPoint &point)
{
    float dx = point.x - anchor.x;
    const float dy = point.y - anchor.y;
    // Keeps the division defined: a point straight above or below gets a huge slope and snaps to
    // the vertical, and the anchor itself gets slope 0.
    if (std::fabs(dx) < 1e-9f)
        dx = 1e-9f;
    // The slope in single precision against thresholds in double: 12 / 10
    // comes out a little above 1.2 and snaps to the vertical.
    const double k = double(dy / dx);
    const CSVGPoint horizontal(point.x, anchor.y), vertical(anchor.x, point.y);
    if (k >= 0) {
        if (k < 0.84)
            return horizontal;
        return k <= 1.2 ? CSVGPoint(point.x, anchor.y + dx) : vertical;
    }
    if (k < -1.2)
        return vertical;
    return k <= -0.84 ? CSVGPoint(point.x, anchor.y - dx) : horizontal;
}

// Keeps the number of points but uses only the first three: a and b give the edge, c the side on
// which the centre lies. Later points count but their positions are dropped. Fewer than three
// points come back unchanged.
std::vector<CSVGPoint> CSVGDocument::MakeRegularPolygon(const std::vector<CSVGPoint> &points)
{
    const int n = int(points.size());
    if (n <= 2)
        return points;
    const CSVGPoint &a = points[0], &b = points[1], &c = points[2];
    const double s = std::hypot(double(b.x) - a.x, double(b.y) - a.y) / 2;
    // Two clicks on one point give no edge to build on.
    if (!(s > 0))
        return points;
    // Half the inner angle in whole degrees, rounded down: 30 for a triangle, 45 for a square, 64
    // for seven corners. Its tangent times half the edge gives the distance from the edge to the
    // centre.
    const int k = (n * 90 - 180) / n;
    const double t = s * std::tan(k * 3.1415926 / 180);
    const double mx = (double(a.x) + b.x) / 2, my = (double(a.y) + b.y) / 2;
    const double ux = (a.y - my) * t / s, uy = (a.x - mx) * t / s;
    // The two possible centres mirror each other across the edge. For a square on (0, 0) and (10,
    // 0) they are (5, 5) and (5, -5), and a third point at (10, 8) chooses the first.
    const CSVGPoint one(float(mx + ux), float(my - uy)), other(float(mx - ux), float(my + uy));
    const auto distance = [&c](const CSVGPoint &p) { return std::hypot(double(p.x) - c.x, double(p.y) - c.y); };
    return RegularPolygonPoints(distance(one) <= distance(other) ? one : other, a, n);
}

// Goes round the centre from the first point, which is kept exactly and counts as one of the
// corners. The angle always grows, so in MakeRegularPolygon the point b comes second or last,
// depending on the side of the centre.
std::vector<CSVGPoint> CSVGDocument::RegularPolygonPoints(const CSVGPoint &centre, const CSVGPoint &first,
                                                          int count)
{
    std::vector<CSVGPoint> points{first};
    const double r = std::hypot(double(first.x) - centre.x, double(first.y) - centre.y);
    const double start = std::atan2(double(first.y) - centre.y, double(first.x) - centre.x);
    const float step = 6.2831853f / float(count);
    for (int i = 1; i < count; ++i) {
        const double angle = start + double(float(i) * step);
        points.emplace_back(float(centre.x + r * std::cos(angle)), float(centre.y + r * std::sin(angle)));
    }
    return points;
}
