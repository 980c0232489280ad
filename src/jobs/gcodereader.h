#pragma once

#include <QPointF>
#include <QStringView>
#include <QVarLengthArray>

#include <cmath>

// The one reader of G-code lines, shared by every part of the program that
// reads a job: the work-area preview, the simulation, the extents, the
// placement rewrite and the travel-order optimiser. It reads a line as GRBL
// does: words of a letter and a number in any case, blanks and tabs anywhere
// between them, comments in parentheses and after ";", line numbers, numbers
// such as ".5", "-0." and "+1". A line GRBL would refuse (a letter without a
// number, a stray character, a coordinate of more than ten million) changes
// nothing, as on the machine.

// One word of a line: its letter in upper case, its number, and where the
// number's characters (sign included) stand in the line.
struct GcodeWord
{
    char letter = 0;
    double value = 0;
    int numberBegin = 0;
    int numberEnd = 0;
};

struct GcodeWords
{
    QVarLengthArray<GcodeWord, 12> words;
    bool valid = true;    // false for a line the machine refuses
    bool isEmpty() const { return words.isEmpty(); }
};

GcodeWords gcodeWords(QStringView line);

// Whether the character at `index` of the line stands inside a comment.
// Calls in increasing order of index walk the line once.
class GcodeCommentScan
{
public:
    explicit GcodeCommentScan(QStringView line) : m_line(line) {}
    bool inComment(int index);

private:
    QStringView m_line;
    int m_at = 0;
    bool m_inParentheses = false;
    bool m_toEnd = false;
};

// What one line made the machine do, in millimetres and machine coordinates
// (Y up).
struct GcodeMove
{
    enum Kind { None, Straight, Arc };
    Kind kind = None;
    bool rapid = false;        // G0: the laser stays off
    bool clockwise = false;    // G2
    bool fullCircle = false;   // an arc that ends where it started
    QPointF from;
    QPointF to;
    QPointF centre;            // arcs
};

// An arc as GRBL runs it: the angle it turns through (negative clockwise),
// a whole turn when it ends where it starts.
double gcodeArcSweep(const QPointF &from, const QPointF &centre, const QPointF &to, bool clockwise);

// The points of an arc after `from`, so that no chord strays more than
// `tolerance` from the arc; the last point is `to`. At most a few thousand.
template <typename Visit>
void forEachArcPoint(const QPointF &from, const QPointF &centre, const QPointF &to, bool clockwise,
                     double tolerance, Visit visit);

// The modal state of the machine over a job, line by line: motion mode G0 to
// G3, G90/G91, G20/G21, the plane, G92 offsets, feed, the laser (M3/M4 on, M5
// off, S its power) and the position.
class GcodeReader
{
public:
    GcodeMove read(QStringView line);
    // The same, for a line already split.
    GcodeMove read(const GcodeWords &words);

    QPointF position() const { return {m_x, m_y}; }
    double z() const { return m_z; }
    bool absolute() const { return m_absolute; }
    double unitScale() const { return m_unitScale; }   // millimetres per unit
    bool laserOn() const { return m_laserOn; }
    double spindle() const { return m_spindle; }
    // The laser power of a move: 0 for G0 and while the laser is off.
    int laserPower(const GcodeMove &move) const;
    // A drag knife cuts while it stands a millimetre or more below the surface.
    bool knifeDown() const { return m_z <= -1; }
    // True when the axis words of the last line moved the machine (they were
    // no G92, G10, G28, G30 or G53 arguments).
    bool lastAxisWordsMoved() const { return m_axisWordsMoved; }

private:
    enum Motion { Rapid, Linear, ClockwiseArc, CounterArc, NoMotion };

    double m_x = 0;
    double m_y = 0;
    double m_z = 0;
    double m_offsetX = 0;   // G92: machine frame minus program frame
    double m_offsetY = 0;
    double m_offsetZ = 0;
    double m_unitScale = 1;
    bool m_absolute = true;
    bool m_xyPlane = true;
    bool m_laserOn = true;  // jobs that set the power by S alone burn, as they always drew
    double m_spindle = 0;
    Motion m_motion = Rapid;
    bool m_axisWordsMoved = false;
};

// The extents of moves, each arc by its own extreme points.
class GcodeBounds
{
public:
    void addPoint(const QPointF &point);
    void addMove(const GcodeMove &move);
    bool isEmpty() const { return m_empty; }
    double minX() const { return m_minX; }
    double maxX() const { return m_maxX; }
    double minY() const { return m_minY; }
    double maxY() const { return m_maxY; }

private:
    bool m_empty = true;
    double m_minX = 0;
    double m_maxX = 0;
    double m_minY = 0;
    double m_maxY = 0;
};

// Implementation of the template above.
namespace GcodeArcDetail {
int chordCount(double radius, double sweep, double tolerance);
}

template <typename Visit>
void forEachArcPoint(const QPointF &from, const QPointF &centre, const QPointF &to, bool clockwise,
                     double tolerance, Visit visit)
{
    const QPointF start = from - centre;
    const double radius = std::hypot(start.x(), start.y());
    const double sweep = gcodeArcSweep(from, centre, to, clockwise);
    const int chords = GcodeArcDetail::chordCount(radius, sweep, tolerance);
    const double startAngle = std::atan2(start.y(), start.x());
    for (int k = 1; k < chords; ++k) {
        const double angle = startAngle + sweep * k / chords;
        visit(centre + QPointF(std::cos(angle), std::sin(angle)) * radius);
    }
    visit(to);
}
