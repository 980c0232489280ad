#pragma once

#include <string>

class CSVGMatrix;
struct SVGTransformFunction;

// A point of the document's user space.
struct CSVGPoint
{
    float x = 0.0f;
    float y = 0.0f;

    CSVGPoint() = default;
    CSVGPoint(float px, float py) : x(px), y(py) {}
    void Set(float px, float py) { x = px; y = py; }
    CSVGPoint Transform(const CSVGMatrix &m) const;
};

// A rectangle with its top-left corner at (x, y) in a y-down space.
struct CSVGRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    CSVGRect() = default;
    CSVGRect(float rx, float ry, float w, float h) : x(rx), y(ry), width(w), height(h) {}
    static CSVGRect FromPointAndSize(const CSVGPoint &p, const CSVGPoint &q)
    {
        return CSVGRect(p.x, p.y, q.x, q.y);
    }
    void Set(float rx, float ry, float w, float h) { x = rx; y = ry; width = w; height = h; }
    void Clear() { Set(0, 0, 0, 0); }

    CSVGRect Inflated(float dx, float dy) const;
    bool IsEmpty() const;
    bool Contains(const CSVGPoint &p) const;
    CSVGRect GetEdges() const;
    CSVGRect Transformed(const CSVGMatrix &m) const;
    CSVGRect United(const CSVGRect &other) const;
};

#include <vector>

// The axis-aligned bounds of a point cloud; the empty box when there are none.
CSVGRect BoundsOf(const std::vector<CSVGPoint> &points);

// The 2-D affine transform of SVG: rows (a c e), (b d f), (0 0 1), points as
// column vectors. A × B applies B first.
class CSVGMatrix
{
public:
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, e = 0.0f, f = 0.0f;

    CSVGMatrix() = default;
    CSVGMatrix(float ma, float mb, float mc, float md, float me, float mf)
        : a(ma), b(mb), c(mc), d(md), e(me), f(mf) {}
    CSVGMatrix(const CSVGMatrix &other)
        : a(other.a), b(other.b), c(other.c), d(other.d), e(other.e), f(other.f) {}
    CSVGMatrix &operator=(const CSVGMatrix &other);
    virtual ~CSVGMatrix() = default;

    void Multiply(const CSVGMatrix &other);
    void Invert();
    void Translate(float dx, float dy);
    void Scale(float sx, float sy);
    void Rotate(float degrees);
    void PreTranslate(float dx, float dy);
    void PreScale(float sx, float sy);
    void Parse(const std::wstring &text);
    std::wstring ToString() const;

    bool IsInvertible() const;
    bool IsFinite() const;
    const std::wstring &Text() const { return m_text; }

private:
    void PreMultiply(const CSVGMatrix &other);
    void ApplyFunction(const SVGTransformFunction &function);

    std::wstring m_text;
};
