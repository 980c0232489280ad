#include "svg2nc.h"

#include "fenlowlog.h"
#include "jobrange.h"
#include "svgpathdata.h"

#include <QFile>
#include <QLineF>
#include <QRegularExpression>

#include <cmath>

namespace SVG2NC {

namespace {

constexpr double LineStep = 1.0;

// Containers whose content is drawn only where something refers to it (a
// fill, a clip, a marker, a use): on their own they cut nothing.
bool isUndrawnContainer(const QStringRef &name)
{
    static const QStringList names = {"defs", "clipPath", "mask", "marker", "pattern", "symbol"};
    return names.contains(name.toString());
}

bool hasAttribute(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.hasAttribute(QLatin1String(name));
}

// A whole attribute text as a number; 0 when absent, with a unit, or out of range.
double number(const QXmlStreamAttributes &attributes, const char *name)
{
    bool ok = false;
    const double value = attributes.value(QLatin1String(name)).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// Coordinates a machine could reach, with room to spare: a billion document
// units is a thousand kilometres at one unit a millimetre. A point beyond is
// noise of the file, and a line to it would be cut into a hundred thousand
// pieces of numbers that take long to write.
bool isWithinRange(const QPolygonF &polygon)
{
    constexpr double Range = 1e9;
    return std::all_of(polygon.cbegin(), polygon.cend(), [](const QPointF &p) {
        return std::fabs(p.x()) <= Range && std::fabs(p.y()) <= Range;
    });
}

QVector<double> transformParameters(const QString &piece)
{
    const int open = piece.indexOf('(');
    QVector<double> values;
    if (open < 0)
        return values;
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList texts = piece.mid(open + 1).split(separators, Qt::SkipEmptyParts);
    for (const QString &text : texts) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        values << (ok && std::isfinite(value) ? value : 0.0);
    }
    return values;
}

// One function of a transform text; null when it is none we read or lacks
// parameters.
AbstractTransform *parseTransformFunction(const QString &piece)
{
    const QVector<double> p = transformParameters(piece);
    if (piece.contains(QLatin1String("translate"))) {
        if (p.isEmpty())
            return nullptr;
        return new Translate(p[0], p.size() > 1 ? p[1] : 0.0);
    }
    if (piece.contains(QLatin1String("rotate"))) {
        if (p.size() == 1)
            return new RotationTransform(p[0], 0, 0);
        return p.size() >= 3 ? new RotationTransform(p[0], p[1], p[2]) : nullptr;
    }
    if (piece.contains(QLatin1String("matrix")))
        return p.size() >= 6 ? new Matrix3x3(p[0], p[1], p[2], p[3], p[4], p[5]) : nullptr;
    if (piece.contains(QLatin1String("scale"))) {
        if (p.isEmpty())
            return nullptr;
        return new Scale(p[0], p.size() > 1 ? p[1] : p[0]);
    }
    return nullptr;
}

} // namespace

TransformList parseTransform(const QString &text)
{
    TransformList list;
    const QStringList pieces = text.split(')');
    for (const QString &piece : pieces) {
        if (AbstractTransform *transform = parseTransformFunction(piece.simplified()))
            list << QSharedPointer<const AbstractTransform>(transform);
    }
    return list;
}

SVG2NC::SVG2NC(const QString &path)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    xml.setDevice(&file);
    if (xml.readNextStartElement() && xml.name() == QLatin1String("svg")) {
        m_canvas = JobRange::drawingCanvas(xml.attributes());
        readSVG();
    }
    xml.clear();
}

SVG2NC::~SVG2NC()
{
    qDeleteAll(polygonList);
}

void SVG2NC::readSVG()
{
    qDeleteAll(polygonList);
    polygonList.clear();
    TransformStack groups;
    while (!xml.atEnd() && !xml.hasError()) {
        const QStringRef name = xml.name();
        if (xml.isStartElement()) {
            qCDebug(lcFenlow) << "name = " << name;
            if (isUndrawnContainer(name))
                xml.skipCurrentElement();
            else if (name == QLatin1String("g"))
                groups << groupTransform();
            else
                readShape(name, groups);
        } else if (xml.isEndElement() && name == QLatin1String("g") && !groups.isEmpty()) {
            groups.removeLast();
        }
        xml.readNext();
    }
    if (xml.hasError()) {
        qCDebug(lcFenlow) << "XML error: " << xml.errorString();
        return;
    }
    flipVertically();
}

TransformList SVG2NC::groupTransform()
{
    const QString text = xml.attributes().value(QLatin1String("transform")).toString();
    if (!text.isEmpty())
        qCDebug(lcFenlow) << "g transform:" << text;
    return parseTransform(text);
}

void SVG2NC::readShape(const QStringRef &name, const TransformStack &groups)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    TransformStack stack = groups;
    stack << parseTransform(attributes.value(QLatin1String("transform")).toString());
    if (name == QLatin1String("line"))
        readLine(attributes, stack);
    else if (name == QLatin1String("polygon"))
        readPoints(attributes, true, stack);
    else if (name == QLatin1String("polyline"))
        readPoints(attributes, false, stack);
    else if (name == QLatin1String("circle"))
        readCircle(attributes, stack);
    else if (name == QLatin1String("ellipse"))
        readEllipse(attributes, stack);
    else if (name == QLatin1String("rect"))
        readRect(attributes, stack);
    else if (name == QLatin1String("path"))
        readPath(attributes.value(QLatin1String("d")).toString(), stack);
    else
        qCDebug(lcFenlow) << "Cname " << name;
}

void SVG2NC::appendPolygon(BasicPolygon *polygon, const TransformStack &stack)
{
    polygon->applyTransformStack(stack);
    if (polygon->isEmpty() || !isWithinRange(*polygon)) {
        delete polygon;
        return;
    }
    polygonList << polygon;
}

void SVG2NC::readLine(const QXmlStreamAttributes &attributes, const TransformStack &stack)
{
    const QPointF from(number(attributes, "x1"), number(attributes, "y1"));
    const QPointF to(number(attributes, "x2"), number(attributes, "y2"));
    appendPolygon(new BasicPolygon(splitLine(from, to, LineStep), false), stack);
}

void SVG2NC::readPoints(const QXmlStreamAttributes &attributes, bool close,
                        const TransformStack &stack)
{
    const QString text = attributes.value(QLatin1String("points")).toString();
    const QVector<double> numbers = parseSVGNumbers(text);
    if (numbers.size() % 2 != 0) {
        qCDebug(lcFenlow) << "Error, odd number of coordinates for polygon: " << numbers;
        return;
    }
    QVector<QPointF> points;
    for (int i = 0; i < numbers.size(); i += 2)
        points << QPointF(numbers[i], numbers[i + 1]);
    if (close)
        qCDebug(lcFenlow) << "Polygon:" << text << points;
    appendPolygon(new BasicPolygon(points, close), stack);
}

void SVG2NC::readCircle(const QXmlStreamAttributes &attributes, const TransformStack &stack)
{
    const double r = number(attributes, "r");
    const QPointF centre(number(attributes, "cx"), number(attributes, "cy"));
    appendPolygon(new Ellipse(centre, boundedCount(r * 6.283 * 2), r, r), stack);
}

void SVG2NC::readEllipse(const QXmlStreamAttributes &attributes, const TransformStack &stack)
{
    const double rx = number(attributes, "rx");
    const double ry = number(attributes, "ry");
    const QPointF centre(number(attributes, "cx"), number(attributes, "cy"));
    const int half = boundedCount(std::fabs(rx - ry) * 4 + std::min(rx, ry) * 6.283);
    appendPolygon(new Ellipse(centre, boundedCount(2.0 * half), rx, ry), stack);
}

void SVG2NC::readRect(const QXmlStreamAttributes &attributes, const TransformStack &stack)
{
    const double x = number(attributes, "x");
    const double y = number(attributes, "y");
    const double w = number(attributes, "width");
    const double h = number(attributes, "height");
    double rx = number(attributes, "rx");
    double ry = number(attributes, "ry");
    // As SVG has it, a corner radius given alone stands for both.
    if (!hasAttribute(attributes, "ry"))
        ry = rx;
    if (!hasAttribute(attributes, "rx"))
        rx = ry;

    if (!(rx > 0 || ry > 0)) {
        const QVector<QPointF> corners = {{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}};
        appendPolygon(new BasicPolygon(corners, false), stack);
        return;
    }
    const QPointF radii(rx, ry);
    const QVector<Arc *> arcs = {
        new Arc(radii, 0, 0, 1, {x + rx, y}, {x, y + ry}),
        new Arc(radii, 0, 0, 1, {x + w, y + ry}, {x + w - rx, y}),
        new Arc(radii, 0, 0, 1, {x + w - rx, y + h}, {x + w, y + h - ry}),
        new Arc(radii, 0, 0, 1, {x, y + h - ry}, {x + rx, y + h}),
    };
    // Each side runs from one corner's end to the next corner's start, as
    // given, before any transform moves the arcs.
    QVector<BasicPolygon *> sides;
    for (int i = 0; i < arcs.size(); ++i)
        sides << new BasicPolygon({arcs[i]->endPoint, arcs[(i + 1) % arcs.size()]->startPoint}, false);
    for (Arc *arc : arcs)
        appendPolygon(arc, stack);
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
    const TransformList mirror = {QSharedPointer<const AbstractTransform>(
        new Matrix3x3(1, 0, 0, -1, 0, offset))};
    for (BasicPolygon *polygon : qAsConst(polygonList))
        polygon->applyTransforms(mirror);
    qCDebug(lcFenlow) << "Min: " << low << "Max: " << high;
}

QVector<double> SVG2NC::parseSVGNumbers(const QString &text)
{
    QVector<double> numbers;
    // Numbers pass through single precision, as the editor's model keeps them.
    for (const double number : CSVGPathDataReader::ReadNumberList(text.toStdWString()))
        numbers << double(float(number));
    return numbers;
}

QVector<QPointF> SVG2NC::splitLine(const QPointF &from, const QPointF &to, double step)
{
    const double length = QLineF(from, to).length();
    if (step > length)
        return {from, to};
    const int pieces = std::max(1, boundedCount(std::ceil(length / step)));
    QVector<QPointF> points;
    points.reserve(pieces + 1);
    for (int i = 0; i < pieces; ++i)
        points << from + i * (to - from) / pieces;
    points << to;
    return points;
}

} // namespace SVG2NC
