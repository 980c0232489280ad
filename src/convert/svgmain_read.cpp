#include "svgmain.h"

#include "fenlowlog.h"
#include "jobrange.h"

#include <QIODevice>
#include <QRegularExpression>

#include <cmath>

namespace {

// Containers whose figures SVG never draws where they stand.
bool isNeverDrawn(const QStringRef &name)
{
    static const QStringList containers{QStringLiteral("defs"), QStringLiteral("clipPath"),
                                        QStringLiteral("mask"), QStringLiteral("marker"),
                                        QStringLiteral("pattern"), QStringLiteral("symbol")};
    return containers.contains(name.toString());
}

// The first run of digits of a width or height value ("800.000000pt" gives
// 800), or the old value when it has none.
double leadingDigits(const QStringRef &value, double old)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const QRegularExpressionMatch match = digits.match(value);
    return match.hasMatch() ? match.captured().toDouble() : old;
}

bool isFinite(const QPolygonF &polygon)
{
    return std::all_of(polygon.cbegin(), polygon.cend(), [](const QPointF &p) {
        return std::isfinite(p.x()) && std::isfinite(p.y());
    });
}

// Elements that hold or describe figures without being one.
bool isStructure(const QStringRef &name)
{
    static const QStringList names{QStringLiteral("svg"), QStringLiteral("g"), QStringLiteral("title"),
                                   QStringLiteral("desc"), QStringLiteral("metadata")};
    return names.contains(name.toString());
}

bool isSvgElement(const QXmlStreamReader &reader)
{
    const QStringRef space = reader.namespaceUri();
    return space.isEmpty() || space == QLatin1String("http://www.w3.org/2000/svg");
}

// The path data of a rectangle, rounded by rx and ry as SVG draws it: a
// radius given alone stands for both, and each is held to half the side.
// Empty for a rectangle SVG does not draw.
QString rectPathData(const QXmlStreamAttributes &attributes)
{
    const auto number = [&attributes](const char *key) {
        return attributes.value(QLatin1String(key)).toDouble();
    };
    const double x = number("x"), y = number("y"), w = number("width"), h = number("height");
    if (!(w > 0 && h > 0))
        return QString();
    const bool hasRx = attributes.hasAttribute(QLatin1String("rx"));
    const bool hasRy = attributes.hasAttribute(QLatin1String("ry"));
    double rx = hasRx ? number("rx") : number("ry");
    double ry = hasRy ? number("ry") : rx;
    rx = qBound(0.0, rx, w / 2);
    ry = qBound(0.0, ry, h / 2);
    const auto n = [](double value) { return QString::number(value, 'g', 17); };
    if (rx == 0 || ry == 0)
        return QStringLiteral("M%1 %2 H%3 V%4 H%1 Z").arg(n(x), n(y), n(x + w), n(y + h));
    const QString arc = QStringLiteral(" A%1 %2 0 0 1 ").arg(n(rx), n(ry));
    return QStringLiteral("M%1 %2 H%3").arg(n(x + rx), n(y), n(x + w - rx))
        + arc + n(x + w) + QLatin1Char(' ') + n(y + ry) + QStringLiteral(" V") + n(y + h - ry)
        + arc + n(x + w - rx) + QLatin1Char(' ') + n(y + h) + QStringLiteral(" H") + n(x + rx)
        + arc + n(x) + QLatin1Char(' ') + n(y + h - ry) + QStringLiteral(" V") + n(y + ry)
        + arc + n(x + rx) + QLatin1Char(' ') + n(y) + QStringLiteral(" Z");
}

template<class T>
std::shared_ptr<T> lastOfType(const TransformList &transforms, int type)
{
    for (auto it = transforms.crbegin(); it != transforms.crend(); ++it) {
        if ((*it)->type() == type)
            return std::static_pointer_cast<T>(*it);
    }
    return nullptr;
}

} // namespace

SvgMain::ReadResult SvgMain::readToRoot(QIODevice *device)
{
    reader.clear();
    reader.setDevice(device);
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    if (!reader.isStartElement())
        return ReadResult::NoElement;
    if (reader.name() != QLatin1String("svg"))
        return ReadResult::NotSvg;
    m_canvas = JobRange::drawingCanvas(reader.attributes());
    m_rescaled = false;
    return ReadResult::Read;
}

SvgMain::ReadResult SvgMain::readFirst(QIODevice *device)
{
    const ReadResult result = readToRoot(device);
    if (result == ReadResult::Read)
        readSVG();
    else if (result == ReadResult::NotSvg)
        warn(tr("Not a valid SVG file"));
    return result;
}

SvgMain::ReadResult SvgMain::readSecond(QIODevice *device, double w, double h, bool ratio)
{
    m_targetWidth = w;
    m_targetHeight = h;
    const ReadResult result = readToRoot(device);
    if (result == ReadResult::NotSvg)
        warn(tr("readSecond failed"));
    if (result != ReadResult::Read)
        return result;
    const QXmlStreamAttributes attributes = reader.attributes();
    m_svgWidth = leadingDigits(attributes.value(QLatin1String("width")), m_svgWidth);
    m_svgHeight = leadingDigits(attributes.value(QLatin1String("height")), m_svgHeight);
    m_targetHeight = heightFor({w, h, ratio});
    readSVG(w, h, ratio);
    return result;
}

double SvgMain::heightFor(const Target &target) const
{
    // Without a usable width the drawing's ratio is unknown: the asked height holds.
    if (target.ratio && m_svgWidth > 0)
        return target.w * m_svgHeight / m_svgWidth;
    return target.h;
}

void SvgMain::readSVG()
{
    walk(nullptr);
}

void SvgMain::readSVG(double w, double h, bool ratio)
{
    const Target target{w, h, ratio};
    walk(&target);
}

void SvgMain::walk(const Target *target)
{
    qDeleteAll(polygonList);
    polygonList.clear();
    m_unread.clear();
    TransformStack groups;
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            const QXmlStreamAttributes attributes = reader.attributes();
            const TransformList own = parseTransform(attributes.value(QLatin1String("transform")).toString());
            TransformStack stack = groups;
            stack.append(own);
            if (isNeverDrawn(name)) {
                reader.skipCurrentElement();
            } else if (name == QLatin1String("g")) {
                if (target && attributes.hasAttribute(QLatin1String("transform")))
                    m_rescaled = rescaleGroup(own, *target) || m_rescaled;
                groups.append(own);
            } else if (name == QLatin1String("line")) {
                const auto number = [&attributes](const char *key) {
                    return attributes.value(QLatin1String(key)).toDouble();
                };
                addPolygon(new BasicPolygon({{number("x1"), number("y1")}, {number("x2"), number("y2")}},
                                            false),
                           stack);
            } else if (name == QLatin1String("polyline") || name == QLatin1String("polygon")) {
                readPolyPoints(name == QLatin1String("polygon"), stack);
            } else if (name == QLatin1String("circle") || name == QLatin1String("ellipse")) {
                const bool circle = name == QLatin1String("circle");
                const double rx = attributes.value(QLatin1String(circle ? "r" : "rx")).toFloat();
                const double ry = attributes.value(QLatin1String(circle ? "r" : "ry")).toFloat();
                const QPointF centre(attributes.value(QLatin1String("cx")).toDouble(),
                                     attributes.value(QLatin1String("cy")).toDouble());
                addPolygon(new Ellipse(centre, 24, rx, ry), stack);
            } else if (name == QLatin1String("rect")) {
                readPath(rectPathData(attributes), stack);
            } else if (name == QLatin1String("path")) {
                readPath(attributes.value(QLatin1String("d")).toString(), stack);
            } else if (isSvgElement(reader) && !isStructure(name)) {
                ++m_unread[name.toString()];
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("g") && !groups.isEmpty()) {
            groups.removeLast();
        }
        reader.readNext();
    }
    if (reader.hasError())
        qCDebug(lcFenlow) << "XML error: " << reader.errorString();
    if (!m_unread.isEmpty())
        qCDebug(lcFenlow) << "SVG elements not converted:" << unreadElements();
}

QString SvgMain::unreadElements() const
{
    QStringList names;
    for (auto it = m_unread.cbegin(); it != m_unread.cend(); ++it)
        names << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
    return names.join(QStringLiteral(", "));
}

bool SvgMain::rescaleGroup(const TransformList &transforms, const Target &target) const
{
    const auto translate = lastOfType<Translate>(transforms, 2);
    const auto scale = lastOfType<Scale>(transforms, 3);
    // Only a translated and scaled group (as potrace writes its trace) maps
    // to millimetres, and only when the root's size is known.
    if (!translate || !scale || scale->sx == 0 || scale->sy == 0 || m_svgWidth <= 0
        || m_svgHeight <= 0)
        return false;
    const double height = heightFor(target);
    const double sx = std::fabs(scale->sx * target.w / m_svgWidth);
    const double sy = std::fabs(scale->sy * height / m_svgHeight);
    translate->dx = sx * translate->dx / scale->sx;
    translate->dy = sy * translate->dy / scale->sy;
    scale->sx = sx;
    scale->sy = sy;
    return true;
}

void SvgMain::readPolyPoints(bool closed, const TransformStack &stack)
{
    const QVector<double> numbers =
        parseSVGNumbers(reader.attributes().value(QLatin1String("points")).toString());
    if (numbers.size() % 2 != 0) {
        qCDebug(lcFenlow) << "Error, odd number of coordinates for polygon: " << numbers;
        return;
    }
    QVector<QPointF> vertices;
    vertices.reserve(numbers.size() / 2);
    for (int i = 0; i + 1 < numbers.size(); i += 2)
        vertices.append({numbers[i], numbers[i + 1]});
    addPolygon(new BasicPolygon(vertices, closed), stack);
}

void SvgMain::addPolygon(BasicPolygon *polygon, const TransformStack &stack)
{
    polygon->applyTransformStack(stack);
    // Nothing to cut, or numbers no machine can move to.
    if (polygon->polygon.isEmpty() || !isFinite(polygon->polygon)) {
        if (!polygon->polygon.isEmpty())
            qCDebug(lcFenlow) << "SVG figure with a non-finite point skipped";
        delete polygon;
        return;
    }
    polygonList.append(polygon);
}
