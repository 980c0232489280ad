#pragma once

#include "svgshape.h"

#include <memory>
#include <string_view>
#include <vector>

// One segment of a path, in absolute coordinates. Codes follow the order of
// the SVG segment kinds; horizontal and vertical lines are stored as lines.
class CSVGPathSeg
{
public:
    enum Type {
        Moveto = 0, Lineto = 2, CurvetoCubic = 4, CurvetoQuadratic = 6, Arc = 8,
        CurvetoCubicSmooth = 14, CurvetoQuadraticSmooth = 16, ClosePath = 18
    };

    CSVGPathSeg(int segType, float px, float py) : type(segType), x(px), y(py) {}
    virtual ~CSVGPathSeg() = default;
    // The segment in the normalised "d" form: numbers with two decimals.
    virtual std::wstring ToString() const = 0;

    int type;
    float x, y;
};

class CSVGPathSegMoveto : public CSVGPathSeg
{
public:
    CSVGPathSegMoveto(float px, float py) : CSVGPathSeg(Moveto, px, py) {}
    std::wstring ToString() const override;
};

class CSVGPathSegLineto : public CSVGPathSeg
{
public:
    CSVGPathSegLineto(float px, float py) : CSVGPathSeg(Lineto, px, py) {}
    std::wstring ToString() const override;
};

class CSVGPathSegCurvetoCubic : public CSVGPathSeg
{
public:
    CSVGPathSegCurvetoCubic(float c1x, float c1y, float c2x, float c2y, float px, float py)
        : CSVGPathSeg(CurvetoCubic, px, py), cp1x(c1x), cp1y(c1y), cp2x(c2x), cp2y(c2y) {}
    std::wstring ToString() const override;
    float cp1x, cp1y, cp2x, cp2y;
};

class CSVGPathSegCurvetoQuadratic : public CSVGPathSeg
{
public:
    CSVGPathSegCurvetoQuadratic(float c1x, float c1y, float px, float py)
        : CSVGPathSeg(CurvetoQuadratic, px, py), cp1x(c1x), cp1y(c1y) {}
    std::wstring ToString() const override;
    float cp1x, cp1y;
};

class CSVGPathSegArc : public CSVGPathSeg
{
public:
    CSVGPathSegArc(float radiusX, float radiusY, float rotation, bool largeArc, bool sweep,
                   float px, float py)
        : CSVGPathSeg(Arc, px, py), rx(radiusX), ry(radiusY), angle(rotation),
          largeArcFlag(largeArc), sweepFlag(sweep) {}
    std::wstring ToString() const override;
    float rx, ry, angle;
    bool largeArcFlag, sweepFlag;
};

class CSVGPathSegCurvetoCubicSmooth : public CSVGPathSeg
{
public:
    CSVGPathSegCurvetoCubicSmooth(float c2x, float c2y, float px, float py)
        : CSVGPathSeg(CurvetoCubicSmooth, px, py), cp2x(c2x), cp2y(c2y) {}
    std::wstring ToString() const override;
    float cp2x, cp2y;
};

class CSVGPathSegCurvetoQuadraticSmooth : public CSVGPathSeg
{
public:
    CSVGPathSegCurvetoQuadraticSmooth(float px, float py) : CSVGPathSeg(CurvetoQuadraticSmooth, px, py) {}
    std::wstring ToString() const override;
};

class CSVGPathSegClosePath : public CSVGPathSeg
{
public:
    CSVGPathSegClosePath() : CSVGPathSeg(ClosePath, -100000.0f, -100000.0f) {}
    std::wstring ToString() const override;
};

// One cubic piece of an arc or curve: start, first control, second control, end.
struct CSVGCubic
{
    CSVGPoint p0, p1, p2, p3;
};

// The "path" element: its geometry as a list of absolute segments parsed from
// "d", an outline for painting and a cloud of outline samples for its box and
// its hit tests.
class CSVGElementPath : public CSVGElementShape
{
public:
    using Segments = std::vector<std::unique_ptr<CSVGPathSeg>>;

    explicit CSVGElementPath(CSVGDocument *document);

    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    void NormalizeTransform() override;
    bool HitTest(float x, float y, std::wstring &groupId, std::wstring &id) override;
    void BuildPath() override;
    void UpdateBBox() override;

    void ParseD(const std::wstring &text);
    // The segments that path data makes, counted without making them; the
    // count stops a little past the limit. The data may be UTF-8 bytes.
    static size_t CountSegments(std::wstring_view data, size_t limit);
    static size_t CountSegments(std::string_view data, size_t limit);
    std::wstring GetDText() const;
    void ClearSegments() { m_segments.clear(); }
    CSVGPathSeg *AppendMoveto(float x, float y);
    CSVGPathSeg *AppendLineto(float x, float y);
    CSVGPathSeg *AppendCubic(float cp1x, float cp1y, float cp2x, float cp2y, float x, float y);
    const Segments &GetSegments() const { return m_segments; }
    int GetSegmentCount() const { return int(m_segments.size()); }
    CSVGPathSeg *GetSegment(int n) const;
    CSVGPathSeg *GetSegmentFromEnd(int n) const;
    void RemoveSegment(CSVGPathSeg *segment);
    const std::vector<CSVGPoint> &GetOutlinePoints() const { return m_outlinePoints; }

    void Flatten();
    static std::vector<CSVGCubic> ArcToCubics(float x0, float y0, float rx, float ry, float angle,
                                              bool largeArcFlag, bool sweepFlag, float x, float y);
    static void FlattenCubic(const CSVGPoint &p0, const CSVGPoint &p1, const CSVGPoint &p2,
                             const CSVGPoint &p3, std::vector<CSVGPoint> &points);

private:
    CSVGPathSeg *Append(CSVGPathSeg *segment);

    Segments m_segments;
    std::vector<CSVGPoint> m_outlinePoints;
};
