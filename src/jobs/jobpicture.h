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

    bool operator==(const JobPictureFrame &other) const
    {
        return sceneRect == other.sceneRect && originType == other.originType && workOffset == other.workOffset;
    }
};

// Draws a job's segments into its picture: straight moves, arcs and full circles,
// a 2 px pen, power as the alpha of black, moves without power dashed in
// lavender. The picture is drawn on worker threads in stripes of rows, each
// stripe with every segment that reaches it in the job's order, so the
// stripes together are the picture one painter would draw; a worker draws
// every few stripes, so a job on a part of the bed still shares out evenly.
// The window stays free meanwhile. A job still being read can be drawn as
// its segments arrive.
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

    // Starts drawing in `stripes` stripes (0: a few a processor core).
    // `finished` is called on a worker thread once the picture is complete,
    // never after abort().
    void start(const QVector<ncSegment> &segments, const JobPictureFrame &frame, std::function<void()> finished = {},
               int stripes = 0);
    // The same for segments still arriving at `segments`, storage that
    // neither moves nor changes below the count arrived until the drawing is
    // complete or aborted.
    void startFollowing(const ncSegment *segments, const JobPictureFrame &frame, std::function<void()> finished = {});
    void segmentsArrived(int count);
    void allSegmentsArrived(int count);
    // True while segments may still arrive for a drawing of this frame.
    bool isFollowing(const JobPictureFrame &frame) const;

    // Waits up to `milliseconds` for the picture; true once it is complete.
    bool waitFor(int milliseconds);
    // From start() until the picture is taken or the drawing aborted.
    bool isRunning() const { return bool(m_render); }
    // Drops the drawing; a drawing that follows arriving segments has let go
    // of them when this returns.
    void abort();
    // The complete picture, once; null while it is being drawn.
    QImage takePicture();

    struct Render;

private:
    void launch(const std::shared_ptr<Render> &render, std::function<void()> finished, int stripes);
    std::shared_ptr<Render> m_render;
};
