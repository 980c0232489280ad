#include "svgpathdata.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\f';
}

// The numbers one segment of a command takes; 0 for Z, -1 for a character
// that is no command.
int GroupSize(wchar_t kind)
{
    switch (kind) {
    case L'M': case L'L': case L'T': return 2;
    case L'H': case L'V': return 1;
    case L'C': return 6;
    case L'S': case L'Q': return 4;
    case L'A': return 7;
    case L'Z': return 0;
    default: return -1;
    }
}

wchar_t Upper(wchar_t c)
{
    return c >= L'a' && c <= L'z' ? wchar_t(c - L'a' + L'A') : c;
}

template <typename Char>
size_t SkipDigits(std::basic_string_view<Char> text, size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// Where a number of the grammar starting at a place ends.
struct NumberSpan
{
    size_t end;
    bool exponent = false;
    bool negativeExponent = false;
};

// The span of the number at "pos"; its end is "pos" when none starts there.
template <typename Char>
NumberSpan ScanNumber(std::basic_string_view<Char> text, size_t pos)
{
    NumberSpan span{pos};
    size_t end = pos;
    if (end < text.size() && (text[end] == L'+' || text[end] == L'-'))
        ++end;
    const size_t integer = end;
    end = SkipDigits(text, end);
    bool digits = end > integer;
    if (end < text.size() && text[end] == L'.') {
        const size_t fraction = end + 1;
        const size_t fractionEnd = SkipDigits(text, fraction);
        if (digits || fractionEnd > fraction) {
            digits = true;
            end = fractionEnd;
        }
    }
    if (!digits)
        return span;
    if (end < text.size() && (text[end] == L'e' || text[end] == L'E')) {
        size_t exponent = end + 1;
        const bool negative = exponent < text.size() && text[exponent] == L'-';
        if (exponent < text.size() && (text[exponent] == L'+' || negative))
            ++exponent;
        // An "e" without digits is no part of the number.
        if (exponent < text.size() && IsDigit(text[exponent])) {
            end = SkipDigits(text, exponent);
            span.exponent = true;
            span.negativeExponent = negative;
        }
    }
    span.end = end;
    return span;
}

// Digits and a point without an exponent: far too few to reach beyond the
// range of a double (about 1.8e308) or below its smallest value.
constexpr size_t kAlwaysWithinDouble = 300;

} // namespace

template <typename Char>
bool BasicPathDataReader<Char>::ReadNumber(Text text, size_t &pos, double &value)
{
    const NumberSpan span = ScanNumber(text, pos);
    if (span.end == pos)
        return false;
    const size_t start = text[pos] == L'+' ? pos + 1 : pos;
    const std::string ascii(text.begin() + long(start), text.begin() + long(span.end));
    double number = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), number);
    if (result.ec == std::errc::result_out_of_range && span.negativeExponent)
        number = 0;   // too small for a double: as good as zero
    else if (result.ec != std::errc() || !std::isfinite(number))
        return false;
    value = number;
    pos = span.end;
    return true;
}

template <typename Char>
bool BasicPathDataReader<Char>::SkipNumber(Text text, size_t &pos)
{
    const NumberSpan span = ScanNumber(text, pos);
    if (span.end == pos)
        return false;
    if (span.exponent || span.end - pos >= kAlwaysWithinDouble) {
        double value = 0;
        return ReadNumber(text, pos, value);
    }
    pos = span.end;
    return true;
}

template <typename Char>
std::vector<double> BasicPathDataReader<Char>::ReadNumberList(Text text, size_t most)
{
    BasicPathDataReader reader(text);
    std::vector<double> numbers;
    reader.SkipBlanks();
    double value = 0;
    while (numbers.size() < most && reader.m_pos < text.size() && ReadNumber(text, reader.m_pos, value)) {
        numbers.push_back(value);
        const bool comma = reader.SkipCommaBlanks();
        if (reader.m_pos >= text.size() && comma)
            break;   // a trailing comma is an error after the last number
    }
    return numbers;
}

template <typename Char>
bool BasicPathDataReader<Char>::Fail()
{
    m_failed = true;
    return false;
}

template <typename Char>
void BasicPathDataReader<Char>::SkipBlanks()
{
    while (m_pos < m_text.size() && IsBlank(m_text[m_pos]))
        ++m_pos;
}

template <typename Char>
bool BasicPathDataReader<Char>::SkipCommaBlanks()
{
    SkipBlanks();
    if (m_pos >= m_text.size() || m_text[m_pos] != L',')
        return false;
    ++m_pos;
    SkipBlanks();
    return true;
}

template <typename Char>
bool BasicPathDataReader<Char>::ReadArgument(bool flag, double &value)
{
    if (m_pos >= m_text.size())
        return false;
    if (!flag)
        return m_values ? ReadNumber(m_text, m_pos, value) : SkipNumber(m_text, m_pos);
    // A flag is one character and may run into the next number.
    const wchar_t c = m_text[m_pos];
    if (c != L'0' && c != L'1')
        return false;
    value = c == L'1' ? 1 : 0;
    ++m_pos;
    return true;
}

template <typename Char>
bool BasicPathDataReader<Char>::Next(CSVGPathCommand &command)
{
    if (m_failed)
        return false;
    SkipBlanks();
    if (m_pos >= m_text.size())
        return m_afterComma ? Fail() : false;
    const wchar_t c = m_text[m_pos];
    wchar_t letter = m_repeat;
    if (GroupSize(Upper(c)) >= 0) {
        // The data begins with a moveto; a comma must not end a command's numbers.
        if (m_afterComma || (!m_started && Upper(c) != L'M'))
            return Fail();
        letter = c;
        ++m_pos;
        SkipBlanks();
    } else if (letter == 0) {
        return Fail();
    }
    m_started = true;
    const wchar_t kind = Upper(letter);
    const int size = GroupSize(kind);
    command.letter = letter;
    command.count = size;
    for (int i = 0; i < size; ++i) {
        if (i > 0 && SkipCommaBlanks() && m_pos >= m_text.size())
            return Fail();
        if (!ReadArgument(kind == L'A' && (i == 3 || i == 4), command.numbers[size_t(i)]))
            return Fail();
    }
    m_afterComma = size > 0 && SkipCommaBlanks();
    m_repeat = kind == L'M' ? wchar_t(letter + (L'L' - L'M')) : (size > 0 ? letter : 0);
    return true;
}

template class BasicPathDataReader<wchar_t>;
template class BasicPathDataReader<char>;
