#include "jobpicture.h"

#include "previewlinereader.h"

#include <QDeadlineTimer>
#include <QLineF>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr double kPenWidth = 2.0;
// Segments drawn between two looks at whether the drawing is still wanted.
constexpr int kSegmentsPerLook = 256;
// Lines held for one call at most.
constexpr int kLinesPerCall = 4096;
// A circle wider than this many pixels is no part of any bed.
constexpr double kLargestCircle = 1e7;
// Stripes a worker: where the job is dense, a stripe takes longer than its
// share, and a worker's stripes lie apart, in the dense and the light parts.
constexpr int kStripesPerWorker = 4;
constexpr int kFewestRowsAStripe = 16;

const QColor kUnpoweredColour(217, 217, 243);

// Cuts the line to the rectangle; false when nothing of it lies inside.
bool clipLine(QPointF &from, QPointF &to, const QRectF &rect)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    double enter = 0;
    double leave = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {from.x() - rect.left(), rect.right() - from.x(), from.y() - rect.top(),
                         rect.bottom() - from.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            enter = qMax(enter, t);
        else
            leave = qMin(leave, t);
        if (enter > leave)
            return false;
    }
    const QPointF start = from;
    from = start + QPointF(dx, dy) * enter;
    to = start + QPointF(dx, dy) * leave;
    return true;
}

int alphaOf(int power)
{
    return int(qBound<qint64>(0, qint64(power) * 255 / 1000, 255));
}

// A box of picture pixels, grown to hold the points added.
struct PixelBox
{
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    void add(double x, double y)
    {
        left = qMin(left, x);
        right = qMax(right, x);
        top = qMin(top, y);
        bottom = qMax(bottom, y);
    }
    void add(const QPointF &point) { add(point.x(), point.y()); }
};

} // namespace

// One drawing of a job, shared by the workers that draw it; it outlives an
// abort until its last worker has returned.
struct JobPicturePainter::Render
{
    QVector<ncSegment> owned;           // the segments, unless they are followed
    const ncSegment *segments = nullptr;
    std::atomic<int> arrived{0};
    bool allArrived = false;
    JobPictureFrame frame;
    QImage picture;
    uchar *bits = nullptr;
    double scale = kPixelsPerMm;
    QPointF origin;            // millimetres
    QRectF reach;              // pixels: beyond it nothing shows
    int stripeRows = 0;
    int stripeCount = 0;
    int workers = 0;
    std::atomic<bool> aborted{false};
    QMutex mutex;
    QWaitCondition moreArrived;
    QWaitCondition workerReturned;
    int workersLeft = 0;
    bool complete = false;
    std::function<void()> finished;

    // Where a move ends, in pixels: a full circle ends at its rightmost point.
    QPointF endOf(const ncSegment &segment) const
    {
        if (segment.kind == ncSegment::FullCircle)
            return QPointF(segment.x + origin.x(), origin.y() - segment.y) * scale;
        return QPointF(segment.x + origin.x(), segment.y + origin.y()) * scale;
    }
    QPointF firstPoint() const
    {
        const ncSegment &first = segments[0];
        return QPointF(first.x + origin.x(), first.y + origin.y()) * scale;
    }
    // The pixels a segment drawn on from `from` may cover (its pen aside).
    PixelBox boxOf(const QPointF &from, const ncSegment &segment) const
    {
        PixelBox box;
        const QPointF end = endOf(segment);
        box.add(end);
        if (segment.kind == ncSegment::FullCircle) {
            const double radius = std::fabs(segment.i) * scale;
            box.add(end.x() - 2 * radius, end.y() - radius);
            box.add(end.x(), end.y() + radius);
        } else if (segment.isArc()) {
            // The chords lie within the arc's circle; the end may lie off it.
            const QPointF centre = from + QPointF(segment.i, -segment.j) * scale;
            const double radius = std::hypot(double(segment.i), double(segment.j)) * scale;
            box.add(centre.x() - radius, centre.y() - radius);
            box.add(centre.x() + radius, centre.y() + radius);
        } else {
            box.add(from);
        }
        return box;
    }
    // Drawing segments that are still arriving in the caller's storage.
    bool following() const { return owned.isEmpty(); }
    // The stripe holding the row, -1 above the picture, stripeCount below.
    int stripeOf(double row) const
    {
        return int(qBound(-1.0, std::floor(row / stripeRows), double(stripeCount)));
    }

    void shareOut(int stripes);
    void paintStripes(int worker);
    // The count of segments arrived once more than `drawn` have, or all have.
    int waitForSegments(int drawn);
    void workerDone();
};

namespace {

// Draws the segments that reach one stripe of the picture's rows, in the
// job's order, as one painter of the whole picture would draw them there.
class StripePainter
{
public:
    StripePainter(const JobPicturePainter::Render &render, int top, int bottom)
        : m_render(render)
        , m_stripe(render.bits + qsizetype(top) * render.picture.bytesPerLine(), render.picture.width(),
                   bottom - top, render.picture.bytesPerLine(), QImage::Format_RGB32)
        , m_stripeReach(render.reach.left(), top - kPenWidth, render.reach.width(), bottom - top + 2 * kPenWidth)
        , m_pen(Qt::black, kPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
    {
        std::memset(m_stripe.bits(), 0xff, size_t(m_stripe.bytesPerLine()) * size_t(m_stripe.height()));
        m_painter.begin(&m_stripe);
        m_painter.translate(0, -top);
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_lines.reserve(kLinesPerCall);
    }

    // The segment drawn on from `from`, a point in pixels.
    void paint(const QPointF &from, const ncSegment &segment);
    void finish() { flushLines(); }

private:
    void paintArc(const QPointF &from, const ncSegment &arc);
    void usePower(int power);
    void applyPen();
    void drawStraight(QPointF from, QPointF to);
    void addLine(QPointF from, QPointF to);
    void flushLines();
    bool outsideStripe(double top, double bottom) const
    {
        return bottom < m_stripeReach.top() || top > m_stripeReach.bottom();
    }

    const JobPicturePainter::Render &m_render;
    QImage m_stripe;           // the stripe's rows of the picture
    QPainter m_painter;
    QRectF m_stripeReach;      // pixels: beyond it nothing shows in the stripe
    int m_penPower = -1;
    bool m_penApplied = false; // the painter holds the pen of m_penPower
    QPen m_pen;
    QColor m_powerColour;
    // Lines of one pen waiting to be drawn together: one call strokes them
    // all, each as drawn alone.
    QVector<QLineF> m_lines;
};

void StripePainter::paint(const QPointF &from, const ncSegment &segment)
{
    usePower(segment.S);
    if (segment.kind == ncSegment::StraightMove) {
        drawStraight(from, m_render.endOf(segment));
        return;
    }
    if (segment.isArc()) {
        paintArc(from, segment);
        return;
    }
    const double radius = std::fabs(segment.i) * m_render.scale;
    const QPointF rightmost = m_render.endOf(segment);
    const QRectF box(rightmost.x() - 2 * radius, rightmost.y() - radius, 2 * radius, 2 * radius);
    if (box.width() < kLargestCircle && box.intersects(m_stripeReach)) {
        flushLines();
        applyPen();
        m_painter.drawEllipse(box);
    }
}

// Sampled to half a pixel, an arc shows as round as the picture can show it.
// A burning arc is drawn chord by chord, each a line: a joint of two chords
// turns by a few degrees only, where a stroked polyline would cost ten times
// as much. Without power the dashes run on along the arc, as the machine's
// travel does.
void StripePainter::paintArc(const QPointF &from, const ncSegment &arc)
{
    const double scale = m_render.scale;
    const QPointF origin = m_render.origin;
    const QPointF start = from / scale - origin;
    const double tolerance = 0.5 / scale;
    if (m_penPower != 0) {
        QPointF previous = from;
        forEachArcScenePoint(start, arc, tolerance, [&](const QPointF &point) {
            const QPointF next = (point + origin) * scale;
            addLine(previous, next);
            previous = next;
        });
        return;
    }
    QPolygonF polyline;
    polyline << from;
    forEachArcScenePoint(start, arc, tolerance, [&](const QPointF &point) { polyline << (point + origin) * scale; });
    if (polyline.boundingRect().intersects(m_stripeReach)) {
        flushLines();
        applyPen();
        m_painter.drawPolyline(polyline);
    }
}

// The pen follows the power only when something is stroked: level and
// upright lines need its colour alone.
void StripePainter::usePower(int power)
{
    if (power == m_penPower)
        return;
    flushLines();
    m_penPower = power;
    m_penApplied = false;
    m_powerColour = power != 0 ? QColor(0, 0, 0, alphaOf(power)) : kUnpoweredColour;
}

void StripePainter::applyPen()
{
    if (m_penApplied)
        return;
    m_pen.setStyle(m_penPower != 0 ? Qt::SolidLine : Qt::DashLine);
    m_pen.setColor(m_powerColour);
    m_painter.setPen(m_pen);
    m_penApplied = true;
}

// A line of no length shows nothing with flat caps; a level or upright solid
// line is its rectangle, which fills the same pixels faster. What lies off
// the picture is cut away first, so far-off points cost nothing.
void StripePainter::drawStraight(QPointF from, QPointF to)
{
    if (m_penPower == 0 || (from.y() != to.y() && from.x() != to.x())) {
        addLine(from, to);
        return;
    }
    if (from == to || outsideStripe(qMin(from.y(), to.y()), qMax(from.y(), to.y()))
        || !clipLine(from, to, m_render.reach))
        return;
    // Drawn in the job's order: where lines cross, the later lies on top.
    flushLines();
    const double half = kPenWidth / 2;
    if (from.y() == to.y()) {
        m_painter.fillRect(QRectF(QPointF(qMin(from.x(), to.x()), from.y() - half),
                                  QPointF(qMax(from.x(), to.x()), from.y() + half)),
                           m_powerColour);
    } else {
        m_painter.fillRect(QRectF(QPointF(from.x() - half, qMin(from.y(), to.y())),
                                  QPointF(from.x() + half, qMax(from.y(), to.y()))),
                           m_powerColour);
    }
}

// A line is cut to the whole picture, never to the stripe, so that its dashes
// fall where they fall in the other stripes.
void StripePainter::addLine(QPointF from, QPointF to)
{
    if (from == to || outsideStripe(qMin(from.y(), to.y()), qMax(from.y(), to.y()))
        || !clipLine(from, to, m_render.reach))
        return;
    m_lines.append(QLineF(from, to));
    if (m_lines.size() >= kLinesPerCall)
        flushLines();
}

void StripePainter::flushLines()
{
    if (m_lines.isEmpty())
        return;
    applyPen();
    m_painter.drawLines(m_lines.constData(), m_lines.size());
    m_lines.clear();
}

} // namespace

// Stripes of about equal height, a few for each worker; no worker more than
// the pool runs at once, as a worker that follows arriving segments holds
// its thread until the last. While segments arrive, a core is left to the
// window that reads them; the stripes stay as they are, and so the picture.
void JobPicturePainter::Render::shareOut(int stripes)
{
    const int spare = following() ? 1 : 0;
    const int most = qMax(1, QThreadPool::globalInstance()->maxThreadCount() - spare);
    const int height = picture.height();
    if (stripes <= 0)
        stripes = QThread::idealThreadCount() * kStripesPerWorker;
    stripes = qBound(1, stripes, qMax(1, height / kFewestRowsAStripe));
    stripeRows = (height + stripes - 1) / stripes;
    stripeCount = (height + stripeRows - 1) / stripeRows;
    workers = qBound(1, (stripeCount + kStripesPerWorker - 1) / kStripesPerWorker, most);
    if (stripeCount < kStripesPerWorker)
        workers = qMin(stripeCount, most);
    workersLeft = workers;
}

// A worker draws the stripes worker, worker + workers, worker + 2 workers...
void JobPicturePainter::Render::paintStripes(int worker)
{
    std::vector<std::unique_ptr<StripePainter>> painters(static_cast<size_t>(stripeCount));
    for (int stripe = worker; stripe < stripeCount; stripe += workers)
        painters[size_t(stripe)] = std::make_unique<StripePainter>(
            *this, stripe * stripeRows, qMin(picture.height(), (stripe + 1) * stripeRows));
    const double margin = kPenWidth + 1;
    QPointF from;
    int drawn = 0;
    for (int count = waitForSegments(drawn); count > drawn; count = waitForSegments(drawn)) {
        if (drawn == 0)
            from = firstPoint();
        for (; drawn < count; ++drawn) {
            if (drawn % kSegmentsPerLook == 0 && aborted)
                return;
            const ncSegment &segment = segments[drawn];
            const PixelBox box = boxOf(from, segment);
            const bool beside = box.right < reach.left() - margin || box.left > reach.right() + margin;
            const int first = beside ? stripeCount : qMax(0, stripeOf(box.top - margin));
            const int last = qMin(stripeCount - 1, stripeOf(box.bottom + margin));
            for (int stripe = first + ((worker - first % workers) + workers) % workers; stripe <= last;
                 stripe += workers)
                painters[size_t(stripe)]->paint(from, segment);
            from = endOf(segment);
        }
    }
    for (const std::unique_ptr<StripePainter> &painter : painters)
        if (painter)
            painter->finish();
}

int JobPicturePainter::Render::waitForSegments(int drawn)
{
    const int count = arrived.load(std::memory_order_acquire);
    if (count > drawn)
        return count;
    QMutexLocker lock(&mutex);
    while (!allArrived && !aborted && arrived.load(std::memory_order_acquire) <= drawn)
        moreArrived.wait(&mutex);
    return aborted ? drawn : arrived.load(std::memory_order_acquire);
}

void JobPicturePainter::Render::workerDone()
{
    QMutexLocker lock(&mutex);
    if (--workersLeft > 0)
        return;
    workerReturned.wakeAll();
    if (aborted)
        return;
    complete = true;
    if (finished)
        finished();
}

JobPicturePainter::JobPicturePainter() = default;

JobPicturePainter::~JobPicturePainter()
{
    abort();
}

double JobPicturePainter::pixelsPerMm(const QSizeF &bed)
{
    double scale = kPixelsPerMm;
    if (bed.width() * scale > kMaxSide)
        scale = kMaxSide / bed.width();
    if (bed.height() * scale > kMaxSide)
        scale = kMaxSide / bed.height();
    return scale;
}

QPointF JobPicturePainter::originOffset(const JobPictureFrame &frame, const QSize &picture, double pixelsPerMm)
{
    const double width = picture.width() / pixelsPerMm;
    const double height = picture.height() / pixelsPerMm;
    QPointF origin;
    switch (frame.originType) {
    case 0:
        origin = {width / 2, height / 2};
        break;
    case 1:
        origin = {0, height};
        break;
    case 3:
        origin = {width, height};
        break;
    case 4:
        origin = {width, 0};
        break;
    case 5:
        origin = {width / 2, 0};
        break;
    default:
        break;
    }
    // Job coordinates are work coordinates; the bed shows machine positions.
    return origin + QPointF(frame.workOffset.x(), -frame.workOffset.y());
}

namespace {

// A drawing of the frame's picture, none when the picture has no pixels.
std::shared_ptr<JobPicturePainter::Render> renderFor(const JobPictureFrame &frame)
{
    const double scale = JobPicturePainter::pixelsPerMm(frame.sceneRect.size());
    const QSize size(int(frame.sceneRect.width() * scale), int(frame.sceneRect.height() * scale));
    if (size.width() <= 0 || size.height() <= 0)
        return nullptr;
    auto render = std::make_shared<JobPicturePainter::Render>();
    // The rows are made white by the workers: touching a large picture's
    // memory here would hold up the window.
    render->picture = QImage(size, QImage::Format_RGB32);
    render->bits = render->picture.bits();
    render->frame = frame;
    render->scale = scale;
    render->origin = JobPicturePainter::originOffset(frame, size, scale);
    render->reach = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(-kPenWidth, -kPenWidth, kPenWidth, kPenWidth);
    return render;
}

} // namespace

void JobPicturePainter::start(const QVector<ncSegment> &segments, const JobPictureFrame &frame,
                              std::function<void()> finished, int stripes)
{
    abort();
    const std::shared_ptr<Render> render = segments.isEmpty() ? nullptr : renderFor(frame);
    if (!render)
        return;
    render->owned = segments;
    render->segments = render->owned.constData();
    render->arrived = segments.size();
    render->allArrived = true;
    launch(render, std::move(finished), stripes);
}

void JobPicturePainter::startFollowing(const ncSegment *segments, const JobPictureFrame &frame,
                                       std::function<void()> finished)
{
    abort();
    const std::shared_ptr<Render> render = renderFor(frame);
    if (!render)
        return;
    render->segments = segments;
    launch(render, std::move(finished), 0);
}

void JobPicturePainter::launch(const std::shared_ptr<Render> &render, std::function<void()> finished, int stripes)
{
    render->finished = std::move(finished);
    render->shareOut(stripes);
    m_render = render;
    for (int worker = 0; worker < render->workers; ++worker)
        QThreadPool::globalInstance()->start(QRunnable::create([render, worker] {
            render->paintStripes(worker);
            render->workerDone();
        }));
}

void JobPicturePainter::segmentsArrived(int count)
{
    if (!m_render)
        return;
    m_render->arrived.store(count, std::memory_order_release);
    QMutexLocker lock(&m_render->mutex);
    m_render->moreArrived.wakeAll();
}

void JobPicturePainter::allSegmentsArrived(int count)
{
    if (!m_render)
        return;
    QMutexLocker lock(&m_render->mutex);
    m_render->arrived.store(count, std::memory_order_release);
    m_render->allArrived = true;
    m_render->moreArrived.wakeAll();
}

bool JobPicturePainter::isFollowing(const JobPictureFrame &frame) const
{
    if (!m_render)
        return false;
    QMutexLocker lock(&m_render->mutex);
    return !m_render->allArrived && m_render->frame == frame;
}

bool JobPicturePainter::waitFor(int milliseconds)
{
    if (!m_render)
        return false;
    QMutexLocker lock(&m_render->mutex);
    const QDeadlineTimer deadline(milliseconds);
    while (!m_render->complete)
        if (!m_render->workerReturned.wait(&m_render->mutex, deadline))
            break;
    return m_render->complete;
}

// Workers that follow arriving segments read the caller's storage: they
// have returned before it may change.
void JobPicturePainter::abort()
{
    if (!m_render)
        return;
    {
        QMutexLocker lock(&m_render->mutex);
        m_render->aborted = true;
        m_render->finished = nullptr;
        m_render->moreArrived.wakeAll();
        if (m_render->following())
            while (m_render->workersLeft > 0)
                m_render->workerReturned.wait(&m_render->mutex);
    }
    m_render.reset();
}

QImage JobPicturePainter::takePicture()
{
    if (!waitFor(0))
        return QImage();
    QImage picture = std::move(m_render->picture);
    m_render.reset();
    return picture;
}
