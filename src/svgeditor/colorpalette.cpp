#include "colorpalette.h"

namespace {

// Rows 0-2 mix red 0 and 170, rows 3-5 red 85 and 255; blue steps 0, 127,
// 255 down each half; each pair of columns shares one green, 85 apart.
std::array<QColor, ColorPaletteRows * ColorPaletteColumns> MakePalette()
{
    const int blues[] = {0, 127, 255};
    std::array<QColor, ColorPaletteRows * ColorPaletteColumns> palette;
    for (int row = 0; row < ColorPaletteRows; ++row) {
        for (int column = 0; column < ColorPaletteColumns; ++column) {
            const int red = (row < 3 ? 0 : 85) + (column % 2) * 170;
            palette[row * ColorPaletteColumns + column] = QColor(red, 85 * (column / 2), blues[row % 3]);
        }
    }
    // The yellow-green at the end of the first row has always been this one.
    palette[7] = QColor(170, 250, 0);
    return palette;
}

} // namespace

const std::array<QColor, ColorPaletteRows * ColorPaletteColumns> g_colorPalette = MakePalette();
