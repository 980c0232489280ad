#pragma once

#include <array>
#include <string_view>
#include <vector>

// One segment of SVG path data: its command letter (lowercase for the
// relative forms) and the numbers of one group. A group repeated without its
// letter gets the letter it stands for: pairs after a moveto are linetos.
struct CSVGPathCommand
{
    wchar_t letter = 0;
    int count = 0;
    std::array<double, 7> numbers{};

    bool Relative() const { return letter >= L'a'; }
    // The letter in upper case: the kind of the segment.
    wchar_t Kind() const { return Relative() ? wchar_t(letter - L'a' + L'A') : letter; }
};

// Reads path data by the SVG path grammar, one segment at a time: numbers
// with a sign, a leading or trailing point and an exponent, running together
// where the grammar lets them ("10-20", ".5.5", the arc flags of "a7 7 0 100 14"),
// separated by blanks or one comma; commands repeated for every further group
// of numbers. Data in error ends the path there: the segments read before the
// error stand, nothing after it is read, as the SVG rules have it. Data is
// read as wide text, or as the UTF-8 bytes of a file (every character of the
// grammar is ASCII).
template <typename Char>
class BasicPathDataReader
{
public:
    using Text = std::basic_string_view<Char>;

    // A reader that only counts segments ("values" false) checks that each
    // number lies within a double but leaves the numbers of its commands 0.
    explicit BasicPathDataReader(Text data, bool values = true) : m_text(data), m_values(values) {}

    // The next segment; false at the end of the data or at its first error.
    bool Next(CSVGPathCommand &command);
    // Whether the reading stopped at an error rather than at the end.
    bool Failed() const { return m_failed; }

    // One number of the grammar at `pos`, which moves past it; false, with
    // `pos` unchanged, when none starts there or it lies beyond a double.
    static bool ReadNumber(Text text, size_t &pos, double &value);
    // ReadNumber without the value: a number too short to leave a double
    // needs no conversion.
    static bool SkipNumber(Text text, size_t &pos);
    // The numbers of a list such as the "points" of a polygon: separated by
    // blanks, by one comma, or by nothing where a sign or point starts the
    // next one; up to the first error, and at most `most` numbers.
    static std::vector<double> ReadNumberList(Text text, size_t most = size_t(-1));

private:
    bool Fail();
    void SkipBlanks();
    // Blanks with at most one comma among them; true when there was a comma.
    bool SkipCommaBlanks();
    bool ReadArgument(bool flag, double &value);

    Text m_text;
    bool m_values;
    size_t m_pos = 0;
    wchar_t m_repeat = 0;        // the letter of an implied repeat; 0 after Z
    bool m_started = false;      // a moveto has begun the data
    bool m_afterComma = false;   // a comma ended the last group: a group must follow
    bool m_failed = false;
};

extern template class BasicPathDataReader<wchar_t>;
extern template class BasicPathDataReader<char>;

using CSVGPathDataReader = BasicPathDataReader<wchar_t>;
