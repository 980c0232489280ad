/*
 * Gives the svg element its tag and lets a use element stand in for a shape found elsewhere in the
 * document. Setting the link stores the text and tells the document that its structure changed;
 * the target is looked up by id afresh whenever it is needed. Measuring and painting both go
 * through Expandable and hold an ExpansionScope meanwhile, so a target that leads back to the same
 * use element finds nothing to expand.
 */
#include "svgroot.h"

#include "svgdictionary.h"
#include "svgdocument.h"


namespace {

// Marks a use element as expanding for as long as it shows its target.
class ExpansionScope
{
public:
    explicit ExpansionScope(bool &expanding) : m_expanding(expanding) { m_expanding = true; }
    ~ExpansionScope() { m_expanding = false; }
    ExpansionScope(const ExpansionScope &) = delete;
    ExpansionScope &operator=(const ExpansionScope &) = delete;

private:
    bool &m_expanding;
};

} // namespace

CSVGElementSVG::CSVGElementSVG(CSVGDocument *document)
    : CSVGElementShape(document, L"svg", SVGTag::Svg)
{
}

CSVGElementUse::CSVGElementUse(CSVGDocument *document)
    : CSVGElementShape(document, L"use", SVGTag::Use)
{
}

void CSVGElementUse::SetAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    if (SetGeometryField(name, value, notify, {{L"x", &m_x}, {L"y", &m_y}}))
        return;
    if (name == L"xlink:href" || name == L"href") {
        StoreGeometry(name, value, notify);
        m_reference = GetHref();
        if (GetDocument())
            GetDocument()->StructureChanged();
        return;
    }
    CSVGElementStyleable::SetAttribute(name, value, notify);
}

CSVGElementShape *CSVGElementUse::Referenced() const
{
    if (m_reference.empty() || !GetDocument())
        return nullptr;
    CSVGElement *target = GetDocument()->GetElementById(CSVGDictionary::UrlId(m_reference));
    // An ancestor as target would contain its own copy without end.
    if (!target || target == this || !target->IsShape() || target->IsAncestorOf(this))
        return nullptr;
    return static_cast<CSVGElementShape *>(target);
}

CSVGElementShape *CSVGElementUse::Expandable() const
{
    CSVGDocument *document = GetDocument();
    if (m_expanding || !document || !document->UseExpands(this))
        return nullptr;
    return Referenced();
}

CSVGMatrix CSVGElementUse::ContentCTM() const
{
    // The offset belongs to the shown element's placement, as in SVG.
    CSVGMatrix placement = GetCTM();
    placement.Translate(m_x, m_y);
    return placement;
}

void CSVGElementUse::BuildPath()
{
    FinishBuild();
}

void CSVGElementUse::UpdateBBox()
{
    CSVGRect box(m_x, m_y, 0, 0);
    if (CSVGElementShape *target = Expandable()) {
        // GetStrokeBBox rebuilds the target, which may measure this use element again; the nested
        // call then gets null from Expandable and settles for the empty box at the offset.
        ExpansionScope scope(m_expanding);
        // The target's own transform acts first and the offset second: with x 10 and y 5, a target
        // moved by 3 to the right has its origin at (13, 5) in the use element's space.
        CSVGMatrix placement(1, 0, 0, 1, m_x, m_y);
        placement.Multiply(target->GetTransformMatrix());
        box = SafeTransformed(target->GetStrokeBBox(), placement);
    }
    SetBBox(box);
}

bool CSVGElementUse::HitTest(float x, float y, std::wstring &, std::wstring &id)
{
    return HitBox(x, y, id);
}

void CSVGElementUse::PaintReferenced(QPainter *painter, const CSVGMatrix &view)
{
    CSVGElementShape *target = Expandable();
    if (!target)
        return;
    ExpansionScope scope(m_expanding);
    // The target is drawn in the use element's place and style, then given
    // back its own, so that where it stands itself it is drawn unchanged.
    target->UpdateCTM(this);
    target->SetStyleDirty(true);
    target->RebuildStyleFrom(this);
    target->Paint(painter, view);
    target->UpdateCTM(nullptr);
    target->SetStyleDirty(true);
}
