#pragma once

#include "svggeometry.h"

#include <QImage>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

class CSVGElementShape;

// One square of the editor's tile grid: the shapes whose document box touches
// it, in document order, and the picture of them at the current zoom.
class CGridCell
{
public:
    CGridCell(int64_t cellKey, const CSVGRect &cellRect) : key(cellKey), rect(cellRect) {}

    // The listed shapes, topmost last. Removals and the order are settled
    // here, on reading, so that entering and removing many shapes stays cheap.
    const std::vector<CSVGElementShape *> &Shapes();
    bool IsEmpty();
    void Insert(CSVGElementShape *shape);
    // The shape may already be destroyed: it is only compared, never read.
    void Unlink(const CSVGElementShape *shape);
    void MarkUnsorted() { m_sorted = false; }

    bool dirty = false;
    const int64_t key;
    const CSVGRect rect;
    std::unique_ptr<QImage> image;

private:
    std::vector<CSVGElementShape *> m_shapes;
    std::unordered_set<const CSVGElementShape *> m_leaving;
    bool m_sorted = true;
};

// The tile grid of a document: cells of CellSize units made on demand, found
// by key, and kept until the document is cleared. The area it covers is
// bounded (SVGLimits::MaxGridCoordinate): a box reaching beyond is entered up
// to the edge, so that no shape and no view makes cells without end.
class CSVGTileGrid
{
public:
    static constexpr int CellSize = 150;

    // Where the cell that holds the coordinate starts. A negative exact
    // multiple of the size belongs to the cell below it (-150 gives -300).
    static int CellOrigin(float v);
    // Where the cells that reach to the far edge v of a box end (exclusive).
    static int CellEnd(float v);
    static int64_t CellKey(int x, int y);

    CSVGTileGrid() = default;
    CSVGTileGrid(const CSVGTileGrid &) = delete;
    CSVGTileGrid &operator=(const CSVGTileGrid &) = delete;

    // The cells that cover the box, column by column, made where missing;
    // none for a box that is not finite.
    std::vector<CGridCell *> CellsInRect(const CSVGRect &rect);
    // The cell that holds the point, or null; never makes one.
    CGridCell *CellAt(float x, float y) const;
    // Lists the shape in the cells of its document box (listed false: in
    // none). A shape already listed in the same cells under the same order
    // number stays where it is; its cells are marked dirty either way.
    void Enter(CSVGElementShape *shape, const CSVGRect &box, bool listed);
    void Remove(CSVGElementShape *shape);
    void DropImages();
    // Drops the pictures of cells outside those given once all pictures
    // together exceed the budget of SVGLimits::MaxTilePixels.
    void TrimImages(const std::vector<CGridCell *> &keep);
    void Clear();

    int CellCount() const { return int(m_cells.size()); }
    const std::vector<std::unique_ptr<CGridCell>> &Cells() const { return m_cells; }

private:
    std::map<int64_t, CGridCell *> m_cellMap;
    std::vector<std::unique_ptr<CGridCell>> m_cells;
};
