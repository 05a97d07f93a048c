#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

enum class TextAlignment { Left, Centre, Right };
constexpr auto EnumNames(TextAlignment /*value*/) {
    return std::array{"Left", "Centre", "Right"};
}

/// How much of the spare room lies to the left of text that is aligned so.
constexpr float LeadingShare(TextAlignment alignment) {
    return 0.5f * static_cast<float>(alignment);
}

struct Letter {
    char32_t character = 0;
    bool bold = false;
    /// None outside colour mark-up.
    std::optional<Color> color;
    /// Its place on the baseline, from the top left corner of the text.
    glm::vec2 position{};
};

/// Text broken into lines, measured in font sizes.
/// It knows "<b>…</b>" and "<color=…>…</color>"; any other "<" is a plain character.
struct TextLayout {
    static constexpr float LineHeight = 1.25f;

    TextLayout() = default;
    /// Lines break between words to stay within `maxWidth`, and inside a word that is wider than that.
    TextLayout(std::string_view text, bool bold, TextAlignment alignment, float maxWidth);

    std::vector<Letter> letters;
    glm::vec2 size{};
};

} // namespace engine
