/*
 * Hit-tests a group through its child shapes, nested groups included.
 */
#include "svggroup.h"

CSVGElementG::CSVGElementG(CSVGDocument *document) : CSVGElementG(document, L"g", SVGTag::G) {}

CSVGElementG::CSVGElementG(CSVGDocument *document, const std::wstring &tagName, int tagId)
    : CSVGElementShape(document, tagName, tagId)
{
}

bool CSVGElementG::HitTest(float x, float y, std::wstring &groupId, std::wstring &id)
{
    const auto &children = Children();
    // Later children paint over earlier ones, so the topmost is asked first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->IsShape() && static_cast<CSVGElementShape *>(*it)->HitTest(x, y, groupId, id)) {
            // Set after the child's call, to replace an inner group's id.
            groupId = GetAttribute(L"id");
            return true;
        }
    }
    return false;
}
