/*
 * Paints the simulation view in two passes: the white ground and the tool path behind, then the
 * grid, axes, numbers and job frame in front, each by its own option. The points and the path
 * layer's picture belong together, so the methods that hand out or change the points also reset
 * the picture. How much of the path shows follows from progress, which is cut to the number of
 * points before painting. Scene y grows downwards while machine Y grows upwards, so labels negate
 * y.
 */
#include "simulationscene.h"

#include <QFontMetrics>
#include <QGraphicsView>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const char kLabelFont[] = "微软雅黑";

// The tick positions of one axis: every whole multiple of 10 but 0 from the
// low end truncated to the high end.
QVector<int> ticks(double low, double high)
{
    QVector<int> result;
    // The cast cuts towards zero: -25.7 to 20 gives -20, -10, 10 and 20, while a low end of 10.4
    // still yields 10, just outside the range.
    for (int k = int(low); k <= high; ++k)
        if (k != 0 && k % 10 == 0)
            result.append(k);
    return result;
}

QFont labelFont(double pointSize)
{
    QFont font(QString::fromUtf8(kLabelFont));
    // The sizes may be fractions, such as the frame's 1.2, which the integer setPointSize could
    // not hold.
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace

simulationScene::simulationScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

void simulationScene::clearPoints()
{
    m_points.clear();
    m_pathLayer.reset();
}

void simulationScene::appendPoint(const ncSegment &point)
{
    m_points.append(point);
    m_pathLayer.reset();
}

// Resets the picture once for a whole filling, where appendPoint does so for each point. The reset
// happens before the caller writes, so fetch the reference anew for each filling: replacing points
// after a paint would leave the old picture in use.
QVector<ncSegment> &simulationScene::pointsToFill()
{
    m_pathLayer.reset();
    return m_points;
}

void simulationScene::changeRegion(double width, double height, int)
{
    m_regionWidth = width;
    m_regionHeight = height;
}

// One device pixel at the zoom of the first view; a scene shown by no view
// draws at scale 1.
double simulationScene::penWidth() const
{
    const QList<QGraphicsView *> shownBy = views();
    // Dividing by the zoom cancels the view's scaling: a lineWidth of 1 at zoom 4 gives 0.25 scene
    // units. A rotated or mirrored view can have an m11 of zero or less, and then scale 1 stands
    // in.
    const double scale = shownBy.isEmpty() ? 1.0 : shownBy.first()->transform().m11();
    return lineWidth / (scale > 0 ? scale : 1.0);
}

void simulationScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsScene::drawBackground(painter, rect);
    painter->save();
    painter->setPen(Qt::white);
    painter->setBrush(Qt::white);
    // Reaches past the exposed area on every side, so that no unpainted edge shows.
    painter->drawRect(rect.adjusted(-1, -1, 2, 2));
    painter->restore();
    if (m_points.isEmpty())
        return;
    // Writes the cut value back to the member, so a progress left over from a longer job comes
    // down to this one's end. The path layer relies on it, since it reads the points up to count
    // without checking.
    progress = std::min(progress, double(m_points.size()));
    // A point begun counts as shown: progress 2.3 draws 3 points.
    const int count = int(std::ceil(progress));
    m_pathLayer.paint(painter, m_points, count, penWidth());
}

void simulationScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    const QRectF r = sceneRect();
    const Area area{std::max(r.left(), rect.left()),     std::max(r.top(), rect.top()),
                    std::min(r.right(), rect.right()),   std::min(r.bottom(), rect.bottom()),
                    std::min(r.width(), rect.width()),   std::min(r.height(), rect.height())};
    // This pen is the starting point for the helpers below. The grid uses it as it is, nearly
    // transparent; the others copy it, keep its width and replace its colour, and restore the
    // painter so that the next one finds it unchanged.
    painter->setPen(QPen(QBrush(QColor(0, 0, 0, 30)), penWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (showGrid)
        drawGrid(painter, area);
    if (showCoordinate)
        drawAxes(painter, area);
    if (showCoordinateNumber)
        drawAxisNumbers(painter, area);
    if (showCornerPoint && !m_points.isEmpty())
        drawJobFrame(painter);
}

// The zero lines are the axes' own option.
void simulationScene::drawGrid(QPainter *painter, const Area &area) const
{
    QVector<QLineF> lines;
    for (int x : ticks(area.left, area.right))
        lines.append(QLineF(x, area.top, x, area.top + area.height));
    for (int y : ticks(area.top, area.bottom))
        lines.append(QLineF(area.left, y, area.left + area.width, y));
    painter->drawLines(lines);
}

// The machine's positive directions solid, the negative ones dotted, and a
// red dot at the origin.
void simulationScene::drawAxes(QPainter *painter, const Area &area) const
{
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(Qt::gray);
    const auto line = [&](Qt::PenStyle style, const QPointF &from, const QPointF &to) {
        pen.setStyle(style);
        painter->setPen(pen);
        painter->drawLine(from, to);
    };
    line(Qt::DotLine, QPointF(area.left, 0), QPointF(0, 0));
    line(Qt::SolidLine, QPointF(0, 0), QPointF(area.left + area.width, 0));
    // The positive half of Y runs from the origin up to the top edge, because smaller scene y is
    // higher on the screen.
    line(Qt::SolidLine, QPointF(0, area.top), QPointF(0, 0));
    line(Qt::DotLine, QPointF(0, 0), QPointF(0, area.top + area.height));
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::red);
    // Sized in scene units, so the dot grows with the zoom while the lines keep their width.
    painter->drawEllipse(QRectF(-0.8, -0.8, 1.6, 1.6));
    painter->restore();
}

// The numbers are machine coordinates: a tick at scene y 20 reads -20.
void simulationScene::drawAxisNumbers(QPainter *painter, const Area &area) const
{
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(Qt::gray);
    painter->setPen(pen);
    painter->setFont(labelFont(3));
    // Taken after setFont, as the metrics describe the font set at the time of the call.
    const QFontMetrics metrics = painter->fontMetrics();
    const int h = metrics.height();
    for (int x : ticks(area.left, area.right)) {
        const QString text = QString::number(x);
        const int w = metrics.horizontalAdvance(text);
        // Centred under its tick, 2 units below the X axis; w / 2 is an integer division, so an
        // odd width sits half a unit to the right.
        painter->drawText(QRectF(x - w / 2, 2, w, h), text);
    }
    for (int y : ticks(area.top, area.bottom)) {
        const QString text = QString::number(-y);
        const int w = metrics.horizontalAdvance(text);
        // Ends 2 units left of the Y axis whatever its length: a text 6 wide spans -8 to -2.
        painter->drawText(QRectF(-2 - w, y - h / 2, w, h), text);
    }
    painter->restore();
}

// Joins the axes when the job lies right of or above them.
void simulationScene::drawJobFrame(QPainter *painter) const
{
    // The frame and its labels come from the scene rect and not from the points, so they fit the
    // job only while the scene rect is set to its extents.
    const QRectF r = sceneRect();
    painter->save();
    painter->setFont(labelFont(1.2));
    QPen pen = painter->pen();
    pen.setColor(Qt::red);
    pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    // A job whose left edge is at 20 gets its horizontal lines from 0, one at -5 from -5. In the
    // same way a bottom edge at scene y -30, above the X axis, takes the vertical lines on down to
    // 0.
    const double left = std::min(0.0, r.left());
    const double bottom = std::max(0.0, r.bottom());
    painter->drawLine(QPointF(left, r.top()), QPointF(r.right(), r.top()));
    painter->drawLine(QPointF(left, r.bottom()), QPointF(r.right(), r.bottom()));
    painter->drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), bottom));
    painter->drawLine(QPointF(r.right(), r.top()), QPointF(r.right(), bottom));
    const QFontMetrics metrics = painter->fontMetrics();
    const int h = metrics.height();
    const auto label = [](const QPointF &corner) {
        return QStringLiteral("(%1,%2)").arg(corner.x(), 0, 'f', 2).arg(-corner.y(), 0, 'f', 2);
    };
    // The right-hand labels are moved left by their own width, so that they end at the corner
    // instead of starting there.
    const auto width = [&](const QPointF &corner) { return metrics.horizontalAdvance(label(corner)); };
    painter->drawText(QPointF(r.left(), r.top() - 1), label(r.topLeft()));
    painter->drawText(QPointF(r.right() - width(r.topRight()), r.top() - 1), label(r.topRight()));
    // drawText places the baseline at the point, so the lower labels go down by the text height
    // plus 1 to clear the frame, while the upper ones need only the gap of 1.
    painter->drawText(QPointF(r.left(), r.bottom() + h + 1), label(r.bottomLeft()));
    painter->drawText(QPointF(r.right() - width(r.bottomRight()), r.bottom() + h + 1), label(r.bottomRight()));
    painter->restore();
}
