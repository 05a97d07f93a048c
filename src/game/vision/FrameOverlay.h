#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "game/grid/CellGrid.h"

namespace engine {
class MeshRenderer;
class Texture;
} // namespace engine

namespace game {

/// A texture of white frames around cells. It is told all its frames anew each time, and redraws those that differ.
class FrameOverlay {
public:
    struct Style {
        /// Along the edge of a cell.
        int tilePixels = 16;
        int frameThickness = 2;
        /// Whether the side bars run on under the top and bottom ones.
        bool fillCorners = true;
    };

    /// Takes over the renderer, whose unit square, facing up, lies over the grid.
    FrameOverlay(engine::MeshRenderer& renderer, Cell gridSize, Style style);

    /// `strength` is the frame's opacity. The strongest on a cell counts; one outside the grid does not.
    void AddFrame(Cell cell, float strength);
    /// Shows the frames that were added since the last call, and no others.
    void Present();

private:
    void DrawTileFrame(Cell tile, std::uint8_t alpha) const;
    void CoverFramedCells() const;

    engine::Ref<engine::MeshRenderer> renderer;
    Style style;
    std::shared_ptr<engine::Texture> texture;
    CellGrid<std::uint8_t> wanted;
    CellGrid<std::uint8_t> shown;
};

} // namespace game
