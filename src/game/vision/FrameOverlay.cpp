/*
 * Draws frames around grid cells into a texture, on a mesh that covers only the framed cells.
 * Callers add their frames with AddFrame and then call Present, which compares the wanted
 * strengths with the shown ones and redraws the cells that differ. Present also forgets the wanted
 * frames, so a lasting frame must be added again before each call.
 */
#include "game/vision/FrameOverlay.h"

#include "engine/core/Geometry.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture.h"

namespace game {

FrameOverlay::FrameOverlay(engine::MeshRenderer& renderer, Cell gridSize, Style style)
    : renderer(&renderer), style(style),
      texture(std::make_shared<engine::Texture>(gridSize.x * style.tilePixels, gridSize.y * style.tilePixels,
                                                engine::Filter::Point)),
      wanted(gridSize.x, gridSize.y), shown(wanted) {
    renderer.OwnMaterial().mainTexture = texture;
    CoverFramedCells();
}

void FrameOverlay::AddFrame(Cell cell, float strength) {
    const auto alpha = static_cast<std::uint8_t>(std::clamp(engine::RoundToInt(strength * 255.0f), 0, 255));
    // The strongest request for a cell wins, whatever the order: 0.4 and 0.8 become 102 and 204,
    // and 204 stays.
    wanted.Set(cell, std::max(alpha, wanted.At(cell)));
}

void FrameOverlay::Present() {
    if (wanted != shown) {
        ForEachCell(wanted.Size(), [this](Cell cell) {
            if (wanted.At(cell) != shown.At(cell)) {
                DrawTileFrame(cell, wanted.At(cell));
            }
        });
        // CoverFramedCells reads the shown grid, so this has to come first.
        shown = wanted;
        CoverFramedCells();
    }
    wanted.Clear();
}

void FrameOverlay::DrawTileFrame(Cell tile, std::uint8_t alpha) const {
    // A strength of 0 erases the frame by drawing the same bars with empty pixels.
    const engine::Pixel color = alpha > 0 ? engine::Pixel{255, 255, 255, alpha} : engine::Pixel{0};
    const std::span<engine::Pixel> pixels = texture->EditPixels();
    const Cell size{texture->Width(), texture->Height()};
    const Cell corner = tile * style.tilePixels;
    const auto drawBar = [&](Cell low, Cell high) {
        ForEachCell(size, corner + low, corner + high, [&](Cell pixel) { pixels[pixel.x + pixel.y * size.x] = color; });
    };

    const int last = style.tilePixels - 1;
    // At least one pixel, and at most half the tile so that opposite bars do not run past each
    // other: a 16 pixel tile allows 8.
    const int thickness = std::max(1, std::min(style.frameThickness, style.tilePixels / 2));
    const int inset = style.fillCorners ? 0 : thickness;
    // For 16 pixels and a thickness of 2 the bars start at 0 and 14, and cover 0 to 1 and 14 to
    // 15.
    for (const int edge : {0, style.tilePixels - thickness}) {
        drawBar({0, edge}, {last, edge + thickness - 1});
        drawBar({edge, inset}, {edge + thickness - 1, last - inset});
    }
}

// A plane over the whole level would blend every pixel of the screen with nothing.
void FrameOverlay::CoverFramedCells() const {
    std::vector<engine::Vertex> vertices;
    std::vector<engine::Triangle> triangles;
    const glm::vec2 size{shown.Size().x, shown.Size().y};
    ForEachCell(shown.Size(), [&](Cell cell) {
        if (shown.At(cell) == 0) {
            return;
        }
        // Each framed cell adds four vertices of its own, so the second one starts at 4 and uses
        // 4, 5, 6 and 4, 6, 7.
        const engine::Triangle first{static_cast<unsigned>(vertices.size())};
        triangles.insert(triangles.end(), {first + engine::Triangle{0, 1, 2}, first + engine::Triangle{0, 2, 3}});
        for (const glm::vec2 corner : {glm::vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
            // In a grid 4 cells wide, cell 1 spans 0.25 to 0.5 of the texture and -0.25 to 0 in
            // the mesh. The whole grid is one unit wide, so the object's scale must stretch it
            // over the level.
            const glm::vec2 uv = (glm::vec2{cell.x, cell.y} + corner) / size;
            vertices.push_back({.position = {uv.x - 0.5f, 0.0f, uv.y - 0.5f}, .normal = engine::WorldUp, .uv = uv});
        }
    });
    // The renderer may be gone by now. Without any framed cell it gets no mesh at all.
    if (renderer) {
        renderer->SetMesh(
            triangles.empty() ? nullptr : std::make_shared<engine::Mesh>(std::move(vertices), std::move(triangles)));
    }
}

} // namespace game
