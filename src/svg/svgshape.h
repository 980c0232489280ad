#pragma once

#include "svgstyleable.h"

#include <QPainterPath>

class CGridCell;
class QPainter;

// Where the document's tile grid lists a shape: its cells, and the order
// number it was listed under.
struct CGridPlacement
{
    std::vector<CGridCell *> cells;
    int orderNumber = 0;
};

// Base of every drawable element. The editor shows shapes as outlines only:
// painting strokes the outline with a thin black pen and never fills; the style
// decides whether a shape shows at all and feeds its boxes and hit tests.
class CSVGElementShape : public CSVGElementStyleable
{
public:
    CSVGElementShape(CSVGDocument *document, const std::wstring &tagName, int tagId);
    ~CSVGElementShape() override;

    bool IsShape() const override { return true; }
    void GetAttributeNames(std::set<std::wstring> &names) override;

    void Paint(QPainter *painter, const CSVGMatrix &view);
    // A hit at a document point writes the leaf's id to id; every enclosing
    // group then writes its own id to groupId.
    virtual bool HitTest(float x, float y, std::wstring &groupId, std::wstring &id);
    virtual bool IntersectsRect(const CSVGRect &rect);
    virtual void BuildPath();
    virtual void UpdateBBox();

    CSVGRect GetBBox() const { return m_bbox; }
    const QPainterPath &GetOutline() const { return m_outline; }
    CSVGRect GetStrokeBBox();
    CSVGRect GetDocumentBBox();
    void ApplyClipPath(QPainter *painter, const CSVGMatrix &view);

    // Kept by the document's tile grid.
    CGridPlacement &GridPlacement() { return m_gridPlacement; }

protected:
    struct GeometryField
    {
        const wchar_t *name;
        float *field;
    };
    // Stores an attribute that shapes the outline: the outline goes stale.
    void StoreGeometry(const std::wstring &name, const std::wstring &value, bool notify);
    // Sets the number field that mirrors a geometry attribute; false when the
    // name is none of the fields.
    bool SetGeometryField(const std::wstring &name, const std::wstring &value, bool notify,
                          std::initializer_list<GeometryField> fields);
    // Rebuilds the box and clears the outline-stale flag: the last step of every BuildPath.
    void FinishBuild();
    void SetBBox(const CSVGRect &box) { m_bbox = box; }
    QPainterPath &Outline() { return m_outline; }
    // The point mapped into the element's own space; false when the CTM has no inverse.
    bool ToLocal(float x, float y, CSVGPoint &local) const;
    float ComputedFloat(const wchar_t *name);
    float StrokeWidth();
    // Reports a hit: the element's id goes to id.
    bool Hit(std::wstring &id);
    // The hit test of the elements that are hit anywhere in their box, grown
    // by the stroke width.
    bool HitBox(float x, float y, std::wstring &id);
    // Hooks of painting for the elements that show more than their outline.
    virtual void PaintReferenced(QPainter *, const CSVGMatrix &) {}
    virtual void PaintPicture(QPainter *) {}

private:
    bool PaintsChildrenOnly() const;
    void StrokeOutline(QPainter *painter, const CSVGMatrix &view);
    void PaintWithPaintServer(QPainter *painter, const CSVGMatrix &view);

    CSVGRect m_bbox;
    QPainterPath m_outline;
    CGridPlacement m_gridPlacement;
};

// Whether every number of a box is finite; geometry from outside can overflow.
bool IsFiniteRect(const CSVGRect &rect);
// The box mapped by m, or the empty box when the mapping leaves the finite range.
CSVGRect SafeTransformed(const CSVGRect &rect, const CSVGMatrix &m);
