/*
 * Turns G-code text into moves in millimetres. gcodeWords splits a line into letter and number
 * words, GcodeReader::read applies them to the state kept from earlier lines and returns the
 * resulting move, and GcodeBounds widens a box around such moves. One reader must see the lines in
 * program order, because units, plane, motion mode, position and offsets carry over. A malformed
 * line, or one repeating a coordinate, leaves those as they were. gcodeArcSweep supplies the
 * signed angle that both the full-circle test and the bounds rest on.
 */
#include "gcodereader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr double kTurn = 2 * M_PI;
// GRBL's margin for an arc that ends where it starts: a whole turn.
constexpr double kArcAngleEpsilon = 5e-7;
constexpr double kInchInMm = 25.4;
// Farther than any bed reaches: GRBL refuses numbers of that many digits.
constexpr double kLargestCoordinate = 1e7;
constexpr int kMostChords = 4096;

bool isBlank(ushort c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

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
    return letter == 'X' || letter == 'Y' || letter == 'Z' || letter == 'I' || letter == 'J' || letter == 'R';
}

// Up to 15 digits are an exact integer and a power of ten up to 1e22 an
// exact double, so their quotient is the correctly rounded number, the same
// as from_chars gives.
constexpr int kExactDigits = 15;
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number at `at`: an optional sign, digits with at most one point, at
// least one digit. Where it ends, or -1.
int readNumber(QStringView line, int at, double &value)
{
    const int size = int(line.size());
    char text[64];
    int length = 0;
    int end = at;
    bool negative = false;
    if (end < size && (line[end] == QLatin1Char('-') || line[end] == QLatin1Char('+'))) {
        negative = line[end] == QLatin1Char('-');
        // from_chars accepts a minus but no plus, so only the minus is copied.
        if (negative)
            text[length++] = '-';
        ++end;
    }
    int digits = 0;
    int decimals = 0;
    bool point = false;
    quint64 mantissa = 0;
    for (; end < size; ++end) {
        const ushort c = line[end].unicode();
        if (isDigit(c)) {
            ++digits;
            decimals += point ? 1 : 0;
            mantissa = mantissa * 10 + (c - '0');
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        if (length == int(sizeof text))
            return -1;
        text[length++] = char(c);
    }
    if (digits == 0)
        return -1;
    if (digits <= kExactDigits) {
        // For -12.50 the mantissa is 1250 with two decimals, so 1250 / 100 = 12.5, and then the
        // sign is applied.
        value = double(mantissa) / kPowersOfTen[decimals];
        value = negative ? -value : value;
        return end;
    }
    if (std::from_chars(text, text + length, value).ec != std::errc() || !std::isfinite(value))
        return -1;
    return end;
}

// GRBL refuses a line that gives one coordinate twice.
bool repeatsCoordinate(const GcodeWords &line)
{
    unsigned seen = 0;
    for (const GcodeWord &word : line.words) {
        if (!isCoordinateLetter(word.letter))
            continue;
        const unsigned bit = 1u << (word.letter - 'A');
        if (seen & bit)
            return true;
        seen |= bit;
    }
    return false;
}

} // namespace

GcodeWords gcodeWords(QStringView line)
{
    GcodeWords result;
    const int size = int(line.size());
    int at = 0;
    while (at < size && isBlank(line[at].unicode()))
        ++at;
    // A program's "%" delimiter line, and GRBL's block delete, carry no words.
    if (at < size && line[at] == QLatin1Char('%'))
        return result;
    if (at < size && line[at] == QLatin1Char('/'))
        ++at;
    while (at < size) {
        const ushort c = line[at].unicode();
        if (isBlank(c)) {
            ++at;
        } else if (c == ';') {
            break;
        } else if (c == '(') {
            // An unclosed parenthesis runs to the end of the line; the step after this loop then
            // leaves the index beyond size, which ends the outer loop.
            while (at < size && line[at] != QLatin1Char(')'))
                ++at;
            ++at;
        } else if (isLetter(c)) {
            GcodeWord word;
            word.letter = char(c >= 'a' ? c - ('a' - 'A') : c);
            ++at;
            // Blanks may stand before a number but not inside it: "X 10" is read, while "X1 0"
            // makes the line invalid.
            while (at < size && isBlank(line[at].unicode()))
                ++at;
            word.numberBegin = at;
            word.numberEnd = readNumber(line, at, word.value);
            if (word.numberEnd < 0
                || (isCoordinateLetter(word.letter) && std::fabs(word.value) > kLargestCoordinate)) {
                // Words read so far stay in the result, so a caller must look at valid first.
                result.valid = false;
                return result;
            }
            at = word.numberEnd;
            result.words.append(word);
        } else {
            result.valid = false;
            return result;
        }
    }
    return result;
}

// The scan keeps its place and its comment state between calls, so indexes must rise from one call
// to the next.
bool GcodeCommentScan::inComment(int index)
{
    for (; m_at <= index && m_at < int(m_line.size()); ++m_at) {
        const QChar c = m_line[m_at];
        if (m_toEnd)
            return true;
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
        if (m_at == index)
            return m_toEnd || m_inParentheses;
    }
    return m_toEnd;
}

double gcodeArcSweep(const QPointF &from, const QPointF &centre, const QPointF &to, bool clockwise)
{
    const QPointF start = from - centre;
    const QPointF end = to - centre;
    // Cross and dot product give the signed angle within half a turn; the branches below bring it
    // to the wanted direction. From (1, 0) to (0, 1) around the origin it is a quarter turn
    // counterclockwise, and minus three quarters clockwise.
    double sweep = std::atan2(start.x() * end.y() - start.y() * end.x(), start.x() * end.x() + start.y() * end.y());
    if (clockwise) {
        if (sweep >= -kArcAngleEpsilon)
            sweep -= kTurn;
    } else if (sweep <= kArcAngleEpsilon) {
        sweep += kTurn;
    }
    return sweep;
}

namespace GcodeArcDetail {

int chordCount(double radius, double sweep, double tolerance)
{
    if (!(radius > 0) || !std::isfinite(radius))
        return 1;
    // Never fewer than four chords a turn, so a circle stays a figure.
    double step = M_PI / 2;
    // A chord spanning angle a strays from the arc by radius * (1 - cos(a / 2)), solved here for
    // a. Radius 10 and tolerance 0.1 give about 0.283 radians, so a full circle takes 23 chords.
    if (tolerance > 0 && tolerance < radius)
        step = qMin(step, 2 * std::acos(1 - tolerance / radius));
    const double chords = std::ceil(std::fabs(sweep) / step);
    return int(qBound(1.0, chords, double(kMostChords)));
}

} // namespace GcodeArcDetail

GcodeMove GcodeReader::read(QStringView line)
{
    return read(gcodeWords(line));
}

GcodeMove GcodeReader::read(const GcodeWords &line)
{
    // Cleared before the first return, so a refused line does not keep the answer of the line
    // before.
    m_axisWordsMoved = false;
    GcodeMove move;
    if (!line.valid || repeatsCoordinate(line))
        return move;

    bool hasAxis[3] = {false, false, false};
    double axis[3] = {0, 0, 0};
    bool hasOffset = false;
    double offsetI = 0, offsetJ = 0;
    bool hasRadius = false;
    double radius = 0;
    bool setsOffsets = false;   // G92
    bool clearsOffsets = false; // G92.1
    bool otherAxisCommand = false;
    Motion motion = m_motion;

    // Coordinates are only collected here and used after the loop, so their place in the line does
    // not matter: "X1 G20 G1" is the same inch move as "G1 G20 X1".
    for (const GcodeWord &word : line.words) {
        switch (word.letter) {
        case 'X':
        case 'Y':
        case 'Z':
            hasAxis[word.letter - 'X'] = true;
            axis[word.letter - 'X'] = word.value;
            break;
        case 'I':
            hasOffset = true;
            offsetI = word.value;
            break;
        case 'J':
            hasOffset = true;
            offsetJ = word.value;
            break;
        case 'R':
            hasRadius = true;
            radius = word.value;
            break;
        case 'S':
            m_spindle = qMax(0.0, word.value);
            break;
        case 'M': {
            const int code = int(std::lround(word.value));
            if (code == 3 || code == 4)
                m_laserOn = true;
            else if (code == 5 || code == 2 || code == 30)
                m_laserOn = false;
            break;
        }
        case 'G': {
            // Times ten, so that decimal codes stay whole: G1 becomes 10, G38.2 becomes 382 and
            // G92.1 becomes 921.
            const int code = int(std::lround(word.value * 10));
            switch (code) {
            case 0: motion = Rapid; break;
            case 10: motion = Linear; break;
            case 20: motion = ClockwiseArc; break;
            case 30: motion = CounterArc; break;
            case 382: case 383: case 384: case 385: motion = Rapid; break;
            case 800: motion = NoMotion; break;
            case 170: m_xyPlane = true; break;
            case 180: case 190: m_xyPlane = false; break;
            case 200: m_unitScale = kInchInMm; break;
            case 210: m_unitScale = 1; break;
            case 900: m_absolute = true; break;
            case 910: m_absolute = false; break;
            case 920: setsOffsets = true; break;
            case 921: clearsOffsets = true; break;
            case 100: case 280: case 300: case 530: otherAxisCommand = true; break;
            default: break;
            }
            break;
        }
        default:
            break;
        }
    }
    m_motion = motion;
    if (clearsOffsets)
        m_offsetX = m_offsetY = m_offsetZ = 0;
    const bool anyAxis = hasAxis[0] || hasAxis[1] || hasAxis[2];
    double *position[3] = {&m_x, &m_y, &m_z};
    double *offset[3] = {&m_offsetX, &m_offsetY, &m_offsetZ};
    if (setsOffsets) {
        // Chosen so that the present position reads as the given number: at 30, G92 X10 stores 20,
        // and a later absolute X15 goes to 35. Nothing moves.
        for (int k = 0; k < 3; ++k)
            if (hasAxis[k])
                *offset[k] = *position[k] - axis[k] * m_unitScale;
        return move;
    }
    if (otherAxisCommand || !anyAxis || motion == NoMotion)
        return move;

    double target[3];
    for (int k = 0; k < 3; ++k) {
        const double value = axis[k] * m_unitScale;
        // An axis not named stays put. The tracked position already includes the offset, so a
        // relative move must not add it again.
        target[k] = !hasAxis[k] ? *position[k] : m_absolute ? value + *offset[k] : *position[k] + value;
    }
    move.from = QPointF(m_x, m_y);
    move.to = QPointF(target[0], target[1]);
    move.rapid = motion == Rapid;
    m_z = target[2];
    // Set for a line with Z alone too, which returns before move.kind is set.
    m_axisWordsMoved = true;
    if (!hasAxis[0] && !hasAxis[1])
        return move;   // the knife goes up or down where it stands
    m_x = target[0];
    m_y = target[1];
    move.kind = GcodeMove::Straight;

    if ((motion != ClockwiseArc && motion != CounterArc) || !m_xyPlane)
        return move;
    move.clockwise = motion == ClockwiseArc;
    const QPointF chord = move.to - move.from;
    if (hasRadius) {
        // GRBL's centre for a radius: the shorter arc, the longer one for a
        // negative radius. An end the radius cannot reach leaves a straight move.
        const double r = radius * m_unitScale;
        const double length = std::hypot(chord.x(), chord.y());
        const double square = 4 * r * r - length * length;
        if (length == 0 || square < 0)
            return move;
        // h is twice the centre's distance from the chord's middle, over the chord's length, and
        // its sign picks the side. From (0, 0) to (10, 0) with radius 13, square is 576 and h is
        // -2.4 clockwise, which puts the centre at (5, -12).
        double h = -std::sqrt(square) / length;
        if (!move.clockwise)
            h = -h;
        if (r < 0)
            h = -h;
        move.centre = move.from + QPointF(chord.x() - chord.y() * h, chord.y() + chord.x() * h) / 2;
    } else if (hasOffset) {
        move.centre = move.from + QPointF(offsetI, offsetJ) * m_unitScale;
    } else {
        return move;
    }
    move.kind = GcodeMove::Arc;
    const double sweep = gcodeArcSweep(move.from, move.centre, move.to, move.clockwise);
    // The margin is twice that of gcodeArcSweep, so ends that differ only by rounding count as a
    // whole turn on whichever side they fall.
    move.fullCircle = std::fabs(sweep) > kTurn - 2 * kArcAngleEpsilon;
    return move;
}

int GcodeReader::laserPower(const GcodeMove &move) const
{
    // Uses the state after the last line read, so ask before reading the next; an S or M word
    // already counts for the move on its own line.
    if (move.rapid || !m_laserOn)
        return 0;
    return int(qMin(m_spindle, double(std::numeric_limits<int>::max())));
}

void GcodeBounds::addPoint(const QPointF &point)
{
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

void GcodeBounds::addMove(const GcodeMove &move)
{
    if (move.kind == GcodeMove::None)
        return;
    // A straight move adds only its end, so the place where the first one starts does not widen
    // the box by itself.
    addPoint(move.to);
    if (move.kind != GcodeMove::Arc)
        return;
    addPoint(move.from);
    const QPointF start = move.from - move.centre;
    const double radius = std::hypot(start.x(), start.y());
    const double startAngle = std::atan2(start.y(), start.x());
    const double sweep = gcodeArcSweep(move.from, move.centre, move.to, move.clockwise);
    // The arc reaches an axis direction when it lies within the sweep.
    const QPointF directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double angle = quarter * M_PI / 2;
        // Angle from the start to this axis direction, measured the way the arc runs; the double
        // fmod brings it into one turn, negative values included. A counterclockwise half circle
        // from (1, 0) to (-1, 0) reaches 0, 90 and 180 degrees but not 270, so y spans 0 to 1.
        double turned = sweep > 0 ? angle - startAngle : startAngle - angle;
        turned = std::fmod(std::fmod(turned, kTurn) + kTurn, kTurn);
        if (turned <= std::fabs(sweep))
            addPoint(move.centre + directions[quarter] * radius);
    }
}
