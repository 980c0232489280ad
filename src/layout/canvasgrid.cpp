/*
 * Turns a visible canvas rectangle into grid lines and the numbers beside them, leaving the
 * drawing to the caller. Both axes take their positions from one helper, so lines and labels stay
 * paired.
 */
#include "canvasgrid.h"

#include <QFontMetrics>

#include <cmath>

namespace {

constexpr int gridStep = 10;

// Every whole millimetre from low (cut toward zero) to high that carries a
// grid line: the non-zero multiples of the step.
QVector<int> gridPositions(double low, double high)
{
    // From -25.5 to 25 the result is -20, -10, 10, 20; the remainder test holds for negative
    // numbers too.
    QVector<int> positions;
    for (int k = int(std::trunc(low)); k <= high; ++k) {
        if (k != 0 && k % gridStep == 0)
            positions.append(k);
    }
    return positions;
}

} // namespace

CanvasGrid canvasGrid(const QRectF &visibleCanvas, const QFontMetrics &metrics)
{
    CanvasGrid grid;
    const double left = visibleCanvas.left();
    const double top = visibleCanvas.top();
    const double right = visibleCanvas.right();
    const double bottom = visibleCanvas.bottom();
    const int height = metrics.height();
    for (int x : gridPositions(left, right)) {
        grid.lines.append(QLineF(x, top, x, bottom));
        const QString text = QString::number(x);
        const int width = metrics.horizontalAdvance(text);
        // Centred on its line, just below scene y 0.
        grid.labels.append({QRectF(x - width / 2, 2, width + 1, height), text});
    }
    for (int y : gridPositions(top, bottom)) {
        grid.lines.append(QLineF(left, y, right, y));
        // Scene y grows downward, so the line at -30 is labelled 30.
        const QString text = QString::number(-y);
        const int width = metrics.horizontalAdvance(text);
        // The rectangle ends at x = 0, which lines the numbers up against the Y axis whatever
        // their width.
        grid.labels.append({QRectF(-width - 1, y - height / 2, width + 1, height), text});
    }
    return grid;
}
