/*
 * Draws the tool path onto an image the size of the device and copies that image to the screen.
 * Each paint first checks whether the image still matches the transform, size, pen width and
 * count; if not, it is wiped and drawn again from the first point. Otherwise drawing resumes at
 * m_drawn, with m_previous holding the end of the last move as the start of the next. Changed
 * point contents are not noticed here, so the owner has to call reset.
 */
#include "simulationpathlayer.h"

#include "previewlinereader.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

QColor SimulationPathLayer::burnColour(int power)
{
    QColor colour(Qt::black);
    // Power 1000 and above is opaque black, 500 gives alpha 127. The product is taken in 64 bits
    // so that a large power cannot overflow before the cap.
    colour.setAlpha(int(std::min<qint64>(qint64(power) * 255 / 1000, 255)));
    return colour;
}

void SimulationPathLayer::reset()
{
    m_image = QImage();
    m_drawn = 0;
}

bool SimulationPathLayer::fits(const QTransform &transform, const QSize &size, double penWidth, int count) const
{
    // A count below m_drawn means a step back, and lines already in the image cannot be taken out
    // again.
    return !m_image.isNull() && m_image.size() == size && m_transform == transform && m_penWidth == penWidth
        && m_drawn <= count;
}

void SimulationPathLayer::start(const QTransform &transform, const QSize &size, double penWidth)
{
    if (m_image.size() != size)
        m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    // Needed for a new image too, as QImage leaves its pixels uninitialised.
    m_image.fill(Qt::transparent);
    m_transform = transform;
    m_penWidth = penWidth;
    m_drawn = 0;
}

void SimulationPathLayer::paint(QPainter *painter, const QVector<ncSegment> &points, int count, double penWidth)
{
    const QPaintDevice *device = painter->device();
    const QSize size(device->width(), device->height());
    const QTransform transform = painter->combinedTransform();
    if (size.isEmpty())
        return;
    if (!fits(transform, size, penWidth, count))
        start(transform, size, penWidth);
    // The path starts at its first point, so no line leads there from the origin.
    if (m_drawn == 0 && count > 0)
        m_previous = QPointF(points.first().x, points.first().y);
    draw(points, m_drawn, count);
    painter->save();
    // The image is already in device pixels; under the view's transform it would be scaled and
    // shifted a second time.
    painter->resetTransform();
    painter->drawImage(0, 0, m_image);
    painter->restore();
}

// Sampled to half a device pixel at the view's zoom.
void SimulationPathLayer::drawArc(QPainter &painter, const ncSegment &arc, bool burns)
{
    // The root of the determinant is the zoom: at 4 pixels per unit the tolerance becomes 0.125
    // units. A transform that collapses to zero falls back to 0.05.
    const double pixelsPerMm = std::sqrt(std::fabs(m_transform.determinant()));
    QPolygonF polyline;
    polyline << m_previous;
    forEachArcScenePoint(m_previous, arc, pixelsPerMm > 0 ? 0.5 / pixelsPerMm : 0.05,
                         [&polyline](const QPointF &point) { polyline << point; });
    m_previous = polyline.last();
    if (burns)
        painter.drawPolyline(polyline);
}

void SimulationPathLayer::draw(const QVector<ncSegment> &points, int from, int to)
{
    if (from >= to)
        return;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(m_transform);
    QPen pen(QColor(Qt::gray), m_penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    for (int k = from; k < to; ++k) {
        const ncSegment &point = points.at(k);
        const bool burns = point.S != 0;
        pen.setColor(burns ? burnColour(point.S) : travelColour());
        pen.setStyle(burns ? Qt::SolidLine : Qt::DashLine);
        if (point.kind == ncSegment::FullCircle) {
            // A full circle's point is its rightmost one, its Y as written.
            const double radius = std::fabs(point.i);
            painter.setPen(pen);
            // The centre lies one radius left of the point: x 30 with i -10 spans 10 to 30.
            painter.drawEllipse(QPointF(point.x - radius, -point.y), radius, radius);
            m_previous = QPointF(point.x, -point.y);
            continue;
        }
        if (point.isArc()) {
            painter.setPen(pen);
            drawArc(painter, point, burns);
            continue;
        }
        // Other travels leave no line, yet they still move m_previous, or the next burn would
        // start from the wrong place.
        if (burns) {
            painter.setPen(pen);
            painter.drawLine(m_previous, QPointF(point.x, point.y));
        }
        m_previous = QPointF(point.x, point.y);
    }
    m_drawn = to;
}
