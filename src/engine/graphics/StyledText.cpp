#include "engine/graphics/StyledText.h"

#include <algorithm>

namespace engine {

void StyledText::SetText(std::string_view value) {
    if (text != value) {
        text = value;
        layoutWidth.reset();
        OnExtentChanged();
    }
}

void StyledText::SetFontSize(float value) {
    // A spring may overshoot below zero.
    constexpr float Smallest = 0.001f;
    value = std::max(value, Smallest);
    if (fontSize != value) {
        fontSize = value;
        OnExtentChanged();
    }
}

const TextLayout& StyledText::Layout(float maxWidth) const {
    // The allowance lets text fit into its own measured width, however that was rounded on the way.
    const float width = maxWidth / fontSize + 0.001f;
    if (layoutWidth != width) {
        layoutWidth = width;
        layout = TextLayout{text, bold, alignment, width};
    }
    return layout;
}

} // namespace engine
