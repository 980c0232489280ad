#pragma once

#include "gcodereader.h"
#include "ncsegment.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// What one job line gives the preview.
struct PreviewLine
{
    bool counted = false;       // false for a blank or comment-only line
    // The segments of the line's move: one, or the chords of the projection
    // of an arc outside the XY plane; none for a line that moves nothing.
    QVarLengthArray<ncSegment, 1> segments;
    bool hasSegment() const { return !segments.isEmpty(); }
};

// Reads a job's lines, in order, into the segments the work area and the
// simulation draw: each move of the machine one segment, its power the
// laser's (0 for G0 and while the laser is off). A full circle that starts
// at its rightmost point is a full-circle segment; other arcs of the XY plane
// are arc segments, sampled when they are drawn; arcs of the other planes
// are the straight chords of their projection onto the bed. The work area also draws a drag
// knife's cuts, a millimetre or more below the surface, like full power.
class PreviewLineReader
{
public:
    enum class KnifeDepth { Read, Ignored };
    explicit PreviewLineReader(KnifeDepth knifeDepth = KnifeDepth::Read) : m_knifeDepth(knifeDepth) {}

    PreviewLine read(QStringView line);
    // Reads a whole job: each move's segment goes to `segment`, its extents
    // into `bounds`. `keepGoing`, when given, is asked with the count after
    // every `interval` counted (non-comment) lines; its false stops the
    // reading, and false is returned.
    bool readAll(const QList<QString> &lines, int interval, const std::function<void(const ncSegment &)> &segment,
                 const std::function<bool(int counted)> &keepGoing, GcodeBounds &bounds);
    // At most as many lines as give a segment: a blank line and a comment
    // line give none. A hint for reserving room, one segment a line: an arc
    // outside the XY plane gives many.
    static int movingLinesAtMost(const QList<QString> &lines);
    // The move of the last line read, for its extents.
    const GcodeMove &lastMove() const { return m_lastMove; }
    const GcodeReader &machine() const { return m_machine; }

private:
    KnifeDepth m_knifeDepth;
    GcodeReader m_machine;
    GcodeMove m_lastMove;
};

// The scene points of an arc segment drawn on from `from` (a scene point),
// no chord straying more than `tolerance` millimetres; its end comes last.
template <typename Visit>
void forEachArcScenePoint(const QPointF &from, const ncSegment &arc, double tolerance, Visit visit)
{
    const QPointF start(from.x(), -from.y());
    forEachArcPoint(start, start + QPointF(arc.i, arc.j), QPointF(arc.x, -arc.y),
                    arc.kind == ncSegment::ClockwiseArc, tolerance,
                    [&visit](const QPointF &point) { visit(QPointF(point.x(), -point.y())); });
}

// The extents of the moves that burn or cut (an arc by its extreme points),
// read line by line.
class BurnExtents
{
public:
    void read(QStringView line)
    {
        const PreviewLine read = m_reader.read(line);
        if (!read.hasSegment() || read.segments.first().S <= 0)
            return;
        m_bounds.addPoint(m_reader.lastMove().from);
        m_bounds.addMove(m_reader.lastMove());
    }
    const GcodeBounds &bounds() const { return m_bounds; }

private:
    PreviewLineReader m_reader;
    GcodeBounds m_bounds;
};
