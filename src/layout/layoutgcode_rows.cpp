#include "gcodeline.h"
#include "layoutraster.h"
#include "layoutscans.h"

#include <QCoreApplication>

namespace LayoutScans {
namespace {

// No row reaches these: the first row with a run always gets its lead-in.
constexpr double noThresholdRow = -1000000000;
constexpr double noGreyRow = -100000001;

// The feed of an entry: its first move runs at the 6000 mm/min set before
// it, everything after at the entry's speed.
class EntryFeed
{
public:
    explicit EntryFeed(int speed) : m_speed(speed) {}

    void writeOnce(LayoutJobState &state)
    {
        if (!m_due)
            return;
        m_due = false;
        state.body << GcodeLine("F").integer(m_speed) << QStringLiteral("M4S0") << QStringLiteral(";")
                   << QStringLiteral(";");
    }

private:
    int m_speed;
    bool m_due = true;
};

// The moves of one row: a lead-in where overscan asks for it, moves with
// the laser off to a run's start, burns along the row, run-outs.
class RowWriter
{
public:
    RowWriter(const ToGcodeImage &entry, double initialLastY, LayoutJobState &state)
        : m_entry(entry)
        , m_feed(entry.speed)
        , m_lastY(initialLastY)
        , m_state(state)
    {
    }

    // To the run's start at xs with the laser off; direction +1 or -1.
    void start(double xs, double y, int direction, double shift)
    {
        if (m_entry.overscan && y != m_lastY) {
            const double leadIn = xs - direction * m_entry.overscanMM;
            m_state.body << GcodeLine("G1X").fixed(leadIn).text("Y").fixed(y).text("S0");
            m_state.addPoint(leadIn, y);
            m_lastY = y;
        }
        m_state.addPoint(xs, y);
        m_state.body << GcodeLine("G1X").fixed(xs + direction * shift).text("Y").fixed(y).text("S0");
        m_feed.writeOnce(m_state);
    }

    void burnTo(double x, int power, double shift)
    {
        m_state.addX(x);
        m_state.body << GcodeLine("G1X").fixed(x + shift).text("S").integer(power);
    }

    // Past the row's end, with the laser off, where overscan asks for it.
    void runOut(double xe, int direction)
    {
        if (!m_entry.overscan)
            return;
        const double x = xe + direction * m_entry.overscanMM;
        m_state.body << GcodeLine("G1X").fixed(x).text("S0");
        m_state.addX(x);
    }

private:
    const ToGcodeImage &m_entry;
    EntryFeed m_feed;
    double m_lastY;
    LayoutJobState &m_state;
};

// Grey level to laser power: black the highest, white the lowest.
class GreyPowers
{
public:
    GreyPowers(int power, int lowest)
    {
        const int range = power - lowest;
        for (int v = 0; v < 256; ++v)
            m_powers[v] = int(range - (range * v) / 255.0 + lowest);
    }

    int operator()(uchar level) const { return m_powers[level]; }

private:
    int m_powers[256];
};

} // namespace

double speedCompensation(int speed, bool simulationOpen)
{
    return simulationOpen ? 0 : speed * 0.461 / 26000;
}

bool thresholdRows(const ToGcodeImage &entry, double compensation, LayoutJobState &state)
{
    const EntryPixels pixels(entry.image, EntryPixels::Reading::Red);
    const EntryPlacement at(entry, pixels.width(), pixels.height());
    const int w = pixels.width();
    RowWriter writer(entry, noThresholdRow, state);
    for (int r = 0; r < pixels.height(); ++r) {
        const uchar *row = pixels.row(r);
        const double y = at.rowMiddle(r);
        // A run burns exactly its dark pixels, from edge to edge.
        if (r % 2 == 0) {
            for (int c = 0; c < w; ++c) {
                if (row[c] == EntryPixels::blank)
                    continue;
                int end = c;
                while (end < w && row[end] != EntryPixels::blank)
                    ++end;
                writer.start(at.x(c), y, 1, compensation);
                writer.burnTo(at.x(end), entry.power, compensation);
                if (end == w)
                    writer.runOut(at.x(end), 1);
                c = end;
            }
        } else {
            for (int c = w - 1; c >= 0; --c) {
                if (row[c] == EntryPixels::blank)
                    continue;
                int end = c;
                while (end >= 0 && row[end] != EntryPixels::blank)
                    --end;
                writer.start(at.x(c + 1), y, -1, compensation);
                writer.burnTo(at.x(end + 1), entry.power, -compensation);
                if (end < 0)
                    writer.runOut(at.x(0), -1);
                c = end;
            }
        }
        if (!state.advance(w))
            return false;
    }
    return true;
}

bool greyRows(const ToGcodeImage &entry, LayoutJobState &state)
{
    int lowest = entry.minPower;
    if (lowest >= entry.power) {
        if (state.toast)
            state.toast(QCoreApplication::translate(
                "layerMainWindow", "最低功率不能比最高功率高,请在设置里重新设置最低功率"));
        lowest = 0;
    }
    const GreyPowers powerOf(entry.power, lowest);
    const EntryPixels pixels(entry.image, EntryPixels::Reading::Grey);
    const EntryPlacement at(entry, pixels.width(), pixels.height());
    const int w = pixels.width();
    RowWriter writer(entry, noGreyRow, state);
    // Each stretch of one power is one burn move, ending on the boundary
    // where the power changes; a pixel of power 0 ends the run.
    const auto burnRun = [&](const uchar *row, int c, double y, int direction) {
        // Going left, a pixel's boundary in the direction of travel is its
        // right edge.
        const int edge = direction > 0 ? 0 : 1;
        writer.start(at.x(c + edge), y, direction, 0);
        int current = powerOf(row[c]);
        for (int k = c + direction;; k += direction) {
            if (k < 0 || k >= w) {
                const double end = at.x(direction > 0 ? w : 0);
                writer.burnTo(end, current, 0);
                writer.runOut(end, direction);
                return k;
            }
            const int power = powerOf(row[k]);
            if (power == 0) {
                writer.burnTo(at.x(k + edge), current, 0);
                return k;
            }
            if (power != current) {
                writer.burnTo(at.x(k + edge), current, 0);
                current = power;
            }
        }
    };
    for (int r = 0; r < pixels.height(); ++r) {
        const uchar *row = pixels.row(r);
        const double y = at.rowMiddle(r);
        if (r % 2 == 0) {
            for (int c = 0; c < w; ++c) {
                if (row[c] != EntryPixels::blank)
                    c = burnRun(row, c, y, 1);
            }
        } else {
            for (int c = w - 1; c >= 0; --c) {
                if (row[c] != EntryPixels::blank)
                    c = burnRun(row, c, y, -1);
            }
        }
        if (!state.advance(w))
            return false;
    }
    return true;
}

} // namespace LayoutScans
