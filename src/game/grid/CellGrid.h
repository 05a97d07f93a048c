#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Cell.h"

namespace game {

using engine::Cell;

/// A value for each cell of a rectangle that begins at (0, 0).
template <class T>
class CellGrid {
public:
    CellGrid() = default;
    CellGrid(int width, int height)
        : size{width, height}, values(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    Cell Size() const { return size; }
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < size.x && cell.y >= 0 && cell.y < size.y; }
    /// Row by row.
    std::span<const T> Values() const { return values; }

    /// The default value outside the rectangle.
    T At(Cell cell) const { return Contains(cell) ? values[IndexOf(cell)] : T{}; }
    /// Does nothing outside the rectangle.
    void Set(Cell cell, T value) {
        if (Contains(cell)) {
            values[IndexOf(cell)] = value;
        }
    }
    void Clear() { std::ranges::fill(values, T{}); }

    bool operator==(const CellGrid&) const = default;

private:
    int IndexOf(Cell cell) const { return cell.x + cell.y * size.x; }

    Cell size;
    std::vector<T> values;
};

/// Visits, row by row, the cells from `low` to `high`, both included, that lie in a grid of that size.
template <class Visitor>
void ForEachCell(Cell gridSize, Cell low, Cell high, Visitor visit) {
    for (int y = std::max(low.y, 0); y <= std::min(high.y, gridSize.y - 1); ++y) {
        for (int x = std::max(low.x, 0); x <= std::min(high.x, gridSize.x - 1); ++x) {
            visit(Cell{x, y});
        }
    }
}

template <class Visitor>
void ForEachCell(Cell gridSize, Visitor visit) {
    ForEachCell(gridSize, {}, gridSize, visit);
}

/// The square of that half-width.
template <class Visitor>
void ForEachCellAround(Cell gridSize, Cell centre, int radius, Visitor visit) {
    // No grid is further across, and the sums below then stay in range.
    const int reach = std::min(radius, gridSize.x + gridSize.y);
    ForEachCell(gridSize, centre - Cell{reach, reach}, centre + Cell{reach, reach}, visit);
}

} // namespace game
