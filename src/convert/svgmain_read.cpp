/*
 * Loads SVG text into the document model, walks its shapes and stores them as polygons with the
 * transforms of their groups and their own applied. readSecond settles the target size from the
 * root's width and height before the walk, because groups met on the way are rescaled with those
 * numbers; readFirst walks without a target and leaves groups alone. Rectangles are rewritten as
 * path data and take the path route. Every figure ends in addPolygon, which takes ownership, and
 * elements passed over are counted for the messages.
 */
#include "svgmain.h"
#include "svgmain_figures.h"

#include "fenlowlog.h"
#include "jobrange.h"
#include "svgdocument.h"
#include "svglimits.h"
#include "svgroot.h"
#include "svgshapewalk.h"

#include <QIODevice>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// The first run of digits of a width or height value ("800.000000pt" gives
// 800), or the old value when it has none.
double leadingDigits(const CSVGElement &root, const wchar_t *name, double old)
{
    // Sign, fraction and unit are ignored: "12.75mm" counts as 12.
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const QRegularExpressionMatch match =
        digits.match(QString::fromStdWString(root.GetAttributeState(name).value));
    return match.hasMatch() ? match.captured().toDouble() : old;
}

// True for an empty polygon as well, which is why addPolygon tests for emptiness separately.
bool isFinite(const QPolygonF &polygon)
{
    return std::all_of(polygon.cbegin(), polygon.cend(), [](const QPointF &p) {
        return std::isfinite(p.x()) && std::isfinite(p.y());
    });
}

// Elements that hold or describe figures without being one, and elements of
// other programs' namespaces ("sodipodi:namedview").
bool isCounted(const CSVGElement &element)
{
    static const std::vector<std::wstring> structure{L"svg", L"g", L"title", L"desc", L"metadata"};
    const std::wstring &name = element.GetTagName();
    return name.find(L':') == std::wstring::npos
        && std::find(structure.begin(), structure.end(), name) == structure.end();
}

// A radius read in single precision, as Qt converts a text to a float.
double singlePrecision(double value)
{
    // Converting a finite double beyond float's range is undefined in C++, so infinity is chosen
    // by hand. NaN fails the comparison and passes through the cast unchanged.
    if (std::fabs(value) > std::numeric_limits<float>::max() && std::isfinite(value))
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return double(float(value));
}

// The path data of a rectangle, rounded by rx and ry as SVG draws it: a
// radius given alone stands for both, and each is held to half the side.
// Empty for a rectangle SVG does not draw.
QString rectPathData(const SVGWalkShape &rect)
{
    const double x = rect.Number(L"x"), y = rect.Number(L"y");
    const double w = rect.Number(L"width"), h = rect.Number(L"height");
    // Written as a negated test so that a NaN side is turned away along with zero and negative
    // ones.
    if (!(w > 0 && h > 0))
        return QString();
    double rx = rect.Has(L"rx") ? rect.Number(L"rx") : rect.Number(L"ry");
    // Copies rx before it is limited, so each radius is held to its own side: with only rx = 3 on
    // a 4 by 10 rectangle, rx becomes 2 and ry stays 3.
    double ry = rect.Has(L"ry") ? rect.Number(L"ry") : rx;
    rx = qBound(0.0, rx, w / 2);
    ry = qBound(0.0, ry, h / 2);
    // 17 significant digits bring a double back unchanged when the path reader parses the text.
    const auto n = [](double value) { return QString::number(value, 'g', 17); };
    // Square corners need no arcs. With x 1, y 2, width 3 and height 4 this gives "M1 2 H4 V6 H1
    // Z".
    if (rx == 0 || ry == 0)
        return QStringLiteral("M%1 %2 H%3 V%4 H%1 Z").arg(n(x), n(y), n(x + w), n(y + h));
    const QString arc = QStringLiteral(" A%1 %2 0 0 1 ").arg(n(rx), n(ry));
    // Runs along the top, right, bottom and left sides in turn, each corner a small arc with the
    // sweep flag set, and ends at its starting point.
    return QStringLiteral("M%1 %2 H%3").arg(n(x + rx), n(y), n(x + w - rx))
        + arc + n(x + w) + QLatin1Char(' ') + n(y + ry) + QStringLiteral(" V") + n(y + h - ry)
        + arc + n(x + w - rx) + QLatin1Char(' ') + n(y + h) + QStringLiteral(" H") + n(x + rx)
        + arc + n(x) + QLatin1Char(' ') + n(y + h - ry) + QStringLiteral(" V") + n(y + ry)
        + arc + n(x + rx) + QLatin1Char(' ') + n(y) + QStringLiteral(" Z");
}

// Searches from the back for the last transform of a type. The cast is unchecked, so T must be the
// class that reports that type. The result shares the list's own object: changing it changes the
// list.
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

void SvgMain::FigureReader::EnterGroup(const std::vector<SVGTransformFunction> &transform)
{
    // Rescaling alters the objects in this list, so it comes before the list is pushed for the
    // shapes inside the group.
    const TransformList own = transformList(transform);
    // rescaleGroup stands left of the || so that it runs for every group; the other way round, the
    // first success would leave later groups unscaled.
    if (m_target)
        m_converter.m_rescaled = m_converter.rescaleGroup(own, *m_target) || m_converter.m_rescaled;
    m_groups.append(own);
}

void SvgMain::FigureReader::PassOver(const CSVGElement &element)
{
    if (isCounted(element))
        ++m_converter.m_unread[QString::fromStdWString(element.GetTagName())];
}

void SvgMain::FigureReader::VisitShape(const SVGWalkShape &shape)
{
    // Works on a copy of the group stack, so the shape's own transform does not reach its
    // siblings.
    TransformStack stack = m_groups;
    stack.append(transformList(shape.Transform()));
    switch (shape.GetKind()) {
    case SVGWalkShape::Line:
        addPolygon(new BasicPolygon({{shape.Number(L"x1"), shape.Number(L"y1")},
                                     {shape.Number(L"x2"), shape.Number(L"y2")}},
                                    false),
                   stack);
        break;
    case SVGWalkShape::Polyline:
    case SVGWalkShape::Polygon:
        readPolyPoints(shape, shape.GetKind() == SVGWalkShape::Polygon, stack);
        break;
    case SVGWalkShape::Circle:
    case SVGWalkShape::Ellipse: {
        const bool circle = shape.GetKind() == SVGWalkShape::Circle;
        const double rx = singlePrecision(shape.Number(circle ? L"r" : L"rx"));
        const double ry = singlePrecision(shape.Number(circle ? L"r" : L"ry"));
        const QPointF centre(shape.Number(L"cx"), shape.Number(L"cy"));
        addPolygon(new Ellipse(centre, 24, rx, ry), stack);
        break;
    }
    case SVGWalkShape::Rect:
        readPath(rectPathData(shape).toStdWString(), stack);
        break;
    case SVGWalkShape::Path:
        readPath(shape.PathData(), stack);
        break;
    }
}

void SvgMain::FigureReader::readPolyPoints(const SVGWalkShape &shape, bool closed, const TransformStack &stack)
{
    const std::vector<double> numbers = shape.Points();
    // An odd count drops the whole figure, not just the last number.
    if (numbers.size() % 2 != 0) {
        qCDebug(lcFenlow) << "Error, odd number of coordinates for polygon: "
                          << QVector<double>(numbers.cbegin(), numbers.cend());
        return;
    }
    QVector<QPointF> vertices;
    vertices.reserve(int(numbers.size() / 2));
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        vertices.append({numbers[i], numbers[i + 1]});
    addPolygon(new BasicPolygon(vertices, closed), stack);
}

// Takes ownership: the polygon is either stored in the list or deleted here, so callers must not
// use the pointer afterwards. The test for finite points follows the transforms, because these can
// themselves push a coordinate out of range.
void SvgMain::FigureReader::addPolygon(BasicPolygon *polygon, const TransformStack &stack)
{
    polygon->applyTransformStack(stack);
    // Nothing to cut, or numbers no machine can move to.
    if (polygon->isEmpty() || !isFinite(*polygon)) {
        if (!polygon->isEmpty())
            qCDebug(lcFenlow) << "SVG figure with a non-finite point skipped";
        delete polygon;
        return;
    }
    m_converter.polygonList.append(polygon);
}

// Keeps the functions in their written order, which lastOfType relies on to find the last one.
// Names without a branch here, such as the skews, are left out.
TransformList SvgMain::transformList(const std::vector<SVGTransformFunction> &functions)
{
    TransformList transforms;
    for (const SVGTransformFunction &function : functions) {
        const auto n = [&function](size_t index) { return function.Number(index); };
        if (function.name == L"translate") {
            transforms.append(std::make_shared<Translate>(n(0), n(1)));
        } else if (function.name == L"rotate") {
            transforms.append(std::make_shared<RotationTransform>(n(0), n(1), n(2)));
        } else if (function.name == L"matrix") {
            // An incomplete matrix means nothing.
            if (function.Count() >= 6)
                transforms.append(std::make_shared<Matrix3x3>(n(0), n(1), n(2), n(3), n(4), n(5)));
        } else if (function.name == L"scale") {
            // "scale(2)" gives 2 for both axes, while "scale(2,3)" gives 2 and 3.
            transforms.append(std::make_shared<Scale>(n(0), function.Count() > 1 ? n(1) : n(0)));
        }
    }
    return transforms;
}

// Resets the state of an earlier read and loads the model. For NotSvg the reason is left to the
// caller, as readFirst and readSecond word it differently; for NoElement it is the model's own.
SvgMain::ReadResult SvgMain::readDocument(CSVGDocument &document, QIODevice *device)
{
    m_readError.clear();
    m_rescaled = false;
    // The model refuses a text beyond its limit: no more is read.
    if (!document.LoadFromBytes(device->read(qint64(SVGLimits::MaxTextBytes) + 1))) {
        m_readError = document.GetLastError();
        return ReadResult::NoElement;
    }
    if (document.IsRootMade())
        return ReadResult::NotSvg;
    // Kept for expectedExtents, which runs after the document is gone.
    m_canvas = JobRange::drawingCanvas(*document.GetRoot());
    return ReadResult::Read;
}

SvgMain::ReadResult SvgMain::readFirst(QIODevice *device)
{
    CSVGDocument document;
    const ReadResult result = readDocument(document, device);
    if (result == ReadResult::Read)
        readSVG(document);
    else if (result == ReadResult::NotSvg)
        m_readError = tr("Not a valid SVG file");
    return result;
}

SvgMain::ReadResult SvgMain::readSecond(QIODevice *device, double w, double h, bool ratio)
{
    // Stored before reading; the height is provisional until the root's size is known.
    m_targetWidth = w;
    m_targetHeight = h;
    CSVGDocument document;
    const ReadResult result = readDocument(document, device);
    if (result == ReadResult::NotSvg)
        m_readError = tr("readSecond failed");
    // Returns before the walk, so polygonList keeps what it held, which is nothing in a fresh
    // object.
    if (result != ReadResult::Read)
        return result;
    const CSVGElement &root = *document.GetRoot();
    // Both sizes must be set before heightFor and the walk, since heightFor and rescaleGroup
    // divide by them.
    m_svgWidth = leadingDigits(root, L"width", m_svgWidth);
    m_svgHeight = leadingDigits(root, L"height", m_svgHeight);
    m_targetHeight = heightFor({w, h, ratio});
    readSVG(document, w, h, ratio);
    return result;
}

// With ratio, a drawing of 800 by 600 asked for at width 100 gets height 75, whatever height was
// asked for.
double SvgMain::heightFor(const Target &target) const
{
    // Without a usable width the drawing's ratio is unknown: the asked height holds.
    if (target.ratio && m_svgWidth > 0)
        return target.w * m_svgHeight / m_svgWidth;
    return target.h;
}

void SvgMain::readSVG(const CSVGDocument &document)
{
    walk(document, nullptr);
}

void SvgMain::readSVG(const CSVGDocument &document, double w, double h, bool ratio)
{
    // The reader keeps only a pointer to this local, which is enough because walk finishes before
    // it goes out of scope.
    const Target target{w, h, ratio};
    walk(document, &target);
}

void SvgMain::walk(const CSVGDocument &document, const Target *target)
{
    // Frees the polygons of an earlier read, so pointers taken from polygons() do not survive a
    // new one.
    qDeleteAll(polygonList);
    polygonList.clear();
    m_unread.clear();
    FigureReader reader(*this, target);
    WalkShapes(document, reader);
    if (!m_unread.isEmpty())
        qCDebug(lcFenlow) << "SVG elements not converted:" << unreadElements();
}

QString SvgMain::unreadElements() const
{
    // The map is sorted by its keys, so the names come out in that order and not in the drawing's.
    QStringList names;
    for (auto it = m_unread.cbegin(); it != m_unread.cend(); ++it)
        names << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
    return names.join(QStringLiteral(", "));
}

bool SvgMain::rescaleGroup(const TransformList &transforms, const Target &target) const
{
    const auto translate = lastOfType<Translate>(transforms, AbstractTransform::Translation);
    const auto scale = lastOfType<Scale>(transforms, AbstractTransform::Scaling);
    // Only a translated and scaled group (as potrace writes its trace) maps
    // to millimetres, and only when the root's size is known.
    if (!translate || !scale || scale->sx == 0 || scale->sy == 0 || m_svgWidth <= 0
        || m_svgHeight <= 0)
        return false;
    const double height = heightFor(target);
    // The absolute values remove the negative y scale of a trace, which turns the picture so that
    // y grows upwards.
    const double sx = std::fabs(scale->sx * target.w / m_svgWidth);
    const double sy = std::fabs(scale->sy * height / m_svgHeight);
    // Dividing by the old scale turns the shift into the group's inner units, so both shifts must
    // be computed before the scale is overwritten below.
    translate->dx = sx * translate->dx / scale->sx;
    translate->dy = sy * translate->dy / scale->sy;
    scale->sx = sx;
    scale->sy = sy;
    return true;
}
