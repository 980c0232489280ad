/*
 * Turns pointer presses, drags and releases into selecting, moving, copying, turning and
 * reshaping. ArrowPress() settles what the gesture is about and leaves it in members such as
 * m_handleHit, m_caretPlaced and m_ctrlOnSelected, so it must come before the drag and the release
 * that read them. ArrowDrag() tries a handle first, then a placed caret, then a move of the
 * selection, and last the rubber band. Press, drag and hover return the cursor to show.
 */
#include "svgdocument.h"

#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgtext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The arrow tool. At the end of every gesture that moved the pointer, and of
// every Ctrl-click on an element, the selected groups are dissolved and all
// that is selected is gathered into one new group: a multiple selection lives
// in the tree as a real "g" between gestures.

namespace {

const QColor kSelected = Qt::green;
// How far the pointer may wander from the press, in pixels on either axis,
// before a press on the selection becomes a move.
constexpr int kDeadZone = 5;

// In a default handle, which is what hitHandle() returns on a miss, both numbers are -1.
bool IsHandle(const CHandlePoint &handle)
{
    return handle.kind >= 0 || handle.index >= 0;
}

int HandleCursor(int kind)
{
    switch (kind) {
    case CHandlePoint::TopLeft:
    case CHandlePoint::BottomRight:
        return CursorSizeFalling;
    case CHandlePoint::TopRight:
    case CHandlePoint::BottomLeft:
        return CursorSizeRising;
    case CHandlePoint::TopMiddle:
    case CHandlePoint::BottomMiddle:
        return CursorSizeVertical;
    case CHandlePoint::RightMiddle:
    case CHandlePoint::LeftMiddle:
        return CursorSizeHorizontal;
    case CHandlePoint::Rotation:
        return CursorRotate;
    // Line ends, polygon points and path segments come here, their kinds being small numbers.
    default:
        return CursorMove;
    }
}

// Relies on the enum's order: the nine box kinds run from 10000 to 10008.
bool IsBoxHandle(int kind)
{
    return kind >= CHandlePoint::TopLeft && kind <= CHandlePoint::Rotation;
}

CSVGElementShape *ShapeOf(CSVGElement *element)
{
    return element && element->IsShape() ? static_cast<CSVGElementShape *>(element) : nullptr;
}

// Cuts toward zero: 3.9 becomes 3 and -3.9 becomes -3.
QPoint Truncated(const CSVGPoint &point)
{
    return QPoint(int(point.x), int(point.y));
}

} // namespace

bool CSVGDocument::IsSelected(const CSVGElement *element) const
{
    return m_selection.Contains(element);
}

CSVGElement *CSVGDocument::TopLevelAt(const CSVGPoint &docPoint)
{
    CSVGElement *hit = ElementAtPoint(Truncated(docPoint));
    return hit ? TopLevelOf(hit) : nullptr;
}

// The handles of a lone selected element are tried before anything else, so a handle wins over an
// element under it. A press on empty ground clears the selection and starts a rubber band.
int CSVGDocument::ArrowPress(const QPoint &point, const CSVGPoint &docPoint, bool ctrl)
{
    m_ctrlOnSelected = false;
    m_overlayDirty = true;
    if (m_selection.size() == 1) {
        const int cursor = PressOnHandle(m_selection.front(), docPoint, ctrl);
        if (IsHandle(*m_handleHit) || m_caretPlaced)
            return cursor;
    }
    CSVGElement *hit = TopLevelAt(docPoint);
    if (!hit) {
        ClearSelection();
        // Kept in the pointer's pixels, not in document units; DragRubberBand() converts it.
        m_rubberBand = CSVGRect(float(point.x()), float(point.y()), 0, 0);
        return CursorArrow;
    }
    if (IsSelected(hit)) {
        // Nothing is unselected yet, because a Ctrl press may also begin a copying drag;
        // ArrowRelease() decides.
        m_ctrlOnSelected = ctrl;
        return CursorSelect;
    }
    // An element added with Ctrl joins the leaves of the selection, not its group.
    if (ctrl)
        UngroupSelection();
    else
        ClearSelection();
    SelectElement(hit, kSelected);
    return CursorSelect;
}

// Leaves the handle found in m_handleHit. When none is near, a press without Ctrl on a text tries
// to place the caret instead, in the focused child if there is one.
int CSVGDocument::PressOnHandle(CSVGElement *selected, const CSVGPoint &docPoint, bool ctrl)
{
    CSVGElementShape *shape = ShapeOf(selected);
    if (!shape)
        return CursorArrow;
    *m_handleHit = m_marks->hitHandle(shape, docPoint);
    const int kind = m_handleHit->kind;
    if (!IsHandle(*m_handleHit)) {
        CSVGElement *target = m_focusedChild ? m_focusedChild : selected;
        if (!ctrl && target->GetTagId() == SVGTag::Text) {
            m_caretIndex = static_cast<CSVGElementText *>(target)->CharIndexAt(docPoint.x, docPoint.y);
            // A negative index means no caret, and passing it on to the mark takes away a caret
            // shown before.
            m_caretPlaced = m_caretIndex >= 0;
            m_marks->updateWithCaret(static_cast<CSVGElementShape *>(target), m_caretIndex);
        }
        return CursorArrow;
    }
    // The angle TurnWithHandle() works out for a pointer straight above the centre, where the
    // handle of an unturned shape stands.
    if (kind == CHandlePoint::Rotation)
        m_rotateAngle = 180;
    // The top and bottom middle handles keep the handles shown while dragged.
    if (IsBoxHandle(kind) && kind != CHandlePoint::TopMiddle && kind != CHandlePoint::BottomMiddle)
        m_showHandles = false;
    // Here the kind is the segment's number, also for a control point, so the pressed segment
    // becomes or stays the active one. m_handleHit is a copy and survives the rebuild of the mark.
    if (!IsBoxHandle(kind) && shape->GetTagId() == SVGTag::Path)
        m_marks->updateWithCaret(shape, kind);
    return HandleCursor(kind);
}

int CSVGDocument::ArrowDrag(const QPoint &point, const CSVGPoint &docPoint, bool ctrl)
{
    ClearFocusedChild();
    if (m_handleHit->kind >= 0) {
        if (m_handleHit->kind == CHandlePoint::Rotation) {
            TurnWithHandle(docPoint);
        } else {
            BeginHandleEdit();
            DragHandle(docPoint, ctrl);
        }
        return HandleCursor(m_handleHit->kind);
    }
    // A press that placed the caret in a text is a click into the text.
    if (m_caretPlaced)
        return CursorArrow;
    // A band at least a pixel wide stays a band: it may have selected elements by now, and without
    // this check the next drag would move them.
    if (!m_selection.empty() && std::fabs(m_rubberBand.width) < 1)
        return DragSelection(point, docPoint, ctrl);
    DragRubberBand(point);
    return CursorArrow;
}

void CSVGDocument::TurnWithHandle(const CSVGPoint &docPoint)
{
    const CSVGPoint centre = GetRotationCentre();
    // The x difference first: the point straight above the centre gives 180.
    const double angle = std::atan2(double(docPoint.x) - centre.x, double(docPoint.y) - centre.y) * 180 / M_PI;
    // Steps of one degree or less are left to add up, as m_rotateAngle changes only after a turn.
    // A pointer going from straight above the centre to its right goes from 180 to 90, a step of
    // 90.
    const double step = m_rotateAngle - angle;
    if (std::fabs(step) <= 1)
        return;
    RotateSelection(step, false);
    m_rotateAngle = angle;
}

int CSVGDocument::DragSelection(const QPoint &point, const CSVGPoint &docPoint, bool ctrl)
{
    // Counts only until the move has started, so a drag that comes back near the press goes on
    // moving. A distance of exactly 5 is still inside.
    if (!m_moveStarted && std::abs(point.x() - m_pressPoint.x()) <= kDeadZone
        && std::abs(point.y() - m_pressPoint.y()) <= kDeadZone)
        return CursorSelect;
    m_moveStarted = true;
    // Ctrl is looked at on every drag, so pressing it midway still makes the copy; m_copyMade
    // prevents a second one.
    CActionComposite *copy = ctrl && !m_copyMade ? CopyForDrag() : nullptr;
    if (m_selection.empty())
        return CursorCopy;
    BeginTransformAction(copy);
    // Each drag moves by the way since the last point, not since the press. Both ends are in
    // document units, so the zoom is taken into account.
    const CSVGPoint last = ToDocument(m_lastPoint);
    for (CSVGElement *element : std::vector<CSVGElement *>(m_selection))
        MoveElement(element, docPoint.x - last.x, docPoint.y - last.y);
    m_overlayDirty = true;
    return m_copyMade ? CursorCopy : CursorSelect;
}

// Copies by writing the selected elements as XML and pasting them. The originals stay where they
// are, and the drag goes on with what is selected after the paste.
CActionComposite *CSVGDocument::CopyForDrag()
{
    std::vector<CSVGElement *> elements = m_selection;
    // The selection may be in another order; sorting keeps the copies stacked as the originals
    // are.
    SortInDocumentOrder(elements);
    std::wstring text;
    for (CSVGElement *element : elements)
        element->WriteXml(text, 0);
    m_copyMade = true;
    m_caretIndex = -1;
    ClearSelection();
    return PasteText(L"<svg>" + text + L"</svg>");
}

void CSVGDocument::DragRubberBand(const QPoint &point)
{
    // The sizes are negative when the pointer is left of or above the press: from 100 to 60 gives
    // a width of -40, hence the fabs() in ArrowDrag().
    m_rubberBand = CSVGRect(float(m_pressPoint.x()), float(m_pressPoint.y()),
                            float(point.x() - m_pressPoint.x()), float(point.y() - m_pressPoint.y()));
    m_overlayDirty = true;
    // A copy, since Invert() works in place. With a matrix that has no inverse the band is still
    // drawn but the selection stays as it was.
    CSVGMatrix toDocument = m_viewMatrix;
    if (!toDocument.IsInvertible())
        return;
    toDocument.Invert();
    const CSVGRect area = m_rubberBand.Transformed(toDocument);
    // The selection is made anew on every drag. Groups are dissolved first, while they are still
    // selected.
    UngroupSelection();
    ClearSelection();
    for (CSVGElement *element : ElementsInRect(area))
        SelectElement(element, kSelected);
}

int CSVGDocument::ArrowHover(const CSVGPoint &docPoint)
{
    int cursor = CursorArrow;
    CSVGElement *hit = ElementAtPoint(Truncated(docPoint));
    if (hit && hit->GetTagId() != SVGTag::Text)
        cursor = CursorSelect;
    // A handle of the lone selected element overrides the cursor chosen for what lies beneath.
    if (m_selection.size() == 1) {
        if (CSVGElementShape *shape = ShapeOf(m_selection.front())) {
            const CHandlePoint handle = m_marks->hitHandle(shape, docPoint);
            if (IsHandle(handle))
                cursor = HandleCursor(handle.kind);
        }
    }
    return cursor;
}

void CSVGDocument::ArrowRelease(const QPoint &point, const CSVGPoint &docPoint, bool ctrl)
{
    if (m_caretPlaced)
        return;
    // Ending exactly on the press point counts as a click, and only a Ctrl-click on an element
    // regroups.
    if (point == m_pressPoint) {
        CSVGElement *hit = TopLevelAt(docPoint);
        if (!hit || !ctrl)
            return;
        // Only an element selected before the press is taken out; one that this press added has
        // m_ctrlOnSelected false and stays.
        if (m_ctrlOnSelected && IsSelected(hit))
            UnselectElement(hit);
    }
    // In this order, so that the new group gathers the members of the old groups and not the
    // groups themselves.
    UngroupSelection();
    GroupSelection();
}

CSVGPoint CSVGDocument::GetRotationCentre()
{
    CSVGElementShape *shape = m_handleHit->shape;
    if (!shape)
        return CSVGPoint();
    // A group with this attribute turns about the box its own attributes give, not its drawn one:
    // qvx 10 and qvwidth 40 put the centre at x 30.
    if (shape->GetTagId() == SVGTag::G && !shape->GetAttribute(L"qvwidgettype").empty()) {
        const auto number = [shape](const wchar_t *name) { return shape->GetAttributeFloat(name); };
        return CSVGPoint(number(L"qvx") + number(L"qvwidth") / 2, number(L"qvy") + number(L"qvheight") / 2);
    }
    const CSVGRect box = shape->GetDocumentBBox();
    return CSVGPoint(box.x + box.width / 2, box.y + box.height / 2);
}
