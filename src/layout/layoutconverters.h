#pragma once

#include "utils.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

// A traced outline for the stand-alone SVG converter: the drawing of the
// file, scaled to the size and centred on the offset (machine mm).
struct TracedConversion
{
    QString svgPath;
    int speed = 0;      // mm/min
    int power = 0;      // S value
    QSizeF sizeMM;
    QPointF offset;
};

// An SVG file for the conversion window: resized to the pixel size,
// mirrored, turned and put with its lower-left corner on the origin
// (machine mm, which the window takes in whole millimetres).
struct SvgFileConversion
{
    QString svgPath;
    QPointF origin;
    QSizeF sizePixels;
    bool leftRightFlip = false;
    bool upDownFlip = false;
    int degrees = 0;
    int pixelsPerMM = 10;
    int power = 0;      // S value
    int speed = 0;      // mm/min
};

// The SVG-to-G-code converters as the layout job uses them. Both widen the
// extents record with the points they write; the first-point flag is theirs
// to read, not to clear. A drawing whose job reaches beyond the drawing or
// the machine's travel gives no lines and the reason.
class LayoutConverters
{
public:
    virtual ~LayoutConverters() = default;

    // Appends the converted lines to the list; the reason of a refusal, or
    // nothing.
    virtual QString convertTraced(const TracedConversion &conversion, QList<QString> &lines, VERTEX &extents,
                                  bool first) = 0;
    // The converted lines; none when the file cannot be converted, or when
    // its job was refused (with the reason in `refusal`).
    virtual QList<QString> convertSvgFile(const SvgFileConversion &conversion, VERTEX &extents, bool first,
                                          QString &refusal) = 0;
};
