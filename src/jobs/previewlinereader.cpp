#include "previewlinereader.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isDigit(ushort c)
{
    return c >= '0' && c <= '9';
}

// The span of a word in the prepared line, its letter included; empty when
// the word is absent.
struct Word
{
    int begin = -1;
    int end = -1;
    bool isEmpty() const { return begin < 0; }
};

// The words of a move or a full circle.
struct MoveWords
{
    Word x, y, i, j, s, f;
};

enum class Shape { Coordinate, Digits };

// The line as it is read: without surrounding white space, in upper case and
// ending in " T", so that a move's words must be the last ones of the line.
class PreparedLine
{
public:
    explicit PreparedLine(const QString &line)
    {
        const QChar *begin = line.constData();
        const QChar *end = begin + line.size();
        while (begin < end && begin->isSpace())
            ++begin;
        while (end > begin && end[-1].isSpace())
            --end;
        if (isAscii(begin, end)) {
            m_text.reserve(int(end - begin) + 2);
            for (const QChar *c = begin; c < end; ++c) {
                const ushort u = c->unicode();
                m_text.append(u >= 'a' && u <= 'z' ? ushort(u - ('a' - 'A')) : u);
            }
        } else {
            const QString upper = QString(begin, int(end - begin)).toUpper();
            m_text.append(upper.utf16(), upper.size());
        }
        m_text.append(ushort(' '));
        m_text.append(ushort('T'));
    }

    int size() const { return m_text.size(); }
    ushort at(int index) const { return index < m_text.size() ? m_text.at(index) : ushort(0); }

    bool contains(char c) const
    {
        for (ushort u : m_text)
            if (u == ushort(c))
                return true;
        return false;
    }

    bool contains(char first, char second) const
    {
        for (int k = 0; k + 1 < m_text.size(); ++k)
            if (m_text.at(k) == ushort(first) && m_text.at(k + 1) == ushort(second))
                return true;
        return false;
    }

    int skipSpaces(int index) const
    {
        while (at(index) == ' ')
            ++index;
        return index;
    }

    // A word at `index`: the letter, then for a coordinate an optional "-",
    // one or more digits and any run of digits, "." and "+"; for the others
    // digits only. Its end, or -1.
    int wordEnd(int index, char letter, Shape shape) const
    {
        if (at(index) != ushort(letter))
            return -1;
        int end = index + 1;
        if (shape == Shape::Coordinate && at(end) == '-')
            ++end;
        if (!isDigit(at(end)))
            return -1;
        while (isDigit(at(end)))
            ++end;
        if (shape == Shape::Coordinate)
            while (isDigit(at(end)) || at(end) == '.' || at(end) == '+')
                ++end;
        return end;
    }

    // An optional word followed by spaces; where the next part starts.
    int optionalWord(int index, char letter, Shape shape, Word &word) const
    {
        const int end = wordEnd(index, letter, shape);
        if (end < 0)
            return skipSpaces(index);
        word = {index, end};
        return skipSpaces(end);
    }

    // The characters of a word after its letter.
    std::string number(const Word &word) const
    {
        std::string text;
        text.reserve(size_t(word.end - word.begin));
        for (int k = word.begin + 1; k < word.end; ++k)
            text.push_back(char(m_text.at(k)));
        return text;
    }

private:
    static bool isAscii(const QChar *begin, const QChar *end)
    {
        for (const QChar *c = begin; c < end; ++c)
            if (c->unicode() >= 0x80)
                return false;
        return true;
    }

    QVarLengthArray<ushort, 256> m_text;
};

// "(X[-]?\d+[.\d+]*)?[ ]*(Y[-]?\d+[.\d+]*)?[ ]*(S\d+)?[ ]*(F\d+)?[ ]*T" at
// `index`. Every part either takes all it can or fails the match, so one walk
// decides it.
bool moveAt(const PreparedLine &text, int index, MoveWords &words)
{
    words = MoveWords();
    int at = text.optionalWord(index, 'X', Shape::Coordinate, words.x);
    at = text.optionalWord(at, 'Y', Shape::Coordinate, words.y);
    at = text.optionalWord(at, 'S', Shape::Digits, words.s);
    at = text.optionalWord(at, 'F', Shape::Digits, words.f);
    return text.at(at) == 'T';
}

// "(X…)[ ]*(Y…)[ ]*(I…)[ ]*(J…)[ ]*(S\d+)?[ ]*(F\d+)?[ ]*T" at `index`.
bool circleAt(const PreparedLine &text, int index, MoveWords &words)
{
    words = MoveWords();
    int at = index;
    for (auto [letter, word] : {std::pair<char, Word *>{'X', &words.x}, {'Y', &words.y}, {'I', &words.i},
                                {'J', &words.j}}) {
        const int end = text.wordEnd(at, letter, Shape::Coordinate);
        if (end < 0)
            return false;
        *word = {at, end};
        at = text.skipSpaces(end);
    }
    at = text.optionalWord(at, 'S', Shape::Digits, words.s);
    at = text.optionalWord(at, 'F', Shape::Digits, words.f);
    return text.at(at) == 'T';
}

// The leftmost match. A failed start on a space fails on every space of the
// same run too, so a run is tried once: long lines stay linear.
bool findLeftmost(const PreparedLine &text, bool (*matchAt)(const PreparedLine &, int, MoveWords &),
                  MoveWords &words)
{
    for (int index = 0; index < text.size(); ++index) {
        if (matchAt(text, index, words))
            return true;
        if (text.at(index) == ' ')
            index = text.skipSpaces(index) - 1;
    }
    return false;
}

// "(S\d+)[ ]*T": the power of an "M5" line.
bool findLaserOffPower(const PreparedLine &text, Word &word)
{
    for (int index = 0; index < text.size(); ++index) {
        const int end = text.wordEnd(index, 'S', Shape::Digits);
        if (end >= 0 && text.at(text.skipSpaces(end)) == 'T') {
            word = {index, end};
            return true;
        }
    }
    return false;
}

bool isPerlSpace(ushort c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// "Z\s*(-?\d+(\.\d+)?)": whether the knife depth, truncated to whole
// millimetres, is other than 0. Read from the digits, so no depth is too
// large for it.
bool findKnifeDepth(const PreparedLine &text, bool &belowOrAbove)
{
    for (int index = 0; index < text.size(); ++index) {
        if (text.at(index) != 'Z')
            continue;
        int at = index + 1;
        while (isPerlSpace(text.at(at)))
            ++at;
        if (text.at(at) == '-')
            ++at;
        if (!isDigit(text.at(at)))
            continue;
        belowOrAbove = false;
        for (; isDigit(text.at(at)); ++at)
            belowOrAbove = belowOrAbove || text.at(at) != '0';
        return true;
    }
    return false;
}

// A coordinate word's number: "-", digits and at most one "." after them.
// Anything else, or a number beyond the range of a float, reads as 0.
float coordinate(const PreparedLine &text, const Word &word)
{
    if (word.isEmpty())
        return 0;
    const std::string number = text.number(word);
    const size_t dot = number.find('.');
    if (dot != std::string::npos && number.find_first_not_of("0123456789", dot + 1) != std::string::npos)
        return 0;
    if (number.find('+') != std::string::npos)
        return 0;
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc()
        || std::fabs(value) > std::numeric_limits<float>::max())
        return 0;
    return float(value);
}

// A power word's digits; a number too large for an int is the largest int.
int power(const PreparedLine &text, const Word &word)
{
    if (word.isEmpty())
        return 0;
    qint64 value = 0;
    for (int k = word.begin + 1; k < word.end; ++k) {
        value = value * 10 + (text.at(k) - '0');
        if (value > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return int(value);
}

ncSegment straightMove(PreviewReadState &state, const PreparedLine &text, const MoveWords &words, int power)
{
    const float x = words.x.isEmpty() ? state.lastX : coordinate(text, words.x);
    const float y = words.y.isEmpty() ? state.lastY : -coordinate(text, words.y);
    state.lastX = x;
    state.lastY = y;
    return {x, y, 0, 0, power, ncSegment::StraightMove};
}

void setPowers(PreviewReadState &state, int value)
{
    state.currentPower = value;
    state.rememberedPower = value;
}

void readPoweredLine(PreviewReadState &state, const PreparedLine &text, PreviewLine &result)
{
    MoveWords words;
    if (findLeftmost(text, moveAt, words) && !text.contains('G', '2')) {
        const int given = power(text, words.s);
        if (!text.contains('X') && !text.contains('Y')) {
            setPowers(state, given);
            return;
        }
        result.segment = straightMove(state, text, words, given);
        result.hasSegment = true;
        setPowers(state, given);
    } else if (findLeftmost(text, circleAt, words)) {
        const float x = coordinate(text, words.x);
        const float y = coordinate(text, words.y);
        const int given = power(text, words.s);
        result.segment = {x, y, coordinate(text, words.i), coordinate(text, words.j), given, ncSegment::FullCircle};
        result.hasSegment = true;
        state.lastX = x;
        state.lastY = -y;
        setPowers(state, given);
    }
}

void readUnpoweredLine(PreviewReadState &state, const PreparedLine &text, PreviewLine &result)
{
    MoveWords words;
    if (findLeftmost(text, moveAt, words) && (text.contains('X') || text.contains('Y'))) {
        result.segment = straightMove(state, text, words, state.currentPower);
        result.hasSegment = true;
    }
}

enum class KnifeDepth { Read, Ignored };

PreviewLine readLine(PreviewReadState &state, const QString &line, KnifeDepth knifeDepth)
{
    PreviewLine result;
    const PreparedLine text(line);
    if (text.contains(';'))
        return result;
    result.counted = true;

    if (text.contains('M', '3') || text.contains('M', '4'))
        state.currentPower = state.rememberedPower;
    bool knifeDown = false;
    if (knifeDepth == KnifeDepth::Read && text.contains('Z') && findKnifeDepth(text, knifeDown))
        setPowers(state, knifeDown ? 1000 : 0);

    if (text.contains('S'))
        readPoweredLine(state, text, result);
    else
        readUnpoweredLine(state, text, result);

    if (text.contains('M', '5')) {
        Word word;
        if (findLaserOffPower(text, word))
            state.currentPower = power(text, word);
        state.rememberedPower = state.currentPower;
        state.currentPower = 0;
    }
    return result;
}

} // namespace

PreviewLine readPreviewLine(PreviewReadState &state, const QString &line)
{
    return readLine(state, line, KnifeDepth::Read);
}

PreviewLine readSimulationLine(PreviewReadState &state, const QString &line)
{
    return readLine(state, line, KnifeDepth::Ignored);
}
