#pragma once

#include "svgshape.h"

// Nodes the reader keeps as their raw source text (delimiters included) and
// writes back unchanged: comments and processing instructions, character-data
// sections and document-type declarations.
class CSVGElementRawText : public CSVGElement
{
public:
    using CSVGElement::CSVGElement;
    bool WriteMarkup(SVGXmlText::Output &out, int depth) override;
};

// A run of character data in an element that holds others too (a
// description with marked-up words): kept in its place among them.
class CSVGElementCharacters : public CSVGElement
{
public:
    explicit CSVGElementCharacters(CSVGDocument *document)
        : CSVGElement(document, L"text_node", SVGTag::TextNode) {}
    bool WriteMarkup(SVGXmlText::Output &out, int depth) override;
};

class CSVGElementComment : public CSVGElementRawText
{
public:
    explicit CSVGElementComment(CSVGDocument *document)
        : CSVGElementRawText(document, L"comment", SVGTag::Comment) {}
};

class CSVGElementDataSection : public CSVGElementRawText
{
public:
    explicit CSVGElementDataSection(CSVGDocument *document)
        : CSVGElementRawText(document, L"[CDATA[", SVGTag::DataSection) {}
};

class CSVGElementDoctype : public CSVGElementRawText
{
public:
    explicit CSVGElementDoctype(CSVGDocument *document)
        : CSVGElementRawText(document, L"DOCTYPE", SVGTag::Doctype) {}
};

// Definitions: held and written, never drawn or hit by themselves.
class CSVGElementDefs : public CSVGElement
{
public:
    explicit CSVGElementDefs(CSVGDocument *document) : CSVGElement(document, L"defs", SVGTag::Defs)
    {
        SetRendered(false);
    }
};

// A script is kept as text and written back; it is never run.
class CSVGElementScript : public CSVGElement
{
public:
    explicit CSVGElementScript(CSVGDocument *document)
        : CSVGElement(document, L"script", SVGTag::Script) {}
};

// A clip path: its outline is built once, the first time a clip is applied,
// from its children's outlines in their own user space, and kept.
class CSVGElementClipPath : public CSVGElementShape
{
public:
    explicit CSVGElementClipPath(CSVGDocument *document);
    bool IsShape() const override { return false; }
    void BuildPath() override;

private:
    bool m_outlineBuilt = false;
};
