#include "svgpath.h"

#include "svgdictionary.h"
#include "svglimits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

std::wstring Fixed2(float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", double(value));
    return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

std::wstring Numbers(wchar_t letter, std::initializer_list<float> values)
{
    std::wstring text(1, letter);
    bool first = true;
    for (float v : values) {
        if (!first)
            text += L' ';
        text += Fixed2(v);
        first = false;
    }
    return text;
}

// Coordinates added up from relative data can leave the range of a float;
// they are held inside a range far beyond any drawing.
float SafeCoordinate(double value)
{
    if (!std::isfinite(value))
        return value > 0 ? 1e30f : (value < 0 ? -1e30f : 0.0f);
    return float(std::max(-1e30, std::min(1e30, value)));
}

// A flag is set when its number, truncated, is not zero.
bool Flag(double number)
{
    return std::trunc(number) != 0;
}

bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool StartsNumber(wchar_t c)
{
    return IsDigit(c) || c == L'+' || c == L'-' || c == L'.';
}

// Reads path data: command letters and the numbers that follow them, as the
// SVG path grammar has them (numbers may run together: "10-20", "1.5.5").
class PathDataReader
{
public:
    explicit PathDataReader(std::wstring_view text) : m_text(text) {}

    bool NextCommand(wchar_t &command)
    {
        while (m_pos < m_text.size() && !IsAsciiLetter(m_text[m_pos]))
            ++m_pos;
        if (m_pos >= m_text.size())
            return false;
        command = m_text[m_pos++];
        return true;
    }

    void ReadNumbers(wchar_t command, std::vector<float> &numbers)
    {
        numbers.clear();
        ScanNumbers(command, true, [&numbers](float value) { numbers.push_back(value); });
    }

    // How many numbers follow the command, found as ReadNumbers finds them.
    size_t CountNumbers(wchar_t command)
    {
        size_t count = 0;
        ScanNumbers(command, false, [&count](float) { ++count; });
        return count;
    }

private:
    template <typename Take>
    void ScanNumbers(wchar_t command, bool convert, Take take)
    {
        const bool arc = command == L'A' || command == L'a';
        size_t taken = 0;
        while (true) {
            while (m_pos < m_text.size() && !StartsNumber(m_text[m_pos]) && !IsAsciiLetter(m_text[m_pos]))
                ++m_pos;
            if (m_pos >= m_text.size() || IsAsciiLetter(m_text[m_pos]))
                return;
            // Arc flags are single characters and may run into the next number.
            const size_t slot = taken % 7;
            if (arc && (slot == 3 || slot == 4) && (m_text[m_pos] == L'0' || m_text[m_pos] == L'1')) {
                take(float(m_text[m_pos++] - L'0'));
                ++taken;
                continue;
            }
            float value = 0;
            if (ReadNumber(value, convert)) {
                take(value);
                ++taken;
            }
        }
    }

    void SkipDigits()
    {
        while (m_pos < m_text.size() && IsDigit(m_text[m_pos]))
            ++m_pos;
    }

    bool ReadNumber(float &value, bool convert)
    {
        const size_t start = m_pos;
        if (m_text[m_pos] == L'+' || m_text[m_pos] == L'-')
            ++m_pos;
        const size_t digitsStart = m_pos;
        SkipDigits();
        bool hasDigits = m_pos > digitsStart;
        if (m_pos < m_text.size() && m_text[m_pos] == L'.') {
            ++m_pos;
            const size_t fraction = m_pos;
            SkipDigits();
            hasDigits = hasDigits || m_pos > fraction;
        }
        if (!hasDigits)
            return false;
        if (m_pos < m_text.size() && (m_text[m_pos] == L'e' || m_text[m_pos] == L'E')) {
            size_t q = m_pos + 1;
            if (q < m_text.size() && (m_text[q] == L'+' || m_text[q] == L'-'))
                ++q;
            if (q < m_text.size() && IsDigit(m_text[q])) {
                m_pos = q;
                SkipDigits();
            }
        }
        if (convert)
            value = Convert(start, m_pos);
        return true;
    }

    float Convert(size_t start, size_t end) const
    {
        if (m_text[start] == L'+')
            ++start;
        const std::string ascii(m_text.begin() + long(start), m_text.begin() + long(end));
        float value = 0;
        const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
        return result.ec == std::errc() && std::isfinite(value) ? value : 0.0f;
    }

    std::wstring_view m_text;
    size_t m_pos = 0;
};

// How many numbers one segment of a command takes; 0 for a letter that is
// no command.
size_t GroupSize(wchar_t kind)
{
    switch (kind) {
    case L'M': case L'L': case L'T': return 2;
    case L'H': case L'V': return 1;
    case L'C': return 6;
    case L'S': case L'Q': return 4;
    case L'A': return 7;
    default: return 0;
    }
}

// The segments a command with "count" numbers makes, as ParseD makes them.
size_t SegmentsOfCommand(wchar_t kind, size_t count, bool first)
{
    if (kind == L'Z' || (kind == L'A' && count == 6))
        return 1;
    const size_t group = GroupSize(kind);
    const size_t segments = group ? (count + group - 1) / group : 0;
    // Every subpath but the first is closed before its moveto.
    return segments + (kind == L'M' && segments > 0 && !first ? 1 : 0);
}

wchar_t Absolute(wchar_t command)
{
    return command >= L'a' ? wchar_t(command - L'a' + L'A') : command;
}

} // namespace

std::wstring CSVGPathSegMoveto::ToString() const { return Numbers(L'M', {x, y}); }
std::wstring CSVGPathSegLineto::ToString() const { return Numbers(L'L', {x, y}); }
std::wstring CSVGPathSegCurvetoCubic::ToString() const
{
    return Numbers(L'C', {cp1x, cp1y, cp2x, cp2y, x, y});
}
std::wstring CSVGPathSegCurvetoQuadratic::ToString() const
{
    return Numbers(L'Q', {cp1x, cp1y, x, y});
}
std::wstring CSVGPathSegArc::ToString() const
{
    return Numbers(L'A', {rx, ry, angle}) + (largeArcFlag ? L" 1" : L" 0")
           + (sweepFlag ? L" 1 " : L" 0 ") + Fixed2(x) + L" " + Fixed2(y);
}
std::wstring CSVGPathSegCurvetoCubicSmooth::ToString() const
{
    return Numbers(L'S', {cp2x, cp2y, x, y});
}
std::wstring CSVGPathSegCurvetoQuadraticSmooth::ToString() const { return Numbers(L'T', {x, y}); }
std::wstring CSVGPathSegClosePath::ToString() const { return L"Z"; }

CSVGElementPath::CSVGElementPath(CSVGDocument *document)
    : CSVGElementShape(document, L"path", SVGTag::Path)
{
}

void CSVGElementPath::SetAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    if (name != L"d") {
        CSVGElementStyleable::SetAttribute(name, value, notify);
        return;
    }
    if (value.find(L"&#") == std::wstring::npos)
        ParseD(value);
    else
        ParseD(CSVGDictionary::StripBreakEntities(value));
    StoreGeometry(name, value, notify);
}

size_t CSVGElementPath::CountSegments(std::wstring_view data, size_t limit)
{
    PathDataReader reader(data);
    size_t segments = 0;
    wchar_t command = 0;
    while (segments <= limit && reader.NextCommand(command))
        segments += SegmentsOfCommand(Absolute(command), reader.CountNumbers(command), segments == 0);
    return segments;
}

void CSVGElementPath::NormalizeTransform()
{
    SetAttribute(L"d", GetDText(), true);
}

void CSVGElementPath::ParseD(const std::wstring &text)
{
    ClearSegments();
    PathDataReader reader(text);
    std::vector<float> n;
    double curX = 0, curY = 0, startX = 0, startY = 0;
    wchar_t command = 0;
    while (reader.NextCommand(command)) {
        reader.ReadNumbers(command, n);
        const bool relative = command >= L'a';
        const wchar_t kind = Absolute(command);
        const size_t count = n.size();
        // A path past the limit keeps the segments read so far: the reader
        // refuses such a file, and no edit may make a path take all memory.
        if (m_segments.size() + SegmentsOfCommand(kind, count, m_segments.empty())
            > size_t(SVGLimits::MaxPathSegments))
            break;
        // A missing number of the last, incomplete group reads 0.
        const auto at = [&n](size_t i) { return i < n.size() ? double(n[i]) : 0.0; };
        const auto ax = [&](size_t i) { return SafeCoordinate(at(i) + (relative ? curX : 0)); };
        const auto ay = [&](size_t i) { return SafeCoordinate(at(i) + (relative ? curY : 0)); };
        if (kind == L'Z') {
            Append(new CSVGPathSegClosePath);
            curX = startX;
            curY = startY;
            continue;
        }
        if (kind == L'A' && count == 6) {
            // Six numbers: the sweep flag is missing.
            const float x = ax(4), y = ay(5);
            Append(new CSVGPathSegArc(float(at(0)), float(at(1)), float(at(2)), Flag(at(3)), false, x, y));
            curX = x;
            curY = y;
            continue;
        }
        const size_t group = GroupSize(kind);
        for (size_t i = 0; group > 0 && i < count; i += group) {
            float x = float(curX), y = float(curY);
            switch (kind) {
            case L'M':
                x = ax(i);
                y = ay(i + 1);
                if (i == 0) {
                    if (!m_segments.empty())
                        Append(new CSVGPathSegClosePath);
                    Append(new CSVGPathSegMoveto(x, y));
                    startX = x;
                    startY = y;
                } else {
                    Append(new CSVGPathSegLineto(x, y));
                }
                break;
            case L'L': x = ax(i); y = ay(i + 1); Append(new CSVGPathSegLineto(x, y)); break;
            case L'H': x = ax(i); Append(new CSVGPathSegLineto(x, y)); break;
            case L'V': y = ay(i); Append(new CSVGPathSegLineto(x, y)); break;
            case L'C':
                x = ax(i + 4);
                y = ay(i + 5);
                Append(new CSVGPathSegCurvetoCubic(ax(i), ay(i + 1), ax(i + 2), ay(i + 3), x, y));
                break;
            case L'S':
                x = ax(i + 2);
                y = ay(i + 3);
                Append(new CSVGPathSegCurvetoCubicSmooth(ax(i), ay(i + 1), x, y));
                break;
            case L'Q':
                x = ax(i + 2);
                y = ay(i + 3);
                Append(new CSVGPathSegCurvetoQuadratic(ax(i), ay(i + 1), x, y));
                break;
            case L'T': x = ax(i); y = ay(i + 1); Append(new CSVGPathSegCurvetoQuadraticSmooth(x, y)); break;
            case L'A':
                x = ax(i + 5);
                y = ay(i + 6);
                Append(new CSVGPathSegArc(float(at(i)), float(at(i + 1)), float(at(i + 2)),
                                          Flag(at(i + 3)), Flag(at(i + 4)), x, y));
                break;
            }
            curX = x;
            curY = y;
        }
    }
}

std::wstring CSVGElementPath::GetDText() const
{
    std::wstring text;
    int previousType = -1;
    for (const auto &segment : m_segments) {
        if (segment->type == CSVGPathSeg::ClosePath && previousType == CSVGPathSeg::ClosePath)
            continue;
        if (!text.empty())
            text += L' ';
        text += segment->ToString();
        previousType = segment->type;
    }
    return text;
}

CSVGPathSeg *CSVGElementPath::Append(CSVGPathSeg *segment)
{
    m_segments.emplace_back(segment);
    return segment;
}

CSVGPathSeg *CSVGElementPath::AppendMoveto(float x, float y)
{
    return Append(new CSVGPathSegMoveto(x, y));
}

CSVGPathSeg *CSVGElementPath::AppendLineto(float x, float y)
{
    return Append(new CSVGPathSegLineto(x, y));
}

CSVGPathSeg *CSVGElementPath::AppendCubic(float cp1x, float cp1y, float cp2x, float cp2y, float x,
                                          float y)
{
    return Append(new CSVGPathSegCurvetoCubic(cp1x, cp1y, cp2x, cp2y, x, y));
}

CSVGPathSeg *CSVGElementPath::GetSegment(int n) const
{
    return n >= 0 && n < GetSegmentCount() ? m_segments[size_t(n)].get() : nullptr;
}

CSVGPathSeg *CSVGElementPath::GetSegmentFromEnd(int n) const
{
    return GetSegment(GetSegmentCount() - 1 - n);
}

void CSVGElementPath::RemoveSegment(CSVGPathSeg *segment)
{
    m_segments.erase(std::remove_if(m_segments.begin(), m_segments.end(),
                                    [segment](const auto &s) { return s.get() == segment; }),
                     m_segments.end());
}
