#pragma once

#include <cstdint>
#include <memory>

#include "game/vision/CellGrid.h"

namespace engine {
class Texture;
}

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

    FrameOverlay(Cell gridSize, Style style);

    const std::shared_ptr<engine::Texture>& GetTexture() const { return texture; }

    /// `strength` is the frame's opacity. The strongest on a cell counts; one outside the grid does not.
    void AddFrame(Cell cell, float strength);
    /// Shows the frames that were added since the last call, and no others.
    void Present();

private:
    void DrawTileFrame(Cell tile, std::uint8_t alpha) const;

    Style style;
    std::shared_ptr<engine::Texture> texture;
    CellGrid<std::uint8_t> wanted;
    CellGrid<std::uint8_t> shown;
};

} // namespace game
