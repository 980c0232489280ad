#include "svgdocument.h"

#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgbasicshapes.h"
#include "svgeditgeometry.h"
#include "svgpath.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <vector>

// Reshaping the one selected element by a handle of its mark. The first move
// of a drag opens one composite of attribute records, every move rewrites
// the attributes so that the drawing follows the pointer, and the release
// commits the records: one drag is one undo step.

namespace {

using AttributeNames = std::array<const wchar_t *, 4>;

// The attributes of a box given by its corner and size, and by its centre and
// half sizes.
const AttributeNames kRectBox = {L"x", L"y", L"width", L"height"};
const AttributeNames kWidgetBox = {L"qvx", L"qvy", L"qvwidth", L"qvheight"};
const AttributeNames kEllipseBox = {L"cx", L"cy", L"rx", L"ry"};
const AttributeNames kCircleBox = {L"cx", L"cy", L"r", L"r"};

// Images and groups below this size in document units scale as if they had
// it, and are never made this small or smaller.
constexpr float kMinimumScaledSize = 5;

struct Edges
{
    float left, top, right, bottom;
};

bool IsWidgetGroup(CSVGElement *element)
{
    return element->GetTagId() == SVGTag::G && !element->GetAttribute(L"qvwidgettype").empty();
}

std::vector<const wchar_t *> RecordedAttributes(CSVGElement *element)
{
    switch (element->GetTagId()) {
    case SVGTag::Line: return {L"x1", L"y1", L"x2", L"y2"};
    case SVGTag::Rect: return {kRectBox.begin(), kRectBox.end()};
    case SVGTag::Circle: return {kCircleBox.begin(), kCircleBox.end() - 1};
    case SVGTag::Ellipse: return {kEllipseBox.begin(), kEllipseBox.end()};
    case SVGTag::Polyline:
    case SVGTag::Polygon: return {L"points"};
    case SVGTag::Path: return {L"d"};
    case SVGTag::Image:
    case SVGTag::Text: return {L"transform"};
    case SVGTag::G:
        if (IsWidgetGroup(element))
            return {kWidgetBox.begin(), kWidgetBox.end()};
        return {L"transform"};
    default: return {};
    }
}

// The box with the edges that a handle of the kind pulls moved to the
// pointer; any other kind leaves it as it is. Nothing is normalised: an edge
// dragged past the opposite one gives a negative size.
Edges Dragged(Edges box, int kind, const CSVGPoint &q)
{
    switch (kind) {
    case CHandlePoint::TopLeft: box.left = q.x; box.top = q.y; break;
    case CHandlePoint::TopMiddle: box.top = q.y; break;
    case CHandlePoint::TopRight: box.top = q.y; box.right = q.x; break;
    case CHandlePoint::RightMiddle: box.right = q.x; break;
    case CHandlePoint::BottomRight: box.right = q.x; box.bottom = q.y; break;
    case CHandlePoint::BottomMiddle: box.bottom = q.y; break;
    case CHandlePoint::BottomLeft: box.bottom = q.y; box.left = q.x; break;
    case CHandlePoint::LeftMiddle: box.left = q.x; break;
    default: break;
    }
    return box;
}

// The box of a circle kept square: a corner keeps the opposite corner and
// takes the larger of its two distances to the pointer as the side; an edge
// keeps the opposite edge and stays centred on the other axis.
Edges DraggedSquare(Edges b, int kind, const CSVGPoint &q)
{
    const float cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    const auto centreX = [&b, cx](float side) { b.left = cx - side / 2; b.right = cx + side / 2; };
    const auto centreY = [&b, cy](float side) { b.top = cy - side / 2; b.bottom = cy + side / 2; };
    float side = 0;
    switch (kind) {
    case CHandlePoint::TopLeft:
        side = std::max(b.right - q.x, b.bottom - q.y);
        b.left = b.right - side;
        b.top = b.bottom - side;
        break;
    case CHandlePoint::TopRight:
        side = std::max(q.x - b.left, b.bottom - q.y);
        b.right = b.left + side;
        b.top = b.bottom - side;
        break;
    case CHandlePoint::BottomRight:
        side = std::max(q.x - b.left, q.y - b.top);
        b.right = b.left + side;
        b.bottom = b.top + side;
        break;
    case CHandlePoint::BottomLeft:
        side = std::max(b.right - q.x, q.y - b.top);
        b.left = b.right - side;
        b.bottom = b.top + side;
        break;
    case CHandlePoint::TopMiddle:
        b.top = q.y;
        centreX(b.bottom - q.y);
        break;
    case CHandlePoint::BottomMiddle:
        b.bottom = q.y;
        centreX(q.y - b.top);
        break;
    case CHandlePoint::RightMiddle:
        b.right = q.x;
        centreY(q.x - b.left);
        break;
    case CHandlePoint::LeftMiddle:
        b.left = q.x;
        centreY(b.right - q.x);
        break;
    default:
        break;
    }
    return b;
}

Edges ReadCornerBox(CSVGElement *element, const AttributeNames &names)
{
    const float x = element->GetAttributeFloat(names[0]), y = element->GetAttributeFloat(names[1]);
    return {x, y, x + element->GetAttributeFloat(names[2]), y + element->GetAttributeFloat(names[3])};
}

void WriteCornerBox(CSVGElement *element, const AttributeNames &names, const Edges &box)
{
    element->SetAttributeFloat(names[0], box.left, true);
    element->SetAttributeFloat(names[1], box.top, true);
    element->SetAttributeFloat(names[2], box.right - box.left, true);
    element->SetAttributeFloat(names[3], box.bottom - box.top, true);
}

Edges ReadCentreBox(CSVGElement *element, const AttributeNames &names)
{
    const float cx = element->GetAttributeFloat(names[0]), cy = element->GetAttributeFloat(names[1]);
    const float rx = element->GetAttributeFloat(names[2]), ry = element->GetAttributeFloat(names[3]);
    return {cx - rx, cy - ry, cx + rx, cy + ry};
}

// A circle's radius is its one half size: "r" is written once, from the width.
void WriteCentreBox(CSVGElement *element, const AttributeNames &names, const Edges &box)
{
    element->SetAttributeFloat(names[0], (box.left + box.right) / 2, true);
    element->SetAttributeFloat(names[1], (box.top + box.bottom) / 2, true);
    element->SetAttributeFloat(names[2], (box.right - box.left) / 2, true);
    if (std::wcscmp(names[3], names[2]) != 0)
        element->SetAttributeFloat(names[3], (box.bottom - box.top) / 2, true);
}

void DragLineEnd(CSVGElement *line, int end, CSVGPoint q, bool ctrl)
{
    if (end != CHandlePoint::LineStart && end != CHandlePoint::LineEnd)
        return;
    static const wchar_t *const names[2][2] = {{L"x1", L"y1"}, {L"x2", L"y2"}};
    const auto &moved = names[end], &other = names[1 - end];
    if (ctrl)
        q = CSVGDocument::SnapPoint(CSVGPoint(line->GetAttributeFloat(other[0]), line->GetAttributeFloat(other[1])), q);
    line->SetAttributeFloat(moved[0], q.x, true);
    line->SetAttributeFloat(moved[1], q.y, true);
}

// With Ctrl a vertex snaps against the one before it; the first has none.
void DragVertex(CSVGElementPolyline *poly, int vertex, CSVGPoint q, bool ctrl)
{
    std::vector<CSVGPoint> points = poly->GetPoints();
    if (vertex < 0 || vertex >= int(points.size()))
        return;
    if (ctrl && vertex >= 1)
        q = CSVGDocument::SnapPoint(points[size_t(vertex) - 1], q);
    points[size_t(vertex)] = q;
    poly->SetAttribute(L"points", CSVGElementPolyline::PointsToString(points), true);
}

void SetControl(float &x, float &y, const CSVGPoint &point)
{
    x = point.x;
    y = point.y;
}

// Index 0 is a cubic's second control point, index 1 its mirror about the
// segment's end, standing for the next cubic's first one: either way the two
// stay mirrored, so the joint stays smooth. An anchor carries the control
// points on both sides of it along.
void DragPathPoint(CSVGElementPath *path, int number, int index, const CSVGPoint &q)
{
    CSVGPathSeg *segment = path->GetSegment(number);
    if (!segment)
        return;
    CSVGPathSegCurvetoCubic *curve = AsCubic(segment);
    CSVGPathSegCurvetoCubic *next = AsCubic(path->GetSegment(number + 1));
    if (index == 0 || index == 1) {
        if (!curve)
            return;
        const CSVGPoint mirrored = Mirrored(q.x, q.y, *curve);
        SetControl(curve->cp2x, curve->cp2y, index == 0 ? q : mirrored);
        if (next)
            SetControl(next->cp1x, next->cp1y, index == 0 ? mirrored : q);
    } else {
        const float dx = q.x - segment->x, dy = q.y - segment->y;
        SetControl(segment->x, segment->y, q);
        if (curve) {
            SetControl(curve->cp2x, curve->cp2y, CSVGPoint(curve->cp2x + dx, curve->cp2y + dy));
            if (next)
                SetControl(next->cp1x, next->cp1y, CSVGPoint(next->cp1x + dx, next->cp1y + dy));
        }
    }
    path->SetAttribute(L"d", path->GetDText(), true);
}

// The new transform of an image or a plain group whose document box is
// pulled by a handle to the document point: false when the box would become
// the minimum size or smaller on either axis.
bool ScaledByHandle(CSVGElementShape *shape, int kind, const CSVGPoint &point, CSVGMatrix &transform)
{
    CSVGRect box = shape->GetDocumentBBox();
    box.width = std::max(box.width, kMinimumScaledSize);
    box.height = std::max(box.height, kMinimumScaledSize);
    const Edges edges = Dragged({box.x, box.y, box.x + box.width, box.y + box.height}, kind, point);
    const float width = edges.right - edges.left, height = edges.bottom - edges.top;
    if (!(width > kMinimumScaledSize && height > kMinimumScaledSize))
        return false;
    transform = ScaledAboutCorner(shape, box, width / box.width, height / box.height);
    transform.PreTranslate(edges.left - box.x, edges.top - box.y);
    return true;
}

} // namespace

void CSVGDocument::BeginHandleEdit()
{
    CSVGElement *element = m_handleHit->shape;
    if (m_pendingAction || !element)
        return;
    CActionComposite *action = OpenPendingAction(nullptr);
    for (const wchar_t *name : RecordedAttributes(element))
        action->add(new CActionAttr(this, element, name));
}

void CSVGDocument::DragHandle(const CSVGPoint &point, bool ctrl)
{
    CSVGElementShape *shape = m_handleHit->shape;
    CSVGPoint local;
    // Under a CTM without inverse ("scale(0)") the pointer has no place in
    // the element: the element stays as it is rather than take NaN.
    if (!shape || !ToShapeSpace(shape, point, local))
        return;
    ReshapeByHandle(shape, point, local, ctrl);
    m_marks->updateWithCaret(shape, m_handleHit->kind);
    m_overlayDirty = true;
}

void CSVGDocument::ReshapeByHandle(CSVGElementShape *shape, const CSVGPoint &point, const CSVGPoint &local,
                                   bool ctrl)
{
    const int kind = m_handleHit->kind;
    switch (shape->GetTagId()) {
    case SVGTag::Line:
        DragLineEnd(shape, kind, local, ctrl);
        break;
    case SVGTag::Rect:
        WriteCornerBox(shape, kRectBox, Dragged(ReadCornerBox(shape, kRectBox), kind, local));
        break;
    case SVGTag::Ellipse:
        WriteCentreBox(shape, kEllipseBox, Dragged(ReadCentreBox(shape, kEllipseBox), kind, local));
        break;
    case SVGTag::Circle:
        WriteCentreBox(shape, kCircleBox, DraggedSquare(ReadCentreBox(shape, kCircleBox), kind, local));
        break;
    case SVGTag::Polyline:
    case SVGTag::Polygon:
        DragVertex(static_cast<CSVGElementPolyline *>(shape), kind, local, ctrl);
        break;
    case SVGTag::Path:
        DragPathPoint(static_cast<CSVGElementPath *>(shape), kind, m_handleHit->index, local);
        break;
    case SVGTag::G:
        if (IsWidgetGroup(shape)) {
            WriteCornerBox(shape, kWidgetBox, Dragged(ReadCornerBox(shape, kWidgetBox), kind, local));
            m_marks->rebuildAll();
            break;
        }
        [[fallthrough]];
    case SVGTag::Image: {
        CSVGMatrix transform;
        if (ScaledByHandle(shape, kind, point, transform) && ApplyTransform(shape, transform))
            m_marks->rebuildAll();
        break;
    }
    default:
        break;
    }
}
