#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/SpriteShape.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Assets.h"

namespace engine {

template <class T>
class Schema;

/// A picture made of vector shapes, and so sharp at any size. The format is told in docs/interface.md.
class Sprite : public Asset {
public:
    static constexpr std::string_view Folder = "sprites";
    static void Describe(Schema<Sprite>& schema);

    glm::vec2 Size() const { return size; }
    /// With a border it stretches in the middle to fill an area; without one it keeps its proportions.
    std::optional<float> Border() const { return border; }
    /// So much of its rim lies outside the area, for shadows and glows.
    float Overhang() const { return overhang; }

    /// Rasterised at first use. Good until the next frame.
    const Texture& TextureAt(float pixelsPerUnit) const;

private:
    struct Raster {
        std::unique_ptr<Texture> texture;
        std::int64_t lastFrame = 0;
    };

    std::unique_ptr<Texture> Rasterise(glm::ivec2 pixelSize) const;

    glm::vec2 size{};
    std::optional<float> border;
    float overhang = 0.0f;
    std::vector<SpriteShape> shapes;
    mutable std::vector<Raster> rasters;
};

} // namespace engine
