/*
 * Turns a view height and a knife depth into the lines, text positions and texts of the ruler.
 */
#include "depthruler.h"

DepthRuler DepthRuler::forView(int height, double depth)
{
    DepthRuler ruler;
    ruler.spine = QLineF(2, kMargin, 2, height - kMargin);
    // A height of 600 gives 400 / 40 = 10 pixels a step, so a depth of 5 mm puts the marker at 100
    // + 2 * 5 * 10 = 200.
    const double step = double(height - 2 * kMargin) / kSteps;
    for (int i = 0; i <= kSteps; ++i) {
        const int y = int(kMargin + i * step);
        if (i % 20 == 0)
            ruler.ticks.append(QLineF(2, y, 12, y));
        ruler.ticks.append(QLineF(2, y, i % 2 ? 4 : 7, y));
    }
    // Each step stands for half a millimetre.
    const double markerY = kMargin + 2 * depth * step;
    ruler.marker = QLineF(2, int(markerY), 62, int(markerY));
    ruler.markerTextPosition = QPointF(64, int(markerY + 3));
    ruler.markerText = QStringLiteral("- ") + QString::number(depth, 'g', 6);
    ruler.zeroTextPosition = QPointF(17, 104);
    ruler.zeroText = QStringLiteral("Z = 0");
    return ruler;
}
