#pragma once

#include <QtGlobal>

// One drawing step of a job preview. Straight moves keep the scene point (the
// job's Y negated); a full circle keeps its Y as written and lies left of its
// end point, which is its rightmost point.
struct ncSegment
{
    enum Kind : int { StraightMove = 1, FullCircle = 2 };

    float x = 0;
    float y = 0;
    float i = 0;   // full circle: |i| is the radius
    float j = 0;
    int S = 0;     // laser power 0..1000; 0 is a move without power
    int kind = StraightMove;
};
Q_DECLARE_TYPEINFO(ncSegment, Q_PRIMITIVE_TYPE);
