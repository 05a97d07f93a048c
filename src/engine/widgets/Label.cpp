/*
 * Measures and draws wrapped text inside a padded rectangle; text layouts come in multiples of the
 * font size, so both methods scale them by it.
 */
#include "engine/widgets/Label.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Widgets.h"

namespace engine {

ENGINE_COMPONENT(Label);

void Label::Describe(Schema<Label>& schema) {
    schema.Extends<Widget>();
    DescribeText(schema);
    schema.Setting("padding", &Label::padding);
    schema.Action("SetText", &Label::SetWiredText);
}

std::optional<glm::vec2> Label::ContentSize(glm::vec2 room) const {
    return Layout(room.x - 2.0f * padding.x).size * FontSize() + 2.0f * padding;
}

void Label::Draw(const Painter& painter, glm::vec2 size) const {
    const float width = size.x - 2.0f * padding.x;
    const TextLayout& lines = Layout(width);
    const glm::vec2 extent = lines.size * FontSize();
    // Shares out the slack beside the text, then shifts to an origin in the middle: with a width
    // of 100, text 60 wide and a share of 0.5, the text starts at 20 - 50 = -30.
    const float left = (width - extent.x) * LeadingShare(Alignment()) - width / 2;
    painter.DrawText(lines, {left, extent.y / 2}, FontSize(), GetColor());
}

void Label::OnExtentChanged() {
    Widgets::Get().InvalidateLayout();
}

} // namespace engine
