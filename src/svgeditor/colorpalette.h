#pragma once

#include <QColor>

#include <array>

// The 48 fixed colours of the colour menu, row by row, 8 to a row.
constexpr int ColorPaletteColumns = 8;
constexpr int ColorPaletteRows = 6;
extern const std::array<QColor, ColorPaletteRows * ColorPaletteColumns> g_colorPalette;
