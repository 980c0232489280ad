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

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr double kPenWidth = 2.0;
// Segments whose rows are known together: a band passes over the runs that
// do not reach it without looking at their segments.
constexpr int kSegmentsPerRun = 256;
// Lines held for one call at most.
constexpr int kLinesPerCall = 4096;
// A circle wider than this many pixels is no part of any bed.
constexpr double kLargestCircle = 1e7;
// Bands a processor core: where the job is dense, a band takes longer than
// its share foretold, and smaller bands even that out.
constexpr int kBandsPerCore = 2;
constexpr int kFewestRowsABand = 16;
// What a segment costs beside a row of white, and an arc beside a line.
constexpr int kSegmentWeight = 4;
constexpr int kArcWeight = 16;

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

// A range of picture rows, grown to hold what is added.
struct RowSpan
{
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    void add(double row)
    {
        top = qMin(top, row);
        bottom = qMax(bottom, row);
    }
    void add(const RowSpan &span)
    {
        top = qMin(top, span.top);
        bottom = qMax(bottom, span.bottom);
    }
    bool meets(double otherTop, double otherBottom) const { return bottom >= otherTop && top <= otherBottom; }
};

} // namespace

// One drawing of a job, shared by the bands that draw it; it outlives an
// abort until its last band has returned.
struct JobPicturePainter::Render : std::enable_shared_from_this<JobPicturePainter::Render>
{
    QVector<ncSegment> segments;
    QImage picture;
    uchar *bits = nullptr;
    double scale = kPixelsPerMm;
    QPointF origin;            // millimetres
    QRectF reach;              // pixels: beyond it nothing shows
    QVector<RowSpan> runs;     // the rows each run of segments reaches
    std::atomic<bool> aborted{false};
    std::atomic<int> bandsLeft{0};
    QMutex mutex;
    QWaitCondition completed;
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
        const ncSegment &first = segments.first();
        return QPointF(first.x + origin.x(), first.y + origin.y()) * scale;
    }
    // An arc's centre and radius in pixels, drawn on from `from`.
    void arcCircle(const QPointF &from, const ncSegment &arc, QPointF &centre, double &radius) const
    {
        centre = from + QPointF(arc.i, -arc.j) * scale;
        radius = std::hypot(double(arc.i), double(arc.j)) * scale;
    }
    // The rows a segment drawn on from `from` may cover (its pen aside).
    RowSpan rowsOf(const QPointF &from, const ncSegment &segment) const
    {
        RowSpan rows;
        const QPointF end = endOf(segment);
        rows.add(end.y());
        if (segment.kind == ncSegment::FullCircle) {
            const double radius = std::fabs(segment.i) * scale;
            rows.add(end.y() - radius);
            rows.add(end.y() + radius);
        } else if (segment.isArc()) {
            QPointF centre;
            double radius = 0;
            arcCircle(from, segment, centre, radius);
            rows.add(centre.y() - radius);
            rows.add(centre.y() + radius);
        } else {
            rows.add(from.y());
        }
        return rows;
    }

    void plan(int bandCount);
    QVector<int> bandEdges(const QVector<qint64> &rowWeights, int bandCount) const;
    void paintBand(int top, int bottom);
    void bandDone();
};

namespace {

// Draws the segments that reach one band of the picture's rows, in the
// job's order, as one painter of the whole picture would draw them there.
class BandPainter
{
public:
    BandPainter(const JobPicturePainter::Render &render, QImage &band, int top)
        : m_render(render)
        , m_painter(&band)
        , m_bandReach(render.reach.left(), top - kPenWidth, render.reach.width(), band.height() + 2 * kPenWidth)
        , m_previous(render.firstPoint())
        , m_pen(Qt::black, kPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
    {
        m_painter.translate(0, -top);
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_lines.reserve(kLinesPerCall);
    }

    bool reaches(const RowSpan &rows) const
    {
        return rows.meets(m_bandReach.top() - kPenWidth, m_bandReach.bottom() + kPenWidth);
    }

    void paint(int first, int end)
    {
        for (int k = first; k < end; ++k)
            paintSegment(m_render.segments.at(k));
    }

    // Segments that leave the band untouched: only where they end counts.
    void pass(int end)
    {
        const ncSegment &last = m_render.segments.at(end - 1);
        usePower(last.S);
        m_previous = m_render.endOf(last);
    }

    void finish() { flushLines(); }

private:
    void paintSegment(const ncSegment &segment);
    void paintArc(const ncSegment &arc);
    void usePower(int power);
    void applyPen();
    void drawStraight(QPointF from, QPointF to);
    void addLine(QPointF from, QPointF to);
    void flushLines();
    bool outsideBand(double top, double bottom) const
    {
        return bottom < m_bandReach.top() || top > m_bandReach.bottom();
    }

    const JobPicturePainter::Render &m_render;
    QPainter m_painter;
    QRectF m_bandReach;        // pixels: beyond it nothing shows in the band
    QPointF m_previous;        // pixels
    int m_penPower = -1;
    bool m_penApplied = false; // the painter holds the pen of m_penPower
    QPen m_pen;
    QColor m_powerColour;
    // Lines of one pen waiting to be drawn together: one call strokes them
    // all, each as drawn alone.
    QVector<QLineF> m_lines;
};

void BandPainter::paintSegment(const ncSegment &segment)
{
    usePower(segment.S);
    if (segment.kind == ncSegment::StraightMove) {
        const QPointF point = m_render.endOf(segment);
        drawStraight(m_previous, point);
        m_previous = point;
        return;
    }
    if (segment.isArc()) {
        paintArc(segment);
        return;
    }
    const double radius = std::fabs(segment.i) * m_render.scale;
    const QPointF rightmost = m_render.endOf(segment);
    const QRectF box(rightmost.x() - 2 * radius, rightmost.y() - radius, 2 * radius, 2 * radius);
    if (box.width() < kLargestCircle && box.intersects(m_bandReach)) {
        flushLines();
        applyPen();
        m_painter.drawEllipse(box);
    }
    m_previous = rightmost;
}

// Sampled to half a pixel, an arc shows as round as the picture can show it.
// A burning arc is drawn chord by chord, each a line: a joint of two chords
// turns by a few degrees only, where a stroked polyline would cost ten times
// as much. Without power the dashes run on along the arc, as the machine's
// travel does.
void BandPainter::paintArc(const ncSegment &arc)
{
    const RowSpan rows = m_render.rowsOf(m_previous, arc);
    if (outsideBand(rows.top, rows.bottom)) {
        m_previous = m_render.endOf(arc);
        return;
    }
    const double scale = m_render.scale;
    const QPointF origin = m_render.origin;
    const QPointF start = m_previous / scale - origin;
    const double tolerance = 0.5 / scale;
    if (m_penPower != 0) {
        forEachArcScenePoint(start, arc, tolerance, [&](const QPointF &point) {
            const QPointF next = (point + origin) * scale;
            addLine(m_previous, next);
            m_previous = next;
        });
        return;
    }
    QPolygonF polyline;
    polyline << m_previous;
    forEachArcScenePoint(start, arc, tolerance, [&](const QPointF &point) { polyline << (point + origin) * scale; });
    m_previous = polyline.last();
    if (polyline.boundingRect().intersects(m_bandReach)) {
        flushLines();
        applyPen();
        m_painter.drawPolyline(polyline);
    }
}

// The pen follows the power only when something is stroked: level and
// upright lines need its colour alone.
void BandPainter::usePower(int power)
{
    if (power == m_penPower)
        return;
    flushLines();
    m_penPower = power;
    m_penApplied = false;
    m_powerColour = power != 0 ? QColor(0, 0, 0, alphaOf(power)) : kUnpoweredColour;
}

void BandPainter::applyPen()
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
void BandPainter::drawStraight(QPointF from, QPointF to)
{
    if (m_penPower == 0 || (from.y() != to.y() && from.x() != to.x())) {
        addLine(from, to);
        return;
    }
    if (from == to || outsideBand(qMin(from.y(), to.y()), qMax(from.y(), to.y()))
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

// A line is cut to the whole picture, never to the band, so that its dashes
// fall where they fall in the other bands.
void BandPainter::addLine(QPointF from, QPointF to)
{
    if (from == to || outsideBand(qMin(from.y(), to.y()), qMax(from.y(), to.y()))
        || !clipLine(from, to, m_render.reach))
        return;
    m_lines.append(QLineF(from, to));
    if (m_lines.size() >= kLinesPerCall)
        flushLines();
}

void BandPainter::flushLines()
{
    if (m_lines.isEmpty())
        return;
    applyPen();
    m_painter.drawLines(m_lines.constData(), m_lines.size());
    m_lines.clear();
}

} // namespace

// Finds the rows each run of segments reaches and where the work lies, then
// shares the rows out in bands of about equal work.
void JobPicturePainter::Render::plan(int bandCount)
{
    const int height = picture.height();
    QVector<qint64> rowWeights(height, qMax(1, picture.width() / 1024));
    const int runCount = (segments.size() + kSegmentsPerRun - 1) / kSegmentsPerRun;
    runs.resize(runCount);
    QPointF previous = firstPoint();
    for (int k = 0; k < segments.size(); ++k) {
        const ncSegment &segment = segments.at(k);
        const RowSpan rows = rowsOf(previous, segment);
        runs[k / kSegmentsPerRun].add(rows);
        previous = endOf(segment);
        const double row = qBound(0.0, previous.y(), height - 1.0);
        rowWeights[int(row)] += segment.isArc() ? kArcWeight : kSegmentWeight;
        if ((k & 0xffff) == 0 && aborted)
            return;
    }
    const QVector<int> edges = bandEdges(rowWeights, bandCount);
    bandsLeft = edges.size() - 1;
    for (int band = 0; band + 1 < edges.size(); ++band) {
        const int top = edges.at(band);
        const int bottom = edges.at(band + 1);
        // Each band holds the drawing, so that it outlives an abort.
        const std::shared_ptr<Render> self = shared_from_this();
        QThreadPool::globalInstance()->start(QRunnable::create([self, top, bottom] {
            self->paintBand(top, bottom);
            self->bandDone();
        }));
    }
}

QVector<int> JobPicturePainter::Render::bandEdges(const QVector<qint64> &rowWeights, int bandCount) const
{
    const int height = rowWeights.size();
    bandCount = qBound(1, bandCount, qMax(1, height / kFewestRowsABand));
    qint64 total = 0;
    for (qint64 weight : rowWeights)
        total += weight;
    QVector<int> edges{0};
    qint64 sum = 0;
    int band = 1;
    for (int row = 0; row < height && band < bandCount; ++row) {
        sum += rowWeights.at(row);
        if (sum * bandCount < total * band)
            continue;
        if (row + 1 - edges.last() >= kFewestRowsABand && height - row - 1 >= kFewestRowsABand)
            edges << row + 1;
        while (band < bandCount && sum * bandCount >= total * band)
            ++band;
    }
    edges << height;
    return edges;
}

void JobPicturePainter::Render::paintBand(int top, int bottom)
{
    const int bytesPerLine = picture.bytesPerLine();
    std::memset(bits + qsizetype(top) * bytesPerLine, 0xff, size_t(bytesPerLine) * size_t(bottom - top));
    QImage band(bits + qsizetype(top) * bytesPerLine, picture.width(), bottom - top, bytesPerLine,
                QImage::Format_RGB32);
    BandPainter painter(*this, band, top);
    for (int run = 0; run < runs.size() && !aborted; ++run) {
        const int first = run * kSegmentsPerRun;
        const int end = qMin(first + kSegmentsPerRun, segments.size());
        if (painter.reaches(runs.at(run)))
            painter.paint(first, end);
        else
            painter.pass(end);
    }
    painter.finish();
}

void JobPicturePainter::Render::bandDone()
{
    if (--bandsLeft > 0)
        return;
    QMutexLocker lock(&mutex);
    if (aborted)
        return;
    complete = true;
    completed.wakeAll();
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

void JobPicturePainter::start(const QVector<ncSegment> &segments, const JobPictureFrame &frame,
                              std::function<void()> finished, int bands)
{
    abort();
    const double scale = pixelsPerMm(frame.sceneRect.size());
    const QSize size(int(frame.sceneRect.width() * scale), int(frame.sceneRect.height() * scale));
    if (size.width() <= 0 || size.height() <= 0 || segments.isEmpty())
        return;
    auto render = std::make_shared<Render>();
    // The rows are made white by the bands: touching a large picture's memory
    // here would hold up the window.
    render->picture = QImage(size, QImage::Format_RGB32);
    render->bits = render->picture.bits();
    render->segments = segments;
    render->scale = scale;
    render->origin = originOffset(frame, size, scale);
    render->reach = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(-kPenWidth, -kPenWidth, kPenWidth, kPenWidth);
    render->finished = std::move(finished);
    if (bands <= 0)
        bands = QThread::idealThreadCount() * kBandsPerCore;
    m_render = render;
    QThreadPool::globalInstance()->start(QRunnable::create([render, bands] { render->plan(bands); }));
}

bool JobPicturePainter::waitFor(int milliseconds)
{
    if (!m_render)
        return false;
    QMutexLocker lock(&m_render->mutex);
    const QDeadlineTimer deadline(milliseconds);
    while (!m_render->complete)
        if (!m_render->completed.wait(&m_render->mutex, deadline))
            break;
    return m_render->complete;
}

void JobPicturePainter::abort()
{
    if (!m_render)
        return;
    {
        QMutexLocker lock(&m_render->mutex);
        m_render->aborted = true;
        m_render->finished = nullptr;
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
