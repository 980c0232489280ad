/*
 * Reads the shapes of an SVG document into polygonList as point lists with their transforms
 * already applied. readSVG empties the list, takes the canvas, walks the document and finally
 * mirrors the result, which has to come last because the mirror line depends on the extent of all
 * polygons. During the walk ShapeReader keeps one transform list per open group and passes each
 * shape with its full stack to readShape, which picks the reader for its kind. Those readers build
 * polygons in the shape's own units and hand them to appendPolygon, which alone decides whether
 * they are kept.
 */
#include "svg2nc.h"

#include "fenlowlog.h"
#include "jobrange.h"
#include "svgdocument.h"
#include "svgpathdata.h"
#include "svgroot.h"
#include "svgshapewalk.h"

#include <QLineF>

#include <cmath>

namespace SVG2NC {

namespace {

constexpr double LineStep = 1.0;

// A number the converter can use: one that is none or beyond a double reads 0.
double finite(double value)
{
    // Zero rather than NaN or infinity, so one bad attribute cannot spread through the arithmetic
    // of a shape.
    return std::isfinite(value) ? value : 0.0;
}

// A one-number attribute; 0 when absent, with a unit, or out of range.
double number(const SVGWalkShape &shape, const wchar_t *name)
{
    return finite(shape.Number(name));
}

// Coordinates a machine could reach, with room to spare: a billion document
// units is a thousand kilometres at one unit a millimetre. A point beyond is
// noise of the file, and a line to it would be cut into a hundred thousand
// pieces of numbers that take long to write.
bool isWithinRange(const QPolygonF &polygon)
{
    constexpr double Range = 1e9;
    // A single point outside drops the whole polygon. NaN fails the comparison too, so it counts
    // as outside; an empty polygon passes and needs its own test.
    return std::all_of(polygon.cbegin(), polygon.cend(), [](const QPointF &p) {
        return std::fabs(p.x()) <= Range && std::fabs(p.y()) <= Range;
    });
}

// One function as the converter takes it; null when it is none the
// converter reads or it lacks parameters.
std::shared_ptr<AbstractTransform> transformOf(const SVGTransformFunction &function)
{
    const size_t count = function.Count();
    const auto p = [&function](size_t index) { return finite(function.Number(index)); };
    if (function.name == L"translate")
        return count > 0 ? std::make_shared<Translate>(p(0), p(1)) : nullptr;
    if (function.name == L"rotate") {
        // rotate(30) turns about the origin, rotate(30, 5, 5) about (5, 5). Two parameters do not
        // make a centre and give null.
        if (count == 1)
            return std::make_shared<RotationTransform>(p(0), 0, 0);
        return count >= 3 ? std::make_shared<RotationTransform>(p(0), p(1), p(2)) : nullptr;
    }
    if (function.name == L"matrix")
        return count >= 6 ? std::make_shared<Matrix3x3>(p(0), p(1), p(2), p(3), p(4), p(5)) : nullptr;
    // A single factor serves both axes: scale(2) acts as scale(2, 2).
    if (function.name == L"scale")
        return count > 0 ? std::make_shared<Scale>(p(0), count > 1 ? p(1) : p(0)) : nullptr;
    return nullptr;
}

// Numbers pass through single precision, as the editor's model keeps them.
QVector<double> singlePrecision(const std::vector<double> &numbers)
{
    QVector<double> kept;
    kept.reserve(int(numbers.size()));
    for (const double number : numbers)
        kept << double(float(number));
    return kept;
}

} // namespace

// Takes the end point before the start point. The caller owns the returned arc until it hands it
// to appendPolygon.
SvgArc *sampledArc(const QPointF &radii, double rotationDegrees, int largeArc, int sweep, const QPointF &end,
                   const QPointF &start)
{
    return new SvgArc(radii, rotationDegrees, largeArc, sweep, end, start, 2, MaxSamples);
}

TransformList transformList(const std::vector<SVGTransformFunction> &functions)
{
    TransformList list;
    for (const SVGTransformFunction &function : functions) {
        // A function that yields null is left out while the rest of the list still applies, in the
        // order written.
        if (auto transform = transformOf(function))
            list << transform;
    }
    return list;
}

// The shapes of one walk into the converter's polygon list.
class SVG2NC::ShapeReader : public SVGShapeVisitor
{
public:
    explicit ShapeReader(SVG2NC &converter) : m_converter(converter) {}

    void EnterGroup(const std::vector<SVGTransformFunction> &transform) override
    {
        // Pushed even when the group has no transform, so that LeaveGroup always removes the entry
        // of its own group.
        m_groups << transformList(transform);
    }
    void LeaveGroup() override { m_groups.removeLast(); }
    void VisitShape(const SVGWalkShape &shape) override
    {
        // A copy, so the shape's own transforms do not leak to its siblings. They go last because
        // the stack is applied from its last list outwards.
        TransformStack stack = m_groups;
        stack << transformList(shape.Transform());
        m_converter.readShape(shape, stack);
    }
    void PassOver(const CSVGElement &element) override
    {
        qCDebug(lcFenlow) << "Cname " << QString::fromStdWString(element.GetTagName());
    }

private:
    SVG2NC &m_converter;
    TransformStack m_groups;
};

SVG2NC::SVG2NC(const QString &path)
{
    CSVGDocument document;
    // A failed load is only logged; the object then simply holds no polygons.
    if (!document.LoadFromFile(path)) {
        qCDebug(lcFenlow) << "SVG not read:" << document.GetLastError();
        return;
    }
    if (!document.IsRootMade())
        readSVG(document);
}

SVG2NC::SVG2NC(const CSVGDocument &document)
{
    readSVG(document);
}

SVG2NC::~SVG2NC()
{
    // The list owns its polygons. BasicPolygon's virtual destructor lets curves and arcs be
    // deleted through the base pointer.
    qDeleteAll(polygonList);
}

void SVG2NC::readSVG(const CSVGDocument &document)
{
    qDeleteAll(polygonList);
    // qDeleteAll frees the polygons but leaves their pointers in the list, so it must be cleared
    // before anything can return or append.
    polygonList.clear();
    if (!document.GetRoot())
        return;
    m_canvas = JobRange::drawingCanvas(*document.GetRoot());
    ShapeReader reader(*this);
    WalkShapes(document, reader);
    flipVertically();
}

void SVG2NC::readShape(const SVGWalkShape &shape, const TransformStack &stack)
{
    switch (shape.GetKind()) {
    case SVGWalkShape::Line:
        readLine(shape, stack);
        break;
    case SVGWalkShape::Polygon:
        readPoints(shape, true, stack);
        break;
    case SVGWalkShape::Polyline:
        readPoints(shape, false, stack);
        break;
    case SVGWalkShape::Circle:
        readCircle(shape, stack);
        break;
    case SVGWalkShape::Ellipse:
        readEllipse(shape, stack);
        break;
    case SVGWalkShape::Rect:
        readRect(shape, stack);
        break;
    case SVGWalkShape::Path:
        readPath(shape.PathData(), stack);
        break;
    }
}

// Takes ownership in every case: the polygon is either stored or deleted here, so callers must not
// touch it afterwards.
void SVG2NC::appendPolygon(BasicPolygon *polygon, const TransformStack &stack)
{
    // Transforms come before the range test, which therefore judges final positions: 5e9 inside a
    // scale(0.1) group ends at 5e8 and is kept.
    polygon->applyTransformStack(stack);
    if (polygon->isEmpty() || !isWithinRange(*polygon)) {
        delete polygon;
        return;
    }
    polygonList << polygon;
}

void SVG2NC::readLine(const SVGWalkShape &shape, const TransformStack &stack)
{
    const QPointF from(number(shape, L"x1"), number(shape, L"y1"));
    const QPointF to(number(shape, L"x2"), number(shape, L"y2"));
    appendPolygon(new BasicPolygon(splitLine(from, to, LineStep), false), stack);
}

void SVG2NC::readPoints(const SVGWalkShape &shape, bool close, const TransformStack &stack)
{
    const QVector<double> numbers = singlePrecision(shape.Points());
    // An odd count drops the whole shape, not just the unpaired number.
    if (numbers.size() % 2 != 0) {
        qCDebug(lcFenlow) << "Error, odd number of coordinates for polygon: " << numbers;
        return;
    }
    QVector<QPointF> points;
    for (int i = 0; i < numbers.size(); i += 2)
        points << QPointF(numbers[i], numbers[i + 1]);
    if (close)
        qCDebug(lcFenlow) << "Polygon:" << points;
    appendPolygon(new BasicPolygon(points, close), stack);
}

void SVG2NC::readCircle(const SVGWalkShape &shape, const TransformStack &stack)
{
    const double r = number(shape, L"r");
    const QPointF centre(number(shape, L"cx"), number(shape, L"cy"));
    // Two points per unit of circumference: r = 10 gives 125.66, truncated to 125.
    appendPolygon(new Ellipse(centre, boundedCount(r * 6.283 * 2), r, r), stack);
}

void SVG2NC::readEllipse(const SVGWalkShape &shape, const TransformStack &stack)
{
    const double rx = number(shape, L"rx");
    const double ry = number(shape, L"ry");
    const QPointF centre(number(shape, L"cx"), number(shape, L"cy"));
    // A rough perimeter, exact for a circle and for an ellipse flattened to a line. Radii 20 and
    // 10 give 40 + 62.83, so half is 102 and the count 204.
    const int half = boundedCount(std::fabs(rx - ry) * 4 + std::min(rx, ry) * 6.283);
    // Bounded again because half may already be MaxSamples, and doubling would exceed the limit.
    appendPolygon(new Ellipse(centre, boundedCount(2.0 * half), rx, ry), stack);
}

void SVG2NC::readRect(const SVGWalkShape &shape, const TransformStack &stack)
{
    const double x = number(shape, L"x");
    const double y = number(shape, L"y");
    const double w = number(shape, L"width");
    const double h = number(shape, L"height");
    double rx = number(shape, L"rx");
    double ry = number(shape, L"ry");
    // As SVG has it, a corner radius given alone stands for both.
    if (!shape.Has(L"ry"))
        ry = rx;
    if (!shape.Has(L"rx"))
        rx = ry;

    if (!(rx > 0 || ry > 0)) {
        // The first corner is repeated by hand, which closes the outline without the close flag.
        const QVector<QPointF> corners = {{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}};
        appendPolygon(new BasicPolygon(corners, false), stack);
        return;
    }
    const QPointF radii(rx, ry);
    // Corners run top left, top right, bottom right, bottom left, clockwise with y downwards, each
    // arc starting where the side before it ends.
    const QVector<SvgArc *> arcs = {
        sampledArc(radii, 0, 0, 1, {x + rx, y}, {x, y + ry}),
        sampledArc(radii, 0, 0, 1, {x + w, y + ry}, {x + w - rx, y}),
        sampledArc(radii, 0, 0, 1, {x + w - rx, y + h}, {x + w, y + h - ry}),
        sampledArc(radii, 0, 0, 1, {x, y + h - ry}, {x + rx, y + h}),
    };
    // Each side runs from one corner's end to the next corner's start, as
    // given, before any transform moves the arcs.
    QVector<BasicPolygon *> sides;
    // With x = y = 0, width 100 and radii 5, the first side runs from (5, 0) to (95, 0); the
    // modulo joins the last corner to the first. All sides must exist before the arcs are
    // appended, since appendPolygon may delete an arc.
    for (int i = 0; i < arcs.size(); ++i)
        sides << new BasicPolygon({arcs[i]->endPoint, arcs[(i + 1) % arcs.size()]->startPoint}, false);
    for (SvgArc *corner : arcs)
        appendPolygon(corner, stack);
    for (BasicPolygon *side : sides)
        appendPolygon(side, stack);
}

void SVG2NC::flipVertically()
{
    bool found = false;
    QPointF low;
    QPointF high;
    for (const BasicPolygon *polygon : qAsConst(polygonList)) {
        for (const QPointF &p : *polygon) {
            // The first point seeds both corners; starting from (0, 0) would stretch the box to
            // the origin.
            if (!found) {
                low = high = p;
                found = true;
                continue;
            }
            low.setX(std::min(low.x(), p.x()));
            low.setY(std::min(low.y(), p.y()));
            high.setX(std::max(high.x(), p.x()));
            high.setY(std::max(high.y(), p.y()));
        }
    }
    if (!found)
        return;
    // The offset goes through six significant digits, as the mirror line
    // has always been placed.
    const double offset = QString::number(low.y() + high.y(), 'g', 6).toDouble();
    const TransformList mirror = {std::make_shared<Matrix3x3>(1, 0, 0, -1, 0, offset)};
    for (BasicPolygon *polygon : qAsConst(polygonList))
        polygon->applyTransforms(mirror);
    qCDebug(lcFenlow) << "Min: " << low << "Max: " << high;
}

QVector<double> SVG2NC::parseSVGNumbers(const QString &text)
{
    return singlePrecision(CSVGPathDataReader::ReadNumberList(text.toStdWString()));
}

QVector<QPointF> SVG2NC::splitLine(const QPointF &from, const QPointF &to, double step)
{
    const double length = QLineF(from, to).length();
    // Also covers a zero-length line, which yields the same point twice.
    if (step > length)
        return {from, to};
    // Rounding up keeps pieces no longer than step: 12 units at step 5 give points at 0, 4, 8 and
    // 12. Once the count is capped at MaxSamples, pieces grow longer instead.
    const int pieces = std::max(1, boundedCount(std::ceil(length / step)));
    QVector<QPointF> points;
    points.reserve(pieces + 1);
    for (int i = 0; i < pieces; ++i)
        points << from + i * (to - from) / pieces;
    // The end is added as given, not computed, so it matches the start of a following segment
    // exactly.
    points << to;
    return points;
}

} // namespace SVG2NC
