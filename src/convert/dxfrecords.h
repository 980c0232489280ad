#pragma once

#include <string>
#include <vector>

// The records a DXF drawing is read into on its way to SVG text. A record is
// the run of pairs from one code-0 pair to the next; its type is the value
// of its first pair ("LINE", "LAYER", "VERTEX", ...).

// One group of the file: the code line as a number, the value line as
// dxflib gives it (UTF-8, its line end removed).
struct dxfpair
{
    int code = 0;
    std::string value;
};

using dxfrecord = std::vector<dxfpair>;

// The fields of every entity and vertex; a code given twice keeps its last
// value, a missing one leaves an empty name or 0.
struct dxfentity
{
    std::wstring layer;    // 8
    std::wstring linetype; // 6
    double x = 0;          // 10
    double y = 0;          // 20

    void Read(const dxfpair &pair);
    // x, the separator, y and a blank.
    void PointToSvg(const std::wstring &separator, std::wstring &text) const;
};

struct dxfvertex : dxfentity
{
    double bulge = 0; // 42: tan(included angle / 4), > 0 counter-clockwise

    void Read(const dxfpair &pair);
};

struct dxfarc : dxfentity
{
    double radius = 0;     // 40
    double startAngle = 0; // 50, degrees
    double endAngle = 0;   // 51, degrees

    void Read(const dxfpair &pair);
};

struct dxfcircle : dxfentity
{
    double radius = 0; // 40

    void Read(const dxfpair &pair);
};

struct dxfline : dxfentity
{
    double endX = 0; // 11
    double endY = 0; // 21

    void Read(const dxfpair &pair);
};

struct dxfellipse : dxfentity
{
    double majorX = 0;         // 11, the major axis end from the centre
    double majorY = 0;         // 21
    double ratio = 0;          // 40, minor to major
    double startParameter = 0; // 41, radians
    double endParameter = 0;   // 42, radians

    void Read(const dxfpair &pair);
};

struct dxftext : dxfentity
{
    std::wstring text;   // 1
    double height = 0;   // 40
    double rotation = 0; // 50, degrees

    void Read(const dxfpair &pair);
};

// POLYLINE (with its VERTEX records) and LWPOLYLINE.
struct polyline : dxfentity
{
    int flags = 0; // 70; 1 = closed
    std::vector<dxfvertex> vertices;

    void Read(const dxfpair &pair);
    bool IsClosed() const { return flags & 1; }
};

struct dxflayer
{
    std::wstring name; // 2
};

struct dxfltype
{
    std::wstring name;          // 2
    std::vector<double> dashes; // every 49: dashes positive, gaps negative
};

struct dxftables
{
    std::vector<dxflayer> layers;
    std::vector<dxfltype> ltypes;

    // Takes LAYER and LTYPE records; every other type is skipped.
    void Add(const dxfrecord &record);
    // The linetype named by the entity, or by its layer when it names none;
    // the first of the table when no name matches; none without a table.
    const dxfltype *FindLinetype(const dxfentity &entity) const;
};

// A record read into one of the kinds above, in file order.
template<class Record>
Record ReadRecord(const dxfrecord &record)
{
    Record read;
    for (const dxfpair &pair : record)
        read.Read(pair);
    return read;
}

// An LWPOLYLINE record: its vertices from the runs of vertex codes, its
// layer, linetype and flags from the other pairs.
polyline ReadLwPolyline(const dxfrecord &record);

// The text of a value.
std::wstring ValueText(const std::string &value);
