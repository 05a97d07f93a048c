#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/core/Tracked.h"

namespace engine {

/// Red, green, blue and alpha, a byte each.
using Pixel = glm::u8vec4;

enum class Filter { Point, Linear };

/// A picture written from code. It is clamped at its edges, and pixel (x, y) is at index y × width + x, where
/// row 0 lies at v = 0.
class Texture : public Tracked {
public:
    /// Begins transparent black.
    Texture(int width, int height, Filter filter);

    int Width() const { return width; }
    int Height() const { return height; }
    Filter GetFilter() const { return filter; }

    std::span<const Pixel> Pixels() const { return pixels; }
    Pixel At(int x, int y) const;
    /// Counts as a change, so ask anew for each one.
    std::span<Pixel> EditPixels();
    /// Takes a whole picture. One that equals the present one is no change.
    void SetPixels(std::span<const Pixel> picture);

    /// Goes up with every change, so that a picture is uploaded only once.
    std::uint64_t Version() const { return version; }

private:
    int width;
    int height;
    Filter filter;
    std::vector<Pixel> pixels;
    std::uint64_t version = 1;
};

} // namespace engine
