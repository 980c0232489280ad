#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// A DXF drawing as SVG text for the editor: one group per entry of the
// LAYER table, in table order, then one more for the entities on layers the
// table lacks; within a group the polylines, lightweight polylines, arcs,
// circles, lines, ellipses and texts, each kind in file order. Nothing else
// of the drawing is carried over.
class DXFDocument
{
public:
    virtual ~DXFDocument() = default;

    // The SVG text of the drawing, also kept as "dxf2svg.svg" in the
    // working folder. Empty, with the reason in error, when the file cannot
    // be read or is refused.
    std::wstring ConvertToSvg(const std::wstring &path, QString *error = nullptr);

    // The same for the bytes of a DXF file, without the copy.
    static std::wstring BytesToSvg(const QByteArray &bytes, QString *error = nullptr);
};
