/*
 * Turns an item's size, position and angle into G-code lines that run the laser around its
 * outline. turnedCorners works out the corners and traceCommands strings them into moves. Both
 * depend on the order of the array: the trace starts at index 0 and closes there.
 */
#include "itemframepreview.h"

#include "gcodenumber.h"

#include <QtMath>

#include <cmath>

namespace ItemFramePreview {
namespace {

constexpr double kCornerResolutionMm = 1e-6;

// Whole millimetres; an item narrower or lower than 1 mm traces its centre.
QSizeF tracedSize(const QSizeF &size)
{
    // The cut is toward zero: 20.9 x 10.2 traces as 20 x 10, while 0.8 x 30 collapses to the
    // centre on both axes.
    const int width = int(size.width());
    const int height = int(size.height());
    if (width < 1 || height < 1)
        return QSizeF(0, 0);
    return QSizeF(width, height);
}

// Adding 0.0 turns a rounded -0 into 0.
double rounded(double value)
{
    return std::round(value / kCornerResolutionMm) * kCornerResolutionMm + 0.0;
}

QString move(const char *start, const QPointF &corner)
{
    return QStringLiteral("%1 X%2 Y%3")
        .arg(QLatin1String(start), GcodeNumber::shortest(corner.x()), GcodeNumber::shortest(corner.y()));
}

} // namespace

std::array<QPointF, 4> turnedCorners(const QSizeF &size, const QPointF &scenePos, double rotateAngle)
{
    const QSizeF traced = tracedSize(size);
    const double halfW = traced.width() / 2;
    const double halfH = traced.height() / 2;
    const QPointF centre(scenePos.x(), -scenePos.y());
    // With y flipped, a clockwise turn on the canvas becomes a negative angle. At 90 degrees,
    // theta is 270 and the offset (-10, -5) turns to (-5, 10).
    const double theta = qDegreesToRadians(360 - rotateAngle);
    const double cosT = std::cos(theta);
    const double sinT = std::sin(theta);
    const QPointF offsets[] = {{-halfW, -halfH}, {-halfW, halfH}, {halfW, halfH}, {halfW, -halfH}};
    std::array<QPointF, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const QPointF &d = offsets[i];
        corners[i] = QPointF(rounded(centre.x() + d.x() * cosT - d.y() * sinT),
                             rounded(centre.y() + d.x() * sinT + d.y() * cosT));
    }
    return corners;
}

QStringList traceCommands(const std::array<QPointF, 4> &corners, int previewSpeed, int repeats)
{
    const QStringList edges{move("G1", corners[1]), move("G1", corners[2]), move("G1", corners[3]),
                            move("G1", corners[0])};
    QStringList commands{QStringLiteral("F3000"), move("G90 G1", corners[0]),
                         QStringLiteral("F%1").arg(previewSpeed)};
    // The bound is inclusive, so 0 repeats still traces the outline once.
    for (int round = 0; round <= repeats; ++round)
        commands << edges;
    return commands;
}

} // namespace ItemFramePreview
