/*
 * Draws the view in three layers: a canvas picture with the page and its grid, the shapes as
 * pictures cached per grid cell, and an overlay with rulers, handles, caret and rubber band. Paint
 * rebuilds the canvas and the overlay only when their dirty flags are set, then PaintTiles
 * repaints the cells in reach whose picture is absent or dirty. The canvas has to be current
 * before the tiles are shown, because each tile is composed over a copy of the canvas beneath it.
 * Grid, handles and caret are drawn through the view matrix, rulers and rubber band in widget
 * pixels.
 */
#include "svgdocument.h"

#include "selectionmarks.h"
#include "svgcanvaslines.h"
#include "svgroot.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <queue>

namespace {

// Beyond the widget, so that the edges of what is drawn clamped to the view
// never show: in document units at the given scale.
float OffViewMargin(float scale)
{
    // Ten document units plus ten pixels turned into document units: at scale 2 this gives 15
    // units, which is 30 pixels.
    return 10.0f + 10.0f / scale;
}

// Pixels of one scratch picture that several tiles are painted into at once.
constexpr int64_t kScratchPixels = 16000000;

QTransform ToQTransform(const CSVGMatrix &m)
{
    // Qt reads the six numbers as x' = a*x + c*y + e and y' = b*x + d*y + f.
    return QTransform(m.a, m.b, m.c, m.d, m.e, m.f);
}

float ScaleOf(const CSVGMatrix &m)
{
    // The length a step of one unit along x has after the transform, so a rotation does not change
    // it: a = 3, b = 4 gives 5.
    return std::hypot(m.a, m.b);
}

// The part of the document under the widget, grown by a margin; false when
// the view matrix cannot be inverted.
bool VisibleDocumentRect(const CSVGMatrix &view, int width, int height, CSVGRect &visible)
{
    CSVGMatrix inverse = view;
    if (!inverse.IsInvertible())
        return false;
    inverse.Invert();
    const float margin = OffViewMargin(ScaleOf(view));
    // Grown after the transform, so that the margin counts in document units.
    visible = CSVGRect(0, 0, float(width), float(height)).Transformed(inverse).Inflated(margin, margin);
    return true;
}

// One tile to paint or to show: its cell and where its picture goes on the widget.
struct Tile
{
    // Borrowed from the document's grid; painting stores the picture and clears the dirty flag
    // through this pointer.
    CGridCell *cell;
    QRect target;
};

QRect TileTarget(const CGridCell &cell, const CSVGMatrix &view)
{
    // The position is rounded, and the size is cut to whole pixels after adding one, so that
    // neighbours may overlap by a pixel but leave no gap: 150 units at scale 1.5 are 225 pixels
    // and give a tile of 226.
    const CSVGRect s = cell.rect.Transformed(view);
    return QRect(int(s.x + 0.5f), int(s.y + 0.5f), int(s.width + 1), int(s.height + 1));
}

// The shapes of several cells in document order, each once.
std::vector<CSVGElementShape *> MergedShapes(const std::vector<Tile> &tiles)
{
    std::vector<const std::vector<CSVGElementShape *> *> lists;
    for (const Tile &tile : tiles)
        lists.push_back(&tile.cell->Shapes());
    if (lists.size() == 1)
        return *lists.front();
    using Head = std::pair<int, size_t>;   // order number, list
    // A merge of sorted lists: the heap holds at most one head per list, the smallest order number
    // on top. It relies on each cell keeping its shapes in ascending order. Lists numbered 1, 4, 7
    // and 4, 5 come out as 1, 4, 5, 7.
    std::priority_queue<Head, std::vector<Head>, std::greater<Head>> heads;
    std::vector<size_t> next(lists.size(), 0);
    for (size_t i = 0; i < lists.size(); ++i) {
        if (!lists[i]->empty())
            heads.emplace(lists[i]->front()->GetOrderNumber(), i);
    }
    std::vector<CSVGElementShape *> merged;
    while (!heads.empty()) {
        const size_t list = heads.top().second;
        heads.pop();
        CSVGElementShape *shape = (*lists[list])[next[list]++];
        // A shape found in several cells has one order number, so its copies leave the heap one
        // after another and comparing with the last entry is enough.
        if (merged.empty() || merged.back() != shape)
            merged.push_back(shape);
        if (next[list] < lists[list]->size())
            heads.emplace((*lists[list])[next[list]]->GetOrderNumber(), list);
    }
    return merged;
}

void PaintShapes(QImage &picture, const std::vector<CSVGElementShape *> &shapes,
                 const CSVGMatrix &view, const QPoint &origin)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    CSVGMatrix placed = view;
    // Shifts the view so that the widget pixel "origin" falls on the picture's pixel 0, 0.
    placed.PreTranslate(-float(origin.x()), -float(origin.y()));
    for (CSVGElementShape *shape : shapes) {
        // One painter serves all the shapes, so a clip still set from the shape before would cut
        // this one.
        painter.setClipping(false);
        shape->Paint(&painter, placed);
    }
}

// Paints tiles that lie side by side into one scratch picture and cuts
// their pictures from it: a shape that reaches into several of them is drawn
// once, not once per tile. Every tile's picture starts at the whole pixel it
// is shown at, so that neighbouring tiles meet without a seam.
void PaintTileBatch(const std::vector<Tile> &batch, const CSVGMatrix &view)
{
    QRect bounds;
    for (const Tile &tile : batch)
        bounds |= tile.target;
    QImage scratch(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    // The cells stay stale when no picture can be made, so the next painting tries them again.
    if (scratch.isNull())
        return;
    scratch.fill(Qt::transparent);
    PaintShapes(scratch, MergedShapes(batch), view, bounds.topLeft());
    for (const Tile &tile : batch) {
        // A lone tile fills the scratch picture exactly and takes it whole. Otherwise the cut is
        // relative to the batch: a target at x 300 in bounds that start at 150 is cut from x 150.
        tile.cell->image = std::make_unique<QImage>(
            batch.size() == 1 ? scratch : scratch.copy(tile.target.translated(-bounds.topLeft())));
        tile.cell->dirty = false;
    }
}

void PaintStaleTiles(const std::vector<Tile> &tiles, const CSVGMatrix &view)
{
    std::vector<Tile> batch;
    QRect bounds;
    for (const Tile &tile : tiles) {
        const QRect grown = bounds | tile.target;
        // The box around the whole batch counts, not the sum of its tiles, since the scratch
        // picture covers the gaps too. An empty batch takes a tile of any size, so one above the
        // limit is painted alone. The product is taken in 64 bits because it could overflow an
        // int.
        if (!batch.empty() && int64_t(grown.width()) * grown.height() > kScratchPixels) {
            PaintTileBatch(batch, view);
            batch.clear();
            // The next batch is measured by its own tiles only.
            bounds = QRect();
        }
        batch.push_back(tile);
        bounds |= tile.target;
    }
    if (!batch.empty())
        PaintTileBatch(batch, view);
}

void DrawRuler(QPainter &painter, const SVGCanvas::RulerMarks &marks, bool vertical)
{
    QVector<QLine> lines;
    for (const SVGCanvas::RulerTick &tick : marks.ticks) {
        lines.append(vertical ? QLine(20, tick.position, tick.reach, tick.position)
                              : QLine(tick.position, 20, tick.position, tick.reach));
    }
    painter.drawLines(lines);
    for (const SVGCanvas::RulerLabel &label : marks.labels) {
        const QString text = QString::number(label.value);
        if (!vertical) {
            painter.drawText(label.position, 14, text);
            continue;
        }
        painter.save();
        // Moved before it is turned, so that the label position still counts in widget pixels down
        // the ruler; the text then reads downwards.
        painter.translate(2, label.position + 2);
        painter.rotate(90);
        painter.drawText(0, 0, text);
        painter.restore();
    }
}

void DrawRulers(QPainter &painter, const CSVGMatrix &view, int width, int height)
{
    const CSVGPoint p0 = CSVGPoint(0, 0).Transform(view);
    const CSVGPoint p100 = CSVGPoint(100, 100).Transform(view);
    // Pixels per document unit, measured along x and used for both rulers: with a plain zoom of 2
    // and an offset of 30 the points fall on 30 and 230, which gives 2.
    const float scale = (p100.x - p0.x) / 100;
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, width, 20);
    DrawRuler(painter, SVGCanvas::Ruler(p0.x, scale, width), false);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, 20, height);
    DrawRuler(painter, SVGCanvas::Ruler(p0.y, scale, height), true);
    painter.setBrush(Qt::white);
    // Drawn after both rulers, to cover the marks that either has left in the shared corner.
    painter.drawRect(0, 0, 20, 20);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(0, 10, 20, 10);
    painter.drawLine(10, 0, 10, 20);
}

void DrawGrid(QPainter &painter, int pageWidth, int pageHeight, const CSVGRect &visible)
{
    const float top = std::max(0.0f, visible.y), bottom = std::min(float(pageHeight), visible.y + visible.height);
    const float left = std::max(0.0f, visible.x), right = std::min(float(pageWidth), visible.x + visible.width);
    QVector<QLineF> major, minor;
    // The lines are cut to the page and the view at once. With a page 500 high and a view starting
    // at y 600, top is 600 and bottom 500: the page is out of view and gets no vertical lines.
    if (top <= bottom) {
        for (const auto &line : SVGCanvas::GridLines(pageWidth, visible.x, visible.x + visible.width))
            (line.major ? major : minor).append(QLineF(line.position, top, line.position, bottom));
    }
    if (left <= right) {
        for (const auto &line : SVGCanvas::GridLines(pageHeight, visible.y, visible.y + visible.height))
            (line.major ? major : minor).append(QLineF(left, line.position, right, line.position));
    }
    // The painter carries the view transform, so the pen is one document unit wide and grows with
    // the zoom.
    painter.setPen(QPen(QColor(0, 0, 0, 50), 1));
    painter.drawLines(major);
    painter.setPen(QPen(QColor(0, 0, 0, 25), 1));
    painter.drawLines(minor);
}

} // namespace

void CSVGDocument::Paint(QPainter *painter)
{
    // Cleared first, so that a change flagged while the painting runs is still noted afterwards.
    m_contentDirty = false;
    UpdateCanvasImage();
    UpdateOverlayImage();
    // The layers are pictures in widget pixels and must not be transformed again.
    painter->resetTransform();
    painter->drawImage(0, 0, m_canvasImage);
    PaintTiles(painter);
    painter->drawImage(0, 0, m_overlayImage);
}

void CSVGDocument::UpdateCanvasImage()
{
    if (!m_viewDirty)
        return;
    m_viewDirty = false;
    m_canvasImage = QImage(m_viewWidth, m_viewHeight, QImage::Format_RGB32);
    CSVGRect visible;
    // A view without size gives no picture; PaintTiles checks for this and then shows nothing.
    if (m_canvasImage.isNull())
        return;
    m_canvasImage.fill(QColor(200, 200, 200));
    if (!VisibleDocumentRect(m_viewMatrix, m_viewWidth, m_viewHeight, visible))
        return;
    QPainter painter(&m_canvasImage);
    painter.setTransform(ToQTransform(m_viewMatrix));
    // Only the part of the page in view is drawn, so that a page of any
    // size costs no more than the view.
    const float left = std::max(0.0f, visible.x), top = std::max(0.0f, visible.y);
    // With a page 800 wide and a visible part from 700 to 1100, only 700 to 800 is drawn. Where
    // the page runs on past the view, the margin in the visible part keeps the cut edge and its
    // outline out of sight.
    const float right = std::min(float(m_documentWidth), visible.x + visible.width);
    const float bottom = std::min(float(m_documentHeight), visible.y + visible.height);
    if (left <= right && top <= bottom) {
        painter.setPen(QColor(100, 100, 100));
        painter.setBrush(m_canvasColor);
        painter.drawRect(QRectF(left, top, right - left, bottom - top));
    }
    if (m_showGrid)
        DrawGrid(painter, m_documentWidth, m_documentHeight, visible);
}

void CSVGDocument::UpdateOverlayImage()
{
    if (!m_overlayDirty)
        return;
    m_overlayDirty = false;
    m_overlayImage = QImage(m_viewWidth, m_viewHeight, QImage::Format_ARGB32_Premultiplied);
    if (m_overlayImage.isNull())
        return;
    m_overlayImage.fill(Qt::transparent);
    QPainter painter(&m_overlayImage);
    if (m_showRuler)
        DrawRulers(painter, m_viewMatrix, m_viewWidth, m_viewHeight);
    // Set only after the rulers, which are laid out in widget pixels; handles and caret have
    // document coordinates.
    painter.setTransform(ToQTransform(m_viewMatrix));
    if (m_showHandles)
        PaintMarks(painter);
    const CTextCaret *caret = m_marks->textCaret();
    if (caret && m_caretVisible) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(caret->caretStart.x, caret->caretStart.y),
                         QPointF(caret->caretEnd.x, caret->caretEnd.y));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(QPointF(caret->companionStart.x, caret->companionStart.y),
                         QPointF(caret->companionEnd.x, caret->companionEnd.y));
    }
    // The rubber band is kept in widget pixels.
    painter.resetTransform();
    // A band under one pixel in either direction, as from a click without a drag, is not shown.
    if (std::fabs(m_rubberBand.width) >= 1 && std::fabs(m_rubberBand.height) >= 1) {
        painter.setPen(QPen(Qt::blue, 1, Qt::DotLine));
        painter.setBrush(QColor(100, 100, 200, 50));
        painter.drawRect(QRect(int(m_rubberBand.x), int(m_rubberBand.y), int(m_rubberBand.width),
                               int(m_rubberBand.height)));
    }
}

void CSVGDocument::PaintMarks(QPainter &painter)
{
    // While the arrow tool drags, the handles shrink out of the way.
    const bool dragging = m_mouseDown && m_tool == 0;
    for (int i = 0; i < m_marks->count(); ++i) {
        const CSelectionMark *mark = m_marks->at(i);
        for (const COutlineLine &line : mark->outline()) {
            painter.setPen(QPen(line.colour, line.penWidth, Qt::PenStyle(line.penStyle), Qt::SquareCap,
                                Qt::BevelJoin));
            painter.drawLine(QPointF(line.start.x, line.start.y), QPointF(line.end.x, line.end.y));
        }
        for (const CHandlePoint &handle : mark->handles()) {
            painter.setBrush(handle.colour);
            painter.setPen(dragging ? Qt::white : Qt::black);
            // In document units, as the painter carries the view transform: at zoom 2 a handle of
            // 10 covers 20 pixels.
            const int size = dragging ? 2 : 10;
            painter.drawRect(int(handle.x - size / 2), int(handle.y - size / 2), size, size);
        }
    }
}

void CSVGDocument::PaintTiles(QPainter *painter)
{
    CSVGMatrix inverse = m_viewMatrix;
    if (!inverse.IsInvertible() || m_canvasImage.isNull())
        return;
    inverse.Invert();
    // Reaches 100 pixels past the right and bottom edges, so tiles just outside get their pictures
    // ahead of being scrolled in; the cut to the view below keeps them from being shown.
    const CSVGRect region = CSVGRect(0, 0, float(m_viewWidth + 100), float(m_viewHeight + 100)).Transformed(inverse);
    std::vector<Tile> shown, stale;
    std::vector<CGridCell *> kept;
    for (CGridCell *cell : m_grid.CellsInRect(region)) {
        // A cell without shapes shows the canvas as it is: it needs no picture.
        if (cell->IsEmpty()) {
            // Drops the picture left from shapes that have since gone from the cell.
            cell->image.reset();
            cell->dirty = false;
            continue;
        }
        const Tile tile{cell, TileTarget(*cell, m_viewMatrix)};
        if (!cell->image || cell->dirty)
            stale.push_back(tile);
        // Stale tiles are listed too: their new pictures are read through the cell after the
        // painting below.
        shown.push_back(tile);
        kept.push_back(cell);
    }
    // Set just while shapes are painted into tile pictures; a return added before it is cleared
    // would leave it set.
    m_paintingTiles = true;
    PaintStaleTiles(stale, m_viewMatrix);
    m_paintingTiles = false;
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    const QRect view(0, 0, m_viewWidth, m_viewHeight);
    for (const Tile &tile : shown) {
        const QRect part = tile.target & view;
        if (part.isEmpty() || !tile.cell->image)
            continue;
        // The tile over the canvas beneath it, put down as one opaque piece.
        QImage piece = m_canvasImage.copy(part);
        {
            // The inner block ends this painter before the piece is drawn to the widget.
            QPainter over(&piece);
            // The matching part in the tile's own pixels: a tile placed at x -40 is read from its
            // pixel 40.
            over.drawImage(QPoint(0, 0), *tile.cell->image, part.translated(-tile.target.topLeft()));
        }
        // Where neighbouring tiles overlap by a pixel, the later opaque piece replaces the
        // earlier, so half-transparent shapes are not blended twice there.
        painter->drawImage(part.topLeft(), piece);
    }
    // The cache gains pictures only when stale tiles were painted, so otherwise there is nothing
    // new to trim.
    if (!stale.empty())
        m_grid.TrimImages(kept);
}
