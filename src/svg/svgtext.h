#pragma once

#include "svgshape.h"

#include <QFont>

class CSVGElementTextContent;

// A text: its position and font styles; its characters live in textcontent
// children, possibly inside tspan children that shift their runs. Outlines
// come from the font engine, so text paints, hit-tests and converts to
// machine paths like any other shape.
class CSVGElementText : public CSVGElementShape
{
public:
    explicit CSVGElementText(CSVGDocument *document);

    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    std::wstring GetText() override;
    std::wstring GetFullText() { return GetText(); }
    void SetText(const std::wstring &text, bool notify) override;
    bool HitTest(float x, float y, std::wstring &groupId, std::wstring &id) override;
    void BuildPath() override;
    void UpdateBBox() override;

    bool IsVertical();
    CSVGRect GetCaretRect(int n);
    int CharIndexAt(float x, float y);

private:
    CSVGElementTextContent *SingleRun() const;

    float m_x = 0, m_y = 0;
};

// One run of characters: the character data of a text or tspan, with the font
// read from the computed style. Written back as plain character data.
class CSVGElementTextContent : public CSVGElementShape
{
public:
    explicit CSVGElementTextContent(CSVGDocument *document);

    void SetText(const std::wstring &text, bool notify) override;
    bool WriteMarkup(SVGXmlText::Output &out, int depth) override;
    bool HitTest(float, float, std::wstring &, std::wstring &) override { return false; }
    bool IntersectsRect(const CSVGRect &) override { return false; }

    void ReadFont();
    QFont Font() const;
    CSVGRect MeasureText(const std::wstring &text, float x, float y);
    void Layout(float x, float y);

private:
    std::wstring m_family = L"SimSun";
    bool m_underline = false;
    bool m_bold = false;
    bool m_italic = false;
    int m_pixelSize = 12;
    bool m_vertical = false;
};

// A run shifted to its own position ("x", "y") or by an offset ("dx", "dy").
class CSVGElementTspan : public CSVGElementShape
{
public:
    explicit CSVGElementTspan(CSVGDocument *document);

    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    void SetText(const std::wstring &text, bool notify) override;
    void UpdateBBox() override;

    void Layout(float x, float y);
    CSVGPoint NextPen() const { return CSVGPoint(m_x + m_dx, m_y + m_dy); }

private:
    float m_x = 0, m_y = 0, m_dx = 0, m_dy = 0;
    std::wstring m_xText, m_yText, m_dxText, m_dyText;
};

// The pixel size a "font-size" value gives: points count as pixels one to one,
// fractions are dropped; 0 when the value does not convert.
int FontPixelSize(const std::wstring &fontSize);

// The text elements below an element (itself too) that take xml:space from
// above it. Where a root or group that preserves blanks goes (an imported
// drawing's root, a dissolved group), each must say so itself, or the blanks
// its characters kept are dropped when the file is next read.
std::vector<CSVGElement *> TextsTakingSpaceFromAbove(CSVGElement *element);
