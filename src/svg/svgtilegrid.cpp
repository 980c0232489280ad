/*
 * Files shapes into square cells by their document box, so that drawing and lookup can work cell
 * by cell. Enter works out the cells a box covers, moves the shape only when those cells or its
 * order number changed, and stores the result in the shape's own placement, which Remove reads
 * back. Cells collect removals and settle them, with the order, when Shapes is read. The grid owns
 * the cells; the map, the placements and the returned lists hold plain pointers that end with
 * Clear.
 */
#include "svgtilegrid.h"

#include "svglimits.h"
#include "svgshape.h"

#include <algorithm>
#include <cmath>

namespace {

// The clamp must come before the conversion to int, which is undefined for a float out of range;
// it also bounds the loops in CellsInRect.
float Bounded(float v)
{
    return std::clamp(v, -SVGLimits::MaxGridCoordinate, SVGLimits::MaxGridCoordinate);
}

bool ByOrder(const CSVGElementShape *a, const CSVGElementShape *b)
{
    return a->GetOrderNumber() < b->GetOrderNumber();
}

int64_t PixelsOf(const QImage &image)
{
    return int64_t(image.width()) * image.height();
}

} // namespace

const std::vector<CSVGElementShape *> &CGridCell::Shapes()
{
    // Leaving shapes go before the sort, because the sort reads order numbers and a leaving shape
    // may no longer exist.
    if (!m_leaving.empty()) {
        m_shapes.erase(std::remove_if(m_shapes.begin(), m_shapes.end(),
                                      [this](const CSVGElementShape *shape) {
                                          return m_leaving.count(shape) != 0;
                                      }),
                       m_shapes.end());
        m_leaving.clear();
    }
    if (!m_sorted) {
        std::stable_sort(m_shapes.begin(), m_shapes.end(), ByOrder);
        m_sorted = true;
    }
    return m_shapes;
}

bool CGridCell::IsEmpty()
{
    // Every shape on its way out is still among the listed ones.
    return m_shapes.size() == m_leaving.size();
}

void CGridCell::Insert(CSVGElementShape *shape)
{
    // A shape listed anew before its removal was settled simply stays.
    if (m_leaving.erase(shape) != 0) {
        // The shape kept its old place in the list, but its order number may have changed since.
        m_sorted = false;
        return;
    }
    // Appending keeps the order only if the last shape is not above the new one. A last shape that
    // is leaving must not be read, so the list then counts as unsorted.
    if (m_sorted && !m_shapes.empty()) {
        const CSVGElementShape *last = m_shapes.back();
        m_sorted = m_leaving.count(last) == 0 && last->GetOrderNumber() <= shape->GetOrderNumber();
    }
    m_shapes.push_back(shape);
}

void CGridCell::Unlink(const CSVGElementShape *shape)
{
    m_leaving.insert(shape);
}

int CSVGTileGrid::CellOrigin(float v)
{
    if (v >= 0)
        return CellSize * int(std::trunc(double(v) / CellSize));
    return -CellSize - CellSize * int(std::trunc(double(v) / -CellSize));
}

// An edge on a cell boundary takes in the next cell unless it is negative: 100 gives 150, 150
// gives 300, -150 gives -150.
int CSVGTileGrid::CellEnd(float v)
{
    if (v >= 0)
        return CellSize * (1 - int(std::trunc(double(v) / -CellSize)));
    return CellSize * int(std::trunc(double(v) / CellSize));
}

int64_t CSVGTileGrid::CellKey(int x, int y)
{
    // y enters as 32 unsigned bits; sign-extended, a negative y would overwrite the half that
    // holds x.
    return int64_t(uint64_t(int64_t(x)) << 32 | uint32_t(y));
}

std::vector<CGridCell *> CSVGTileGrid::CellsInRect(const CSVGRect &rect)
{
    std::vector<CGridCell *> cells;
    if (!IsFiniteRect(rect))
        return cells;
    const float left = Bounded(std::min(rect.x, rect.x + rect.width));
    const float right = Bounded(std::max(rect.x, rect.x + rect.width));
    const float top = Bounded(std::min(rect.y, rect.y + rect.height));
    const float bottom = Bounded(std::max(rect.y, rect.y + rect.height));
    const int endX = CellEnd(right), endY = CellEnd(bottom);
    for (int x = CellOrigin(left); x < endX; x += CellSize) {
        for (int y = CellOrigin(top); y < endY; y += CellSize) {
            const int64_t key = CellKey(x, y);
            CGridCell *&cell = m_cellMap[key];
            // A key seen for the first time has just been entered with a null pointer, which the
            // new cell replaces through the reference.
            if (!cell) {
                m_cells.push_back(std::make_unique<CGridCell>(key, CSVGRect(x, y, CellSize, CellSize)));
                cell = m_cells.back().get();
            }
            cells.push_back(cell);
        }
    }
    return cells;
}

CGridCell *CSVGTileGrid::CellAt(float x, float y) const
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return nullptr;
    const auto it = m_cellMap.find(CellKey(CellOrigin(Bounded(x)), CellOrigin(Bounded(y))));
    return it == m_cellMap.end() ? nullptr : it->second;
}

void CSVGTileGrid::Enter(CSVGElementShape *shape, const CSVGRect &box, bool listed)
{
    CGridPlacement &placement = shape->GridPlacement();
    std::vector<CGridCell *> cells = listed ? CellsInRect(box) : std::vector<CGridCell *>();
    // CellsInRect lists cells in a fixed order, so equal coverage means equal vectors. On a change
    // Remove marks the old cells dirty, and the loop at the end marks the new ones.
    if (cells != placement.cells || placement.orderNumber != shape->GetOrderNumber()) {
        Remove(shape);
        for (CGridCell *cell : cells)
            cell->Insert(shape);
        placement.cells = std::move(cells);
        placement.orderNumber = shape->GetOrderNumber();
    }
    for (CGridCell *cell : placement.cells)
        cell->dirty = true;
}

void CSVGTileGrid::Remove(CSVGElementShape *shape)
{
    CGridPlacement &placement = shape->GridPlacement();
    for (CGridCell *cell : placement.cells) {
        cell->Unlink(shape);
        cell->dirty = true;
    }
    placement.cells.clear();
}

void CSVGTileGrid::DropImages()
{
    for (const auto &cell : m_cells)
        cell->image.reset();
}

void CSVGTileGrid::TrimImages(const std::vector<CGridCell *> &keep)
{
    int64_t pixels = 0;
    for (const auto &cell : m_cells) {
        if (cell->image)
            pixels += PixelsOf(*cell->image);
    }
    if (pixels <= SVGLimits::MaxTilePixels)
        return;
    // The cells in keep hold on to their pictures even if these alone exceed the budget.
    const std::unordered_set<const CGridCell *> kept(keep.begin(), keep.end());
    for (const auto &cell : m_cells) {
        if (!kept.count(cell.get()))
            cell->image.reset();
    }
}

void CSVGTileGrid::Clear()
{
    m_cellMap.clear();
    m_cells.clear();
}
