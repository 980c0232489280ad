/*
 * Turns the text of code/value pairs into typed fields. Each Read takes the codes its own type
 * gives a meaning to and passes the rest down to dxfentity::Read, which ignores what it does not
 * know, so a record can be fed pair by pair in file order. An LWPOLYLINE holds its vertices inside
 * one record and needs ReadLwPolyline to split them; dxftables collects the linetypes that
 * entities later look up by name.
 */
#include "dxfrecords.h"

#include "svgtext.h"

#include <QByteArray>
#include <QString>

namespace {

// No copy is made up front, and the result may still point into value's bytes: use it before value
// changes or goes away.
QByteArray trimmedValue(const std::string &value)
{
    return QByteArray::fromRawData(value.data(), int(value.size())).trimmed();
}

// Numbers stand right-aligned in many files; anything else counts as 0.
double number(const std::string &value)
{
    bool ok = false;
    const double read = trimmedValue(value).toDouble(&ok);
    return ok ? read : 0;
}

int integer(const std::string &value)
{
    // Whole numbers only: "1.0" fails and gives 0.
    bool ok = false;
    const int read = trimmedValue(value).toInt(&ok);
    return ok ? read : 0;
}

// The bit of each vertex code of an LWPOLYLINE, 0 for the other codes.
unsigned vertexCodeBit(int code)
{
    switch (code) {
    case 10: return 1;
    case 20: return 2;
    case 30: return 4;
    case 40: return 8;
    case 41: return 16;
    case 42: return 32;
    default: return 0;
    }
}

} // namespace

// Blanks are kept, unlike in numbers, so names compare equal only when their blanks match too.
std::wstring ValueText(const std::string &value)
{
    return QString::fromUtf8(value.data(), int(value.size())).toStdWString();
}

void dxfentity::Read(const dxfpair &pair)
{
    switch (pair.code) {
    case 8: layer = ValueText(pair.value); break;
    case 6: linetype = ValueText(pair.value); break;
    case 10: x = number(pair.value); break;
    case 20: y = number(pair.value); break;
    default: break;
    }
}

void dxfentity::PointToSvg(const std::wstring &separator, std::wstring &text) const
{
    text += SvgText::number(x);
    text += separator;
    text += SvgText::number(y);
    text += L' ';
}

// Read is not virtual: the static type picks the codes, so a vertex read through a dxfentity
// reference would lose its bulge.
void dxfvertex::Read(const dxfpair &pair)
{
    if (pair.code == 42)
        bulge = number(pair.value);
    else
        dxfentity::Read(pair);
}

void dxfarc::Read(const dxfpair &pair)
{
    switch (pair.code) {
    case 40: radius = number(pair.value); break;
    case 50: startAngle = number(pair.value); break;
    case 51: endAngle = number(pair.value); break;
    default: dxfentity::Read(pair);
    }
}

void dxfcircle::Read(const dxfpair &pair)
{
    if (pair.code == 40)
        radius = number(pair.value);
    else
        dxfentity::Read(pair);
}

void dxfline::Read(const dxfpair &pair)
{
    switch (pair.code) {
    case 11: endX = number(pair.value); break;
    case 21: endY = number(pair.value); break;
    default: dxfentity::Read(pair);
    }
}

// Codes 40 to 42 mean something else here than in a vertex or a circle, so they must be caught
// before the base sees the pair.
void dxfellipse::Read(const dxfpair &pair)
{
    switch (pair.code) {
    case 11: majorX = number(pair.value); break;
    case 21: majorY = number(pair.value); break;
    case 40: ratio = number(pair.value); break;
    case 41: startParameter = number(pair.value); break;
    case 42: endParameter = number(pair.value); break;
    default: dxfentity::Read(pair);
    }
}

void dxftext::Read(const dxfpair &pair)
{
    switch (pair.code) {
    case 1: text = ValueText(pair.value); break;
    case 40: height = number(pair.value); break;
    case 50: rotation = number(pair.value); break;
    default: dxfentity::Read(pair);
    }
}

void polyline::Read(const dxfpair &pair)
{
    if (pair.code == 70)
        flags = integer(pair.value);
    else
        dxfentity::Read(pair);
}

// Splits by repetition, not by a fixed first code. With 10, 20, 42, 10, 20 the second 10 finds its
// bit set: the first vertex is stored with its bulge, and the second starts with bulge 0.
polyline ReadLwPolyline(const dxfrecord &record)
{
    polyline read;
    dxfvertex vertex;
    unsigned codesOfVertex = 0;
    for (const dxfpair &pair : record) {
        const unsigned bit = vertexCodeBit(pair.code);
        if (!bit) {
            // Vertex codes never get here, so the polyline's own x and y stay 0.
            read.Read(pair);
            continue;
        }
        // A code the vertex already has begins the next vertex.
        if (codesOfVertex & bit) {
            read.vertices.push_back(vertex);
            vertex = dxfvertex();
            codesOfVertex = 0;
        }
        // Codes 30, 40 and 41 are marked though the vertex keeps no value for them: they may be
        // the ones that open the next vertex.
        codesOfVertex |= bit;
        vertex.dxfvertex::Read(pair);
    }
    // No later code pushes the last vertex, so it is stored here; a record without vertex codes
    // adds none.
    if (codesOfVertex)
        read.vertices.push_back(vertex);
    return read;
}

void dxftables::Add(const dxfrecord &record)
{
    // The record must not be empty: front() on an empty vector is undefined.
    const std::string &type = record.front().value;
    if (type == "LAYER") {
        dxflayer layer;
        for (const dxfpair &pair : record) {
            if (pair.code == 2)
                layer.name = ValueText(pair.value);
        }
        layers.push_back(layer);
    } else if (type == "LTYPE") {
        dxfltype linetype;
        for (const dxfpair &pair : record) {
            if (pair.code == 2)
                linetype.name = ValueText(pair.value);
            else if (pair.code == 49)
                linetype.dashes.push_back(number(pair.value));
        }
        ltypes.push_back(linetype);
    }
}

// The pointer leads into ltypes, so adding another LTYPE record may leave it dangling. Of equal
// names the first one wins.
const dxfltype *dxftables::FindLinetype(const dxfentity &entity) const
{
    if (ltypes.empty())
        return nullptr;
    const std::wstring &key = entity.linetype.empty() ? entity.layer : entity.linetype;
    for (const dxfltype &linetype : ltypes) {
        if (linetype.name == key)
            return &linetype;
    }
    return &ltypes.front();
}
