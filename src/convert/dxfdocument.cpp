#include "dxfdocument.h"

#include "dxfelements.h"
#include "dxfinput.h"
#include "fenlowlog.h"
#include "svgdictionary.h"
#include "svgtext.h"

#include <dl_creationadapter.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Builds the tables and entities from the pairs dxflib reads: the pairs of
// the TABLES and ENTITIES sections are cut into records, the records read
// as they complete. The pairs of other sections and outside sections are
// dropped.
class DxfSvgReader : public DL_CreationAdapter
{
public:
    void processCodeValuePair(unsigned int code, const std::string &value) override
    {
        Take(dxfpair{int(code), value});
    }

    // At the end of the file: what a missing ENDSEC would have closed.
    void Finish() { EndSection(); }

    dxftables tables;
    dxfentities entities;

private:
    enum class Place { Outside, SectionStart, Tables, Entities, OtherSection };

    void Take(dxfpair &&pair)
    {
        switch (m_place) {
        case Place::Outside:
            if (pair.code == 0 && pair.value == "SECTION")
                m_place = Place::SectionStart;
            return;
        case Place::SectionStart:
            if (pair.code == 2) {
                m_place = pair.value == "TABLES" ? Place::Tables
                    : pair.value == "ENTITIES"   ? Place::Entities
                                                 : Place::OtherSection;
                return;
            }
            // A section without its name stores nothing.
            m_place = Place::Outside;
            Take(std::move(pair));
            return;
        default:
            break;
        }
        if (pair.code == 0 && pair.value == "ENDSEC") {
            EndSection();
            return;
        }
        if (m_place == Place::OtherSection)
            return;
        if (pair.code == 0)
            EndRecord();
        m_record.push_back(std::move(pair));
    }

    void EndSection()
    {
        EndRecord();
        EndPolyline();
        m_place = Place::Outside;
    }

    void EndRecord()
    {
        if (m_record.empty())
            return;
        if (m_place == Place::Tables)
            tables.Add(m_record);
        else if (m_place == Place::Entities)
            AddEntity();
        m_record.clear();
    }

    void AddEntity()
    {
        const std::string &type = m_record.front().value;
        if (m_polyline) {
            // Every record up to the SEQEND is a vertex, whatever its type.
            if (type == "SEQEND")
                EndPolyline();
            else
                m_polyline->vertices.push_back(ReadRecord<dxfvertex>(m_record));
        } else if (type == "POLYLINE") {
            m_polyline = ReadRecord<polyline>(m_record);
        } else if (type == "LWPOLYLINE") {
            polyline read = ReadLwPolyline(m_record);
            if (!read.vertices.empty())
                entities.lwpolylines.push_back(std::move(read));
        } else if (type == "ARC") {
            entities.arcs.push_back(ReadRecord<dxfarc>(m_record));
        } else if (type == "CIRCLE") {
            entities.circles.push_back(ReadRecord<dxfcircle>(m_record));
        } else if (type == "LINE") {
            entities.lines.push_back(ReadRecord<dxfline>(m_record));
        } else if (type == "ELLIPSE") {
            entities.ellipses.push_back(ReadRecord<dxfellipse>(m_record));
        } else if (type == "TEXT") {
            entities.texts.push_back(ReadRecord<dxftext>(m_record));
        }
    }

    // A POLYLINE ends at its SEQEND, or at the end of its section; one
    // without vertices has nothing to draw.
    void EndPolyline()
    {
        if (!m_polyline)
            return;
        qCDebug(lcFenlow) << "polyline";
        if (!m_polyline->vertices.empty())
            entities.polylines.push_back(std::move(*m_polyline));
        m_polyline.reset();
    }

    Place m_place = Place::Outside;
    dxfrecord m_record;
    std::optional<polyline> m_polyline;
};

// The box of the drawing's entities, in its units: arcs and bulges counted as
// their whole circles, a bulged segment by the reach of its arc from its
// start, texts by their height times their length around their insertion
// point.
class Extents
{
public:
    void add(double x, double y, double margin = 0)
    {
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(margin))
            return;
        m_left = std::min(m_left, x - margin);
        m_right = std::max(m_right, x + margin);
        m_top = std::min(m_top, y - margin);
        m_bottom = std::max(m_bottom, y + margin);
    }

    void add(const dxfentities &entities)
    {
        for (const dxfline &line : entities.lines) {
            add(line.x, line.y);
            add(line.endX, line.endY);
        }
        for (const dxfcircle &circle : entities.circles)
            add(circle.x, circle.y, std::fabs(circle.radius));
        for (const dxfarc &arc : entities.arcs)
            add(arc.x, arc.y, std::fabs(arc.radius));
        for (const dxfellipse &ellipse : entities.ellipses)
            add(ellipse.x, ellipse.y, std::hypot(ellipse.majorX, ellipse.majorY));
        for (const dxftext &text : entities.texts)
            add(text.x, text.y, std::fabs(text.height) * std::max<size_t>(1, text.text.size()));
        for (const auto *lines : {&entities.polylines, &entities.lwpolylines}) {
            for (const polyline &line : *lines) {
                for (size_t i = 0; i < line.vertices.size(); ++i) {
                    const dxfvertex &from = line.vertices[i];
                    const dxfvertex &to = line.vertices[(i + 1) % line.vertices.size()];
                    // Up to a half turn an arc keeps within its chord of its
                    // start; beyond, within its diameter.
                    const double chord = std::hypot(to.x - from.x, to.y - from.y);
                    const double bulge = std::fabs(from.bulge);
                    const double radius = bulge > 0 ? chord * (1 + bulge * bulge) / (4 * bulge) : 0;
                    add(from.x, from.y, bulge > 1 ? 2 * radius : (bulge > 0 ? chord : 0));
                }
            }
        }
    }

    // " width=.. height=.. viewBox=.." of the box; nothing for an empty drawing.
    std::wstring rootAttributes() const
    {
        if (m_right < m_left || m_bottom < m_top)
            return std::wstring();
        const std::wstring w = SvgText::number(m_right - m_left), h = SvgText::number(m_bottom - m_top);
        return L" width=\"" + w + L"\" height=\"" + h + L"\" viewBox=\"" + SvgText::number(m_left) + L' '
            + SvgText::number(m_top) + L' ' + w + L' ' + h + L'"';
    }

private:
    double m_left = std::numeric_limits<double>::infinity();
    double m_right = -std::numeric_limits<double>::infinity();
    double m_top = std::numeric_limits<double>::infinity();
    double m_bottom = -std::numeric_limits<double>::infinity();
};

std::wstring documentText(DxfSvgReader &drawing)
{
    Extents extents;
    extents.add(drawing.entities);
    std::wstring text = SvgText::header(L"dxf2svg", extents.rootAttributes());
    int group = 0;
    const auto writeGroup = [&](auto writeElements) {
        text += L"<g id=\"layer" + CSVGDictionary::IntToString(++group) + L"\">\n";
        writeElements();
        text += L"</g>\n";
    };
    for (const dxflayer &layer : drawing.tables.layers)
        writeGroup([&] { drawing.entities.WriteLayer(layer.name, drawing.tables, text); });
    std::wstring rest;
    drawing.entities.WriteRest(drawing.tables, rest);
    if (!rest.empty())
        writeGroup([&] { text += rest; });
    return text + L"</svg>\n";
}

// The text of what read(reader) hands the reader; empty when it fails.
template<class Read>
std::wstring convert(Read read)
{
    DxfSvgReader drawing;
    if (!read(drawing))
        return std::wstring();
    drawing.Finish();
    return documentText(drawing);
}

} // namespace

std::wstring DXFDocument::ConvertToSvg(const std::wstring &path, QString *error)
{
    const std::wstring text = convert([&](DxfSvgReader &drawing) {
        return DxfInput::readFile(QString::fromStdWString(path), drawing, error);
    });
    if (text.empty() || !SvgText::fitsEditor(text.size(), error))
        return std::wstring();
    SvgText::keepCopy(QStringLiteral("dxf2svg.svg"), text);
    return text;
}

std::wstring DXFDocument::BytesToSvg(const QByteArray &bytes, QString *error)
{
    return convert([&](DxfSvgReader &drawing) { return DxfInput::read(bytes, drawing, error); });
}
