#pragma once

#include <QPointF>
#include <QStringView>
#include <QVarLengthArray>

#include <cmath>

// The one reader of G-code lines, shared by every part of the program that
// reads a job: the load check, the work-area preview, the simulation, the
// extents, the placement rewrite and the travel-order optimiser. It reads a
// line as GRBL 1.1 does: blanks, control characters and "/" anywhere, comments
// in parentheses and after ";", letters in either case; words of a letter and
// a number such as ".5", "-0." or "+1". A line the machine refuses changes
// nothing, as on the machine, and the reader says why it was refused.

// Why the machine refuses a line. The kinds carry GRBL 1.1's error numbers;
// the last is the program's own limit.
struct GcodeRefusal
{
    enum Kind {
        None = 0,
        ExpectedLetter = 1,        // a character where a word's letter belongs
        BadNumber = 2,             // a letter without a number, or a number written wrong
        NegativeValue = 4,         // F, N, P, S or T below zero
        UnsupportedCommand = 20,   // a word, G code or M code GRBL does not have
        ModalGroupViolation = 21,  // two codes of one group
        UndefinedFeedRate = 22,    // a feed move before any F
        CommandNotInteger = 23,    // G1.5, M3.1
        AxisCommandConflict = 24,  // two codes that both take the axis words
        WordRepeated = 25,
        NoAxisWords = 26,
        InvalidLineNumber = 27,
        ValueWordMissing = 28,     // G4 without P, G10 without L or P
        UnsupportedCoordinateSystem = 29,
        InvalidG53MotionMode = 30,
        AxisWordsWithG80 = 31,
        NoAxisWordsInPlane = 32,
        InvalidTarget = 33,        // an arc whose end is not on its circle
        ArcRadiusError = 34,       // an arc whose radius cannot reach its end
        NoOffsetsInPlane = 35,
        UnusedWords = 36,          // words no code of the line uses
        G43DynamicAxisError = 37,
        ToolNumberTooLarge = 38,
        BeyondReach = 1000,        // a coordinate past ten million: no machine goes there
    };
    Kind kind = None;
    // The word at fault, where there is one: its letter, and its number (the
    // code of a G or M word).
    char letter = 0;
    double value = 0;

    explicit operator bool() const { return kind != None; }
    // GRBL's number for the error; 0 for the program's own limit.
    int grblError() const { return kind == BeyondReach ? 0 : int(kind); }
};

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
    // Set for a line the machine cannot read: a stray character, a letter
    // without a number, a coordinate beyond any reach.
    GcodeRefusal refusal;
    // A "$" line: one of GRBL's own commands, which moves nothing of the job.
    bool systemCommand = false;
    // How many characters of the line the firmware keeps (forEachKeptCharacter).
    int keptLength = 0;

    bool valid() const { return !refusal; }
    bool isEmpty() const { return words.isEmpty(); }
};

GcodeWords gcodeWords(QStringView line);

// A program's "%" line, which marks where a program file starts and ends:
// "%" with nothing but blanks before it, whatever follows. It carries no
// words and never goes to the machine, which would answer it with an error;
// a "%" after a comment or "/" is a stray character like any other.
bool isProgramDelimiter(QStringView line);

// The line ends the program: it reads as words and one of them is "M2" or
// "M30", read as the machine reads codes ("M02", "m30", "M2.0").
bool gcodeEndsProgram(const GcodeWords &line);

// Calls `keep(index)` with the index of every character of the line that
// GRBL keeps: blanks, control characters, "/" and comments ("(...)" and ";"
// to the end) are left out. Stops early when `keep` answers false.
template <typename Keep>
void forEachKeptCharacter(QStringView line, Keep keep)
{
    bool inParentheses = false;
    for (int index = 0; index < int(line.size()); ++index) {
        const ushort c = line[index].unicode();
        if (inParentheses) {
            inParentheses = c != ')';
            continue;
        }
        if (c <= ' ' || c == '/')
            continue;
        if (c == '(') {
            inParentheses = true;
            continue;
        }
        if (c == ';' || !keep(index))
            return;
    }
}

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

// The plane of arcs: G17 XY, G18 ZX, G19 YZ.
enum class GcodePlane { XY, ZX, YZ };

// What one line made the machine do, in millimetres and machine coordinates
// (Y up).
struct GcodeMove
{
    enum Kind { None, Straight, Arc };
    Kind kind = None;
    GcodeRefusal refusal;      // why the machine refused the line (kind None then)
    bool rapid = false;        // G0: the laser stays off
    bool clockwise = false;    // G2
    bool fullCircle = false;   // an arc that ends where it started
    GcodePlane plane = GcodePlane::XY;   // an arc's
    QPointF from;              // on the bed: X and Y
    QPointF to;
    // Arcs, in the plane's own axes: X, Y in G17; Z, X in G18; Y, Z in G19.
    // An arc outside the XY plane shows on the bed as its projection.
    QPointF centre;
    QPointF planeFrom;
    QPointF planeTo;
};

// An arc as GRBL runs it: the angle it turns through (negative clockwise),
// a whole turn when it ends where it starts.
double gcodeArcSweep(const QPointF &from, const QPointF &centre, const QPointF &to, bool clockwise);

// Where a point of an arc lies on the bed: `planePoint` in the plane's own
// axes, `fraction` of the way along the arc, which the axis the plane leaves
// out follows.
QPointF gcodeBedPoint(const GcodeMove &arc, const QPointF &planePoint, double fraction);

// The points of an arc after `from`, each with how far along the arc it lies
// (0 to 1), so that no chord strays more than `tolerance` from the arc; the
// last is `to` with 1. At most a few thousand.
template <typename Visit>
void forEachArcStep(const QPointF &from, const QPointF &centre, const QPointF &to, bool clockwise,
                    double tolerance, Visit visit);

// The same points without how far along they lie.
template <typename Visit>
void forEachArcPoint(const QPointF &from, const QPointF &centre, const QPointF &to, bool clockwise,
                     double tolerance, Visit visit)
{
    forEachArcStep(from, centre, to, clockwise, tolerance, [&visit](const QPointF &point, double) { visit(point); });
}

// The points of a move's path on the bed after its start, its end last: a
// straight move's end, an arc's chords (in the G18 and G19 planes, the
// chords of its projection).
template <typename Visit>
void forEachPathPoint(const GcodeMove &move, double tolerance, Visit visit)
{
    if (move.kind != GcodeMove::Arc) {
        visit(move.to);
        return;
    }
    forEachArcStep(move.planeFrom, move.centre, move.planeTo, move.clockwise, tolerance,
                   [&](const QPointF &point, double fraction) {
                       visit(fraction >= 1 ? move.to : gcodeBedPoint(move, point, fraction));
                   });
}

// The modal state of the machine over a job, line by line, as GRBL 1.1 keeps
// it from a reset: motion mode, G90/G91, G20/G21, the plane, G93/G94 and the
// feed, G92 offsets, the dynamic tool length offset, the laser (M3/M4 on, M5
// off, S its power) and the position. Moves in machine coordinates (G53),
// homing moves (G28, G30) and other coordinate systems (G10, G54 to G59) go
// where the job cannot tell: the reader keeps the position it knows.
class GcodeReader
{
public:
    GcodeMove read(QStringView line);
    // The same, for a line already split.
    GcodeMove read(const GcodeWords &words);

    QPointF position() const { return {m_position[0], m_position[1]}; }
    double z() const { return m_position[2]; }
    // The G92 offset in X and Y: machine frame minus program frame.
    QPointF offset() const { return {m_offset[0], m_offset[1]}; }
    bool absolute() const { return m_absolute; }
    double unitScale() const { return m_unitScale; }   // millimetres per unit
    bool laserOn() const { return m_laserOn; }
    double spindle() const { return m_spindle; }
    // The laser power of a move: 0 for G0 and while the laser is off.
    int laserPower(const GcodeMove &move) const;
    // A drag knife cuts while it stands a millimetre or more below the surface.
    bool knifeDown() const { return m_position[2] <= -1; }
    // True when the axis words of the last line moved the machine (they were
    // no G92, G10, G28, G30 or G53 arguments).
    bool lastAxisWordsMoved() const { return m_axisWordsMoved; }

private:
    enum Motion { Rapid, Linear, ClockwiseArc, CounterArc, Probe, NoMotion };
    struct Block;
    GcodeRefusal parse(const GcodeWords &line, Block &block) const;
    GcodeRefusal check(Block &block) const;
    GcodeRefusal checkArc(Block &block) const;
    GcodeMove apply(const Block &block);

    double m_position[3] = {0, 0, 0};
    double m_offset[3] = {0, 0, 0};   // G92: machine frame minus program frame
    double m_toolLengthOffset = 0;    // G43.1, on Z
    double m_unitScale = 1;
    bool m_absolute = true;
    GcodePlane m_plane = GcodePlane::XY;
    bool m_inverseTime = false;       // G93
    double m_feed = 0;                // 0 until an F word
    bool m_laserOn = true;  // jobs that set the power by S alone burn, as they always drew
    double m_spindle = 0;
    Motion m_motion = Rapid;
    bool m_axisWordsMoved = false;
};

// The extents of moves, each arc by its own extreme points (an arc outside
// the XY plane by those of its projection).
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

// Implementation of the templates above.
namespace GcodeArcDetail {
int chordCount(double radius, double sweep, double tolerance);
}

template <typename Visit>
void forEachArcStep(const QPointF &from, const QPointF &centre, const QPointF &to, bool clockwise,
                    double tolerance, Visit visit)
{
    const QPointF start = from - centre;
    const double radius = std::hypot(start.x(), start.y());
    const double sweep = gcodeArcSweep(from, centre, to, clockwise);
    const int chords = GcodeArcDetail::chordCount(radius, sweep, tolerance);
    const double startAngle = std::atan2(start.y(), start.x());
    for (int k = 1; k < chords; ++k) {
        const double angle = startAngle + sweep * k / chords;
        visit(centre + QPointF(std::cos(angle), std::sin(angle)) * radius, double(k) / chords);
    }
    visit(to, 1.0);
}
