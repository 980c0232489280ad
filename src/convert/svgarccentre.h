#pragma once

#include <QPointF>

// An SVG elliptical arc in centre form, as both SVG converters sample it.
struct SvgArcCentre
{
    QPointF centre;
    QPointF radii;     // enlarged when too small to join the ends
    double startAngle; // degrees
    double sweepAngle; // degrees, negative against the angle direction
};

// The end-point to centre conversion of the SVG 1.1 implementation notes,
// for the arc from start to end with the parameters of the SVG arc command.
// The radii must be positive and the ends apart: SVG draws a zero-radius
// arc as a line and an arc whose ends coincide not at all.
SvgArcCentre svgArcCentre(const QPointF &start, const QPointF &end, double rx, double ry,
                          double rotationDegrees, int largeArc, int sweep);
