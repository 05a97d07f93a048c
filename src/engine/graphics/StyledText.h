#pragma once

#include <string>

#include "engine/graphics/TextLayout.h"

namespace engine {

/// Rich text and its style: what labels and text in the world have in common.
class StyledText {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

protected:
    explicit StyledText(float fontSize) : fontSize(fontSize) {}
    virtual ~StyledText() = default;

    template <class OwnSchema>
    static void DescribeText(OwnSchema& schema) {
        schema.Setting("text", &StyledText::text);
        schema.Setting("fontSize", &StyledText::fontSize).Above(0.0f);
        schema.Setting("color", &StyledText::color);
        schema.Setting("bold", &StyledText::bold);
        schema.Setting("alignment", &StyledText::alignment);
    }

    TextAlignment Alignment() const { return alignment; }
    /// The text wrapped at `maxWidth`. It is laid out anew only after a change.
    const TextLayout& Layout(float maxWidth) const;

private:
    virtual void OnExtentChanged() {}

    std::string text;
    float fontSize;
    Color color{1.0f};
    bool bold = false;
    TextAlignment alignment = TextAlignment::Centre;

    mutable TextLayout layout;
    mutable std::optional<float> layoutWidth;
};

} // namespace engine
