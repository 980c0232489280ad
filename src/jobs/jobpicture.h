#pragma once

#include "ncsegment.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <functional>
#include <memory>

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
// lavender. The picture is drawn on worker threads, each a band of its rows
// with every segment that reaches the band in the job's order, so the bands
// together are the picture one painter would draw, while the window stays
// free.
class JobPicturePainter
{
public:
    static constexpr double kPixelsPerMm = 10.0;
    static constexpr int kMaxSide = 4096;

    JobPicturePainter();
    ~JobPicturePainter();
    JobPicturePainter(const JobPicturePainter &) = delete;
    JobPicturePainter &operator=(const JobPicturePainter &) = delete;

    // 10 pixels a millimetre, or fewer on a bed so large that a side would
    // pass 4096 pixels; the picture still covers the whole bed.
    static double pixelsPerMm(const QSizeF &bed);
    // The job origin in millimetres from the picture's top-left corner.
    static QPointF originOffset(const JobPictureFrame &frame, const QSize &picture, double pixelsPerMm);

    // Starts drawing in `bands` bands at once (0: one a processor core, a
    // few more to share the work out evenly). `finished` is called on a
    // worker thread once the picture is complete, never after abort().
    void start(const QVector<ncSegment> &segments, const JobPictureFrame &frame, std::function<void()> finished = {},
               int bands = 0);
    // Waits up to `milliseconds` for the picture; true once it is complete.
    bool waitFor(int milliseconds);
    // From start() until the picture is taken or the drawing aborted.
    bool isRunning() const { return bool(m_render); }
    void abort();
    // The complete picture, once; null while it is being drawn.
    QImage takePicture();

    struct Render;

private:
    std::shared_ptr<Render> m_render;
};
