/*
 * Draws vector shapes into textures and keeps these by pixel size. TextureAt looks for a raster of
 * the wanted size and otherwise has Rasterise make one, row by row. PaintRow lays each shape over
 * the row in the order of the list, in premultiplied colours, and Unmultiplied converts the
 * finished row into pixels.
 */
#include "engine/graphics/Sprite.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Clock.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr float LargestPixelSize = 2048.0f;
constexpr std::size_t KeptRasters = 4;
/// Too faint to show, yet it gives the clear pixels around a shape its colour, so that filtering leaves no dark fringe.
constexpr float Trace = 1e-4f;

/// Lays a shape over a row of premultiplied colours, whose first pixel lies at `start`.
void PaintRow(const SpriteShape& shape, std::span<Color> row, glm::vec2 start, float pixelWidth) {
    // One colour serves the whole row, because ColorAt depends on y alone.
    const Color color = shape.ColorAt(start);
    // Even a sharp edge fades over one pixel, which smooths it. With a fade of 1, a distance of 0
    // gives a coverage of 0.5 and a distance of 0.25 gives 0.25.
    const float fade = std::max(shape.Blur(), pixelWidth);
    for (std::size_t x = 0; x < row.size();) {
        const float distance = shape.Distance(start + glm::vec2{static_cast<float>(x) * pixelWidth, 0.0f});
        float coverage = std::clamp(0.5f - distance / fade, 0.0f, 1.0f);
        if (shape.Blur() > 0.0f) {
            coverage = glm::smoothstep(0.0f, 1.0f, coverage);
        }
        // Far from the edge, many pixels in a row are alike.
        const float alike = std::clamp((std::abs(distance) - fade / 2) / pixelWidth - 1.0f, 1.0f, LargestPixelSize);
        // At a distance of 10 with fade and pixel width 1, `alike` is 8.5, so 8 pixels share one
        // evaluation. It is at least 1, so the loop advances.
        const std::span<Color> run = row.subspan(x, std::min(static_cast<std::size_t>(alike), row.size() - x));
        // The margin of two pixels beyond the fade receives Trace; pixels farther out stay as they
        // are.
        if (distance < fade / 2 + 2.0f * pixelWidth) {
            const float alpha = std::max(coverage * color.a, Trace);
            // Mixing towards an opaque colour is the usual "over" for premultiplied colours.
            // Mixing towards zero takes away colour and alpha alike, and so erases what earlier
            // shapes laid down.
            const Color laid = shape.Erases() ? Color{0.0f} : Color{glm::vec3{color}, 1.0f};
            for (Color& pixel : run) {
                pixel = glm::mix(pixel, laid, alpha);
            }
        }
        x += run.size();
    }
}

Pixel Unmultiplied(Color color) {
    // The division restores the full colour even where only Trace was laid; pixels that nothing
    // touched become clear white.
    const glm::vec3 plain = color.a > 0.0f ? glm::vec3{color} / color.a : glm::vec3{1.0f};
    return Pixel{glm::clamp(Color{plain, color.a}, 0.0f, 1.0f) * 255.0f + 0.5f};
}

} // namespace

void Sprite::Describe(Schema<Sprite>& schema) {
    schema.Setting("size", &Sprite::size).Above(0.0f).Required();
    schema.Setting("border", &Sprite::border).AtLeast(0.0f);
    schema.Setting("overhang", &Sprite::overhang).AtLeast(0.0f);
    schema.Setting("shapes", &Sprite::shapes).Required();
}

const Texture& Sprite::TextureAt(float pixelsPerUnit) const {
    // Each axis is limited on its own, to between 1 and 2048 pixels: 100 by 50 units at 1.5 give
    // 150 by 75.
    const glm::ivec2 wanted = glm::clamp(glm::round(size * pixelsPerUnit), 1.0f, LargestPixelSize);
    const std::int64_t frame = Clock::Get().Frame();
    auto found = std::ranges::find(rasters, wanted, [](const Raster& raster) {
        return glm::ivec2{raster.texture->Width(), raster.texture->Height()};
    });
    if (found == rasters.end()) {
        if (rasters.size() >= KeptRasters) {
            // Rasters used in this frame or the last one stay, so more than four can be kept at a
            // time. Textures live on the heap, so references to them survive when the vector moves
            // its elements.
            std::erase_if(rasters, [frame](const Raster& raster) { return raster.lastFrame < frame - 1; });
        }
        found = rasters.insert(rasters.end(), {Rasterise(wanted)});
    }
    found->lastFrame = frame;
    return *found->texture;
}

std::unique_ptr<Texture> Sprite::Rasterise(glm::ivec2 pixelSize) const {
    auto texture = std::make_unique<Texture>(pixelSize.x, pixelSize.y, Filter::Linear);
    auto out = texture->EditPixels().begin();
    const glm::vec2 pixel = size / glm::vec2{pixelSize};
    std::vector<Color> row;
    for (int y = 0; y < pixelSize.y; ++y) {
        row.assign(static_cast<std::size_t>(pixelSize.x), Color{0.0f});
        for (const SpriteShape& shape : shapes) {
            // Samples at pixel centres, with the origin in the sprite's middle and the lowest y
            // first.
            PaintRow(shape, row, (glm::vec2{0, y} + 0.5f) * pixel - size / 2.0f, pixel.x);
        }
        out = std::ranges::transform(row, out, Unmultiplied).out;
    }
    return texture;
}

} // namespace engine
