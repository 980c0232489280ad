/*
 * Turns job lines into drawing segments. Each line is split into words and run through one G-code
 * reader whose modal state carries over to the next, and the resulting move becomes segments with
 * a power. That move is also kept for the extents, so lines must be read in job order and a new
 * job needs a fresh object.
 */
#include "previewlinereader.h"

namespace {

// An arc outside the XY plane is drawn by chords this close to its projection.
constexpr double kProjectedArcTolerance = 0.01;

// Own jobs write their circles from the rightmost point, with I the minus radius.
bool startsAtRightmost(const GcodeMove &move)
{
    return move.fullCircle && move.from.y() == move.centre.y() && move.from.x() > move.centre.x();
}

ncSegment straightTo(const QPointF &point, int power)
{
    return {float(point.x()), float(-point.y()), 0, 0, power, ncSegment::StraightMove};
}

ncSegment segmentOf(const GcodeMove &move, int power)
{
    const QPointF offset = move.centre - move.from;
    // Y keeps its sign here, unlike in the other kinds. A circle from (10, 5) around (7, 5) gives
    // x 10, y 5 and i -3.
    if (move.kind == GcodeMove::Arc && startsAtRightmost(move))
        return {float(move.to.x()), float(move.to.y()), float(offset.x()), 0, power, ncSegment::FullCircle};
    ncSegment segment = straightTo(move.to, power);
    if (move.kind == GcodeMove::Arc) {
        segment.i = float(offset.x());
        segment.j = float(offset.y());
        segment.kind = move.clockwise ? ncSegment::ClockwiseArc : ncSegment::CounterClockwiseArc;
    }
    return segment;
}

} // namespace

PreviewLine PreviewLineReader::read(QStringView line)
{
    PreviewLine result;
    const GcodeWords words = gcodeWords(line);
    // A refused line counts too, though it gives no segment.
    result.counted = !words.isEmpty() || !words.valid() || words.systemCommand;
    m_lastMove = m_machine.read(words);
    if (m_lastMove.kind == GcodeMove::None)
        return result;
    const bool knifeCuts = m_knifeDepth == KnifeDepth::Read && m_machine.knifeDown();
    // A lowered knife outranks the laser rule, so even a G0 move at depth gets 1000.
    const int power = knifeCuts ? 1000 : m_machine.laserPower(m_lastMove);
    // Outside the XY plane the centre is in the plane's own axes, so segmentOf could not subtract
    // the bed start from it.
    if (m_lastMove.kind == GcodeMove::Arc && m_lastMove.plane != GcodePlane::XY)
        forEachPathPoint(m_lastMove, kProjectedArcTolerance,
                         [&](const QPointF &point) { result.segments.append(straightTo(point, power)); });
    else
        result.segments.append(segmentOf(m_lastMove, power));
    return result;
}

bool PreviewLineReader::readAll(const QList<QString> &lines, int interval,
                                const std::function<void(const ncSegment &)> &segment,
                                const std::function<bool(int counted)> &keepGoing, GcodeBounds &bounds)
{
    int counted = 0;
    for (const QString &line : lines) {
        const PreviewLine read = this->read(line);
        if (!read.counted)
            continue;
        for (const ncSegment &each : read.segments)
            segment(each);
        bounds.addMove(m_lastMove);
        // The interval is a divisor and must not be 0. With 100, the callback is asked at 100, 200
        // and so on.
        if (++counted % interval == 0 && keepGoing && !keepGoing(counted))
            return false;
    }
    return true;
}

int PreviewLineReader::movingLinesAtMost(const QList<QString> &lines)
{
    int count = 0;
    for (const QString &line : lines) {
        for (const QChar c : line) {
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
                continue;
            // The first character that is no space or tab decides, so a "(...)" comment line is
            // counted although it moves nothing.
            count += c == QLatin1Char(';') ? 0 : 1;
            break;
        }
    }
    return count;
}
