/*
 * Turns a rectangle size and a canvas centre into G-code, either to burn the rectangle or to trace
 * its outline. corners() converts to work coordinates, and both line builders take its result, so
 * preview and burn share the same corners. Each job starts in absolute mode with the laser enabled
 * at zero power and ends by switching it off.
 */
#include "calibrationrectangle.h"

#include "gcodenumber.h"

namespace CalibrationRectangle {

namespace {

// S values on the machine's 0-1000 scale: edges burn at 40 percent, marks at 20.
constexpr int edgePower = 400;
constexpr int markPower = 200;

QString move(const QString &pattern, double x, double y)
{
    // The two-argument arg() fills both placeholders in one pass, so the text put in for x is not
    // searched for %2.
    return pattern.arg(GcodeNumber::shortest(x), GcodeNumber::shortest(y));
}

QString travel(double x, double y, int feed)
{
    // A G1 with S0 moves at the given feed without burning.
    return move(QStringLiteral("G1 X%1 Y%2 S0 F") + QString::number(feed), x, y);
}

QString burn(double x, double y, int power, int feed)
{
    return move(QStringLiteral("G1 X%1 Y%2 S") + QString::number(power) + QStringLiteral(" F") + QString::number(feed),
                x, y);
}

// A stroke that keeps the feed of the line before.
QString stroke(double x, double y, int power)
{
    return move(QStringLiteral("G1 X%1 Y%2 S") + QString::number(power), x, y);
}

QStringList jobStart()
{
    return {QStringLiteral(";engrave_start"), QStringLiteral("G90"), QStringLiteral("M3 S0")};
}

} // namespace

Corners corners(const QSize &size, const QPointF &canvasCenter)
{
    // Dividing by 2.0 keeps the half millimetre of an odd size.
    const double halfWidth = size.width() / 2.0;
    const double halfHeight = size.height() / 2.0;
    const double cx = canvasCenter.x();
    const double cy = canvasCenter.y();
    // Work y points up, so the centre's y is negated and the top edge adds half the height. A 100
    // x 60 size centred on scene (200, 150) gives p5 = (150, -120) and p7 = (250, -180).
    return {QPointF(cx - halfWidth, -cy + halfHeight), QPointF(cx + halfWidth, -cy + halfHeight),
            QPointF(cx + halfWidth, -cy - halfHeight), QPointF(cx - halfWidth, -cy - halfHeight)};
}

// The edges are burned clockwise from the top left. With p5 at X150 and p6 at X250, the top one
// runs from X145 to X255. The marks lie diagonally outside their corners, 2 to 5 mm from both edge
// lines, so they stay clear of the overrunning edges.
QStringList carvingLines(const Corners &c)
{
    QStringList lines = jobStart();
    lines << travel(c.p5.x() - 5, c.p5.y(), 6000) << burn(c.p6.x() + 5, c.p6.y(), edgePower, 3000)
          << travel(c.p6.x(), c.p6.y() + 5, 1000) << burn(c.p7.x(), c.p7.y() - 5, edgePower, 3000)
          << travel(c.p7.x() + 5, c.p7.y(), 1000) << burn(c.p8.x() - 5, c.p8.y(), edgePower, 3000)
          << travel(c.p8.x(), c.p8.y() - 5, 1000) << burn(c.p5.x(), c.p5.y() + 5, edgePower, 3000);
    // Top left: one side of its square.
    lines << travel(c.p5.x() - 5, c.p5.y() + 5, 6000) << burn(c.p5.x() - 2, c.p5.y() + 5, markPower, 1000);
    // Top right: two sides.
    lines << travel(c.p6.x() + 2, c.p6.y() + 5, 6000) << burn(c.p6.x() + 5, c.p6.y() + 5, markPower, 1000)
          << stroke(c.p6.x() + 5, c.p6.y() + 2, markPower);
    // Bottom right: three sides.
    lines << travel(c.p7.x() + 5, c.p7.y() - 2, 6000) << burn(c.p7.x() + 5, c.p7.y() - 5, markPower, 1000)
          << stroke(c.p7.x() + 2, c.p7.y() - 5, markPower) << stroke(c.p7.x() + 2, c.p7.y() - 2, markPower);
    // Bottom left: the closed square.
    lines << travel(c.p8.x() - 2, c.p8.y() - 2, 6000) << burn(c.p8.x() - 2, c.p8.y() - 5, markPower, 1000)
          << stroke(c.p8.x() - 5, c.p8.y() - 5, markPower) << stroke(c.p8.x() - 5, c.p8.y() - 2, markPower)
          << stroke(c.p8.x() - 2, c.p8.y() - 2, markPower);
    lines << QStringLiteral("M5");
    return lines;
}

QStringList previewLines(const Corners &c, int powerPercent, int speed)
{
    const int power = 10 * powerPercent;
    QStringList lines = jobStart();
    // The head goes to p8 unlit, and the loop below ends on p8 too, which closes the outline. The
    // feed is modal: the second F line sets the speed for all four strokes, which carry none
    // themselves.
    lines << QStringLiteral("F6000") << move(QStringLiteral("G1 X%1 Y%2 S0"), c.p8.x(), c.p8.y())
          << QStringLiteral("F") + QString::number(speed);
    for (const QPointF &corner : {c.p5, c.p6, c.p7, c.p8})
        lines << stroke(corner.x(), corner.y(), power);
    lines << QStringLiteral("M5");
    return lines;
}

} // namespace CalibrationRectangle
