#pragma once

#include "ncsegment.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <memory>

class QPainter;

// Where a job's picture lies: it covers the scene rectangle; the origin corner
// and the machine's work-coordinate offset (machine position minus work
// position) say where job coordinates land on it.
struct JobPictureFrame
{
    QRectF sceneRect;
    int originType = 0;        // an ECoordinateSystem value
    QPointF workOffset;
};

// Draws a job's segments into its picture: straight moves, arcs and full circles,
// a 2 px pen, power as the alpha of black, moves without power dashed in
// lavender. A large job is drawn in slices of a few milliseconds, so the
// window stays responsive while it takes shape.
class JobPicturePainter
{
public:
    static constexpr double kPixelsPerMm = 10.0;
    static constexpr int kMaxSide = 4096;

    JobPicturePainter();
    ~JobPicturePainter();

    // 10 pixels a millimetre, or fewer on a bed so large that a side would
    // pass 4096 pixels; the picture still covers the whole bed.
    static double pixelsPerMm(const QSizeF &bed);
    // The job origin in millimetres from the picture's top-left corner.
    static QPointF originOffset(const JobPictureFrame &frame, const QSize &picture, double pixelsPerMm);

    void start(const QVector<ncSegment> &segments, const JobPictureFrame &frame);
    // Draws on for about `milliseconds`; true once the picture is complete.
    bool paintFor(int milliseconds);
    bool isRunning() const { return m_running; }
    void abort();
    QImage takePicture();

private:
    void paintSegment(const ncSegment &segment);
    void paintArc(const ncSegment &arc);
    void usePower(int power);
    void applyPen();
    void drawStraight(QPointF from, QPointF to);
    void addLine(QPointF from, QPointF to);
    void flushLines();

    QVector<ncSegment> m_segments;
    int m_next = 0;
    QImage m_picture;
    int m_whiteRows = 0;
    std::unique_ptr<QPainter> m_painter;
    bool m_running = false;
    double m_scale = kPixelsPerMm;
    QPointF m_origin;          // millimetres
    QPointF m_previous;        // pixels
    QRectF m_reach;            // pixels: beyond it nothing shows
    int m_penPower = -1;
    bool m_penApplied = false;   // the painter holds the pen of m_penPower
    QPen m_pen;
    QColor m_powerColour;
    // Lines of one pen waiting to be drawn together: one call strokes them
    // all, each as drawn alone.
    QVector<QLineF> m_lines;
};
