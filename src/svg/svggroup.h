#pragma once

#include "svgshape.h"

// The group: a shape whose geometry is that of its children. A hit inside
// nested groups reports the leaf's id and the outermost group's id.
class CSVGElementG : public CSVGElementShape
{
public:
    explicit CSVGElementG(CSVGDocument *document);
    bool IsGroup() const override { return true; }
    bool HitTest(float x, float y, std::wstring &groupId, std::wstring &id) override;

protected:
    CSVGElementG(CSVGDocument *document, const std::wstring &tagName, int tagId);
};

// A link behaves as a group; its target is never followed.
class CSVGElementA : public CSVGElementG
{
public:
    explicit CSVGElementA(CSVGDocument *document) : CSVGElementG(document, L"a", SVGTag::A) {}
};

// A switch has no conditions of its own: its children are those of a group.
class CSVGElementSwitch : public CSVGElementG
{
public:
    explicit CSVGElementSwitch(CSVGDocument *document)
        : CSVGElementG(document, L"switch", SVGTag::Switch) {}
};

// A symbol is only shown through a use element.
class CSVGElementSymbol : public CSVGElementG
{
public:
    explicit CSVGElementSymbol(CSVGDocument *document)
        : CSVGElementG(document, L"symbol", SVGTag::Symbol)
    {
        SetRendered(false);
    }
};
