#pragma once

#include <QPointF>
#include <QtGlobal>

// One drawing step of a job preview. Straight moves and arcs keep the scene
// point of their end (the job's Y negated); a full circle keeps its Y as
// written and lies left of its end point, which is its rightmost point. An
// arc's centre lies at I, J from its start, in the job's own axes (Y up),
// and it runs clockwise or counter-clockwise as the machine sees it.
struct ncSegment
{
    enum Kind : int { StraightMove = 1, FullCircle = 2, ClockwiseArc = 3, CounterClockwiseArc = 4 };

    float x = 0;
    float y = 0;
    float i = 0;   // full circle: |i| is the radius
    float j = 0;
    int S = 0;     // laser power 0..1000; 0 is a move without power
    int kind = StraightMove;

    bool isArc() const { return kind == ClockwiseArc || kind == CounterClockwiseArc; }
};
Q_DECLARE_TYPEINFO(ncSegment, Q_PRIMITIVE_TYPE);
