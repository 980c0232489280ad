#pragma once

#include "ncsegment.h"

#include <QImage>
#include <QPointF>
#include <QTransform>
#include <QVector>

class QPainter;

// The drawn tool path of the simulation, kept as a picture of the device it
// was drawn for. While the job plays forward only the points added since the
// last picture are drawn onto it, so a tick costs its own points and not the
// whole path; a new zoom, scroll, size or pen width, or a step back, draws
// the path again from the first point.
class SimulationPathLayer
{
public:
    // Paints points [0, count) through the painter's current transform,
    // onto its whole device.
    void paint(QPainter *painter, const QVector<ncSegment> &points, int count, double penWidth);

    // The points changed: the next paint starts over.
    void reset();

    static QColor burnColour(int power);
    static QColor travelColour() { return QColor(217, 217, 243); }

private:
    bool fits(const QTransform &transform, const QSize &size, double penWidth, int count) const;
    void start(const QTransform &transform, const QSize &size, double penWidth);
    void draw(const QVector<ncSegment> &points, int from, int to);
    void drawArc(QPainter &painter, const ncSegment &arc, bool burns);

    QImage m_image;
    QTransform m_transform;
    double m_penWidth = 0;
    int m_drawn = 0;
    QPointF m_previous;
};
