#include "mygraphicsscene.h"

#include <QFontMetrics>
#include <QGraphicsView>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kGridStep = 10;   // millimetres
// A bed this many grid steps across is drawn without its grid: its lines
// would merge into grey and take long to draw.
constexpr double kMostGridSteps = 2000;
const QColor kSurround(240, 240, 240);

// The multiples of the grid step within [low, high], without 0, where the axes lie.
QVector<int> gridPositions(double low, double high)
{
    QVector<int> positions;
    if (!(high >= low) || (high - low) / kGridStep > kMostGridSteps)
        return positions;
    for (int k = int(std::ceil(low / kGridStep)) * kGridStep; k <= high; k += kGridStep)
        if (k != 0)
            positions.append(k);
    return positions;
}

QFont labelFont()
{
    // A scene size: the labels grow and shrink with the view.
    QFont font(QStringLiteral("微软雅黑"));
    font.setPointSizeF(3);
    return font;
}

} // namespace

myGraphicsScene::myGraphicsScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

myGraphicsScene::~myGraphicsScene() = default;

void myGraphicsScene::changeRegion(double width, double height, ECoordinateSystem)
{
    m_regionWidth = width;
    m_regionHeight = height;
}

double myGraphicsScene::firstViewScale() const
{
    const QList<QGraphicsView *> shown = views();
    if (shown.isEmpty())
        return 1;
    const double scale = std::abs(shown.first()->transform().m11());
    return scale > 0 ? scale : 1;
}

void myGraphicsScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->fillRect(rect.adjusted(-1, -1, 2, 2), kSurround);
    const QRectF bed = rect.intersected(sceneRect());
    if (!bed.isEmpty())
        painter->fillRect(bed, Qt::white);
}

void myGraphicsScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    painter->save();
    QPen pen(QColor(0, 0, 0, 30), gridLineWidth / firstViewScale(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    const QRectF bed = rect.intersected(sceneRect());
    if (!bed.isEmpty())
        drawGrid(painter, bed);
    pen.setColor(Qt::gray);
    painter->setPen(pen);
    drawLabels(painter, rect);
    if (!bed.isEmpty())
        drawAxes(painter, bed);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::red);
    painter->drawEllipse(QRectF(-0.8, -0.8, 1.6, 1.6));
    painter->restore();
}

void myGraphicsScene::drawGrid(QPainter *painter, const QRectF &bed) const
{
    QVector<QLineF> lines;
    for (int k : gridPositions(bed.left(), bed.right()))
        lines.append(QLineF(k, bed.top(), k, bed.bottom()));
    for (int k : gridPositions(bed.top(), bed.bottom()))
        lines.append(QLineF(bed.left(), k, bed.right(), k));
    painter->drawLines(lines);
}

// Each axis is drawn only where it crosses the bed, dotted on the side of
// negative machine coordinates (left of the origin and below it).
void myGraphicsScene::drawAxes(QPainter *painter, const QRectF &bed) const
{
    QPen pen = painter->pen();
    auto segment = [painter, &pen](Qt::PenStyle style, const QPointF &from, const QPointF &to) {
        pen.setStyle(style);
        painter->setPen(pen);
        painter->drawLine(from, to);
    };
    if (bed.top() <= 0 && 0 <= bed.bottom()) {
        if (bed.left() < 0)
            segment(Qt::DotLine, QPointF(bed.left(), 0), QPointF(qMin(bed.right(), 0.0), 0));
        if (bed.right() > 0)
            segment(Qt::SolidLine, QPointF(qMax(bed.left(), 0.0), 0), QPointF(bed.right(), 0));
    }
    if (bed.left() <= 0 && 0 <= bed.right()) {
        if (bed.top() < 0)
            segment(Qt::SolidLine, QPointF(0, bed.top()), QPointF(0, qMin(bed.bottom(), 0.0)));
        if (bed.bottom() > 0)
            segment(Qt::DotLine, QPointF(0, qMax(bed.top(), 0.0)), QPointF(0, bed.bottom()));
    }
}

// Millimetres under the X axis and, with Y negated to the machine's, left of
// the Y axis. The labels lie partly off the bed, so the grid lines they name
// are taken from the exposed strip widened by a label's size, not from the
// exposed part of the bed alone: a strip beside the bed gets its labels too.
void myGraphicsScene::drawLabels(QPainter *painter, const QRectF &exposed) const
{
    painter->setFont(labelFont());
    const QFontMetrics metrics = painter->fontMetrics();
    const int h = metrics.height();
    const QRectF bed = sceneRect();
    const int reach = qMax(metrics.horizontalAdvance(QString::number(int(bed.left()))),
                           metrics.horizontalAdvance(QString::number(int(bed.right()))));
    for (int k : gridPositions(qMax(bed.left(), exposed.left() - reach), qMin(bed.right(), exposed.right() + reach))) {
        const QString text = QString::number(k);
        const int w = metrics.horizontalAdvance(text);
        painter->drawText(QRectF(k - w / 2, 2, w, h), text);
    }
    for (int k : gridPositions(qMax(bed.top(), exposed.top() - h), qMin(bed.bottom(), exposed.bottom() + h))) {
        const QString text = QString::number(-k);
        const int w = metrics.horizontalAdvance(text);
        painter->drawText(QRectF(-2 - w, k - h / 2.0, w, h), text);
    }
}
