/*
 * Declares six shape classes over CSVGElementShape with one pattern: SetAttribute turns geometry
 * text into private fields, and the hit test, outline and bounding box work from those. The
 * polygon derives from the polyline and takes over its points, parsing and bounding box, but has
 * its own hit test and a closed outline. The static point helpers need no element, so a "points"
 * text can be parsed, counted or written by itself.
 */
#pragma once

#include "svgshape.h"

#include <string_view>
#include <vector>

// The basic shapes mirror their geometry attributes into numbers, build their
// outline from them and answer hit tests at a document point.

class CSVGElementCircle : public CSVGElementShape
{
public:
    explicit CSVGElementCircle(CSVGDocument *document);
    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    void GetAttributeNames(std::set<std::wstring> &names) override;
    bool HitTest(float x, float y, std::wstring &groupId, std::wstring &id) override;
    void BuildPath() override;
    void UpdateBBox() override;

private:
    // A circle without geometry attributes keeps these zeros, a single point at the origin.
    float m_cx = 0, m_cy = 0, m_r = 0;
};

class CSVGElementEllipse : public CSVGElementShape
{
public:
    explicit CSVGElementEllipse(CSVGDocument *document);
    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    bool HitTest(float x, float y, std::wstring &groupId, std::wstring &id) override;
    void BuildPath() override;
    void UpdateBBox() override;

private:
    float m_rx = 0, m_ry = 0, m_cx = 0, m_cy = 0;
};

class CSVGElementLine : public CSVGElementShape
{
public:
    explicit CSVGElementLine(CSVGDocument *document);
    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    void GetAttributeNames(std::set<std::wstring> &names) override;
    bool HitTest(float x, float y, std::wstring &groupId, std::wstring &id) override;
    void BuildPath() override;
    void UpdateBBox() override;

private:
    float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
};

class CSVGElementRect : public CSVGElementShape
{
public:
    explicit CSVGElementRect(CSVGDocument *document);
    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    void GetAttributeNames(std::set<std::wstring> &names) override;
    bool HitTest(float x, float y, std::wstring &groupId, std::wstring &id) override;
    void BuildPath() override;
    void UpdateBBox() override;

private:
    // Tells a radius that is given from one that is missing or "auto". The float field cannot,
    // since it starts at 0 and 0 is also a value that may be given.
    bool HasRadius(const wchar_t *name);

    float m_x = 0, m_y = 0, m_rx = 0, m_ry = 0, m_width = 0, m_height = 0;
};

class CSVGElementPolyline : public CSVGElementShape
{
public:
    explicit CSVGElementPolyline(CSVGDocument *document);
    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    bool HitTest(float x, float y, std::wstring &groupId, std::wstring &id) override;
    bool IntersectsRect(const CSVGRect &rect) override;
    void BuildPath() override;
    void UpdateBBox() override;

    // Refers to the live list, which the next "points" attribute replaces; copy it to keep it
    // longer.
    const std::vector<CSVGPoint> &GetPoints() const { return m_points; }
    static std::vector<CSVGPoint> ParsePoints(const std::wstring &text);
    // The points a "points" text gives, counted without reading them; the
    // count stops a little past the limit. The text may be UTF-8 bytes.
    static size_t CountPoints(std::wstring_view text, size_t limit);
    // Reads the bytes directly, without a wide copy of the text.
    static size_t CountPoints(std::string_view text, size_t limit);
    static std::wstring PointsToString(const std::vector<CSVGPoint> &points);

protected:
    // For a derived shape that has its own tag but keeps the points of a polyline.
    CSVGElementPolyline(CSVGDocument *document, const std::wstring &tagName, int tagId);
    // Shared by both outlines; "closed" adds the edge back to the first point.
    void BuildPolyline(bool closed);

private:
    // Written by SetAttribute alone; the polygon reads it through GetPoints.
    std::vector<CSVGPoint> m_points;
};

class CSVGElementPolygon : public CSVGElementPolyline
{
public:
    explicit CSVGElementPolygon(CSVGDocument *document);
    bool HitTest(float x, float y, std::wstring &groupId, std::wstring &id) override;
    void BuildPath() override;
};

// Whether a point lies within "margin" of the segment a-b, measured across it.
bool PointNearSegment(const CSVGPoint &a, const CSVGPoint &b, const CSVGPoint &p, float margin);
