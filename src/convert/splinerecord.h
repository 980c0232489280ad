#pragma once

#include <QPointF>
#include <QVector3D>
#include <QVector4D>
#include <QVector>

// The data of one DXF SPLINE as the DXF writer collects it, every number
// narrowed to float. The counts are those the file states; the lists hold
// what the file gave.
struct SplineRecord
{
    int degree = 0;
    int knotCount = 0;
    QVector<float> knots;
    int controlPointCount = 0;
    QVector<QVector4D> controlPoints; // x, y, z, weight
    int fitPointCount = 0;
    QVector<QVector3D> fitPoints;
    int flags = 0;
};

// The splines of the last DXF read, in file order, and their count: the
// caller empties both before each read.
extern QVector<SplineRecord> dxfSplines;
extern int dxfSplineCount;

// The spline through the record's control points (clamped, of the record's
// degree), x and y at u = i / 200 for i = 0 … 200; empty when the record
// makes no spline (no points, a degree not below their count).
QVector<QPointF> sampleSpline(const SplineRecord &record);
