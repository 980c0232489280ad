#pragma once

#include <QSizeF>
#include <QStringList>

// How many pieces of art, each width by height millimetres and gap apart,
// the bed holds: a 10 mm strip across and a 6 mm strip along stay free. At
// least one column and one row, so that a piece wider or taller than the
// bed is still cut once and never divides by zero.
struct CopyGrid
{
    int columns = 1;
    int rows = 1;

    int capacity() const { return columns * rows; }

    static CopyGrid onBed(float bedWidth, float bedHeight, int width, int height, int gap);
};

// The size a drawing starts at in the import panel: its own size in
// millimetres, or 20 mm on its long side when either side reaches the
// threshold. A drawing without a height (one the renderer cannot read) has
// no size of its own: known stays false and the ratio 1.
struct DefaultArtSize
{
    double ratio = 1;
    int width = 0;
    int height = 0;
    bool widthFirst = true;  // which box takes its value first
    bool known = false;

    static DefaultArtSize of(const QSizeF &drawingSize, const QSizeF &threshold);
};

// Whether a job moves the tool at all: a line outside comments with an X or
// a Y word. A knife job of an empty drawing only lifts and sets feeds.
bool jobHasMoves(const QStringList &lines);
