/*
 * Builds hatch patterns in two forms from one index: SVG definition text and a recoloured preview
 * tile. The text comes from a table of tile sizes and line marks, written as a background rect
 * followed by its lines. The preview is cut from a sheet image with the tiles stacked top to
 * bottom. Both clamp the index in the same way, so table order and sheet order have to match.
 */
#include "patterndefinition.h"

#include "svgdictionary.h"
#include "xmlnode.h"

#include <algorithm>

namespace PatternDefinition {

namespace {

struct Mark
{
    // Line ends within the tile, kept as text because they go into the attributes unchanged.
    const wchar_t *x1, *y1, *x2, *y2;
};

struct Pattern
{
    // Side of the square tile, used for both width and height of the pattern and of its background
    // rect.
    const wchar_t *size;
    int markCount;
    Mark marks[2];
};

// The position in this table is the pattern index. A mark from 0,0 to 1,0 is a dot one unit long;
// one from 0,0 to 10,10 crosses a tile of size 10 diagonally.
const Pattern Patterns[PatternCount] = {
    {L"10", 1, {{L"0", L"0", L"1", L"0"}}},
    {L"10", 2, {{L"0", L"0", L"1", L"0"}, {L"5", L"5", L"6", L"5"}}},
    {L"5", 1, {{L"0", L"0", L"1", L"0"}}},
    {L"6", 2, {{L"0", L"0", L"1", L"0"}, {L"3", L"3", L"4", L"3"}}},
    {L"2", 1, {{L"0", L"0", L"1", L"0"}}},
    {L"3", 2, {{L"0", L"0", L"1", L"0"}, {L"2", L"2", L"3", L"2"}}},
    {L"10", 1, {{L"0", L"0", L"10", L"0"}}},
    {L"10", 1, {{L"0", L"0", L"0", L"10"}}},
    {L"10", 2, {{L"0", L"0", L"0", L"10"}, {L"0", L"0", L"10", L"0"}}},
    {L"10", 1, {{L"0", L"0", L"10", L"10"}}},
    {L"10", 1, {{L"0", L"10", L"10", L"0"}}},
    {L"5", 1, {{L"0", L"0", L"5", L"5"}}},
};

} // namespace

std::wstring PatternText(int index, const QColor &foreground, const QColor &background)
{
    // An index out of range takes the nearest pattern: -1 gives 0 and 12 gives 11.
    const Pattern &pattern = Patterns[std::clamp(index, 0, PatternCount - 1)];
    CXmlNode root(L"pattern");
    root.SetAttribute(L"patternUnits", L"userSpaceOnUse");
    root.SetAttribute(L"patternContentUnits", L"userSpaceOnUse");
    root.SetAttribute(L"height", pattern.size);
    root.SetAttribute(L"width", pattern.size);
    CXmlNode rect(L"rect");
    rect.SetAttribute(L"x", L"0");
    rect.SetAttribute(L"y", L"0");
    rect.SetAttribute(L"height", pattern.size);
    rect.SetAttribute(L"width", pattern.size);
    rect.SetAttribute(L"fill", CSVGDictionary::ColorToString(background));
    rect.SetAttribute(L"fill-opacity", L"1");
    // The rect has to come before the lines, since SVG paints later children on top.
    root.AddChild(rect);
    for (int i = 0; i < pattern.markCount; ++i) {
        const Mark &mark = pattern.marks[i];
        CXmlNode line(L"line");
        line.SetAttribute(L"x1", mark.x1);
        line.SetAttribute(L"x2", mark.x2);
        line.SetAttribute(L"y1", mark.y1);
        line.SetAttribute(L"y2", mark.y2);
        line.SetAttribute(L"stroke", CSVGDictionary::ColorToString(foreground));
        line.SetAttribute(L"stroke-width", L"1");
        line.SetAttribute(L"stroke-opacity", L"1");
        root.AddChild(line);
    }
    return root.ToString();
}

QImage RecolouredTile(const QImage &sheet, int index, const QColor &foreground, const QColor &background)
{
    // Tile 3, for example, starts at y = 96 of the sheet.
    QImage tile = sheet.convertToFormat(QImage::Format_RGBA8888_Premultiplied)
                      .copy(0, TileSize * std::clamp(index, 0, PatternCount - 1), TileSize, TileSize);
    // Rebuilding the colours from red, green and blue drops their alpha, which makes them opaque.
    const QRgb fore = QColor(foreground.red(), foreground.green(), foreground.blue()).rgba();
    const QRgb back = QColor(background.red(), background.green(), background.blue()).rgba();
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb pixel = tile.pixel(x, y);
            const QRgb rgb = pixel & 0xFFFFFF;
            // Each pixel is judged once by its sheet colour, so a white foreground isn't turned
            // into the background afterwards. Shades between black and white stay as they are.
            if (rgb == 0)
                tile.setPixel(x, y, fore);
            else if (rgb == 0xFFFFFF)
                tile.setPixel(x, y, back);
        }
    }
    return tile;
}

} // namespace PatternDefinition
