/*
 * Writes raw nodes back verbatim and character runs escaped, and joins the outlines of a clip
 * path's shape children into one.
 */
#include "svgstructural.h"

#include "svgxmltext.h"

bool CSVGElementRawText::WriteMarkup(SVGXmlText::Output &out, int)
{
    out += GetText();
    return true;
}

bool CSVGElementCharacters::WriteMarkup(SVGXmlText::Output &out, int)
{
    SVGXmlText::AppendEscapedText(out, GetText());
    return true;
}

CSVGElementClipPath::CSVGElementClipPath(CSVGDocument *document)
    : CSVGElementShape(document, L"clipPath", SVGTag::ClipPath)
{
    SetRendered(false);
}

void CSVGElementClipPath::BuildPath()
{
    if (m_outlineBuilt)
        return;
    // Set before the children are built, so a further call returns at once and keeps the first
    // outline.
    m_outlineBuilt = true;
    Outline() = QPainterPath();
    for (CSVGElement *child : Children()) {
        if (!child->IsShape())
            continue;
        auto *shape = static_cast<CSVGElementShape *>(child);
        shape->BuildPath();
        Outline().addPath(shape->GetOutline());
    }
    FinishBuild();
}
