#include "svgdocument.h"

#include "svglimits.h"
#include "svgroot.h"

#include <algorithm>
#include <cmath>

namespace {

// The elements whose children are entered into the tile grid in their place.
bool IsGridContainer(const CSVGElement *element)
{
    switch (element->GetTagId()) {
    case SVGTag::A:
    case SVGTag::G:
    case SVGTag::Svg:
    case SVGTag::Switch:
    case SVGTag::Symbol:
        return true;
    default:
        return false;
    }
}

// The innermost shape at the point: the element itself unless it is locked
// or missed, else the first of its children, the topmost first.
CSVGElement *HitTestElement(CSVGElement *element, float x, float y)
{
    std::wstring groupId, id;
    if (!element->IsLocked() && static_cast<CSVGElementShape *>(element)->HitTest(x, y, groupId, id))
        return element;
    const auto &children = element->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->IsShape())
            continue;
        if (CSVGElement *hit = HitTestElement(*it, x, y))
            return hit;
    }
    return nullptr;
}

bool BothShapes(const CSVGElementShape *a, const CSVGElementShape *b)
{
    return a && b && a->IsShape() && b->IsShape();
}

} // namespace

void CSVGDocument::SetViewSize(float width, float height)
{
    m_viewWidth = int(width);
    m_viewHeight = int(height);
    m_viewDirty = m_overlayDirty = true;
}

int CSVGDocument::WheelZoom(const QPoint &point, int delta)
{
    if (delta == 0)
        return 0;
    // The scale stays within the limits, so that a cached tile stays small
    // and a view never covers more of the grid than it can show.
    const float scale = std::hypot(m_viewMatrix.a, m_viewMatrix.b);
    const float wanted = scale * (delta < 0 ? 0.8f : 1.2f);
    const float factor = std::clamp(wanted, SVGLimits::MinViewScale, SVGLimits::MaxViewScale) / scale;
    if (!std::isfinite(factor) || std::fabs(factor - 1.0f) < 1e-6f)
        return 0;
    CSVGMatrix zoom(1, 0, 0, 1, float(point.x()), float(point.y()));
    zoom.Scale(factor, factor);
    zoom.Translate(-float(point.x()), -float(point.y()));
    zoom.Multiply(m_viewMatrix);
    m_viewMatrix = zoom;
    m_viewDirty = m_overlayDirty = true;
    DropTileImages();
    return 0;
}

void CSVGDocument::ZoomRestore()
{
    m_tool = 0;
    m_viewMatrix = CSVGMatrix(1, 0, 0, 1, 100, 100);
    m_viewDirty = m_overlayDirty = true;
    DropTileImages();
}

int CSVGDocument::PanStart(const QPoint &point)
{
    m_panning = true;
    m_panPoint = point;
    return 0;
}

int CSVGDocument::PanEnd()
{
    m_panning = false;
    return 0;
}

void CSVGDocument::PanTo(const QPoint &point)
{
    // Moving keeps the scale, and with it every cached tile.
    m_viewMatrix.PreTranslate(float(point.x() - m_panPoint.x()), float(point.y() - m_panPoint.y()));
    m_panPoint = point;
    m_viewDirty = m_overlayDirty = true;
}

void CSVGDocument::SetCanvasColor(const QColor &colour)
{
    m_canvasColor = colour;
    m_viewDirty = true;
}

void CSVGDocument::SetCanvasBackground(bool on)
{
    m_viewDirty = true;
    m_canvasBackground = on;
    if (!on)
        m_canvasColor = Qt::white;
}

void CSVGDocument::SetCaretVisible(bool visible)
{
    if (visible != m_caretVisible)
        m_overlayDirty = true;
    m_caretVisible = visible;
}

QPoint CSVGDocument::ViewToDoc(const QPoint &point) const
{
    CSVGMatrix inverse = m_viewMatrix;
    if (!inverse.IsInvertible())
        return QPoint();
    inverse.Invert();
    const CSVGPoint p = CSVGPoint(float(point.x()), float(point.y())).Transform(inverse);
    return QPoint(int(p.x), int(p.y));
}

void CSVGDocument::UpdateGeometry()
{
    if (m_renumberNeeded)
        RenumberElements();
    if (m_root)
        UpdateShapeGeometry(m_root);
}

void CSVGDocument::UpdateShapeGeometry(CSVGElement *element)
{
    if (!element->IsShape())
        return;
    if (element->NeedsUpdate()) {
        element->SetNeedsUpdate(false);
        static_cast<CSVGElementShape *>(element)->BuildPath();
        element->UpdateCTM(nullptr);
        UpdateGridCells(element);
    }
    // The runs of a text are laid out, drawn and hit with their text.
    if (element->GetTagId() == SVGTag::Text)
        return;
    for (CSVGElement *child : element->Children())
        UpdateShapeGeometry(child);
}

void CSVGDocument::UpdateGridCells(CSVGElement *element)
{
    if (!element || !element->IsShape())
        return;
    if (IsGridContainer(element)) {
        for (CSVGElement *child : element->Children()) {
            if (child->IsShape() && child->IsRendered())
                UpdateGridCells(child);
        }
        return;
    }
    auto *shape = static_cast<CSVGElementShape *>(element);
    // Mapped without the finite check of the document box: a box that is not
    // finite enters no cell at all.
    m_grid.Enter(shape, shape->GetStrokeBBox().Transformed(shape->GetCTM()), shape->IsRendered());
}

void CSVGDocument::RemoveFromGrid(CSVGElement *element)
{
    // Without cells no shape is in one: a drawing edited with no view (an
    // import, a conversion) is not walked shape by shape for nothing.
    if (!element || m_grid.CellCount() == 0 || !element->IsShape())
        return;
    m_grid.Remove(static_cast<CSVGElementShape *>(element));
    // Through every kind of container that entering goes through, so that a
    // shape removed with its group leaves no cell pointing at it.
    if (IsGridContainer(element)) {
        for (CSVGElement *child : element->Children())
            RemoveFromGrid(child);
    }
}

void CSVGDocument::DropTileImages()
{
    m_grid.DropImages();
}

void CSVGDocument::DropGrid()
{
    std::vector<CSVGElement *> elements;
    CollectElements(elements, false);
    for (CSVGElement *element : elements) {
        if (element->IsShape())
            static_cast<CSVGElementShape *>(element)->GridPlacement().cells.clear();
    }
    m_grid.Clear();
}

CSVGElement *CSVGDocument::ElementAtPoint(const QPoint &point)
{
    const float x = float(point.x()), y = float(point.y());
    CGridCell *cell = m_grid.CellAt(x, y);
    if (!cell)
        return nullptr;
    const std::vector<CSVGElementShape *> shapes = cell->Shapes();
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
        if (CSVGElement *hit = HitTestElement(*it, x, y))
            return hit;
    }
    return nullptr;
}

std::vector<CSVGElement *> CSVGDocument::ElementsInRect(const CSVGRect &rect)
{
    std::vector<CSVGElement *> found;
    if (!m_root)
        return found;
    const auto &children = m_root->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->IsShape() && static_cast<CSVGElementShape *>(*it)->IntersectsRect(rect))
            found.push_back(*it);
    }
    return found;
}

bool CSVGDocument::LessByLeft(CSVGElementShape *a, CSVGElementShape *b)
{
    return BothShapes(a, b) && a->GetDocumentBBox().x < b->GetDocumentBBox().x;
}

bool CSVGDocument::LessByTop(CSVGElementShape *a, CSVGElementShape *b)
{
    return BothShapes(a, b) && a->GetDocumentBBox().y < b->GetDocumentBBox().y;
}
