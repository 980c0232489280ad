#pragma once

#include "dxfrecords.h"

#include <string>
#include <unordered_map>
#include <vector>

// The SVG elements of the DXF records. Coordinates stay in drawing units
// with the y axis pointing up; strokes are black and unfilled, the dash
// pattern comes from the entity's linetype.

// " stroke-dasharray=\"...\" " for a linetype with dashes, else nothing.
std::wstring DashArrayToSvg(const dxfltype *linetype);
// The arc of a bulged polyline segment up to its end point, which the
// caller writes next.
void BulgeArcToSvg(const dxfvertex &from, const dxfvertex &to, double bulge, std::wstring &text);

std::wstring ArcToSvg(const dxfarc &arc, const dxftables &tables);
std::wstring CircleToSvg(const dxfcircle &circle, const dxftables &tables);
std::wstring LineToSvg(const dxfline &line, const dxftables &tables);
std::wstring EllipseToSvg(const dxfellipse &ellipse, const dxftables &tables);
std::wstring TextToSvg(const dxftext &text, const dxftables &tables);
std::wstring PolylineToSvg(const polyline &line, const dxftables &tables);
std::wstring LwPolylineToSvg(const polyline &line, const dxftables &tables);

// The entities of a drawing, each kind in file order; written layer by
// layer, kind by kind in the order of the lists here.
struct dxfentities
{
    std::vector<polyline> polylines;
    std::vector<polyline> lwpolylines;
    std::vector<dxfarc> arcs;
    std::vector<dxfcircle> circles;
    std::vector<dxfline> lines;
    std::vector<dxfellipse> ellipses;
    std::vector<dxftext> texts;

    // Appends the elements of the entities on the layer, each as a tab,
    // the element and a line feed. A layer is written once: asked again,
    // it writes nothing, so that nothing is cut twice.
    void WriteLayer(const std::wstring &layer, const dxftables &tables, std::wstring &text);
    // The same for all entities not yet written: those on layers the
    // LAYER table lacks.
    void WriteRest(const dxftables &tables, std::wstring &text);

private:
    enum Kind { PolylineKind, LwPolylineKind, ArcKind, CircleKind, LineKind, EllipseKind, TextKind };
    struct Entry
    {
        Kind kind;
        size_t index;
    };
    using Entries = std::vector<Entry>;

    void IndexByLayer();
    template<class Record>
    void AddToIndex(const std::vector<Record> &records, Kind kind);
    std::wstring ElementText(const Entry &entry, const dxftables &tables) const;
    void Write(const Entries &entries, const dxftables &tables, std::wstring &text) const;

    // The entities not yet written, by layer, each in writing order.
    std::unordered_map<std::wstring, Entries> m_unwritten;
    bool m_indexed = false;
};
