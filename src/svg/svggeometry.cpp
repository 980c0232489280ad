/*
 * Computes points, boxes and affine transforms in single precision. Moving, scaling, rotating and
 * the functions of a parsed transform list all go through Multiply, which appends on the right, so
 * the newest step acts on a point first; the Pre variants put it on the left, to act last. Boxes
 * are mapped by their corners and bounded again. A matrix also keeps the text it was parsed from,
 * until the next assignment clears it.
 */
#include "svggeometry.h"

#include "svgdictionary.h"
#include "svgtransformlist.h"

#include <algorithm>
#include <cmath>

namespace {

// Degrees to radians as the model has always done it (3.1415926, not full pi),
// so that stored transforms keep reading back the same.
float ToRadians(float degrees)
{
    return float(double(degrees) * 3.1415926 / 180.0);
}

} // namespace

CSVGPoint CSVGPoint::Transform(const CSVGMatrix &m) const
{
    return CSVGPoint(m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f);
}

CSVGRect CSVGRect::Inflated(float dx, float dy) const
{
    return CSVGRect(x - dx, y - dy, width + 2 * dx, height + 2 * dy);
}

// Sizes are compared by magnitude, so a negative width is not empty as such, while a horizontal
// line's box of height 0 is.
bool CSVGRect::IsEmpty() const
{
    return std::fabs(width) < 5e-7f || std::fabs(height) < 5e-7f;
}

bool CSVGRect::Contains(const CSVGPoint &p) const
{
    return x <= p.x && p.x <= x + width && y <= p.y && p.y <= y + height;
}

// Width and height of the result hold the right and bottom edges: (10, 20, 30, 40) gives (10, 20,
// 40, 60).
CSVGRect CSVGRect::GetEdges() const
{
    return CSVGRect(x, y, x + width, y + height);
}

// Under rotation or skew this is the upright box around the mapped corners, so it can be larger
// than the shape.
CSVGRect CSVGRect::Transformed(const CSVGMatrix &m) const
{
    return BoundsOf({CSVGPoint(x, y).Transform(m), CSVGPoint(x + width, y).Transform(m),
                     CSVGPoint(x, y + height).Transform(m),
                     CSVGPoint(x + width, y + height).Transform(m)});
}

// An empty box still counts: (0, 0, 0, 0) united with (10, 10, 5, 5) gives (0, 0, 15, 15).
CSVGRect CSVGRect::United(const CSVGRect &other) const
{
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    const float right = std::max(x + width, other.x + other.width);
    const float bottom = std::max(y + height, other.y + other.height);
    return CSVGRect(left, top, right - left, bottom - top);
}

CSVGRect BoundsOf(const std::vector<CSVGPoint> &points)
{
    if (points.empty())
        return CSVGRect();
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const CSVGPoint &p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return CSVGRect(minX, minY, maxX - minX, maxY - minY);
}

CSVGMatrix &CSVGMatrix::operator=(const CSVGMatrix &other)
{
    a = other.a; b = other.b; c = other.c; d = other.d; e = other.e; f = other.f;
    m_text.clear();
    return *this;
}

void CSVGMatrix::Multiply(const CSVGMatrix &o)
{
    // Built aside because every product needs the old fields.
    const CSVGMatrix m(a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                       a * o.e + c * o.f + e, b * o.e + d * o.f + f);
    *this = m;
}

void CSVGMatrix::PreMultiply(const CSVGMatrix &other)
{
    CSVGMatrix m(other);
    m.Multiply(*this);
    *this = m;
}

// Needs a nonzero determinant, which IsInvertible checks. For (2, 0, 0, 2, 10, 0), k is 0.25, the
// scale becomes 0.5 and e becomes -5.
void CSVGMatrix::Invert()
{
    const float k = 1.0f / (a * d - b * c);
    const float na = d * k, nb = -b * k, nc = -c * k, nd = a * k;
    const float ne = -(e * na) - f * nc;
    const float nf = -(e * nb) - f * nd;
    *this = CSVGMatrix(na, nb, nc, nd, ne, nf);
}

bool CSVGMatrix::IsInvertible() const
{
    const float det = a * d - b * c;
    // The determinant does not involve e and f, so they are checked separately.
    return std::isfinite(det) && det != 0.0f && std::isfinite(e) && std::isfinite(f);
}

bool CSVGMatrix::IsFinite() const
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d)
           && std::isfinite(e) && std::isfinite(f);
}

void CSVGMatrix::Translate(float dx, float dy)
{
    Multiply(CSVGMatrix(1, 0, 0, 1, dx, dy));
}

void CSVGMatrix::Scale(float sx, float sy)
{
    Multiply(CSVGMatrix(sx, 0, 0, sy, 0, 0));
}

void CSVGMatrix::Rotate(float degrees)
{
    const float theta = ToRadians(degrees);
    const float cs = std::cos(theta), sn = std::sin(theta);
    Multiply(CSVGMatrix(cs, sn, -sn, cs, 0, 0));
}

void CSVGMatrix::PreTranslate(float dx, float dy)
{
    PreMultiply(CSVGMatrix(1, 0, 0, 1, dx, dy));
}

void CSVGMatrix::PreScale(float sx, float sy)
{
    PreMultiply(CSVGMatrix(sx, 0, 0, sy, 0, 0));
}

void CSVGMatrix::Parse(const std::wstring &text)
{
    *this = CSVGMatrix();
    // A function without its ")" is no function of the list.
    for (const SVGTransformFunction &function : ParseTransformFunctions(text)) {
        if (function.closed)
            ApplyFunction(function);
    }
    // Stored last, since each function applied above assigns the matrix and so clears the text.
    m_text = text;
}

void CSVGMatrix::ApplyFunction(const SVGTransformFunction &function)
{
    if (function.name.size() >= 128)
        return;
    // Missing arguments stay 0 and those past the sixth are ignored.
    float n[6] = {0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < function.Count() && i < 6; ++i)
        n[i] = CSVGDictionary::ToFloat(function.arguments[i]);
    const std::wstring &name = function.name;
    if (name == L"matrix") {
        Multiply(CSVGMatrix(n[0], n[1], n[2], n[3], n[4], n[5]));
    } else if (name == L"translate") {
        Translate(n[0], n[1]);
    } else if (name == L"scale") {
        // With one argument n[1] is 0, so "scale(2)" scales both axes by 2.
        Scale(n[0], std::fabs(n[1]) < 0.0001f ? n[0] : n[1]);
    } else if (name == L"rotate") {
        // Points are moved by the last translation first: centre to origin, turn, then back.
        Translate(n[1], n[2]);
        Rotate(n[0]);
        Translate(-n[1], -n[2]);
    } else if (name == L"skewX") {
        Multiply(CSVGMatrix(1, 0, std::tan(ToRadians(n[0])), 1, 0, 0));
    } else if (name == L"skewY") {
        Multiply(CSVGMatrix(1, std::tan(ToRadians(n[0])), 0, 1, 0, 0));
    }
}

// Written from the six fields, not the kept text, so a parsed list comes out as one matrix.
std::wstring CSVGMatrix::ToString() const
{
    return L"matrix(" + CSVGDictionary::FloatToString(a) + L"," + CSVGDictionary::FloatToString(b)
           + L"," + CSVGDictionary::FloatToString(c) + L"," + CSVGDictionary::FloatToString(d)
           + L"," + CSVGDictionary::FloatToString(e) + L"," + CSVGDictionary::FloatToString(f)
           + L")";
}
