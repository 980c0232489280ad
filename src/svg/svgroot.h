#pragma once

#include "svggroup.h"

// The "svg" element: the root of every document (and possibly nested). It
// carries only the attributes it is given: a file's own, or the program's
// canvas for a drawing the program makes. It is never picked by a hit test.
class CSVGElementSVG : public CSVGElementShape
{
public:
    explicit CSVGElementSVG(CSVGDocument *document);
};

// Shows another element of the document, found by its id, at an offset.
class CSVGElementUse : public CSVGElementShape
{
public:
    explicit CSVGElementUse(CSVGDocument *document);

    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    bool HitTest(float x, float y, std::wstring &groupId, std::wstring &id) override;
    void BuildPath() override;
    void UpdateBBox() override;
    CSVGMatrix ContentCTM() const override;

    // The element shown: it exists, is a shape, and is neither the use
    // element itself nor one of its ancestors.
    CSVGElementShape *Referenced() const;

    // Whether the use shows its target: the document decides for all uses at
    // once, so that no cycle and no explosion of shapes is ever expanded.
    bool Expands() const { return m_expands; }
    void SetExpands(bool expands) { m_expands = expands; }

protected:
    void PaintReferenced(QPainter *painter, const CSVGMatrix &view) override;

private:
    // The target while this use element may expand it.
    CSVGElementShape *Expandable() const;

    float m_x = 0, m_y = 0;
    std::wstring m_reference;
    bool m_expands = false;
    mutable bool m_expanding = false;
};
