/*
 * Reads G-code one line at a time as GRBL does and turns each line into a move on the bed or a
 * refusal. gcodeWords() splits the text into words, parse() sorts them into a Block, check() works
 * out targets and arc centres from the Block and the standing modes, and apply() alone then writes
 * those modes back. Lines must come in program order, since position, modes, feed and offsets
 * carry over from one to the next. GcodeBounds gathers the moves into a rectangle, with the same
 * sweep rule for arcs as the reader.
 */
#include "gcodereader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr double kTurn = 2 * M_PI;
// GRBL's margin for an arc that ends where it starts: a whole turn.
constexpr double kArcAngleEpsilon = 5e-7;
// How far the end of an arc given by its centre may miss its circle: GRBL
// accepts 0.005 mm, or up to 0.5 mm within 0.1 % of the radius.
constexpr double kArcRadiusMargin = 0.005;
constexpr double kArcRadiusLargestMargin = 0.5;
constexpr double kArcRadiusRelativeMargin = 0.001;
constexpr double kInchInMm = 25.4;
// Farther than any bed reaches: a coordinate of that many digits is a fault.
constexpr double kLargestCoordinate = 1e7;
constexpr double kLargestLineNumber = 9999999;
constexpr double kLargestToolNumber = 255;
constexpr int kCoordinateSystems = 6;
constexpr int kMostChords = 4096;

bool isDigit(ushort c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(ushort c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isCoordinateLetter(char letter)
{
    switch (letter) {
    case 'X': case 'Y': case 'Z': case 'I': case 'J': case 'K': case 'R':
        return true;
    default:
        return false;
    }
}

// One bit per capital letter, A as bit 0 up to Z as bit 25, so a set of letters fits one unsigned;
// X is bit 23. Lower case has to be raised first: 'a' would ask for a shift by 32.
constexpr unsigned bit(char letter)
{
    return 1u << (letter - 'A');
}

// Up to 15 digits are an exact integer and a power of ten up to 1e22 an
// exact double, so their quotient is the correctly rounded number, the same
// as from_chars gives.
constexpr int kExactDigits = 15;
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

using KeptCharacters = QVarLengthArray<int, 96>;

// A number from the kept character `at` on, as GRBL reads one: an optional
// sign, digits with at most one point, at least one digit. The kept
// character after it, or -1.
int readNumber(QStringView line, const KeptCharacters &kept, int at, double &value)
{
    const int size = kept.size();
    char text[64];
    int length = 0;
    int end = at;
    bool negative = false;
    if (end < size && (line[kept[end]] == QLatin1Char('-') || line[kept[end]] == QLatin1Char('+'))) {
        negative = line[kept[end]] == QLatin1Char('-');
        // Only a minus goes into the text, because from_chars takes no leading plus.
        if (negative)
            text[length++] = '-';
        ++end;
    }
    int digits = 0;
    int decimals = 0;
    bool point = false;
    // Wraps round on very long numbers, but it is read only when there were at most 15 digits;
    // longer numbers are converted from the text.
    quint64 mantissa = 0;
    for (; end < size; ++end) {
        const ushort c = line[kept[end]].unicode();
        if (isDigit(c)) {
            ++digits;
            decimals += point ? 1 : 0;
            mantissa = mantissa * 10 + (c - '0');
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        // The buffer holds 64 characters, minus and point included; a number that needs more is
        // refused rather than cut short.
        if (length == int(sizeof text))
            return -1;
        text[length++] = char(c);
    }
    // A lone sign, a lone point or a letter at the very end of the line all arrive here without a
    // digit.
    if (digits == 0)
        return -1;
    // For "12.50" the mantissa is 1250 with 2 decimals, and 1250 / 100 gives 12.5. Decimals cannot
    // outnumber digits, so the index stays inside the table.
    if (digits <= kExactDigits) {
        value = double(mantissa) / kPowersOfTen[decimals];
        value = negative ? -value : value;
        return end;
    }
    if (std::from_chars(text, text + length, value).ec != std::errc() || !std::isfinite(value))
        return -1;
    return end;
}

// The code of a G or M word: its whole number, and the hundredths after it
// that say which of a few codes with one decimal (G92.1) it is. False past
// any code there is.
bool readCode(double value, int &code, int &hundredths)
{
    const double whole = std::trunc(value);
    // Bounds the value before the conversion to int, which is undefined for a double that does not
    // fit.
    if (std::fabs(whole) > 1000)
        return false;
    code = int(whole);
    // Rounded, not cut: 92.1 - 92 comes out slightly off 0.1 in binary, and rounding makes it
    // exactly 10 hundredths. The callers therefore compare with 10, 20 and so on.
    hundredths = int(std::lround(100 * (value - whole)));
    return true;
}

bool isProgramEndCode(int code)
{
    return code == 2 || code == 30;
}

GcodeRefusal refusal(GcodeRefusal::Kind kind, char letter = 0, double value = 0)
{
    GcodeRefusal result;
    result.kind = kind;
    result.letter = letter;
    result.value = value;
    return result;
}

// The modal groups of GRBL's G and M codes; a line gives each at most once.
enum Group {
    NonModalGroup,
    MotionGroup,
    PlaneGroup,
    DistanceGroup,
    ArcDistanceGroup,
    FeedModeGroup,
    UnitsGroup,
    CutterGroup,
    ToolLengthGroup,
    CoordinateSystemGroup,
    PathControlGroup,
    ProgramFlowGroup,
    SpindleGroup,
    CoolantGroup,
    OverrideGroup,
};

// The axes of a plane: its first and second axis, and the one it leaves out.
struct PlaneAxes
{
    int first;
    int second;
    int linear;
};

// Indices 0, 1 and 2 stand for X, Y and Z. The order within a plane matters: ZX has Z first and X
// second, which sets the sense in which its arcs turn, and gcodeBedPoint() relies on it to find
// the bed coordinate.
PlaneAxes axesOf(GcodePlane plane)
{
    switch (plane) {
    case GcodePlane::ZX:
        return {2, 0, 1};
    case GcodePlane::YZ:
        return {1, 2, 0};
    default:
        return {0, 1, 2};
    }
}

} // namespace

// Works on the positions of the characters that forEachKeptCharacter() hands over, so a word may
// have dropped characters in its middle and still point back into the original line. It stops at
// the first fault, and the words read before it stay in the result.
GcodeWords gcodeWords(QStringView line)
{
    GcodeWords result;
    if (isProgramDelimiter(line))
        return result;
    KeptCharacters kept;
    forEachKeptCharacter(line, [&kept](int index) {
        kept.append(index);
        return true;
    });
    result.keptLength = kept.size();
    if (kept.isEmpty())
        return result;
    // A "$" line is one of the firmware's own commands.
    if (line[kept[0]] == QLatin1Char('$')) {
        result.systemCommand = true;
        return result;
    }
    int at = 0;
    while (at < kept.size()) {
        const ushort c = line[kept[at]].unicode();
        if (!isLetter(c)) {
            result.refusal = refusal(GcodeRefusal::ExpectedLetter);
            return result;
        }
        GcodeWord word;
        // Raised to a capital here, since bit() and the value table of a Block count from 'A'.
        word.letter = char(c >= 'a' ? c - ('a' - 'A') : c);
        const int end = readNumber(line, kept, ++at, word.value);
        if (end < 0) {
            result.refusal = refusal(GcodeRefusal::BadNumber, word.letter);
            return result;
        }
        // Tested on the number as written, before inches are scaled, so the limit is the same
        // figure in either unit.
        if (isCoordinateLetter(word.letter) && std::fabs(word.value) > kLargestCoordinate) {
            result.refusal = refusal(GcodeRefusal::BeyondReach, word.letter, word.value);
            return result;
        }
        // readNumber() succeeded, so there is at least one kept character from `at` to `end` and
        // both look-ups are in range. For "X12.5" the number begins at 1 and ends at 5, one past
        // its last digit.
        word.numberBegin = kept[at];
        word.numberEnd = kept[end - 1] + 1;
        result.words.append(word);
        at = end;
    }
    return result;
}

// The first character above a space decides; blanks and control characters before it are passed
// over, and a blank line is no delimiter.
bool isProgramDelimiter(QStringView line)
{
    for (const QChar c : line) {
        if (c.unicode() > ' ')
            return c == QLatin1Char('%');
    }
    return false;
}

// Judges by the words alone, without parse() or check(), so it needs no reader and knows no modes.
// The hundredths must be 0: M30 ends the program, M30.1 does not.
bool gcodeEndsProgram(const GcodeWords &line)
{
    if (!line.valid())
        return false;
    for (const GcodeWord &word : line.words) {
        int code = 0;
        int hundredths = 0;
        if (word.letter == 'M' && readCode(word.value, code, hundredths) && hundredths == 0
            && isProgramEndCode(code))
            return true;
    }
    return false;
}

// Carries on from where the last call stopped instead of starting at the front, which keeps a walk
// along the line linear. It never goes back, so indices have to be asked in rising order.
bool GcodeCommentScan::inComment(int index)
{
    for (; m_at <= index && m_at < int(m_line.size()); ++m_at) {
        const QChar c = m_line[m_at];
        if (m_toEnd)
            return true;
        // Inside parentheses only the closing one counts, so a semicolon there starts nothing. The
        // closing one itself still belongs to the comment.
        if (m_inParentheses) {
            if (c == QLatin1Char(')'))
                m_inParentheses = false;
            if (m_at == index)
                return true;
            continue;
        }
        if (c == QLatin1Char(';'))
            m_toEnd = true;
        else if (c == QLatin1Char('('))
            m_inParentheses = true;
        // Returning here leaves m_at on this character, so the next call looks at it once more; an
        // opening mark has set its flag by then and changes nothing further.
        if (m_at == index)
            return m_toEnd || m_inParentheses;
    }
    return m_toEnd;
}

// The signed angle an arc turns through, positive counter-clockwise. The cross and dot products
// give the shorter way round, and a whole turn is taken off or added when that goes against the
// asked direction. From (1, 0) to (0, 1) about the origin it is a quarter turn: counter-clockwise
// stays at pi/2, clockwise becomes pi/2 - 2 pi = -3 pi/2. The result is never 0.
double gcodeArcSweep(const QPointF &from, const QPointF &centre, const QPointF &to, bool clockwise)
{
    const QPointF start = from - centre;
    const QPointF end = to - centre;
    double sweep = std::atan2(start.x() * end.y() - start.y() * end.x(), start.x() * end.x() + start.y() * end.y());
    if (clockwise) {
        // An end on top of the start gives an angle of 0, or a hair to either side through
        // rounding; the margin makes all of these a whole turn instead of no arc.
        if (sweep >= -kArcAngleEpsilon)
            sweep -= kTurn;
    } else if (sweep <= kArcAngleEpsilon) {
        sweep += kTurn;
    }
    return sweep;
}

// Turns a point in the arc's plane into one on the bed. Off the XY plane one bed axis is the axis
// the plane leaves out, and it runs evenly from start to end: a ZX arc going from Y 0 to Y 10 is
// at Y 2.5 after a quarter of its sweep. In the XY plane the fraction plays no part.
QPointF gcodeBedPoint(const GcodeMove &arc, const QPointF &planePoint, double fraction)
{
    switch (arc.plane) {
    case GcodePlane::ZX:
        return {planePoint.y(), arc.from.y() + (arc.to.y() - arc.from.y()) * fraction};
    case GcodePlane::YZ:
        return {arc.from.x() + (arc.to.x() - arc.from.x()) * fraction, planePoint.x()};
    default:
        return planePoint;
    }
}

namespace GcodeArcDetail {

int chordCount(double radius, double sweep, double tolerance)
{
    // Written as a negation so that NaN is caught along with zero and negative radii.
    if (!(radius > 0) || !std::isfinite(radius))
        return 1;
    // Never fewer than four chords a turn, so a circle stays a figure.
    double step = M_PI / 2;
    // A chord over the angle s strays from its arc by radius * (1 - cos(s / 2)); this solves that
    // for s. With radius 10 and tolerance 0.1 the step is about 0.283, and a whole turn takes
    // 22.2, so 23 chords. A tolerance of 0, or one not below the radius, leaves the quarter turn.
    if (tolerance > 0 && tolerance < radius)
        step = qMin(step, 2 * std::acos(1 - tolerance / radius));
    const double chords = std::ceil(std::fabs(sweep) / step);
    // Bounded while still a double, so the conversion to int cannot overflow. At the upper limit
    // the chords may stray further than the tolerance.
    return int(qBound(1.0, chords, double(kMostChords)));
}

} // namespace GcodeArcDetail

// One line as GRBL parses it: its codes, its value words, and what the check
// works out from them and the state before it.
struct GcodeReader::Block
{
    // Which command lays claim to the X, Y and Z words. One line can have only one claimant, so
    // parse() refuses a second.
    enum AxisCommand { NoAxisCommand, NonModalAxisCommand, MotionAxisCommand, ToolLengthAxisCommand };
    enum NonModal { NoNonModal, Dwell, SetCoordinateData, GoHome, SetHome, AbsoluteOverride, SetOffsets, ClearOffsets };

    unsigned groups = 0;      // the modal groups given
    unsigned values = 0;      // the value words given, by letter
    // Numbers as written, indexed from 'A'. A letter that was not given reads 0, so ask has()
    // where a missing word and a zero must differ.
    double value[26] = {};
    AxisCommand axisCommand = NoAxisCommand;
    NonModal nonModal = NoNonModal;
    Motion motion = Rapid;
    GcodePlane plane = GcodePlane::XY;
    double unitScale = 1;
    bool absolute = true;
    bool inverseTime = false;
    int toolLength = -1;      // 49 cancels, 43 sets the dynamic offset
    int programFlow = -1;     // 0, 1, 2 or 30
    int spindle = -1;         // 3, 4 or 5

    // Worked out by the check.
    unsigned axisWords = 0;   // X, Y, Z: bits 0, 1, 2
    unsigned offsetWords = 0; // I, J, K
    // The feed in force after this line; 0 means there is none, which check() refuses for a motion
    // other than a rapid.
    double feed = 0;
    double axis[3] = {0, 0, 0};     // the axis words in millimetres
    // Where the line leads, with the G92 and tool length offsets already added in absolute mode,
    // so it compares directly with m_position.
    double target[3] = {0, 0, 0};
    // From the arc's start to its centre: the I, J and K words, or what checkArc() works out from
    // R.
    double arcOffset[3] = {0, 0, 0};

    bool has(char letter) const { return values & bit(letter); }
    double of(char letter) const { return value[letter - 'A']; }
};

GcodeMove GcodeReader::read(QStringView line)
{
    return read(gcodeWords(line));
}

// The standing modes go into a Block, parse() and check() work on that, and the members change in
// apply() only once both have passed. A refused line therefore leaves position and modes as they
// were. Only m_axisWordsMoved is cleared at once, so it speaks of this line even when the line is
// blank or refused.
GcodeMove GcodeReader::read(const GcodeWords &line)
{
    m_axisWordsMoved = false;
    GcodeMove move;
    move.refusal = line.refusal;
    if (!line.valid() || line.isEmpty())
        return move;
    Block block;
    block.motion = m_motion;
    block.plane = m_plane;
    block.unitScale = m_unitScale;
    block.absolute = m_absolute;
    block.inverseTime = m_inverseTime;
    move.refusal = parse(line, block);
    // Needs the whole line parsed first: a G20 or G91 written after the X word still governs that
    // word.
    if (!move.refusal)
        move.refusal = check(block);
    if (move.refusal)
        return move;
    return apply(block);
}

// Sets the fields of the block that the G and M words name and stores the other words unscaled. It
// returns at the first fault, with the block half filled; the caller must not use it then.
GcodeRefusal GcodeReader::parse(const GcodeWords &line, Block &block) const
{
    for (const GcodeWord &word : line.words) {
        const auto refused = [&word](GcodeRefusal::Kind kind) { return refusal(kind, word.letter, word.value); };
        if (word.letter != 'G' && word.letter != 'M') {
            if (!(bit(word.letter) & (bit('F') | bit('I') | bit('J') | bit('K') | bit('L') | bit('N') | bit('P')
                                      | bit('R') | bit('S') | bit('T') | bit('X') | bit('Y') | bit('Z'))))
                return refused(GcodeRefusal::UnsupportedCommand);
            if (word.letter == 'T' && word.value > kLargestToolNumber)
                return refused(GcodeRefusal::ToolNumberTooLarge);
            if (block.has(word.letter))
                return refused(GcodeRefusal::WordRepeated);
            if ((bit(word.letter) & (bit('F') | bit('N') | bit('P') | bit('S') | bit('T'))) && word.value < 0)
                return refused(GcodeRefusal::NegativeValue);
            block.values |= bit(word.letter);
            block.value[word.letter - 'A'] = word.value;
            continue;
        }
        int code = 0;
        int hundredths = 0;
        if (!readCode(word.value, code, hundredths))
            return refused(GcodeRefusal::UnsupportedCommand);
        int group = -1;
        if (word.letter == 'M') {
            if (hundredths > 0)
                return refused(GcodeRefusal::CommandNotInteger);
            switch (code) {
            case 0: case 1: case 2: case 30:
                group = ProgramFlowGroup;
                block.programFlow = code;
                break;
            case 3: case 4: case 5:
                group = SpindleGroup;
                block.spindle = code;
                break;
            // M7 and M56 are built into some machines' firmware: run, they change nothing drawn.
            case 7: case 8: case 9:
                group = CoolantGroup;
                break;
            case 56:
                group = OverrideGroup;
                break;
            default:
                return refused(GcodeRefusal::UnsupportedCommand);
            }
        } else {
            switch (code) {
            case 10: case 28: case 30: case 92:
                // Only the plain codes claim the axis words. G28.1, G30.1 and G92.1 do not, so
                // they can share a line with a motion.
                if (hundredths == 0) {
                    if (block.axisCommand != Block::NoAxisCommand)
                        return refused(GcodeRefusal::AxisCommandConflict);
                    block.axisCommand = Block::NonModalAxisCommand;
                }
                Q_FALLTHROUGH();
            case 4: case 53:
                group = NonModalGroup;
                if (code == 28 || code == 30 || code == 92) {
                    if (hundredths != 0 && hundredths != 10)
                        return refused(GcodeRefusal::UnsupportedCommand);
                    if (code == 92)
                        block.nonModal = hundredths == 0 ? Block::SetOffsets : Block::ClearOffsets;
                    else
                        block.nonModal = hundredths == 0 ? Block::GoHome : Block::SetHome;
                    // The decimal has done its work; cleared, it passes the test for left-over
                    // decimals after the switch. The other branch keeps it, so G4.1 is refused
                    // there.
                    hundredths = 0;
                } else {
                    block.nonModal = code == 4 ? Block::Dwell : code == 10 ? Block::SetCoordinateData
                                                                           : Block::AbsoluteOverride;
                }
                break;
            case 0: case 1: case 2: case 3: case 38:
                if (block.axisCommand != Block::NoAxisCommand)
                    return refused(GcodeRefusal::AxisCommandConflict);
                block.axisCommand = Block::MotionAxisCommand;
                Q_FALLTHROUGH();
            // G80 joins the motion group without claiming the axis words. With motion off, from
            // this line or an earlier one, check() refuses any axis word.
            case 80:
                group = MotionGroup;
                block.motion = code == 0 ? Rapid : code == 1 ? Linear : code == 2 ? ClockwiseArc
                             : code == 3 ? CounterArc : code == 38 ? Probe : NoMotion;
                if (code == 38) {
                    // G38.2 to G38.5 are all taken as the same probing motion; a bare G38 is none
                    // of them.
                    if (hundredths != 20 && hundredths != 30 && hundredths != 40 && hundredths != 50)
                        return refused(GcodeRefusal::UnsupportedCommand);
                    hundredths = 0;
                }
                break;
            case 17: case 18: case 19:
                group = PlaneGroup;
                block.plane = code == 17 ? GcodePlane::XY : code == 18 ? GcodePlane::ZX : GcodePlane::YZ;
                break;
            case 90: case 91:
                if (hundredths == 0) {
                    group = DistanceGroup;
                    block.absolute = code == 90;
                } else {
                    // G91.1: arc centres from the start, as always.
                    group = ArcDistanceGroup;
                    // Only G91.1 passes, G90.1 does not.
                    if (hundredths != 10 || code == 90)
                        return refused(GcodeRefusal::UnsupportedCommand);
                    hundredths = 0;
                }
                break;
            case 93: case 94:
                group = FeedModeGroup;
                block.inverseTime = code == 93;
                break;
            case 20: case 21:
                group = UnitsGroup;
                // Only noted here; check() does the scaling once the line is complete.
                block.unitScale = code == 20 ? kInchInMm : 1;
                break;
            case 40:
                group = CutterGroup;
                break;
            case 43: case 49:
                group = ToolLengthGroup;
                if (block.axisCommand != Block::NoAxisCommand)
                    return refused(GcodeRefusal::AxisCommandConflict);
                block.axisCommand = Block::ToolLengthAxisCommand;
                if (code == 49) {
                    block.toolLength = 49;
                } else if (hundredths == 10) {
                    block.toolLength = 43;
                    hundredths = 0;
                } else {
                    return refused(GcodeRefusal::UnsupportedCommand);
                }
                break;
            case 54: case 55: case 56: case 57: case 58: case 59:
                // Only the group is marked, to catch two such codes in one line; the reader holds
                // no origin for each system.
                group = CoordinateSystemGroup;
                break;
            case 61:
                group = PathControlGroup;
                if (hundredths != 0)
                    return refused(GcodeRefusal::UnsupportedCommand);
                break;
            default:
                return refused(GcodeRefusal::UnsupportedCommand);
            }
            if (hundredths > 0)
                return refused(GcodeRefusal::CommandNotInteger);
        }
        // Catches G17 with G18 or M3 with M5 in one line. The later code has overwritten the field
        // by now, which does no harm because a refused block is dropped.
        if (block.groups & (1u << group))
            return refused(GcodeRefusal::ModalGroupViolation);
        block.groups |= 1u << group;
    }
    return {};
}

// Turns the words into millimetres, then into targets, then into an arc's centre, each step
// resting on the one before. Along the way `used` collects the letters that some command takes up,
// and a word left over at the end is refused. Nothing is written to the reader, only to the block.
GcodeRefusal GcodeReader::check(Block &block) const
{
    const char axisLetters[3] = {'X', 'Y', 'Z'};
    const char offsetLetters[3] = {'I', 'J', 'K'};
    for (int k = 0; k < 3; ++k) {
        if (block.has(axisLetters[k])) {
            block.axisWords |= 1u << k;
            block.axis[k] = block.of(axisLetters[k]) * block.unitScale;
        }
        if (block.has(offsetLetters[k])) {
            block.offsetWords |= 1u << k;
            block.arcOffset[k] = block.of(offsetLetters[k]) * block.unitScale;
        }
    }
    // Axis words that no code in the line claims belong to the standing motion: after a G1 line,
    // "X10" alone is another cutting move.
    if (block.axisWords && block.axisCommand == Block::NoAxisCommand)
        block.axisCommand = Block::MotionAxisCommand;
    if (block.has('N') && block.of('N') > kLargestLineNumber)
        return refusal(GcodeRefusal::InvalidLineNumber);

    // In G93 each feed move carries its own F; in G94 the last F holds, but
    // not across a change from G93.
    const bool hasFeed = block.has('F');
    if (block.inverseTime)
        block.feed = hasFeed ? block.of('F') : 0;
    else if (!m_inverseTime)
        block.feed = hasFeed ? block.of('F') * block.unitScale : m_feed;
    else
        block.feed = hasFeed ? block.of('F') : 0;

    // These four may stand in any line, whatever its command.
    unsigned used = bit('N') | bit('F') | bit('S') | bit('T');
    if (block.nonModal == Block::Dwell) {
        if (!block.has('P'))
            return refusal(GcodeRefusal::ValueWordMissing);
        used |= bit('P');
    }
    // 4 is the bit of Z alone: the dynamic tool offset takes a Z word and no X or Y.
    if (block.axisCommand == Block::ToolLengthAxisCommand && block.toolLength == 43 && block.axisWords != 4u)
        return refusal(GcodeRefusal::G43DynamicAxisError);

    const double *position = m_position;
    switch (block.nonModal) {
    case Block::SetCoordinateData:
        if (!block.axisWords)
            return refusal(GcodeRefusal::NoAxisWords);
        if (!block.has('P') && !block.has('L'))
            return refusal(GcodeRefusal::ValueWordMissing);
        if (std::trunc(block.of('P')) > kCoordinateSystems)
            return refusal(GcodeRefusal::UnsupportedCoordinateSystem);
        // L20 or L2 must be given, and L2 takes no R. A missing L reads 0 and is refused here too.
        if (int(block.of('L')) != 20 && (int(block.of('L')) != 2 || block.has('R')))
            return refusal(GcodeRefusal::UnsupportedCommand, 'L', block.of('L'));
        used |= bit('L') | bit('P');
        break;
    case Block::SetOffsets:
        if (!block.axisWords)
            return refusal(GcodeRefusal::NoAxisWords);
        break;
    default:
        // The target of the axis words; G92.1 takes them with the offsets
        // still standing, as GRBL does.
        for (int k = 0; k < 3; ++k) {
            // The tool length counts along Z only.
            const double tool = k == 2 ? m_toolLengthOffset : 0;
            // An axis without a word stays where it is. With the position at X 20 and an offset of
            // 5, "X10" leads to 15 in absolute mode and to 30 in relative mode.
            block.target[k] = !(block.axisWords & (1u << k)) ? position[k]
                            : block.absolute ? block.axis[k] + m_offset[k] + tool
                                             : block.axis[k] + position[k];
        }
        if (block.nonModal == Block::GoHome && !block.axisWords)
            block.axisCommand = Block::NoAxisCommand;
        if (block.nonModal == Block::AbsoluteOverride && block.motion != Rapid && block.motion != Linear)
            return refusal(GcodeRefusal::InvalidG53MotionMode);
        break;
    }

    if (block.motion == NoMotion) {
        if (block.axisWords)
            return refusal(GcodeRefusal::AxisWordsWithG80);
    } else if (block.axisCommand == Block::MotionAxisCommand) {
        if (block.motion != Rapid && block.feed == 0)
            return refusal(GcodeRefusal::UndefinedFeedRate);
        // A bare G0 or G1 only sets the mode. Dropping the claim keeps apply() from making a move
        // of it.
        if ((block.motion == Rapid || block.motion == Linear) && !block.axisWords)
            block.axisCommand = Block::NoAxisCommand;
        if (block.motion == ClockwiseArc || block.motion == CounterArc) {
            const GcodeRefusal arc = checkArc(block);
            if (arc)
                return arc;
            // With R given, I, J and K are not taken up, so an arc that carries both forms is
            // refused below for unused words.
            used |= block.has('R') ? bit('R') : bit('I') | bit('J') | bit('K');
        }
        if (block.motion == Probe) {
            if (!block.axisWords)
                return refusal(GcodeRefusal::NoAxisWords);
            // Compared exactly: a probe has to go somewhere, if only by the smallest step.
            if (block.target[0] == position[0] && block.target[1] == position[1] && block.target[2] == position[2])
                return refusal(GcodeRefusal::InvalidTarget);
        }
    }
    if (block.axisCommand != Block::NoAxisCommand)
        used |= bit('X') | bit('Y') | bit('Z');
    // Reports the first unused letter of the alphabet. In "G1 X5 F100 P2" it is P, since only a
    // dwell or G10 takes P. The loop ends because at least one bit is set.
    const unsigned unused = block.values & ~used;
    if (unused) {
        char letter = 'A';
        while (!(unused & bit(letter)))
            ++letter;
        return refusal(GcodeRefusal::UnusedWords, letter, block.of(letter));
    }
    return {};
}

// GRBL's checks of an arc, which also give its centre from the start.
GcodeRefusal GcodeReader::checkArc(Block &block) const
{
    const PlaneAxes axes = axesOf(block.plane);
    if (!block.axisWords)
        return refusal(GcodeRefusal::NoAxisWords);
    // An arc needs an end in its own plane: with XY chosen, a Z word alone does not give one.
    if (!(block.axisWords & ((1u << axes.first) | (1u << axes.second))))
        return refusal(GcodeRefusal::NoAxisWordsInPlane);
    const double *position = m_position;
    double x = block.target[axes.first] - position[axes.first];
    double y = block.target[axes.second] - position[axes.second];
    if (block.has('R')) {
        if (block.target[0] == position[0] && block.target[1] == position[1] && block.target[2] == position[2])
            return refusal(GcodeRefusal::InvalidTarget);
        const double radius = block.of('R') * block.unitScale;
        const double chord = std::hypot(x, y);
        const double square = 4 * radius * radius - x * x - y * y;
        // The two ends are further apart than the diameter. A radius of 4 over a chord of 10 gives
        // 64 - 100 = -36, and no circle reaches both.
        if (square < 0)
            return refusal(GcodeRefusal::ArcRadiusError);
        // An end straight along the axis the plane leaves out has no centre.
        if (chord == 0)
            return refusal(GcodeRefusal::InvalidTarget);
        // The shorter arc, the longer one for a negative radius.
        double h = -std::sqrt(square) / chord;
        // A negative h puts the centre to the right of the line from start to end, where the
        // shorter clockwise arc has it. Counter-clockwise moves it to the left, and a negative
        // radius swaps sides once more for the longer arc.
        if (block.motion == CounterArc)
            h = -h;
        if (radius < 0)
            h = -h;
        // The middle of the chord plus h / 2 times the chord turned a quarter to the left. From
        // (0, 0) to (6, 0) with R5, the root is 8 and h is 8 / 6 counter-clockwise, so the centre
        // is (3, 4), at distance 5 from both ends.
        block.arcOffset[axes.first] = 0.5 * (x - y * h);
        block.arcOffset[axes.second] = 0.5 * (y + x * h);
        return {};
    }
    if (!(block.offsetWords & ((1u << axes.first) | (1u << axes.second))))
        return refusal(GcodeRefusal::NoOffsetsInPlane);
    // From here on x and y run from the centre to the end, no longer from the start.
    x -= block.arcOffset[axes.first];
    y -= block.arcOffset[axes.second];
    const double endRadius = std::hypot(x, y);
    const double radius = std::hypot(block.arcOffset[axes.first], block.arcOffset[axes.second]);
    const double miss = std::fabs(endRadius - radius);
    // At radius 100 the relative margin is 0.1, so a miss of 0.05 passes; at radius 10 it is 0.01
    // and the same miss is refused. From radius 500 on, the fixed 0.5 is the limit.
    if (miss > kArcRadiusMargin && (miss > kArcRadiusLargestMargin || miss > kArcRadiusRelativeMargin * radius))
        return refusal(GcodeRefusal::InvalidTarget);
    return {};
}

// Writes a checked block into the reader and builds the move from it. It has no way to refuse, so
// it must only be given a block that passed check(). Modes come first, then the motion, and a
// program end last.
GcodeMove GcodeReader::apply(const Block &block)
{
    GcodeMove move;
    m_inverseTime = block.inverseTime;
    m_feed = block.feed;
    if (block.has('S'))
        m_spindle = block.of('S');
    if (block.spindle == 3 || block.spindle == 4)
        m_laserOn = true;
    else if (block.spindle == 5)
        m_laserOn = false;
    m_plane = block.plane;
    m_unitScale = block.unitScale;
    m_absolute = block.absolute;
    if (block.toolLength == 49)
        m_toolLengthOffset = 0;
    else if (block.toolLength == 43)
        m_toolLengthOffset = block.axis[2];
    // G92 moves nothing: it picks the offset that gives the present position the named coordinate.
    // At machine X 30, "G92 X10" makes the offset 20, and an absolute X0 then leads to 20. Axes
    // without a word keep their offset.
    if (block.nonModal == Block::SetOffsets) {
        for (int k = 0; k < 3; ++k)
            if (block.axisWords & (1u << k))
                m_offset[k] = m_position[k] - block.axis[k] - (k == 2 ? m_toolLengthOffset : 0);
    } else if (block.nonModal == Block::ClearOffsets) {
        m_offset[0] = m_offset[1] = m_offset[2] = 0;
    }
    m_motion = block.motion;

    // Moves in machine coordinates and homing moves go where the job cannot tell.
    if (block.axisCommand == Block::MotionAxisCommand && block.motion != NoMotion
        && block.nonModal != Block::AbsoluteOverride) {
        move.from = position();
        move.to = QPointF(block.target[0], block.target[1]);
        // A probe counts as rapid, so laserPower() gives 0 for it.
        move.rapid = block.motion == Rapid || block.motion == Probe;
        // The start within the arc's plane, caught before the loop below moves m_position on to
        // the target.
        const QPointF planeFrom = [&] {
            const PlaneAxes axes = axesOf(block.plane);
            return QPointF(m_position[axes.first], m_position[axes.second]);
        }();
        for (int k = 0; k < 3; ++k)
            m_position[k] = block.target[k];
        // Also set for a move along Z alone, which gets neither of the kinds given below.
        m_axisWordsMoved = true;
        if (block.motion == ClockwiseArc || block.motion == CounterArc) {
            const PlaneAxes axes = axesOf(block.plane);
            move.kind = GcodeMove::Arc;
            move.plane = block.plane;
            move.clockwise = block.motion == ClockwiseArc;
            move.planeFrom = planeFrom;
            move.planeTo = QPointF(m_position[axes.first], m_position[axes.second]);
            move.centre = planeFrom + QPointF(block.arcOffset[axes.first], block.arcOffset[axes.second]);
            const double sweep = gcodeArcSweep(move.planeFrom, move.centre, move.planeTo, move.clockwise);
            // Coinciding ends come out of gcodeArcSweep() within one margin of a whole turn; twice
            // the margin leaves room for rounding.
            move.fullCircle = std::fabs(sweep) > kTurn - 2 * kArcAngleEpsilon;
        } else if (block.axisWords & 3u) {
            // Any X or Y word makes a straight move, even one that names the place where the head
            // already is.
            move.kind = GcodeMove::Straight;
        }
        // Otherwise the knife went up or down where it stands.
    }

    // Comes after the motion, so a move in the same line still ran under the old modes. Units,
    // feed, S value, offsets and position are left as they are.
    if (isProgramEndCode(block.programFlow)) {
        // The end of a program resets the modes, as GRBL does.
        m_motion = Linear;
        m_plane = GcodePlane::XY;
        m_absolute = true;
        m_inverseTime = false;
        m_laserOn = false;
    }
    return move;
}

// Takes the state as it stands now, not as it was when the move was read, so ask before the next
// line goes in.
int GcodeReader::laserPower(const GcodeMove &move) const
{
    if (move.rapid || !m_laserOn)
        return 0;
    // Limited before the conversion, as a double past the range of int has no defined result. The
    // fraction is cut off: S12.7 gives 12.
    return int(qMin(m_spindle, double(std::numeric_limits<int>::max())));
}

void GcodeBounds::addPoint(const QPointF &point)
{
    // The first point sets all four sides, so the initial values never count as a point.
    if (m_empty) {
        m_minX = m_maxX = point.x();
        m_minY = m_maxY = point.y();
        m_empty = false;
        return;
    }
    m_minX = qMin(m_minX, point.x());
    m_maxX = qMax(m_maxX, point.x());
    m_minY = qMin(m_minY, point.y());
    m_maxY = qMax(m_maxY, point.y());
}

// A straight move adds its end only; a caller that wants its start as well has to add that point.
// An arc adds both ends and the outermost points it passes, since it can bulge beyond them.
void GcodeBounds::addMove(const GcodeMove &move)
{
    if (move.kind == GcodeMove::None)
        return;
    addPoint(move.to);
    if (move.kind != GcodeMove::Arc)
        return;
    addPoint(move.from);
    const QPointF start = move.planeFrom - move.centre;
    const double radius = std::hypot(start.x(), start.y());
    const double startAngle = std::atan2(start.y(), start.x());
    const double sweep = gcodeArcSweep(move.planeFrom, move.centre, move.planeTo, move.clockwise);
    // The arc reaches an axis direction of its plane when it lies within the
    // sweep; off the XY plane that point shows on the bed where the arc has
    // come that far.
    const QPointF directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double angle = quarter * M_PI / 2;
        double turned = sweep > 0 ? angle - startAngle : startAngle - angle;
        // Brings the angle into 0 up to a whole turn; fmod keeps the sign, hence the turn added in
        // between. For a counter-clockwise arc from 45 to 135 degrees, the direction at 90 lies 45
        // into the sweep of 90 and counts, while the one at 0 gives -45, so 315, and does not.
        turned = std::fmod(std::fmod(turned, kTurn) + kTurn, kTurn);
        // The sweep is never 0, so the division holds, and the fraction stays between 0 and 1.
        if (turned <= std::fabs(sweep))
            addPoint(gcodeBedPoint(move, move.centre + directions[quarter] * radius, turned / std::fabs(sweep)));
    }
}
