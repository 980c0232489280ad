#pragma once

#include <QColor>
#include <QImage>

#include <string>

// The twelve hatch patterns of the pattern dialog, without its window.
namespace PatternDefinition {

constexpr int PatternCount = 12;
constexpr int TileSize = 32;

// The SVG pattern element of pattern index 0 to 11: a background rect and one
// or two marks. Colours are written opaque.
std::wstring PatternText(int index, const QColor &foreground, const QColor &background);

// The pattern's 32 x 32 tile of the black-on-white sheet, black turned into
// the foreground and white into the background, both opaque.
QImage RecolouredTile(const QImage &sheet, int index, const QColor &foreground, const QColor &background);

} // namespace PatternDefinition
