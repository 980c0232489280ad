#include "jobpicture.h"

#include "previewlinereader.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstring>

namespace {

constexpr double kPenWidth = 2.0;
// Segments drawn, or rows made white, between two looks at the clock.
constexpr int kSegmentsPerLook = 512;
constexpr int kRowsPerLook = 64;
// Lines held for one call at most.
constexpr int kLinesPerCall = 4096;
// A circle wider than this many pixels is no part of any bed.
constexpr double kLargestCircle = 1e7;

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

} // namespace

JobPicturePainter::JobPicturePainter() = default;

JobPicturePainter::~JobPicturePainter() = default;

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

void JobPicturePainter::start(const QVector<ncSegment> &segments, const JobPictureFrame &frame)
{
    abort();
    m_scale = pixelsPerMm(frame.sceneRect.size());
    const QSize size(int(frame.sceneRect.width() * m_scale), int(frame.sceneRect.height() * m_scale));
    if (size.width() <= 0 || size.height() <= 0 || segments.isEmpty())
        return;
    // White comes a band of rows at a time, within the slices: touching a
    // large picture's memory at once would hold up the window.
    m_picture = QImage(size, QImage::Format_RGB32);
    m_whiteRows = 0;
    m_segments = segments;
    m_next = 0;
    m_origin = originOffset(frame, size, m_scale);
    m_reach = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(-kPenWidth, -kPenWidth, kPenWidth, kPenWidth);
    const ncSegment &first = segments.first();
    m_previous = QPointF(first.x + m_origin.x(), first.y + m_origin.y()) * m_scale;
    m_penPower = -1;
    m_penApplied = false;
    m_pen = QPen(Qt::black, kPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    m_lines.clear();
    m_lines.reserve(kLinesPerCall);
    m_running = true;
}

bool JobPicturePainter::paintFor(int milliseconds)
{
    if (!m_running)
        return true;
    QElapsedTimer clock;
    clock.start();
    while (m_whiteRows < m_picture.height()) {
        const int rows = qMin(kRowsPerLook, m_picture.height() - m_whiteRows);
        std::memset(m_picture.scanLine(m_whiteRows), 0xff, size_t(m_picture.bytesPerLine()) * rows);
        m_whiteRows += rows;
        if (clock.elapsed() >= milliseconds)
            return false;
    }
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_picture);
        m_painter->setRenderHint(QPainter::Antialiasing);
    }
    while (m_next < m_segments.size()) {
        const int end = qMin(m_next + kSegmentsPerLook, m_segments.size());
        for (; m_next < end; ++m_next)
            paintSegment(m_segments.at(m_next));
        if (clock.elapsed() >= milliseconds && m_next < m_segments.size()) {
            flushLines();
            return false;
        }
    }
    flushLines();
    m_painter.reset();
    m_segments = QVector<ncSegment>();
    m_running = false;
    return true;
}

void JobPicturePainter::abort()
{
    m_painter.reset();
    m_segments = QVector<ncSegment>();
    m_lines = QVector<QLineF>();
    m_picture = QImage();
    m_running = false;
}

QImage JobPicturePainter::takePicture()
{
    if (m_running)
        return QImage();
    return std::move(m_picture);
}

void JobPicturePainter::paintSegment(const ncSegment &segment)
{
    usePower(segment.S);
    if (segment.kind == ncSegment::StraightMove) {
        const QPointF point = QPointF(segment.x + m_origin.x(), segment.y + m_origin.y()) * m_scale;
        drawStraight(m_previous, point);
        m_previous = point;
        return;
    }
    if (segment.isArc()) {
        paintArc(segment);
        return;
    }
    const double radius = std::fabs(segment.i) * m_scale;
    const QPointF rightmost = QPointF(segment.x + m_origin.x(), m_origin.y() - segment.y) * m_scale;
    const QRectF box(rightmost.x() - 2 * radius, rightmost.y() - radius, 2 * radius, 2 * radius);
    if (box.width() < kLargestCircle && box.intersects(m_reach)) {
        flushLines();
        applyPen();
        m_painter->drawEllipse(box);
    }
    m_previous = rightmost;
}

// Sampled to half a pixel, an arc shows as round as the picture can show it.
// A burning arc is drawn chord by chord, each a line: a joint of two chords
// turns by a few degrees only, where a stroked polyline would cost ten times
// as much. Without power the dashes run on along the arc, as the machine's
// travel does.
void JobPicturePainter::paintArc(const ncSegment &arc)
{
    const QPointF start = m_previous / m_scale - m_origin;
    const double tolerance = 0.5 / m_scale;
    if (m_penPower != 0) {
        forEachArcScenePoint(start, arc, tolerance, [this](const QPointF &point) {
            const QPointF next = (point + m_origin) * m_scale;
            addLine(m_previous, next);
            m_previous = next;
        });
        return;
    }
    QPolygonF polyline;
    polyline << m_previous;
    forEachArcScenePoint(start, arc, tolerance,
                         [&](const QPointF &point) { polyline << (point + m_origin) * m_scale; });
    m_previous = polyline.last();
    if (polyline.boundingRect().intersects(m_reach)) {
        flushLines();
        applyPen();
        m_painter->drawPolyline(polyline);
    }
}

// The pen follows the power only when something is stroked: level and
// upright lines need its colour alone.
void JobPicturePainter::usePower(int power)
{
    if (power == m_penPower)
        return;
    flushLines();
    m_penPower = power;
    m_penApplied = false;
    m_powerColour = power != 0 ? QColor(0, 0, 0, alphaOf(power)) : kUnpoweredColour;
}

void JobPicturePainter::applyPen()
{
    if (m_penApplied)
        return;
    m_pen.setStyle(m_penPower != 0 ? Qt::SolidLine : Qt::DashLine);
    m_pen.setColor(m_powerColour);
    m_painter->setPen(m_pen);
    m_penApplied = true;
}

// A line of no length shows nothing with flat caps; a level or upright solid
// line is its rectangle, which fills the same pixels faster. What lies off
// the picture is cut away first, so far-off points cost nothing.
void JobPicturePainter::drawStraight(QPointF from, QPointF to)
{
    if (m_penPower == 0 || (from.y() != to.y() && from.x() != to.x())) {
        addLine(from, to);
        return;
    }
    if (from == to || !clipLine(from, to, m_reach))
        return;
    // Drawn in the job's order: where lines cross, the later lies on top.
    flushLines();
    const double half = kPenWidth / 2;
    if (from.y() == to.y()) {
        m_painter->fillRect(QRectF(QPointF(qMin(from.x(), to.x()), from.y() - half),
                                   QPointF(qMax(from.x(), to.x()), from.y() + half)),
                            m_powerColour);
    } else {
        m_painter->fillRect(QRectF(QPointF(from.x() - half, qMin(from.y(), to.y())),
                                   QPointF(from.x() + half, qMax(from.y(), to.y()))),
                            m_powerColour);
    }
}

void JobPicturePainter::addLine(QPointF from, QPointF to)
{
    if (from == to || !clipLine(from, to, m_reach))
        return;
    m_lines.append(QLineF(from, to));
    if (m_lines.size() >= kLinesPerCall)
        flushLines();
}

void JobPicturePainter::flushLines()
{
    if (m_lines.isEmpty())
        return;
    applyPen();
    m_painter->drawLines(m_lines.constData(), m_lines.size());
    m_lines.clear();
}
