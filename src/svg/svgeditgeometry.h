#pragma once

#include "svggeometry.h"

class CSVGElement;
class CSVGElementShape;
class CSVGPathSeg;
class CSVGPathSegCurvetoCubic;

// Geometry that the drawing tools, the handle drags and the transform
// operations share.

// The point in the element's own coordinates; false when its CTM has no
// inverse ("scale(0)") or the point comes out of it beyond the float range:
// nothing finite could be written from it.
bool ToShapeSpace(CSVGElement *element, const CSVGPoint &point, CSVGPoint &local);

// The control point reflected about the segment's end point.
CSVGPoint Mirrored(float controlX, float controlY, const CSVGPathSeg &about);

// The segment as a cubic curve; null for any other kind, and for none.
CSVGPathSegCurvetoCubic *AsCubic(CSVGPathSeg *segment);

// A scaling about the top-left corner of the document box, put in front of
// the own transform: T(x, y) × S × T(−x, −y) × Own.
CSVGMatrix ScaledAboutCorner(CSVGElementShape *shape, const CSVGRect &box, float sx, float sy);
