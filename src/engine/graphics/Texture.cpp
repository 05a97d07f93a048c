/*
 * Keeps a picture as rows of pixels in one array, checks reads and sizes, and counts how often it
 * was opened for writing.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>

#include "engine/core/Require.h"

namespace engine {

Texture::Texture(int width, int height, Filter filter) : width(width), height(height), filter(filter) {
    Require(width > 0 && height > 0, "a texture has no pixels");
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Pixel{0});
}

Pixel Texture::At(int x, int y) const {
    Require(x >= 0 && x < width && y >= 0 && y < height, "a pixel outside a texture was read");
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

std::span<Pixel> Texture::EditPixels() {
    // Counted when the span is handed out, not when it is written to, so later writes through a
    // kept span go unnoticed.
    ++version;
    return pixels;
}

void Texture::SetPixels(std::span<const Pixel> picture) {
    Require(picture.size() == pixels.size(), "a picture does not fit its texture");
    // Compared first because `EditPixels` would count even an equal picture as a change.
    if (!std::ranges::equal(picture, pixels)) {
        std::ranges::copy(picture, EditPixels().begin());
    }
}

} // namespace engine
