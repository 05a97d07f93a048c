/*
 * Stateless helpers for text, time, colours, arrays and distances.
 */
#include "game/tooling/CustomExtensions.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/HexColor.h"

namespace game::CustomExtensions {

std::string StringExtension::Join(std::span<const std::string> target, std::string_view delimiter) {
    return fmt::to_string(fmt::join(target, delimiter));
}

std::string StringExtension::ReplaceFirstInstance(std::string text, std::string_view oldString,
                                                  std::string_view newString) {
    // An empty oldString is found at 0, so newString then goes in front.
    if (const std::size_t at = text.find(oldString); at != std::string::npos) {
        text.replace(at, oldString.size(), newString);
    }
    return text;
}

std::optional<std::string> StringExtension::RemoveSpaces(std::optional<std::string> text) {
    if (text) {
        std::erase(*text, ' ');
    }
    return text;
}

int StringExtension::NthIndexOf(std::string_view target, std::string_view value, int n) {
    // Any n below 1 starts out as not found and yields −1.
    std::size_t at = n > 0 ? target.find(value) : std::string_view::npos;
    for (; n > 1 && at != std::string_view::npos; --n) {
        // Continues behind the whole match: the second "aa" in "aaaa" is at 2, not 1. An empty
        // value still advances by one, or the search would stay in place.
        at = target.find(value, at + std::max<std::size_t>(value.size(), 1));
    }
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string FloatExtension::ToMMSS(float seconds) {
    // The minutes are floored because the format rounds: 100 seconds are 1.67 minutes and would
    // otherwise show as 02.
    return fmt::format("{:02.0f}:{:05.2f}", std::floor(seconds / 60.0f), std::fmod(seconds, 60.0f));
}

engine::Color ColorExtension::FromHex(std::string hex) {
    std::erase(hex, '#');
    if (hex.size() < 6) {
        throw std::invalid_argument{"Needs a string with a length of at least 6"};
    }
    // Seven digits are cut to six, and more than eight to eight.
    const auto color = engine::ParseHexColor('#' + hex.substr(0, hex.size() > 7 ? 8 : 6));
    if (!color) {
        throw std::invalid_argument{fmt::format("\"{}\" is not hexadecimal", hex)};
    }
    return *color;
}

std::vector<int> ArrayExtension::Shift(std::vector<int> array, int k) {
    if (const auto length = std::ssize(array); length > 0) {
        // The remainder keeps the sign of k, so the length is added before the second one: for
        // five elements −1 becomes 4, which is one place to the left. An empty array has to be
        // skipped, as the remainder by 0 is undefined.
        std::rotate(array.begin(), array.end() - (k % length + length) % length, array.end());
    }
    return array;
}

float Vector3Extension::Distance(glm::vec3 from, glm::vec3 to) {
    return glm::distance(from, to);
}

} // namespace game::CustomExtensions
