#pragma once

#include <string>
#include <vector>

#include "engine/core/Cell.h"
#include "engine/core/Geometry.h"

namespace engine {

class Data;

/// A scene's layout as rows of characters. The last row is y = 0, and short rows end in blanks.
class FloorPlan {
public:
    FloorPlan() = default;
    /// Takes the members "plan" and "cellSize" of a scene file.
    explicit FloorPlan(const Data& scene);

    int Width() const { return width; }
    int Height() const { return static_cast<int>(rows.size()); }
    float CellSize() const { return cellSize; }
    /// Where the scene gives the cell size, for a fault found while the scene is read; none when it does not.
    const Data* CellSizeGiven() const { return cellSizeGiven; }
    char At(Cell cell) const;
    glm::vec3 CentreOf(Cell cell) const;

    /// The cells of a rectangle [x0, y0, x1, y1], corners included, or of a list of them; without one, every cell.
    /// They come row by row from y = 0.
    std::vector<Cell> CellsWithin(const Data* rectangles) const;

private:
    std::vector<std::string> rows;
    int width = 0;
    float cellSize = 1.0f;
    const Data* cellSizeGiven = nullptr;
};

} // namespace engine
