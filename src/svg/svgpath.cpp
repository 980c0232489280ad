/*
 * Turns the text of a path's "d" into a list of absolute segments, and that list back into text.
 * ParseD pulls commands from the reader while tracking the current point and the start of the
 * subpath; GetDText joins what each segment prints. CountSegments predicts the list's length
 * without building it, so its counting rule has to match ParseD. The append and remove methods
 * change the list alone, not the stored attribute.
 */
#include "svgpath.h"

#include "svgdictionary.h"
#include "svglimits.h"
#include "svgpathdata.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::wstring Fixed2(float value)
{
    // The largest float has 39 digits before the point, so with sign, point, two decimals and
    // terminator it needs 44 bytes.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", double(value));
    return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

std::wstring Numbers(wchar_t letter, std::initializer_list<float> values)
{
    // The letter joins the first number without a blank: M with 1 and 2.5 gives "M1.00 2.50".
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
    // A NaN fails both comparisons and becomes 0. The clamp works on the double, before the cast,
    // because converting a value beyond the range of a float is undefined.
    if (!std::isfinite(value))
        return value > 0 ? 1e30f : (value < 0 ? -1e30f : 0.0f);
    return float(std::max(-1e30, std::min(1e30, value)));
}

// The segments one segment of path data makes in the model: every subpath
// but the first is closed before its moveto.
size_t SegmentsOf(const CSVGPathCommand &command, bool first)
{
    // "M0 0 M5 5" counts 1 + 2 = 3: moveto, close, moveto. ParseD uses this for its limit and must
    // append exactly as many.
    return command.Kind() == L'M' && !first ? 2 : 1;
}

template <typename Char>
size_t CountSegmentsOf(std::basic_string_view<Char> data, size_t limit)
{
    BasicPathDataReader<Char> reader(data, false);
    CSVGPathCommand command;
    size_t segments = 0;
    // The limit is tested before each read, so the result can pass it by at most 2: at 10 of 10,
    // one more moveto gives 12. A caller detects excess by a result above the limit.
    while (segments <= limit && reader.Next(command))
        segments += SegmentsOf(command, segments == 0);
    return segments;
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
    // The flags are printed as single digits, not with decimals, because the path grammar accepts
    // only 0 or 1 there.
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
    // Only the parser sees the stripped text; the value passed on for storing is the one that came
    // in.
    if (value.find(L"&#") == std::wstring::npos)
        ParseD(value);
    else
        ParseD(CSVGDictionary::StripBreakEntities(value));
    StoreGeometry(name, value, notify);
}

size_t CSVGElementPath::CountSegments(std::wstring_view data, size_t limit)
{
    return CountSegmentsOf(data, limit);
}

size_t CSVGElementPath::CountSegments(std::string_view data, size_t limit)
{
    return CountSegmentsOf(data, limit);
}

void CSVGElementPath::NormalizeTransform()
{
    // The text is complete before SetAttribute clears the segments it was made from. Parsing it
    // again leaves the segments with coordinates rounded to two decimals.
    SetAttribute(L"d", GetDText(), true);
}

void CSVGElementPath::ParseD(const std::wstring &text)
{
    // Destroys the old segments, so pointers obtained earlier from Append or GetSegment dangle
    // after a parse.
    ClearSegments();
    CSVGPathDataReader reader(text);
    CSVGPathCommand command;
    double curX = 0, curY = 0, startX = 0, startY = 0;
    while (reader.Next(command)) {
        // A path past the limit keeps the segments read so far: the reader
        // refuses such a file, and no edit may make a path take all memory.
        if (m_segments.size() + SegmentsOf(command, m_segments.empty())
            > size_t(SVGLimits::MaxPathSegments))
            break;
        const bool relative = command.Relative();
        const auto at = [&command](size_t i) { return command.numbers[i]; };
        // curX and curY stay fixed until the switch ends, so the control points and end of one
        // relative segment share the same origin. From (10, 20), "l5 -5" ends at (15, 15).
        const auto ax = [&](size_t i) { return SafeCoordinate(at(i) + (relative ? curX : 0)); };
        const auto ay = [&](size_t i) { return SafeCoordinate(at(i) + (relative ? curY : 0)); };
        // Starting from the current point lets H and V change one coordinate only: at (10, 20),
        // "H50" gives a line to (50, 20).
        float x = float(curX), y = float(curY);
        switch (command.Kind()) {
        case L'Z':
            // The close segment's own x and y are mere fillers, so the current point returns to
            // the subpath's start. In "M10 10 l5 0 z l0 5" the last line ends at (10, 15).
            Append(new CSVGPathSegClosePath);
            x = float(startX);
            y = float(startY);
            break;
        case L'M':
            x = ax(0);
            y = ay(1);
            // The inserted close does not move the current point: x and y are already worked out,
            // so "M0 0 l10 0 m5 5" starts its second subpath at (15, 5).
            if (!m_segments.empty())
                Append(new CSVGPathSegClosePath);
            Append(new CSVGPathSegMoveto(x, y));
            startX = x;
            startY = y;
            break;
        case L'L': x = ax(0); y = ay(1); Append(new CSVGPathSegLineto(x, y)); break;
        case L'H': x = ax(0); Append(new CSVGPathSegLineto(x, y)); break;
        case L'V': y = ay(0); Append(new CSVGPathSegLineto(x, y)); break;
        case L'C':
            x = ax(4);
            y = ay(5);
            Append(new CSVGPathSegCurvetoCubic(ax(0), ay(1), ax(2), ay(3), x, y));
            break;
        case L'S':
            x = ax(2);
            y = ay(3);
            Append(new CSVGPathSegCurvetoCubicSmooth(ax(0), ay(1), x, y));
            break;
        case L'Q':
            x = ax(2);
            y = ay(3);
            Append(new CSVGPathSegCurvetoQuadratic(ax(0), ay(1), x, y));
            break;
        case L'T': x = ax(0); y = ay(1); Append(new CSVGPathSegCurvetoQuadraticSmooth(x, y)); break;
        // Only the end point is shifted for a relative arc; radii, rotation and flags are not
        // positions.
        case L'A':
            x = ax(5);
            y = ay(6);
            Append(new CSVGPathSegArc(float(at(0)), float(at(1)), float(at(2)), at(3) != 0,
                                      at(4) != 0, x, y));
            break;
        }
        curX = x;
        curY = y;
    }
}

std::wstring CSVGElementPath::GetDText() const
{
    std::wstring text;
    int previousType = -1;
    for (const auto &segment : m_segments) {
        // "M0 0Z M5 5" is held as moveto, close, close, moveto, since ParseD adds a close before
        // the second moveto. Writing one Z per run keeps them from piling up on each round trip.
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
    // The list takes ownership; the returned pointer only borrows. It survives growth of the list,
    // which moves the owners and not the segments.
    m_segments.emplace_back(segment);
    return segment;
}

CSVGPathSeg *CSVGElementPath::AppendMoveto(float x, float y)
{
    // Unlike ParseD, this puts no close before a later moveto.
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
    // The test for a negative n must precede the cast, which would turn it into a huge index.
    return n >= 0 && n < GetSegmentCount() ? m_segments[size_t(n)].get() : nullptr;
}

CSVGPathSeg *CSVGElementPath::GetSegmentFromEnd(int n) const
{
    // 0 means the last segment. On an empty list the index becomes -1 and the result is null.
    return GetSegment(GetSegmentCount() - 1 - n);
}

void CSVGElementPath::RemoveSegment(CSVGPathSeg *segment)
{
    // Matches by address and destroys the segment, so the caller's pointer is dead afterwards; one
    // not in the list changes nothing.
    m_segments.erase(std::remove_if(m_segments.begin(), m_segments.end(),
                                    [segment](const auto &s) { return s.get() == segment; }),
                     m_segments.end());
}
