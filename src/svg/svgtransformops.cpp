#include "svgdocument.h"

#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgeditgeometry.h"
#include "svgshape.h"

#include <QColor>

#include <algorithm>
#include <climits>
#include <cmath>

// Every operation here changes only "transform" attributes. A measurement is
// always the document box of a shape: its stroke-inclusive box mapped by its
// CTM, in document coordinates.

namespace {

const QColor kSelected = Qt::green;

CSVGElementShape *ShapeOf(CSVGElement *element)
{
    return element && element->IsShape() ? static_cast<CSVGElementShape *>(element) : nullptr;
}

CSVGPoint CentreOf(const CSVGRect &box)
{
    return CSVGPoint(box.x + box.width * 0.5f, box.y + box.height * 0.5f);
}

// The factor that takes a size to the target. A box of no extent on an axis
// (a vertical line drawn without stroke width) keeps that axis as it is:
// dividing by its zero size would leave nothing finite to write.
float ScaleFactor(double target, float size)
{
    if (!(size > 0))
        return 1.0f;
    const float factor = float(target / double(size));
    return std::isfinite(factor) ? factor : 1.0f;
}

// An offset to an integer position, truncated toward zero, kept in the range
// of an int however far away the drawing lies.
int TruncatedOffset(float offset)
{
    if (!(std::fabs(offset) < 2147483520.0f))
        return offset > 0 ? INT_MAX : offset < 0 ? INT_MIN : 0;
    return int(offset);
}

// The new own transform that applies the change in document coordinates
// about the centre of the shape's document box, whatever transforms its
// ancestors carry: Own × CTM⁻¹ × T(c) × X × T(−c) × CTM. False when the CTM
// has no inverse (a "scale(0)" on the way): such a shape cannot be turned.
bool Conjugated(CSVGElementShape *shape, const CSVGMatrix &change, CSVGMatrix &result)
{
    const CSVGMatrix ctm = shape->GetCTM();
    if (!ctm.IsInvertible())
        return false;
    const CSVGPoint c = CentreOf(shape->GetDocumentBBox());
    CSVGMatrix inverse = ctm;
    inverse.Invert();
    result = shape->GetTransformMatrix();
    result.Multiply(inverse);
    result.Translate(c.x, c.y);
    result.Multiply(change);
    result.Translate(-c.x, -c.y);
    result.Multiply(ctm);
    return true;
}

// A scaling about the centre of the document box, put in front of the CTM:
// T(c) × S × T(−c) × CTM.
CSVGMatrix ScaledAboutCentre(CSVGElementShape *shape, double width, double height)
{
    const CSVGRect box = shape->GetDocumentBBox();
    const CSVGPoint c = CentreOf(box);
    CSVGMatrix result = shape->GetCTM();
    result.PreTranslate(-c.x, -c.y);
    result.PreScale(ScaleFactor(width, box.width), ScaleFactor(height, box.height));
    result.PreTranslate(c.x, c.y);
    return result;
}

CSVGMatrix Rotation(float degrees)
{
    CSVGMatrix rotation;
    rotation.Rotate(degrees);
    return rotation;
}

CSVGMatrix Scaling(float sx, float sy)
{
    return CSVGMatrix(sx, 0, 0, sy, 0, 0);
}

enum Edge { LeftEdge, RightEdge, TopEdge, BottomEdge };

float EdgeOf(const CSVGRect &box, int edge)
{
    switch (edge) {
    case LeftEdge: return box.x;
    case RightEdge: return box.x + box.width;
    case TopEdge: return box.y;
    default: return box.y + box.height;
    }
}

} // namespace

bool CSVGDocument::WriteTransform(CSVGElement *element, const CSVGMatrix &transform)
{
    // Whatever the drawing holds, no transform that cannot be read back as a
    // number is written: the element keeps the one it has.
    if (!transform.IsFinite())
        return false;
    element->SetAttribute(L"transform", transform.ToString(), true);
    return true;
}

bool CSVGDocument::ApplyTransform(CSVGElement *element, const CSVGMatrix &transform)
{
    if (!WriteTransform(element, transform))
        return false;
    element->UpdateCTM(nullptr);
    MarkShape(element, kSelected);
    return true;
}

std::vector<CSVGElementShape *> CSVGDocument::SelectedShapes() const
{
    std::vector<CSVGElementShape *> shapes;
    for (CSVGElement *element : m_selection) {
        if (CSVGElementShape *shape = ShapeOf(element))
            shapes.push_back(shape);
    }
    return shapes;
}

void CSVGDocument::MoveElement(CSVGElement *element, float dx, float dy)
{
    // In front of the own transform: the move acts in the parent's
    // coordinates, the document's for an element right below the root.
    CSVGMatrix moved = element->GetTransformMatrix();
    moved.PreTranslate(dx, dy);
    ApplyTransform(element, moved);
}

void CSVGDocument::MoveSelectionBy(int dx, int dy)
{
    if (m_selection.empty())
        return;
    BeginTransformAction(nullptr);
    for (CSVGElement *element : m_selection)
        MoveElement(element, float(dx), float(dy));
    CommitPendingAction();
    m_overlayDirty = true;
}

void CSVGDocument::MoveSelectionTo(int x, int y)
{
    CSVGElementShape *first = m_selection.empty() ? nullptr : ShapeOf(m_selection.front());
    if (!first)
        return;
    const CSVGRect box = first->GetDocumentBBox();
    MoveSelectionBy(TruncatedOffset(float(x) - box.x), TruncatedOffset(float(y) - box.y));
}

void CSVGDocument::TransformSelection(const TransformForm &form, bool finish)
{
    if (m_selection.empty())
        return;
    // The steps of a gesture share the record that its first step opened.
    if (!finish)
        BeginTransformAction(nullptr);
    for (CSVGElementShape *shape : SelectedShapes()) {
        CSVGMatrix transform;
        if (form(shape, transform))
            ApplyTransform(shape, transform);
    }
    m_overlayDirty = m_contentDirty = true;
    if (finish)
        CommitPendingAction();
}

void CSVGDocument::RotateSelection(double degrees, bool finish)
{
    const CSVGMatrix rotation = Rotation(float(degrees));
    TransformSelection(
        [&rotation](CSVGElementShape *shape, CSVGMatrix &transform) {
            return Conjugated(shape, rotation, transform);
        },
        finish);
}

void CSVGDocument::ResizeSelection(double width, double height, bool finish)
{
    TransformSelection(
        [width, height](CSVGElementShape *shape, CSVGMatrix &transform) {
            transform = ScaledAboutCentre(shape, width, height);
            return true;
        },
        finish);
}

void CSVGDocument::RecordedTransformSelection(const CSVGMatrix &change)
{
    if (m_selection.empty())
        return;
    auto *record = new CActionComposite(this);
    m_history->push(record);
    for (CSVGElement *element : m_selection) {
        // Only shapes have a box to turn about; other elements keep their
        // transform rather than lose it.
        CSVGElementShape *shape = ShapeOf(element);
        CSVGMatrix transform;
        if (!shape || !Conjugated(shape, change, transform))
            continue;
        auto *attribute = new CActionAttr(this, shape, L"transform");
        record->add(attribute);
        ApplyTransform(shape, transform);
        attribute->Update();
    }
    m_overlayDirty = m_contentDirty = true;
}

void CSVGDocument::MirrorVertical()
{
    RecordedTransformSelection(Scaling(1, -1));
}

void CSVGDocument::MirrorHorizontal()
{
    RecordedTransformSelection(Scaling(-1, 1));
}

void CSVGDocument::TurnLeft()
{
    RecordedTransformSelection(Rotation(-90));
}

void CSVGDocument::TurnRight()
{
    RecordedTransformSelection(Rotation(90));
}

void CSVGDocument::MoveShapesBy(const std::vector<ShapeMove> &moves)
{
    if (moves.empty())
        return;
    BeginTransformAction(nullptr);
    for (const ShapeMove &move : moves)
        MoveElement(move.shape, move.dx, move.dy);
    CommitPendingAction();
    m_overlayDirty = m_contentDirty = true;
}

void CSVGDocument::AlignEdges(int edge)
{
    if (m_selection.size() < 2)
        return;
    const bool lowest = edge == LeftEdge || edge == TopEdge;
    const bool vertical = edge == TopEdge || edge == BottomEdge;
    std::vector<std::pair<CSVGElementShape *, float>> edges;
    for (CSVGElementShape *shape : SelectedShapes())
        edges.push_back({shape, EdgeOf(shape->GetDocumentBBox(), edge)});
    if (edges.empty())
        return;
    float target = edges.front().second;
    for (const auto &e : edges)
        target = lowest ? std::min(target, e.second) : std::max(target, e.second);
    std::vector<ShapeMove> moves;
    for (const auto &e : edges)
        moves.push_back(ShapeMove::Along(e.first, vertical, target - e.second));
    MoveShapesBy(moves);
}

void CSVGDocument::AlignLeft()
{
    AlignEdges(LeftEdge);
}

void CSVGDocument::AlignRight()
{
    AlignEdges(RightEdge);
}

void CSVGDocument::AlignTop()
{
    AlignEdges(TopEdge);
}

void CSVGDocument::AlignBottom()
{
    AlignEdges(BottomEdge);
}

void CSVGDocument::AlignCentres(bool vertical)
{
    if (m_selection.size() < 2)
        return;
    // The first element's centre, or 0 when it has no box.
    CSVGElementShape *first = ShapeOf(m_selection.front());
    const CSVGPoint target = first ? CentreOf(first->GetDocumentBBox()) : CSVGPoint();
    std::vector<ShapeMove> moves;
    for (CSVGElementShape *shape : SelectedShapes()) {
        const CSVGPoint centre = CentreOf(shape->GetDocumentBBox());
        moves.push_back(ShapeMove::Along(shape, vertical,
                                         vertical ? target.y - centre.y : target.x - centre.x));
    }
    MoveShapesBy(moves);
}

void CSVGDocument::AlignHorLine()
{
    AlignCentres(true);
}

void CSVGDocument::AlignVerLine()
{
    AlignCentres(false);
}

void CSVGDocument::DistributeSelection(bool vertical)
{
    // Only a selection of shapes, each with a box, can be spread; anything
    // else is left alone without an empty undo step.
    const std::vector<CSVGElementShape *> shapes = SelectedShapes();
    if (m_selection.size() < 3 || shapes.size() != m_selection.size())
        return;
    struct Placed
    {
        CSVGElementShape *shape;
        float start, size;
    };
    std::vector<Placed> placed;
    for (CSVGElementShape *shape : shapes) {
        const CSVGRect box = shape->GetDocumentBBox();
        placed.push_back(vertical ? Placed{shape, box.y, box.height}
                                  : Placed{shape, box.x, box.width});
    }
    // Boxes and elements sorted together, so that equal edges cannot pair an
    // element with another element's box.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed &a, const Placed &b) { return a.start < b.start; });
    std::vector<CSVGElementShape *> order;
    for (const Placed &shape : placed)
        order.push_back(shape.shape);
    m_selection.Reorder(order);
    float gaps = 0;
    for (size_t j = 1; j < placed.size(); ++j)
        gaps += placed[j].start - (placed[j - 1].start + placed[j - 1].size);
    const float gap = gaps / float(placed.size() - 1);
    float position = placed[0].start + placed[0].size + gap;
    std::vector<ShapeMove> moves;
    for (size_t k = 1; k < placed.size(); ++k) {
        moves.push_back(ShapeMove::Along(placed[k].shape, vertical, position - placed[k].start));
        position += placed[k].size + gap;
    }
    MoveShapesBy(moves);
}

void CSVGDocument::AlignHorSpace()
{
    DistributeSelection(false);
}

void CSVGDocument::AlignVerSpace()
{
    DistributeSelection(true);
}

void CSVGDocument::ScaleToFirst(bool width, bool height)
{
    if (m_selection.size() < 2)
        return;
    CSVGElementShape *first = ShapeOf(m_selection.front());
    const CSVGRect reference = first ? first->GetDocumentBBox() : CSVGRect();
    if ((width && !(reference.width > 0)) || (height && !(reference.height > 0)))
        return;
    BeginTransformAction(nullptr);
    for (CSVGElementShape *shape : SelectedShapes()) {
        if (shape == first)
            continue;
        const CSVGRect box = shape->GetDocumentBBox();
        if ((width && !(box.width > 0)) || (height && !(box.height > 0)))
            continue;
        const float sx = width ? float(double(reference.width) / double(box.width)) : 1.0f;
        const float sy = height ? float(double(reference.height) / double(box.height)) : 1.0f;
        ApplyTransform(shape, ScaledAboutCorner(shape, box, sx, sy));
    }
    CommitPendingAction();
    m_overlayDirty = m_contentDirty = true;
}

void CSVGDocument::AlignSameWidth()
{
    ScaleToFirst(true, false);
}

void CSVGDocument::AlignSameHeight()
{
    ScaleToFirst(false, true);
}

void CSVGDocument::AlignSameSize()
{
    ScaleToFirst(true, true);
}
