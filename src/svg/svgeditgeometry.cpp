/*
 * Point and matrix helpers: one maps a point through an inverted CTM, the others reflect a control
 * point, narrow a segment's type or scale about a box corner.
 */
#include "svgeditgeometry.h"

#include "svgpath.h"
#include "svgshape.h"

#include <cmath>

bool ToShapeSpace(CSVGElement *element, const CSVGPoint &point, CSVGPoint &local)
{
    CSVGMatrix inverse = element->GetCTM();
    if (!inverse.IsInvertible())
        return false;
    inverse.Invert();
    const CSVGPoint mapped = point.Transform(inverse);
    if (!std::isfinite(mapped.x) || !std::isfinite(mapped.y))
        return false;
    // Written only on success; a false return leaves local untouched.
    local = mapped;
    return true;
}

CSVGPoint Mirrored(float controlX, float controlY, const CSVGPathSeg &about)
{
    return CSVGPoint(2 * about.x - controlX, 2 * about.y - controlY);
}

CSVGPathSegCurvetoCubic *AsCubic(CSVGPathSeg *segment)
{
    return segment && segment->type == CSVGPathSeg::CurvetoCubic
               ? static_cast<CSVGPathSegCurvetoCubic *>(segment)
               : nullptr;
}

CSVGMatrix ScaledAboutCorner(CSVGElementShape *shape, const CSVGRect &box, float sx, float sy)
{
    CSVGMatrix result = shape->GetTransformMatrix();
    // With corner (10, 20) and scale 2, the point (15, 20) goes to (5, 0), (10, 0) and back out to
    // (20, 20).
    result.PreTranslate(-box.x, -box.y);
    result.PreScale(sx, sy);
    result.PreTranslate(box.x, box.y);
    return result;
}
