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
// centre outward or from its top-left corner inward. Consecutive pixels are
// always neighbours in a row or a column.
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
    // The way the walk sets out from its start pixel.
    QPoint firstDirection() const { return directions[m_direction]; }
    bool isOver() const { return m_over; }

    // To the next pixel; false once every pixel has been walked.
    bool step()
    {
        const QPoint next = m_current + directions[m_direction];
        QPoint to = next;
        if (m_spiral == Spiral::FromCentre) {
            centreTurn(next);
        } else if (cornerTurn(next)) {
            to = m_current + directions[m_direction];
        }
        // A spiral never runs out of the picture or over itself before its
        // end; should it, the walk ends rather than read outside.
        m_over = m_left == 0 || !isInside(to) || isVisited(to);
        if (m_over)
            return false;
        visit(to);
        m_current = to;
        return true;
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

    // The centre walk turns on the pixel it steps onto.
    void centreTurn(const QPoint &next)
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
    }

    // The corner walk turns on the pixel it stands on.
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

// Where the head passes a pixel: along the middle of its row or column,
// entering by the edge it comes from and leaving by the edge it goes to,
// as the row scans burn a pixel from edge to edge. At a turn it goes
// through the pixel's centre.
class PixelPoints
{
public:
    explicit PixelPoints(const EntryPlacement &at) : m_at(at) {}

    QPointF entering(const QPoint &pixel, const QPoint &direction) const
    {
        return point(pixel.x() + 0.5 * (1 - direction.x()), pixel.y() + 0.5 * (1 - direction.y()));
    }
    QPointF leaving(const QPoint &pixel, const QPoint &direction) const
    {
        return point(pixel.x() + 0.5 * (1 + direction.x()), pixel.y() + 0.5 * (1 + direction.y()));
    }
    QPointF centre(const QPoint &pixel) const { return point(pixel.x() + 0.5, pixel.y() + 0.5); }
    // Where the walk sets out; a picture without pixels has its corner there.
    QPointF start(const SpiralWalk &walk, bool hasPixels) const
    {
        return hasPixels ? entering(walk.current(), walk.firstDirection()) : point(0, 0);
    }

private:
    QPointF point(double column, double row) const { return {m_at.x(column), m_at.y(row)}; }

    const EntryPlacement &m_at;
};

QString moveTo(const QPointF &point, int power)
{
    return GcodeLine("G1X").fixed(point.x()).text("Y").fixed(point.y()).text("S").integer(power);
}

// To the start point with the laser off, then the entry's feed.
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

// What a scan writes along the walk: at each pixel's entering edge where
// the burn changes, through the centre of a turn while burning, and to the
// last pixel's far edge when the walk ends burning. They are called for
// every pixel, so they stay the scan's own lambdas, called directly.
template<class Pixel, class Turn, class End>
struct SpiralLines
{
    Pixel pixel;
    Turn turn;
    End end;
};

template<class Pixel, class Turn, class End>
SpiralLines<Pixel, Turn, End> spiralLines(Pixel pixel, Turn turn, End end)
{
    return {pixel, turn, end};
}

template<class Lines>
bool walk(SpiralWalk &spiralWalk, LayoutJobState &state, const Lines &lines)
{
    // The progress is counted in slices: a call per pixel costs too much.
    constexpr int slice = 1024;
    int counted = 0;
    QPoint pixel = spiralWalk.current();
    QPoint direction = spiralWalk.firstDirection();
    while (true) {
        lines.pixel(pixel, direction);
        if (++counted == slice) {
            counted = 0;
            if (!state.advance(slice))
                return false;
        }
        if (!spiralWalk.step()) {
            lines.end(pixel, direction);
            break;
        }
        const QPoint next = spiralWalk.current();
        const QPoint onward = next - pixel;
        if (onward != direction)
            lines.turn(pixel);
        pixel = next;
        direction = onward;
    }
    return state.advance(counted);
}

} // namespace

QVector<QPoint> spiralOrder(int width, int height, Spiral spiral)
{
    QVector<QPoint> order;
    SpiralWalk spiralWalk(width, height, spiral);
    if (spiralWalk.isOver())
        return order;
    do
        order << spiralWalk.current();
    while (spiralWalk.step());
    return order;
}

bool thresholdSpiral(const ToGcodeImage &entry, Spiral spiral, LayoutJobState &state)
{
    const EntryPixels pixels(entry.image, EntryPixels::Reading::Red);
    const EntryPlacement at(entry, pixels.width(), pixels.height());
    const PixelPoints points(at);
    SpiralWalk spiralWalk(pixels.width(), pixels.height(), spiral);
    const QPoint start = spiralWalk.current();
    writeStart(entry, points.start(spiralWalk, !pixels.isEmpty()), true, state);
    if (pixels.isEmpty())
        return true;
    const auto isBlank = [&pixels](const QPoint &p) { return pixels.at(p.x(), p.y()) == EntryPixels::blank; };
    bool off = isBlank(start);
    const auto lineTo = [&state](const QPointF &point, int power) {
        state.addPoint(point.x(), point.y());
        state.body << moveTo(point, power);
    };
    const auto pixelLine = [&](const QPoint &pixel, const QPoint &direction) {
        const bool blank = isBlank(pixel);
        if (blank == off)
            return;
        lineTo(points.entering(pixel, direction), blank ? entry.power : 0);
        off = blank;
    };
    const auto turnLine = [&](const QPoint &pixel) {
        if (!off)
            lineTo(points.centre(pixel), entry.power);
    };
    const auto endLine = [&](const QPoint &pixel, const QPoint &direction) {
        if (!off)
            lineTo(points.leaving(pixel, direction), entry.power);
    };
    return walk(spiralWalk, state, spiralLines(pixelLine, turnLine, endLine));
}

bool greySpiral(const ToGcodeImage &entry, Spiral spiral, LayoutJobState &state)
{
    const EntryPixels pixels(entry.image, EntryPixels::Reading::Grey);
    const EntryPlacement at(entry, pixels.width(), pixels.height());
    const PixelPoints points(at);
    SpiralWalk spiralWalk(pixels.width(), pixels.height(), spiral);
    const QPoint start = spiralWalk.current();
    // The walk from the centre starts without a feed of its own.
    writeStart(entry, points.start(spiralWalk, !pixels.isEmpty()), spiral == Spiral::FromCorner, state);
    if (pixels.isEmpty())
        return true;
    // Every pixel is walked, so the job's frame holds the whole picture.
    state.addPoint(at.x(0), at.y(0));
    state.addPoint(at.x(pixels.width()), at.y(pixels.height()));
    const auto powerOf = [&entry](int level) { return entry.power - (entry.power * level) / 255; };
    const auto levelOf = [&pixels](const QPoint &p) { return pixels.at(p.x(), p.y()); };
    int level = levelOf(start);
    const auto pixelLine = [&](const QPoint &pixel, const QPoint &direction) {
        const int v = levelOf(pixel);
        if (v == level)
            return;
        state.body << moveTo(points.entering(pixel, direction), level == EntryPixels::blank ? 0 : powerOf(level));
        level = v;
    };
    const auto turnLine = [&](const QPoint &pixel) {
        if (level != EntryPixels::blank)
            state.body << moveTo(points.centre(pixel), powerOf(level));
    };
    const auto endLine = [&](const QPoint &pixel, const QPoint &direction) {
        if (level != EntryPixels::blank)
            state.body << moveTo(points.leaving(pixel, direction), powerOf(level));
    };
    return walk(spiralWalk, state, spiralLines(pixelLine, turnLine, endLine));
}

} // namespace LayoutScans
