/*
 * Turns the layout's vector items into G-code outlines. vectorShapesOf reads the scene into
 * records, and writeVectorShape takes one record and picks the writer for its kind, without
 * touching the scene. The writers append their lines to the body of the LayoutJobState and report
 * the points they cover to the same object, so the recorded extent follows the text. Scene y
 * points down and machine y up, so y changes sign between item and line.
 */
#include "gcodeline.h"
#include "layergraphicsshapes.h"
#include "layoutentries.h"
#include "layoutgcode.h"

#include <QGraphicsScene>
#include <QTransform>

#include <cmath>

namespace {

QString moveLine(const QPointF &point, int power)
{
    return GcodeLine("G1 X").fixed(point.x()).text(" Y").fixed(point.y()).text(" S").integer(power);
}

// The corners of a shape centred on the origin, placed on the machine: the
// corner list is turned by 180 degrees less the item's angle, which maps the
// outline onto the item's (each corner onto its mirror partner).
QVector<QPointF> placedCorners(const LayoutVectorShape &shape, const QVector<QPointF> &corners)
{
    // Corner (x, y) lands where the item shows (-x, y), so a corner list must be symmetric about
    // its vertical axis or the engraving comes out mirrored. At angle 0 the triangle's (0, -h)
    // becomes (0, h), its apex pointing up on the machine.
    const QTransform turn = QTransform().rotate(180 - shape.angle);
    const QPointF centre(shape.pos.x(), -shape.pos.y());
    QVector<QPointF> placed;
    placed.reserve(corners.size());
    for (const QPointF &corner : corners)
        placed << turn.map(corner) + centre;
    return placed;
}

// Per pass: to the first corner with the laser off at 6000 mm/min, then
// around the closed outline at the shape's speed and power.
void writeOutlinePasses(const LayoutVectorShape &shape, const QVector<QPointF> &corners, LayoutJobState &state)
{
    // The feed stays in force until the next F, so F6000 is repeated: the previous pass left the
    // shape's speed behind.
    for (int pass = 1; pass <= shape.passes; ++pass) {
        state.body << GcodeLine(";paintCount|").integer(pass) << QStringLiteral("F6000")
                   << moveLine(corners.first(), 0) << GcodeLine("F").integer(shape.speed);
        // Counting up to size() with the modulo closes the outline: four corners are visited as 1,
        // 2, 3, 0. The list must not be empty, as first() is read before this loop.
        for (int i = 1; i <= corners.size(); ++i)
            state.body << moveLine(corners.at(i % corners.size()), shape.power);
        for (const QPointF &corner : corners)
            state.addPoint(corner.x(), corner.y());
    }
}

void writeRectangle(const LayoutVectorShape &shape, LayoutJobState &state)
{
    const double w = shape.size.width() / 2;
    const double h = shape.size.height() / 2;
    state.body << QStringLiteral("M3S0") << GcodeLine(";paintCounts|").integer(shape.passes);
    writeOutlinePasses(shape, placedCorners(shape, {{-w, -h}, {w, -h}, {w, h}, {-w, h}}), state);
}

void writeTriangle(const LayoutVectorShape &shape, LayoutJobState &state)
{
    // The engraved triangle keeps whole millimetres of half its size.
    const double w = std::trunc(shape.size.width() / 2);
    // A height of 25 gives h = 12, so the triangle is engraved 24 high.
    const double h = std::trunc(shape.size.height() / 2);
    state.body << QStringLiteral("M3 S0") << GcodeLine(";paintCounts|").integer(shape.passes);
    writeOutlinePasses(shape, placedCorners(shape, {{0, -h}, {-w, h}, {w, h}}), state);
}

void writeCircle(const LayoutVectorShape &shape, LayoutJobState &state)
{
    // The panel keeps circles round: the width alone gives the radius.
    const double r = shape.size.width() / 2;
    const double cx = shape.pos.x();
    const double cy = -shape.pos.y();
    // F6000 is needed only once here: each circle ends where the next pass starts, so later
    // positioning moves have no length.
    state.body << QStringLiteral("M3 S0") << GcodeLine(";paintCounts|").integer(shape.passes)
               << QStringLiteral("F6000");
    for (int pass = 1; pass <= shape.passes; ++pass) {
        state.body << GcodeLine(";paintCount|").integer(pass) << moveLine({cx + r, cy}, 0)
                   << GcodeLine("F").integer(shape.speed)
                   << GcodeLine("G2 X").fixed(cx + r).text(" Y").fixed(cy).text(" I").fixed(-r).text(" J")
                          .fixed(0).text(" S").integer(shape.power);
        // The moves name a single point of the circle, so the corners of its bounding box are
        // reported instead.
        state.addPoint(cx - r, cy - r);
        state.addPoint(cx + r, cy - r);
        state.addPoint(cx - r, cy + r);
        state.addPoint(cx + r, cy + r);
    }
}

// The strokes turned about their centre by the item's angle and placed at
// the item, in machine coordinates rounded as they are written. Strokes
// without points are left out.
QList<QVector<QPointF>> placedStrokes(const LayoutVectorShape &shape)
{
    const double a = shape.angle * M_PI / 180;
    const double cosA = std::cos(a);
    const double sinA = std::sin(a);
    QList<QVector<QPointF>> placed;
    for (const QVector<QPointF> &stroke : shape.strokes) {
        // Dropping empty strokes here lets writePolyline call first() on every stroke it gets.
        if (stroke.isEmpty())
            continue;
        QVector<QPointF> points;
        points.reserve(stroke.size());
        for (const QPointF &p : stroke) {
            const QPointF d = p - shape.centre;
            // The turn is done in scene coordinates and y is negated afterwards; negating first
            // would reverse the rotation.
            const double x = shape.pos.x() + d.x() * cosA - d.y() * sinA;
            const double y = shape.pos.y() + d.x() * sinA + d.y() * cosA;
            points << QPointF(fixed2(x).toDouble(), fixed2(-y).toDouble());
        }
        placed << points;
    }
    return placed;
}

void writePolyline(const LayoutVectorShape &shape, LayoutJobState &state)
{
    const QList<QVector<QPointF>> strokes = placedStrokes(shape);
    // With no stroke left, not even the pass header is written.
    if (strokes.isEmpty())
        return;
    state.body << GcodeLine(";paintCounts|").integer(shape.passes) << QStringLiteral("M3 S0");
    const auto moveTo = [&state](const QPointF &point, int power) {
        state.body << moveLine(point, power);
        state.addPoint(point.x(), point.y());
    };
    for (int pass = 1; pass <= shape.passes; ++pass) {
        state.body << GcodeLine(";paintCount|").integer(pass) << QStringLiteral("F6000");
        moveTo(strokes.first().first(), 0);
        state.body << GcodeLine("F").integer(shape.speed);
        for (int s = 0; s < strokes.size(); ++s) {
            const QVector<QPointF> &stroke = strokes.at(s);
            // For the first stroke this repeats the point already reached at 6000 mm/min; for
            // later ones it is the laser-off travel between strokes, at the shape's speed.
            moveTo(stroke.first(), 0);
            // Every later stroke burns a dot at its start, as the pen drew it.
            for (int i = s == 0 ? 1 : 0; i < stroke.size(); ++i)
                moveTo(stroke.at(i), shape.power);
        }
    }
}

LayoutVectorShape shapeRecord(const layerGraphicsItem &item)
{
    LayoutVectorShape shape;
    shape.label = LayoutEntries::itemLabel(item);
    shape.kind = item.getKind();
    shape.pos = item.pos();
    shape.size = item.getSize();
    shape.angle = item.getRotateAngle();
    shape.passes = item.getPaintCounts();
    shape.speed = item.getRunSpeed();
    shape.power = item.getLaserPower();
    // Both casts give null for items of other classes, whose records then keep the initial values
    // of these fields.
    if (const auto *outline = dynamic_cast<const layerGraphicsShapeItem *>(&item))
        shape.lineOnly = outline->getLineOnly();
    if (const auto *polyline = dynamic_cast<const LayerGraphicsItemLineSegment *>(&item)) {
        shape.strokes = polyline->scaledStrokes;
        shape.centre = polyline->center;
    }
    return shape;
}

} // namespace

QList<LayoutVectorShape> vectorShapesOf(const QGraphicsScene &scene)
{
    QList<LayoutVectorShape> shapes;
    for (QGraphicsItem *item : LayoutEntries::itemsTopmostFirst(scene)) {
        const auto *layoutItem = dynamic_cast<const layerGraphicsItem *>(item);
        // The range test relies on the order of the kind enumerators: a kind placed between these
        // two is collected as well, and writeVectorShape ignores it unless it has a case there.
        if (layoutItem && layoutItem->getKind() >= KindRect && layoutItem->getKind() <= KindLineSegment)
            shapes << shapeRecord(*layoutItem);
    }
    return shapes;
}

void writeVectorShape(const LayoutVectorShape &shape, LayoutJobState &state)
{
    // Closed shapes are written here only when lineOnly is set; a polyline is written regardless
    // of it.
    switch (shape.kind) {
    case KindRect:
        if (shape.lineOnly)
            writeRectangle(shape, state);
        break;
    case KindTriangle:
        if (shape.lineOnly)
            writeTriangle(shape, state);
        break;
    case KindCircular:
        if (shape.lineOnly)
            writeCircle(shape, state);
        break;
    case KindLineSegment:
        writePolyline(shape, state);
        break;
    default:
        break;
    }
}
