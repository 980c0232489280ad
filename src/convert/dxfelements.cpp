/*
 * Turns DXF entities into SVG elements and writes them out layer by layer. The lists of
 * dxfentities are filled first; the first write then indexes them by layer name, and each write
 * takes its entries off that index. ElementText picks the function for an entry's kind, which
 * formats the geometry and adds the dash pattern of the entity's linetype where it has a stroke.
 * Both polyline kinds share one path builder and differ in how the path closes. The lists must not
 * change once writing has begun, since the index holds positions in them.
 */
#include "dxfelements.h"

#include "svgtext.h"

#include <algorithm>
#include <cmath>

namespace {

using SvgText::number;

// Bulges and parameters closer to zero than this count as none.
constexpr double tolerance = 1e-6;
// Begins with the quote that closes the attribute value before it, so code using it leaves that
// value open.
const wchar_t *const styleAfterData = L"\" fill=\"none\" stroke=\"black\" stroke-miterlimit=\"10\" ";

std::wstring dash(const dxfentity &entity, const dxftables &tables)
{
    return DashArrayToSvg(tables.FindLinetype(entity));
}

// " 1,1 " for an arc over more than half a turn, else " 0,1 ".
const wchar_t *arcFlags(double start, double end, double halfTurn)
{
    // An end not above the start is taken to lie past the zero angle: from 350 to 10 with a half
    // turn of 180 the sweep is 360 - 350 + 10 = 20, the short arc. Any unit will do if halfTurn
    // matches it: degrees for arcs, radians for ellipses.
    const double sweep = end > start ? end - start : 2 * halfTurn - start + end;
    return sweep > halfTurn ? L" 1,1 " : L" 0,1 ";
}

void appendPoint(const dxfvertex &vertex, std::wstring &text)
{
    vertex.PointToSvg(L" ", text);
}

// How a polyline's path returns to its first vertex.
enum class Closing {
    None,    // it does not
    Always,  // along the last segment, straight or bulged
    ArcOnly, // only along a bulged last segment; the caller closes with "z"
};

// The path data from the first vertex on: "L " before a vertex reached in a
// straight line, the bulge arc after a vertex whose segment is bulged.
void appendVertexPath(const std::vector<dxfvertex> &vertices, Closing closing, std::wstring &text)
{
    const size_t count = vertices.size();
    if (count == 0)
        return;
    const auto bulged = [](const dxfvertex &vertex) { return std::fabs(vertex.bulge) > tolerance; };
    const auto straight = [](const dxfvertex &vertex) { return std::fabs(vertex.bulge) < tolerance; };
    // The last vertex's segment leads back to the first one.
    const auto appendSegmentArc = [&](size_t i) {
        // Without closing, the last vertex's bulge is ignored, as its arc command would lack an
        // end point.
        const bool last = i + 1 == count;
        if (bulged(vertices[i]) && (!last || closing != Closing::None))
            BulgeArcToSvg(vertices[i], vertices[last ? 0 : i + 1], vertices[i].bulge, text);
    };
    text += L"M ";
    appendPoint(vertices[0], text);
    // The arc command stops short of its end point, which the next vertex appended by the loop
    // supplies. That is why no "L " is written after a bulged vertex.
    appendSegmentArc(0);
    for (size_t i = 1; i < count; ++i) {
        if (straight(vertices[i - 1]))
            text += L"L ";
        appendPoint(vertices[i], text);
        appendSegmentArc(i);
    }
    const dxfvertex &last = vertices[count - 1];
    if (closing == Closing::Always && straight(last))
        text += L"L ";
    // Supplies the end point that the closing "L " or the last arc still needs.
    if (closing == Closing::Always || (closing == Closing::ArcOnly && bulged(last)))
        appendPoint(vertices[0], text);
}

// The data must already end with its closing quote and a space.
std::wstring pathElement(const std::wstring &data, const dxfentity &entity, const dxftables &tables)
{
    return L"<path d=\"" + data + L"fill=\"none\" stroke=\"black\" stroke-miterlimit=\"10\" "
        + dash(entity, tables) + L" />";
}

} // namespace

std::wstring DashArrayToSvg(const dxfltype *linetype)
{
    if (!linetype || linetype->dashes.empty())
        return std::wstring();
    std::wstring text = L" stroke-dasharray=\"";
    for (size_t i = 0; i < linetype->dashes.size(); ++i) {
        if (i > 0)
            text += L',';
        text += number(linetype->dashes[i]);
    }
    return text + L"\" ";
}

void BulgeArcToSvg(const dxfvertex &from, const dxfvertex &to, double bulge, std::wstring &text)
{
    const double chord = std::hypot(to.x - from.x, to.y - from.y);
    // Chord · (b² + 1) / (4b): a chord of 10 gives radius 5 for bulge 1, a half circle, and 6.25
    // for bulge 0.5. The bulge must not be zero; appendVertexPath calls this only above the
    // tolerance.
    const double radius = std::fabs(chord * (bulge * bulge + 1) / bulge * 0.25);
    text += L" A ";
    text += number(radius);
    text += L',';
    text += number(radius);
    text += L" 0";
    // A bulge above 1 is an arc over more than half a turn.
    text += std::fabs(bulge) > 1 ? L" 1, " : L" 0,";
    // A positive bulge runs towards growing angles, counter-clockwise with y up, which is sweep
    // flag 1 in SVG.
    text += bulge > 0 ? L"1 " : L"0 ";
}

std::wstring ArcToSvg(const dxfarc &arc, const dxftables &tables)
{
    // Radians serve only for the two end points; arcFlags compares the angles in degrees.
    const double start = arc.startAngle * 3.14159 / 180;
    const double end = arc.endAngle * 3.14159 / 180;
    const double r = arc.radius;
    return L"<path d=\"M " + number(std::cos(start) * r + arc.x) + L' ' + number(std::sin(start) * r + arc.y)
        + L" A " + number(r) + L',' + number(r) + L" 0" + arcFlags(arc.startAngle, arc.endAngle, 180)
        + number(std::cos(end) * r + arc.x) + L',' + number(std::sin(end) * r + arc.y) + styleAfterData
        + dash(arc, tables) + L" />";
}

std::wstring CircleToSvg(const dxfcircle &circle, const dxftables &tables)
{
    std::wstring text = L"<circle cx=\"";
    circle.PointToSvg(L"\" cy=\"", text);
    return text + L"\" r=\"" + number(circle.radius) + styleAfterData + dash(circle, tables) + L" />";
}

std::wstring LineToSvg(const dxfline &line, const dxftables &tables)
{
    return L"<line x1=\"" + number(line.x) + L"\" y1=\"" + number(line.y) + L"\" x2=\"" + number(line.endX)
        + L"\" y2=\"" + number(line.endY) + L"\" stroke-miterlimit=\"10\" stroke=\"black\" "
        + dash(line, tables) + L" />";
}

std::wstring EllipseToSvg(const dxfellipse &ellipse, const dxftables &tables)
{
    const double major = std::hypot(ellipse.majorX, ellipse.majorY);
    const double minor = major * ellipse.ratio;
    const double degrees = std::atan2(ellipse.majorY, ellipse.majorX) * 180 / M_PI;
    const double start = ellipse.startParameter;
    const double end = ellipse.endParameter;
    // A whole ellipse needs its own element: as a path its start and end would coincide, and SVG
    // draws no arc between equal points. The end is compared loosely, so 6.28319 and 6.283185307
    // both count as a full turn.
    if (std::fabs(start) < 2.220446049250313e-16 && std::fabs(end - 6.28319) < 0.001) {
        return L"<ellipse cx=\"" + number(ellipse.x) + L"\" cy=\"" + number(ellipse.y) + L"\" rx=\""
            + number(major) + L"\" ry=\"" + number(minor) + L"\" transform=\"rotate(" + number(degrees) + L' '
            + number(ellipse.x) + L' ' + number(ellipse.y) + L")" + styleAfterData + dash(ellipse, tables)
            + L"/>";
    }
    // The point of parameter t: centre + cos t · major axis + sin t · minor
    // axis, the minor axis being the major one turned a quarter and scaled.
    const auto pointAt = [&](double t, const wchar_t *separator) {
        // With centre (0, 0), major axis (10, 0) and ratio 0.5, t = π/2 gives c = 0 and s = 0.5,
        // hence the point (0, 5).
        const double c = std::cos(t);
        const double s = std::sin(t) * ellipse.ratio;
        return number(ellipse.x + c * ellipse.majorX - s * ellipse.majorY) + separator
            + number(ellipse.y + c * ellipse.majorY + s * ellipse.majorX);
    };
    return L"<path d=\"M " + pointAt(start, L" ") + L" A " + number(major) + L',' + number(minor) + L' '
        + number(degrees) + arcFlags(start, end, M_PI) + pointAt(end, L",") + styleAfterData
        + dash(ellipse, tables) + L"/>";
}

std::wstring TextToSvg(const dxftext &text, const dxftables &)
{
    const std::wstring element = L"<text x=\"" + number(text.x) + L"\" y=\"" + number(-text.y)
        + L"\" font-family=\"Verdana\" font-size=\"" + number(text.height) + L"\" Fill=\"black\" >"
        + SvgText::escaped(text.text) + L"</text>";
    // Small turns are left out.
    if (!(text.rotation > 6))
        return element;
    // The rotation is in degrees, and 0.017453 is one degree in radians: 90 gives a matrix close
    // to 0 1 -1 0.
    const double c = std::cos(text.rotation * 0.017453);
    const double s = std::sin(text.rotation * 0.017453);
    return L"<g transform=\"matrix(" + number(c) + L' ' + number(s) + L' ' + number(-s) + L' ' + number(c)
        + L" 0 0)\" >\n" + element + L"</g>";
}

std::wstring PolylineToSvg(const polyline &line, const dxftables &tables)
{
    std::wstring data;
    // The "z" draws a straight closing segment by itself, so only a bulged one is written out
    // before it.
    appendVertexPath(line.vertices, line.IsClosed() ? Closing::ArcOnly : Closing::None, data);
    if (line.IsClosed())
        data += L'z';
    return pathElement(data + L"\" ", line, tables);
}

std::wstring LwPolylineToSvg(const polyline &line, const dxftables &tables)
{
    std::wstring data;
    appendVertexPath(line.vertices, line.IsClosed() ? Closing::Always : Closing::None, data);
    return pathElement(data + L"\" ", line, tables);
}

// The records stay in their lists; the index keeps their kind and position, in list order.
template<class Record>
void dxfentities::AddToIndex(const std::vector<Record> &records, Kind kind)
{
    for (size_t i = 0; i < records.size(); ++i)
        m_unwritten[records[i].layer].push_back({kind, i});
}

void dxfentities::IndexByLayer()
{
    if (m_indexed)
        return;
    // Not reset here, so entities added to the lists after the first write would not be written.
    m_indexed = true;
    // The order of these calls is the writing order within a layer. It must match the order of
    // Kind, by which WriteRest sorts.
    AddToIndex(polylines, PolylineKind);
    AddToIndex(lwpolylines, LwPolylineKind);
    AddToIndex(arcs, ArcKind);
    AddToIndex(circles, CircleKind);
    AddToIndex(lines, LineKind);
    AddToIndex(ellipses, EllipseKind);
    AddToIndex(texts, TextKind);
}

std::wstring dxfentities::ElementText(const Entry &entry, const dxftables &tables) const
{
    switch (entry.kind) {
    case PolylineKind: return PolylineToSvg(polylines[entry.index], tables);
    case LwPolylineKind: return LwPolylineToSvg(lwpolylines[entry.index], tables);
    case ArcKind: return ArcToSvg(arcs[entry.index], tables);
    case CircleKind: return CircleToSvg(circles[entry.index], tables);
    case LineKind: return LineToSvg(lines[entry.index], tables);
    case EllipseKind: return EllipseToSvg(ellipses[entry.index], tables);
    case TextKind: return TextToSvg(texts[entry.index], tables);
    }
    return std::wstring();
}

void dxfentities::Write(const Entries &entries, const dxftables &tables, std::wstring &text) const
{
    for (const Entry &entry : entries) {
        text += L'\t';
        text += ElementText(entry, tables);
        text += L'\n';
    }
}

void dxfentities::WriteLayer(const std::wstring &layer, const dxftables &tables, std::wstring &text)
{
    IndexByLayer();
    const auto found = m_unwritten.find(layer);
    if (found == m_unwritten.end())
        return;
    Write(found->second, tables, text);
    m_unwritten.erase(found);
}

void dxfentities::WriteRest(const dxftables &tables, std::wstring &text)
{
    IndexByLayer();
    Entries rest;
    for (const auto &layer : m_unwritten)
        rest.insert(rest.end(), layer.second.begin(), layer.second.end());
    m_unwritten.clear();
    // The map yields its layers in no set order, so sorting by kind and then position restores
    // file order within each kind across layers. No two entries are equal, so the sort need not be
    // stable.
    std::sort(rest.begin(), rest.end(), [](const Entry &a, const Entry &b) {
        return a.kind != b.kind ? a.kind < b.kind : a.index < b.index;
    });
    Write(rest, tables, text);
}
