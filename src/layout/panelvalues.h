#pragma once

#include <QColor>
#include <QSize>
#include <QSizeF>
#include <QString>

// The widget-free rules of the layout editor's property panel: how its
// controls carry colours, pen widths and fill modes, and the size a code
// item takes for its symbol.
namespace PanelValues {

// The colour button carries its colour as "r,g,b" in its tool tip. Parts
// that are missing or not numbers read as 0; the colour is always opaque.
QColor colorFromToolTip(const QString &toolTip);
QString toolTipOfColor(const QColor &color);
QString colorButtonStyle(const QColor &color);

// The pen width box: a text that is not a number is a width of 0; a width
// is shown in its shortest form with up to six significant digits.
double penWidthFromText(const QString &text);
QString penWidthText(double width);

// The fill combo: 0 the outline line only, 1 filled, 2 both cleared (a
// filled outline engraved with the line).
enum FillIndex : int { FillLineOnly = 0, FillFull = 1, FillCustom = 2 };
int fillIndexOf(bool fill, bool lineOnly);
struct FillFlags {
    bool fill = false;
    bool lineOnly = false;
};
FillFlags fillFlagsOf(int index);

// A barcode item is 100 mm wide and as high as its picture's proportions
// make it; a QR code item that is not square becomes 100 × 100 mm.
QSizeF barcodeItemSize(const QSize &picture);
QSizeF squareCodeItemSize(const QSizeF &current);

} // namespace PanelValues
