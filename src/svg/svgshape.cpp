/*
 * Gives shape elements their shared painting, measuring and hit testing. Paint walks down the
 * tree: container tags hand over to their children, while other shapes set up clip and transform
 * and then stroke an outline. BuildPath ends in FinishBuild, which refreshes the bounding box
 * through UpdateBBox. GetStrokeBBox and StrokeOutline build first, whereas HitBox and
 * IntersectsRect read the box that the last build left. That box lies in the element's own space,
 * and the CTM takes it to document space.
 */
#include "svgshape.h"

#include "svgdictionary.h"
#include "svgdocument.h"

#include <QPainter>

#include <cmath>

namespace {

const CSVGStyleIds &Ids()
{
    return CSVGStyleIds::Get();
}

QTransform ToQTransform(const CSVGMatrix &m)
{
    return QTransform(m.a, m.b, m.c, m.d, m.e, m.f);
}

CSVGMatrix ViewTimesCtm(const CSVGMatrix &view, const CSVGMatrix &ctm)
{
    // The CTM acts first, then the view: under a CTM that moves by 10 and a view that doubles, the
    // local x 0 goes to 10 and then to 20.
    CSVGMatrix world(view);
    world.Multiply(ctm);
    return world;
}

} // namespace

bool IsFiniteRect(const CSVGRect &rect)
{
    // The far edges are tested too, because finite numbers can add up to infinity: in float, 3e38
    // plus 3e38 overflows.
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width)
           && std::isfinite(rect.height) && std::isfinite(rect.x + rect.width)
           && std::isfinite(rect.y + rect.height);
}

CSVGRect SafeTransformed(const CSVGRect &rect, const CSVGMatrix &m)
{
    const CSVGRect mapped = rect.Transformed(m);
    return IsFiniteRect(mapped) ? mapped : CSVGRect();
}

CSVGElementShape::CSVGElementShape(CSVGDocument *document, const std::wstring &tagName, int tagId)
    : CSVGElementStyleable(document, tagName, tagId)
{
}

CSVGElementShape::~CSVGElementShape()
{
    // Here, while the element is still a shape: the element base forgets the rest.
    if (GetDocument())
        GetDocument()->ForgetShape(this);
}

void CSVGElementShape::GetAttributeNames(std::set<std::wstring> &names)
{
    CSVGElementStyleable::GetAttributeNames(names);
    names.insert(L"transform");
}

bool CSVGElementShape::PaintsChildrenOnly() const
{
    switch (GetTagId()) {
    case SVGTag::A:
    case SVGTag::G:
    case SVGTag::Svg:
    case SVGTag::Switch:
    case SVGTag::Symbol:
    case SVGTag::Text:
        return true;
    default:
        return false;
    }
}

void CSVGElementShape::Paint(QPainter *painter, const CSVGMatrix &view)
{
    // The tiles of the editor's view are drawn without antialiasing, which
    // keeps painting large drawings quick; everything else is drawn smooth.
    const bool smooth = !GetDocument() || !GetDocument()->IsPaintingTiles();
    painter->setRenderHint(QPainter::Antialiasing, smooth);
    painter->setRenderHint(QPainter::TextAntialiasing, smooth);
    // Cleared before the visibility test, so a hidden shape does not stay marked as needing an
    // update.
    SetNeedsUpdate(false);
    // A qvvisibility of visible wins over both other properties: with it, even a shape with
    // display none is painted.
    if (ComputedValue(Ids().qvvisibility) != L"visible"
        && (ComputedValue(Ids().visibility) == L"hidden" || ComputedValue(Ids().display) == L"none"))
        return;
    if (PaintsChildrenOnly()) {
        for (CSVGElement *child : Children()) {
            if (child->IsShape())
                static_cast<CSVGElementShape *>(child)->Paint(painter, view);
        }
        return;
    }
    // Comes before this element's transform is set, since painting a target sets the painter's
    // transform to the target's own. ApplyClipPath changes the transform as well, so the one for
    // the outline has to be set after both.
    PaintReferenced(painter, view);
    if (!ComputedValue(Ids().clipPath).empty())
        ApplyClipPath(painter, view);
    painter->setWorldTransform(ToQTransform(ViewTimesCtm(view, GetCTM())));
    if (HasPlainFill())
        StrokeOutline(painter, view);
    else
        PaintWithPaintServer(painter, view);
    PaintPicture(painter);
}

void CSVGElementShape::StrokeOutline(QPainter *painter, const CSVGMatrix &)
{
    QPen pen(QColor(0, 0, 0, 255));
    pen.setWidth(2);
    // A cosmetic pen ignores the transform, so the outline is 2 pixels wide at any zoom.
    pen.setCosmetic(true);
    BuildPath();
    // Stroked from a copy of its own: the painter caches a converted form in
    // the path it is given, a few kilobytes that every shape would keep.
    QPainterPath copy;
    copy.addPath(m_outline);
    painter->strokePath(copy, pen);
}

void CSVGElementShape::PaintWithPaintServer(QPainter *painter, const CSVGMatrix &view)
{
    // A fill that names a gradient or a pattern still shows the outline; one
    // that names nothing, or something else, hides the shape in the editor.
    const CSVGElement *server =
        GetDocument() ? GetDocument()->GetElementById(CSVGDictionary::UrlId(GetComputedValue(L"fill")))
                      : nullptr;
    if (!server)
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setBrush(Qt::NoBrush);
    const int tag = server->GetTagId();
    if (tag == SVGTag::LinearGradient || tag == SVGTag::RadialGradient || tag == SVGTag::Pattern)
        StrokeOutline(painter, view);
}

void CSVGElementShape::ApplyClipPath(QPainter *painter, const CSVGMatrix &view)
{
    const int clipId = CSVGDictionary::AttrId(L"clip-path");
    const auto &own = GetOwnStyle();
    const auto it = own.find(clipId);
    if (it != own.end() && !it->second.empty() && GetDocument()) {
        // The painter reads a clip path in its current transform, so this comes first.
        // IntersectClip narrows the clip already there: spans from 0 to 100 and from 50 to 150
        // leave 50 to 100.
        painter->setWorldTransform(ToQTransform(ViewTimesCtm(view, GetCTM())));
        CSVGElement *clip = GetDocument()->GetElementById(CSVGDictionary::UrlId(it->second));
        if (clip && clip->GetTagId() == SVGTag::ClipPath) {
            auto *clipShape = static_cast<CSVGElementShape *>(clip);
            clipShape->BuildPath();
            painter->setClipPath(clipShape->GetOutline(), Qt::IntersectClip);
        }
    }
    // Every enclosing group that names a clip adds it in its own user space.
    CSVGElement *parent = GetParent();
    // The climb ends at the first parent that is not a g element.
    if (parent && parent->GetTagId() == SVGTag::G)
        static_cast<CSVGElementShape *>(parent)->ApplyClipPath(painter, view);
}

bool CSVGElementShape::HitTest(float, float, std::wstring &, std::wstring &)
{
    return false;
}

bool CSVGElementShape::IntersectsRect(const CSVGRect &rect)
{
    // The root of the document is never picked by a rubber band.
    if (GetTagId() == SVGTag::Svg && GetDocument() && GetParent() == GetDocument())
        return false;
    const CSVGRect box = SafeTransformed(m_bbox, GetCTM());
    const CSVGPoint corners[4] = {{box.x, box.y}, {box.x, box.y + box.height},
                                  {box.x + box.width, box.y},
                                  {box.x + box.width, box.y + box.height}};
    for (const CSVGPoint &corner : corners) {
        if (rect.Contains(corner))
            return true;
    }
    return false;
}

void CSVGElementShape::BuildPath()
{
    FinishBuild();
}

void CSVGElementShape::FinishBuild()
{
    // The box has to be current before it is tested. If it is not finite, box and outline are both
    // emptied, which keeps infinite and NaN coordinates out of the parent's box.
    UpdateBBox();
    if (!IsFiniteRect(m_bbox)) {
        m_bbox.Clear();
        m_outline = QPainterPath();
    }
    SetOutlineStale(false);
}

void CSVGElementShape::UpdateBBox()
{
    // Without children there is nothing to unite, and the box stays as it is.
    if (ChildCount() == 0)
        return;
    CSVGRect box;
    CSVGMatrix toLocal = GetCTM();
    const bool invertible = toLocal.IsInvertible();
    toLocal.Invert();
    for (CSVGElement *child : Children()) {
        if (!child->IsShape())
            continue;
        const CSVGRect childBox = static_cast<CSVGElementShape *>(child)->GetStrokeBBox();
        if (childBox.IsEmpty())
            continue;
        // With a singular CTM the child's own transform gives the same mapping
        // without dividing by zero.
        CSVGMatrix map = invertible ? toLocal : CSVGMatrix();
        // The child's CTM leads to document space and the inverse of this one leads back: with
        // this CTM moving by 10 and the child's by 15, the child's box shifts by 5.
        map.Multiply(invertible ? child->GetCTM() : child->GetTransformMatrix());
        const CSVGRect mapped = SafeTransformed(childBox, map);
        box = box.IsEmpty() ? mapped : box.United(mapped);
    }
    m_bbox = box;
}

// Builds first, so the box is current; for a container this goes down through the children by way
// of UpdateBBox. Growth that overflows falls back to the bare box.
CSVGRect CSVGElementShape::GetStrokeBBox()
{
    BuildPath();
    const float width = StrokeWidth();
    const CSVGRect grown = m_bbox.Inflated(width, width);
    return IsFiniteRect(grown) ? grown : m_bbox;
}

CSVGRect CSVGElementShape::GetDocumentBBox()
{
    return SafeTransformed(GetStrokeBBox(), GetCTM());
}

// False for a CTM that cannot be inverted or a result that is not finite; local is then not to be
// used.
bool CSVGElementShape::ToLocal(float x, float y, CSVGPoint &local) const
{
    CSVGMatrix inverse = GetCTM();
    if (!inverse.IsInvertible())
        return false;
    inverse.Invert();
    local = CSVGPoint(x, y).Transform(inverse);
    return std::isfinite(local.x) && std::isfinite(local.y);
}

float CSVGElementShape::ComputedFloat(const wchar_t *name)
{
    return CSVGDictionary::ToFloat(GetComputedValue(name));
}

float CSVGElementShape::StrokeWidth()
{
    return CSVGDictionary::ToLength(ComputedValue(Ids().strokeWidth));
}

bool CSVGElementShape::HitBox(float x, float y, std::wstring &id)
{
    CSVGPoint p;
    if (!ToLocal(x, y, p))
        return false;
    const float w = StrokeWidth();
    // Hit runs last, so id stays untouched on a miss.
    return m_bbox.Inflated(w, w).Contains(p) && Hit(id);
}

bool CSVGElementShape::Hit(std::wstring &id)
{
    id = GetId();
    return true;
}

void CSVGElementShape::StoreGeometry(const std::wstring &name, const std::wstring &value, bool notify)
{
    StoreAttribute(name, value, notify);
    // Without notify the value is stored, but the outline is not marked stale.
    if (notify)
        MarkOutlineStale();
}

// The parsed field and the stored text change together. False means that the name is not in the
// list and nothing was changed, which lets CSVGElementUse::SetAttribute go on to its other
// attributes.
bool CSVGElementShape::SetGeometryField(const std::wstring &name, const std::wstring &value,
                                        bool notify, std::initializer_list<GeometryField> fields)
{
    for (const GeometryField &geometry : fields) {
        if (name == geometry.name) {
            *geometry.field = CSVGDictionary::ToLength(value);
            StoreGeometry(name, value, notify);
            return true;
        }
    }
    return false;
}
