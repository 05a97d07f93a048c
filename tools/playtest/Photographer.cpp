/*
 * Renders a draw list on an offscreen surface at the current resolution, reads the pixels back and
 * writes them to a file.
 */
#include "Photographer.h"

#include <stb_image_write.h>

#include "Session.h"

namespace playtest {

Photographer::Photographer() : surface(backend::Surface::Kind::Offscreen, engine::Screen::Get().CurrentResolution()) {}

void Photographer::Shoot(const engine::DrawList& list, const std::string& file) {
    renderer.Draw(list);
    const auto [width, height] = engine::Screen::Get().CurrentResolution();
    const std::vector<engine::Pixel> pixels = renderer.ReadPixels();
    constexpr int Channels = engine::Pixel::length();
    // The last argument is the bytes per row, without padding: 1280 pixels of 3 channels would
    // take 3840.
    if (stbi_write_png(file.c_str(), width, height, Channels, pixels.data(), width * Channels) == 0) {
        throw Failure{"could not write " + file};
    }
}

} // namespace playtest
