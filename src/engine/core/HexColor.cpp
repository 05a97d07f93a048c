/*
 * Reads a colour two hex digits at a time, giving up at the first pair that is not wholly
 * hexadecimal.
 */
#include "engine/core/HexColor.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    // Starting from ones leaves alpha at 1 when only six digits follow.
    Color color{1.0f};
    // One used character stays in front of the digits, first the '#', then the last digit read.
    for (int channel = 0; text.size() > 1; ++channel, text.remove_prefix(2)) {
        std::uint8_t byte = 0;
        if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) {
            return std::nullopt;
        }
        color[channel] = static_cast<float>(byte) / 255.0f;
    }
    return color;
}

} // namespace engine
