/*
 * Turns job lines into drawing segments for a preview. Each line is split into words and fed to a
 * machine state that carries over to the next line, so lines must be read in program order. A move
 * that comes back becomes a segment with a power. Reading a whole list repeats that single-line
 * step and widens the bounds by the move it leaves in m_lastMove.
 */
#include "previewlinereader.h"

namespace {

// Own jobs write their circles from the rightmost point, with I the minus radius.
bool startsAtRightmost(const GcodeMove &move)
{
    // From (10, 0) about the centre (5, 0) this holds, and the segment gets i = -5, a radius of 5.
    return move.fullCircle && move.from.y() == move.centre.y() && move.from.x() > move.centre.x();
}

ncSegment segmentOf(const GcodeMove &move, int power)
{
    const QPointF offset = move.centre - move.from;
    if (move.kind == GcodeMove::Arc && startsAtRightmost(move))
        return {float(move.to.x()), float(move.to.y()), float(offset.x()), 0, power, ncSegment::FullCircle};
    // Y is negated for straight moves and for the remaining arcs, while a full circle from its
    // rightmost point keeps Y as written.
    ncSegment segment{float(move.to.x()), float(-move.to.y()), 0, 0, power, ncSegment::StraightMove};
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
    // A line whose words are invalid still counts; only a valid line without words does not.
    result.counted = !words.isEmpty() || !words.valid;
    m_lastMove = m_machine.read(words);
    if (m_lastMove.kind == GcodeMove::None)
        return result;
    const bool knifeCuts = m_knifeDepth == KnifeDepth::Read && m_machine.knifeDown();
    // A lowered knife draws at 1000, the top of the power range, whatever the laser power is.
    result.segment = segmentOf(m_lastMove, knifeCuts ? 1000 : m_machine.laserPower(m_lastMove));
    result.hasSegment = true;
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
        if (read.hasSegment) {
            segment(read.segment);
            bounds.addMove(m_lastMove);
        }
        if (++counted % interval == 0 && keepGoing && !keepGoing(counted))
            return false;
    }
    return true;
}

// Judges a line by its first character other than a space or tab: " G1 X5" adds 1, "  ;note" and a
// blank line add 0.
int PreviewLineReader::segmentsAtMost(const QList<QString> &lines)
{
    int count = 0;
    for (const QString &line : lines) {
        for (const QChar c : line) {
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
                continue;
            count += c == QLatin1Char(';') ? 0 : 1;
            break;
        }
    }
    return count;
}
