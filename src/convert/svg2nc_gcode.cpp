#include "svg2nc.h"
#include "svg2nc_strokes.h"

#include "fenlowlog.h"
#include "gcodenumber.h"
#include "wholefilewriter.h"

#include <QLineF>

#include <cmath>
#include <functional>

namespace SVG2NC {

namespace {

constexpr double DefaultPixPmm = 10.0;
// Open strokes whose ends lie at most this far apart (mm) are cut as one.
constexpr double ContinueGapMm = 1.0;
constexpr int KnifeDepth = -3;
constexpr int KnifeLiftFeed = 1000;
constexpr int KnifeTravelFeed = 2000;
constexpr int OverlapPoints = 5;

double usablePixPmm(double pixPmm)
{
    if (std::isfinite(pixPmm) && pixPmm > 0 && std::isfinite(1.0 / pixPmm))
        return pixPmm;
    qCWarning(lcFenlow) << "Pixels per millimetre" << pixPmm << "cannot scale a drawing; using"
                        << DefaultPixPmm;
    return DefaultPixPmm;
}

// Writes the moves of one job: document points scaled to millimetres and
// shifted by the origin, each optionally widening an extents record.
class MoveWriter
{
public:
    MoveWriter(const QPoint &origin, double pixPmm, VERTEX *extents, bool firstPoint)
        : m_scale(1.0 / usablePixPmm(pixPmm)), m_origin(origin), m_extents(extents),
          m_firstPoint(firstPoint)
    {
    }

    QPointF map(const QPointF &document) const { return document * m_scale + m_origin; }

    void line(const QString &text) { lines << text; }
    void feed(int value) { lines << QStringLiteral("F%1").arg(value); }
    // "G1X…Y…F…": the move to the start of a cut.
    void moveTo(const QPointF &document, int feed)
    {
        lines << QStringLiteral("G1%1F%2").arg(coordinates(document)).arg(feed);
    }
    // "G1X…Y…": a cut; the point becomes the current point.
    void cutTo(const QPointF &document)
    {
        lines << QStringLiteral("G1") + coordinates(document);
        current = document;
    }
    void cutAfterFirst(const QPolygonF &polygon)
    {
        for (int i = 1; i < polygon.size(); ++i)
            cutTo(polygon.at(i));
    }

    QStringList lines;
    QPointF current;

private:
    QString coordinates(const QPointF &document)
    {
        const QPointF mm = map(document);
        if (m_extents)
            m_extents->widen(m_firstPoint, mm.x(), mm.y());
        return QLatin1Char('X') + GcodeNumber::fixed(mm.x(), 3) + QLatin1Char('Y') + GcodeNumber::fixed(mm.y(), 3);
    }

    double m_scale;
    QPointF m_origin;
    VERTEX *m_extents;
    bool m_firstPoint;
};

// Open strokes nearest end first. A stroke that starts within the gap of the
// last one is cut on from there; any other starts with `startCut`.
void writeOpenStrokes(StrokeSet &strokes, MoveWriter &writer,
                      const std::function<void(const QPointF &start)> &startCut)
{
    bool first = true;
    QPointF previousEnd;
    while (!strokes.open.isEmpty()) {
        const BasicPolygon *stroke = strokes.takeNearestOpen(writer.current);
        const QPointF start = stroke->first();
        const double gap = QLineF(writer.map(previousEnd), writer.map(start)).length();
        if (!first)
            qCDebug(lcFenlow) << "断开路径为 " << "prePoints=" << previousEnd
                              << " nextPoints=" << start << " 距离为=" << gap;
        if (first || !(gap <= ContinueGapMm)) {
            startCut(start);
        } else {
            writer.line(QStringLiteral(";next openoptimizedPoly"));
            writer.cutTo(start);
        }
        writer.cutAfterFirst(*stroke);
        previousEnd = stroke->last();
        first = false;
    }
}

void logCounts(int polygons, const StrokeSet &strokes)
{
    qCDebug(lcFenlow) << "Poly count: " << polygons << " OpenoptimizedPoly :" << strokes.open.size()
                      << " CloseoptimizedPoly :" << strokes.closed.size();
}

void writeFile(const QString &path, const QStringList &lines)
{
    if (path.isEmpty())
        return;
    QString error;
    if (!WholeFileWriter::write(path, (lines.join('\n') + '\n').toUtf8(), &error))
        qCWarning(lcFenlow) << "Cannot write" << path << ":" << error;
}

double polygonArea(const QPolygonF &polygon)
{
    if (polygon.size() < 3)
        return 0;
    double twice = 0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF &a = polygon.at(i);
        const QPointF &b = polygon.at((i + 1) % polygon.size());
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::fabs(twice) / 2;
}

double polylineLength(const QPolygonF &polygon)
{
    double length = 0;
    for (int i = 1; i < polygon.size(); ++i)
        length += QLineF(polygon.at(i - 1), polygon.at(i)).length();
    return length;
}

// Smallest area first, so inner outlines are cut while the material around
// them still holds. An exchange sort: equal areas are never swapped.
void sortByArea(QList<BasicPolygon *> &outlines)
{
    QVector<double> areas;
    for (const BasicPolygon *outline : qAsConst(outlines))
        areas << polygonArea(*outline);
    for (int i = 0; i + 1 < outlines.size(); ++i) {
        for (int j = i + 1; j < outlines.size(); ++j) {
            if (areas[i] > areas[j]) {
                outlines.swapItemsAt(i, j);
                std::swap(areas[i], areas[j]);
            }
        }
    }
}

// The cut runs on past its start over up to five points, so the blade
// closes the outline cleanly.
void addOverlap(BasicPolygon &outline)
{
    const int count = std::min(int(outline.size()), OverlapPoints);
    for (int i = 0; i < count; ++i)
        outline << outline.at(i);
}

// Short outlines are cut slowly; long ones at the job's speed.
int outlineFeed(const QPolygonF &outline, int speed)
{
    if (outline.size() < 3)
        return 50;
    const double length = polylineLength(outline);
    if (length > 1000)
        return speed;
    if (length > 50)
        return int(length * 0.5);
    return 50;
}

} // namespace

QRectF SVG2NC::canvasInJob(const QPoint &origin, double pixPmm) const
{
    if (m_canvas.isNull())
        return QRectF();
    // The moves keep the drawing's own box (the flip turns it over in
    // place), scaled and shifted as MoveWriter writes them.
    const double scale = 1.0 / usablePixPmm(pixPmm);
    return QRectF(m_canvas.topLeft() * scale + origin, m_canvas.size() * scale);
}

QStringList SVG2NC::generateGCode(const QPoint &origin, int power, int speed, double pixPmm,
                                  const QString &path, VERTEX &extents, bool firstPoint)
{
    MoveWriter writer(origin, pixPmm, &extents, firstPoint);
    writer.line(QStringLiteral("M3S0"));
    StrokeSet strokes(polygonList, StrokeSet::NearestAfterEachChain);
    logCounts(polygonList.size(), strokes);

    const auto startCut = [&](const QPointF &start) {
        writer.line(QStringLiteral("M3S0"));
        writer.moveTo(start, speed);
        writer.line(QStringLiteral("S%1").arg(power));
    };
    for (const BasicPolygon *outline : qAsConst(strokes.closed)) {
        startCut(outline->first());
        writer.cutAfterFirst(*outline);
    }
    writeOpenStrokes(strokes, writer, startCut);
    writer.line(QStringLiteral("M5"));
    writeFile(path, writer.lines);
    return writer.lines;
}

QStringList SVG2NC::generateCropGCode(const QPoint &origin, int /*power*/, int speed,
                                      double pixPmm, const QString &path, VERTEX & /*extents*/,
                                      bool /*firstPoint*/)
{
    MoveWriter writer(origin, pixPmm, nullptr, false);
    writer.line(QStringLiteral("G90"));
    StrokeSet strokes(polygonList, StrokeSet::KeepReadingOrder);
    sortByArea(strokes.closed);
    for (BasicPolygon *outline : qAsConst(strokes.closed))
        addOverlap(*outline);
    logCounts(polygonList.size(), strokes);

    const auto lift = [&] {
        writer.feed(KnifeLiftFeed);
        writer.line(QStringLiteral("G1Z0"));
    };
    const auto plunge = [&] { writer.line(QStringLiteral("G1Z%1").arg(KnifeDepth)); };
    for (const BasicPolygon *outline : qAsConst(strokes.closed)) {
        lift();
        writer.moveTo(outline->first(), KnifeTravelFeed);
        writer.feed(KnifeLiftFeed);
        plunge();
        writer.feed(speed);
        writer.feed(outlineFeed(*outline, speed));
        writer.cutAfterFirst(*outline);
    }
    lift();
    writer.feed(speed);

    const bool hasOpenStrokes = !strokes.open.isEmpty();
    writeOpenStrokes(strokes, writer, [&](const QPointF &start) {
        lift();
        writer.moveTo(start, speed);
        plunge();
    });
    // Whatever moves next, the park or the next copy of a grid, must not
    // drag the blade through the material.
    if (hasOpenStrokes)
        lift();
    writeFile(path, writer.lines);
    return writer.lines;
}

} // namespace SVG2NC
