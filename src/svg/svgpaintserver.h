#pragma once

#include "svgstyleable.h"

// Gradients, their stops and patterns are held as data and written back; the
// editor draws outlines only and evaluates none of them. One that nothing
// refers to is left out when the document is written.
class CSVGElementGradient : public CSVGElement
{
public:
    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    bool WriteMarkup(SVGXmlText::Output &out, int depth) override;

protected:
    CSVGElementGradient(CSVGDocument *document, const std::wstring &tagName, int tagId,
                        std::initializer_list<const wchar_t *> geometryNames);

private:
    std::vector<std::wstring> m_geometryNames;
};

class CSVGElementLinearGradient : public CSVGElementGradient
{
public:
    explicit CSVGElementLinearGradient(CSVGDocument *document);
};

class CSVGElementRadialGradient : public CSVGElementGradient
{
public:
    explicit CSVGElementRadialGradient(CSVGDocument *document);
};

class CSVGElementStop : public CSVGElementStyleable
{
public:
    explicit CSVGElementStop(CSVGDocument *document);
    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    std::wstring GetAttribute(const std::wstring &name) override;

private:
    std::wstring m_offset;
};

class CSVGElementPattern : public CSVGElementStyleable
{
public:
    explicit CSVGElementPattern(CSVGDocument *document);
    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    bool WriteMarkup(SVGXmlText::Output &out, int depth) override;
};
