#include "gcodeline.h"
#include "layoutraster.h"
#include "layoutscans.h"

#include <vector>

namespace LayoutScans {
namespace {

// Clockwise on the canvas: right, down, left, up (pixel rows grow downward).
const QPoint directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
enum { Right, Down, Left, Up };

// Walks every pixel of a picture once along a rectangular spiral, from its
// centre outward or from its top-left corner inward.
class SpiralWalk
{
public:
    SpiralWalk(int width, int height, Spiral spiral)
        : m_width(width)
        , m_height(height)
        , m_spiral(spiral)
        , m_visited(size_t(qMax(0, width)) * size_t(qMax(0, height)))
        , m_left(qint64(width) * height)
    {
        if (spiral == Spiral::FromCentre)
            startAtCentre();
        // Only a picture without pixels has its start outside.
        m_over = !isInside(m_current);
        if (!m_over)
            visit(m_current);
    }

    QPoint current() const { return m_current; }
    bool isOver() const { return m_over; }

    // To the next pixel. True when the walk turned there; corner is where
    // the burn up to the turn ends.
    bool step(QPoint *corner)
    {
        const QPoint next = m_current + directions[m_direction];
        const bool turned = m_spiral == Spiral::FromCentre ? centreTurn(next) : cornerTurn(next);
        if (turned)
            *corner = m_spiral == Spiral::FromCentre ? next : m_current;
        const QPoint to = m_spiral == Spiral::FromCentre ? next : m_current + directions[m_direction];
        // A spiral never runs out of the picture or over itself before its
        // end; should it, the walk ends rather than read outside.
        m_over = m_left == 0 || !isInside(to) || isVisited(to);
        if (!m_over)
            visit(to);
        m_current = to;
        return turned;
    }

private:
    // The centre walk first traces a straight core of the difference of
    // the sides (one pixel for a square), then winds around it.
    void startAtCentre()
    {
        const int w = m_width;
        const int h = m_height;
        if (w == h) {
            const int middle = w % 2 ? w / 2 : w / 2 - 1;
            m_current = {middle, middle};
            m_growX = 1;
        } else if (w < h) {
            m_current = {w / 2, w / 2};
            m_direction = Down;
            m_growY = h - w;
        } else {
            const int middle = h % 2 ? h / 2 : h / 2 - 1;
            m_current = {h / 2, middle};
            m_growX = w - h;
        }
        m_turnCorner = m_current;
    }

    bool centreTurn(const QPoint &next)
    {
        bool turn = false;
        switch (m_direction) {
        case Right:
            turn = next.x() >= m_turnCorner.x() + m_growX;
            m_growY += turn;
            break;
        case Down:
            turn = next.y() >= m_turnCorner.y() + m_growY;
            m_growX += turn;
            break;
        case Left:
            turn = next.x() <= m_turnCorner.x() - m_growX;
            m_growY += turn;
            break;
        default:
            turn = next.y() <= m_turnCorner.y() - m_growY;
            m_growX += turn;
            break;
        }
        if (turn) {
            m_direction = (m_direction + 1) % 4;
            m_turnCorner = next;
        }
        return turn;
    }

    bool cornerTurn(const QPoint &next)
    {
        if (isInside(next) && !isVisited(next))
            return false;
        m_direction = (m_direction + 1) % 4;
        return true;
    }

    bool isInside(const QPoint &p) const
    {
        return p.x() >= 0 && p.y() >= 0 && p.x() < m_width && p.y() < m_height;
    }
    size_t indexOf(const QPoint &p) const { return size_t(p.y()) * size_t(m_width) + size_t(p.x()); }
    bool isVisited(const QPoint &p) const { return m_visited[indexOf(p)]; }
    void visit(const QPoint &p)
    {
        m_visited[indexOf(p)] = true;
        --m_left;
    }

    int m_width;
    int m_height;
    Spiral m_spiral;
    std::vector<bool> m_visited;   // a bit a pixel
    qint64 m_left;
    bool m_over = false;
    QPoint m_current;
    int m_direction = Right;
    QPoint m_turnCorner;
    int m_growX = 0;
    int m_growY = 0;
};

// The machine point of a pixel: its top-left corner.
QPointF pointOf(const EntryPlacement &at, const QPoint &pixel)
{
    return {at.x(pixel.x()), at.y(pixel.y())};
}

QString moveTo(const QPointF &point, int power)
{
    return GcodeLine("G1X").fixed(point.x()).text("Y").fixed(point.y()).text("S").integer(power);
}

// To the start pixel with the laser off, then the entry's feed.
void writeStart(const ToGcodeImage &entry, const QPointF &start, bool withFeed, LayoutJobState &state)
{
    GcodeLine line("G1X");
    line.fixed(start.x()).text("Y").fixed(start.y()).text("S0");
    if (withFeed)
        line.text("F6000");
    state.body << line << GcodeLine("F").integer(entry.speed) << QStringLiteral("M4S0") << QStringLiteral(";")
               << QStringLiteral(";");
    state.addPoint(start.x(), start.y());
}

// Runs the walk, handing each pixel and each turn to the scan's lines.
template<class PixelLines, class CornerLine>
bool walk(const EntryPixels &pixels, Spiral spiral, LayoutJobState &state, PixelLines pixelLines,
          CornerLine cornerLine)
{
    SpiralWalk spiralWalk(pixels.width(), pixels.height(), spiral);
    // The progress is counted in slices: a call per pixel costs too much.
    constexpr int slice = 1024;
    int counted = 0;
    while (!spiralWalk.isOver()) {
        pixelLines(spiralWalk.current());
        QPoint corner;
        if (spiralWalk.step(&corner))
            cornerLine(corner);
        if (++counted == slice) {
            counted = 0;
            if (!state.advance(slice))
                return false;
        }
    }
    return state.advance(counted);
}

QPoint startPixel(int width, int height, Spiral spiral)
{
    return SpiralWalk(width, height, spiral).current();
}

} // namespace

QVector<QPoint> spiralOrder(int width, int height, Spiral spiral)
{
    QVector<QPoint> order;
    SpiralWalk spiralWalk(width, height, spiral);
    while (!spiralWalk.isOver()) {
        order << spiralWalk.current();
        QPoint corner;
        spiralWalk.step(&corner);
    }
    return order;
}

bool thresholdSpiral(const ToGcodeImage &entry, Spiral spiral, LayoutJobState &state)
{
    const EntryPixels pixels(entry.image, EntryPixels::Reading::Red);
    const EntryPlacement at(entry, pixels.width(), pixels.height());
    const QPoint start = startPixel(pixels.width(), pixels.height(), spiral);
    writeStart(entry, pointOf(at, start), true, state);
    if (pixels.isEmpty())
        return true;
    bool off = pixels.at(start.x(), start.y()) == EntryPixels::blank;
    const auto lineTo = [&](const QPoint &pixel, int power) {
        const QPointF point = pointOf(at, pixel);
        state.addPoint(point.x(), point.y());
        state.body << moveTo(point, power);
    };
    return walk(
        pixels, spiral, state,
        [&](const QPoint &pixel) {
            const bool blank = pixels.at(pixel.x(), pixel.y()) == EntryPixels::blank;
            if (blank == off)
                return;
            lineTo(pixel, blank ? entry.power : 0);
            off = blank;
        },
        [&](const QPoint &corner) {
            if (!off)
                lineTo(corner, entry.power);
        });
}

bool greySpiral(const ToGcodeImage &entry, Spiral spiral, LayoutJobState &state)
{
    const EntryPixels pixels(entry.image, EntryPixels::Reading::Grey);
    const EntryPlacement at(entry, pixels.width(), pixels.height());
    const QPoint start = startPixel(pixels.width(), pixels.height(), spiral);
    // The walk from the centre starts without a feed of its own.
    writeStart(entry, pointOf(at, start), spiral == Spiral::FromCorner, state);
    if (pixels.isEmpty())
        return true;
    const auto powerOf = [&entry](int level) { return entry.power - (entry.power * level) / 255; };
    int level = pixels.at(start.x(), start.y());
    return walk(
        pixels, spiral, state,
        [&](const QPoint &pixel) {
            const QPointF point = pointOf(at, pixel);
            state.addPoint(point.x(), point.y());
            const int v = pixels.at(pixel.x(), pixel.y());
            if (v == level)
                return;
            state.body << moveTo(point, level == EntryPixels::blank ? 0 : powerOf(level));
            level = v;
        },
        [&](const QPoint &corner) {
            if (level == EntryPixels::blank)
                return;
            const QPointF point = pointOf(at, corner);
            state.addPoint(point.x(), point.y());
            state.body << moveTo(point, powerOf(level));
        });
}

} // namespace LayoutScans
