/*
 * Works out how many pieces of a given size fit on a bed, and the size a drawing starts with.
 */
#include "copygrid.h"

#include <QtGlobal>

#include <algorithm>

CopyGrid CopyGrid::onBed(float bedWidth, float bedHeight, int width, int height, int gap)
{
    CopyGrid grid;
    // Each piece counts with its gap: a bed 300 wide with pieces of 50 and a gap of 5 gives 290 /
    // 55, cut to 5.
    grid.columns = std::max(1, int((bedWidth - 10) / float(gap + width)));
    grid.rows = std::max(1, int((bedHeight - 6) / float(height + gap)));
    return grid;
}

DefaultArtSize DefaultArtSize::of(const QSizeF &drawingSize, const QSizeF &threshold)
{
    DefaultArtSize size;
    // Written as a negation so that NaN is refused too.
    if (!(drawingSize.width() > 0 && drawingSize.height() > 0))
        return size;
    size.known = true;
    size.ratio = drawingSize.width() / drawingSize.height();
    const bool large = drawingSize.width() >= threshold.width() || drawingSize.height() >= threshold.height();
    if (!large) {
        size.width = int(drawingSize.width());
        size.height = int(drawingSize.height());
    } else if (drawingSize.width() > drawingSize.height()) {
        size.width = 20;
        // 100 by 50 has the ratio 2 and becomes 20 by 10.
        size.height = int(20 / size.ratio);
    } else {
        size.widthFirst = false;
        size.height = 20;
        size.width = int(size.ratio * 20);
    }
    return size;
}
