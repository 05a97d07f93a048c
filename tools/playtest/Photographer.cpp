#include "Photographer.h"

#include <stb_image_write.h>

#include "Session.h"

namespace playtest {

Photographer::Photographer() : surface(backend::Surface::Kind::Offscreen, engine::Screen::Get().CurrentResolution()) {}

void Photographer::Shoot(const std::string& file) {
    const auto [width, height] = engine::Screen::Get().CurrentResolution();
    const std::vector<std::uint8_t> pixels = surface.ReadPixels();
    constexpr int Channels = 3;
    if (stbi_write_png(file.c_str(), width, height, Channels, pixels.data(), width * Channels) == 0) {
        throw Failure{"could not write " + file};
    }
}

} // namespace playtest
