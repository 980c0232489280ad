#pragma once

#include "convertgeometry.h"
#include "gcodeextents.h"
#include "svgtransformlist.h"

#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <string>

class CSVGDocument;
class SVGWalkShape;

namespace SVG2NC {

// The converter's rules for the functions of a "transform": translate,
// rotate (by an angle alone or about a centre), matrix and scale are read;
// skewX, skewY and anything else, and a function missing parameters, add
// nothing; a number that is none or beyond a double reads 0.
TransformList transformList(const std::vector<SVGTransformFunction> &functions);

// An SVG arc as the converter samples it: two points a unit of its length.
SvgArc *sampledArc(const QPointF &radii, double rotationDegrees, int largeArc, int sweep, const QPointF &end,
                   const QPointF &start);

// The converter behind the editor's G-code export: takes the shapes of one
// SVG drawing from the document model into a list of point lists, every
// transform applied and y growing upwards, and writes it as a laser job or
// as a drag-knife job. One converter serves one conversion; it owns the
// polygons it read.
class SVG2NC
{
public:
    // Reads the drawing of an SVG file; nothing when the model cannot read
    // it or its root is no svg element.
    explicit SVG2NC(const QString &path);
    // Reads a drawing as it stands in memory (the editor's document).
    explicit SVG2NC(const CSVGDocument &document);
    virtual ~SVG2NC();
    SVG2NC(const SVG2NC &) = delete;
    SVG2NC &operator=(const SVG2NC &) = delete;

    // Laser job: strokes at `power` and `speed`, document units scaled by
    // 1 / pixPmm and shifted by `origin` (millimetres). Every written point
    // widens `extents` (the first one replaces it when `firstPoint` is true).
    // With a non-empty `path` the lines are also written to that file.
    QStringList generateGCode(const QPoint &origin, int power, int speed, double pixPmm,
                              const QString &path, VERTEX &extents, bool firstPoint);
    // Knife job: inner outlines first, lifted travel, plunged cuts. Takes the
    // laser's arguments; power, extents and the flag are not used.
    QStringList generateCropGCode(const QPoint &origin, int power, int speed, double pixPmm,
                                  const QString &path, VERTEX &extents, bool firstPoint);

    // Where the drawing's canvas lies in a job written at `origin` and
    // `pixPmm` (millimetres, Y up); null when the drawing names no canvas.
    QRectF canvasInJob(const QPoint &origin, double pixPmm) const;

    // The chain of pieces that continue `start` end to end, taken from
    // `list`; a piece that meets the chain with its last point is reversed
    // in place.
    static QList<BasicPolygon *> searchPolygons(BasicPolygon *start, QList<BasicPolygon *> list);
    // Nearest-neighbour order of first points, starting from the first polygon.
    static void sortPolygons(QList<BasicPolygon *> &list);
    static QVector<double> parseSVGNumbers(const QString &text);
    static QVector<QPointF> splitLine(const QPointF &from, const QPointF &to, double step);

    QList<BasicPolygon *> polygonList;

private:
    class ShapeReader;

    void readSVG(const CSVGDocument &document);
    void readShape(const SVGWalkShape &shape, const TransformStack &stack);
    void readLine(const SVGWalkShape &shape, const TransformStack &stack);
    void readPoints(const SVGWalkShape &shape, bool close, const TransformStack &stack);
    void readCircle(const SVGWalkShape &shape, const TransformStack &stack);
    void readEllipse(const SVGWalkShape &shape, const TransformStack &stack);
    void readRect(const SVGWalkShape &shape, const TransformStack &stack);
    void readPath(const std::wstring &data, const TransformStack &stack);
    void flipVertically();

    // Takes `polygon`: transforms it and keeps it, or drops it when it has
    // no points or a point lies beyond any machine's reach (or is no number).
    void appendPolygon(BasicPolygon *polygon, const TransformStack &stack);

    QRectF m_canvas;   // in the drawing's user units
};

} // namespace SVG2NC
