#pragma once

#include "engine/graphics/StyledText.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// Rich text, wrapped to the width of its rectangle and centred in its height.
class Label : public Widget, public StyledText {
public:
    Label() : StyledText(24.0f) {}
    static void Describe(Schema<Label>& schema);

private:
    /// For wires, which have to own their argument.
    void SetWiredText(const std::string& value) { SetText(value); }

    std::optional<glm::vec2> ContentSize(glm::vec2 room) const override;
    void Draw(const Painter& painter, glm::vec2 size) const override;
    void OnExtentChanged() override;

    glm::vec2 padding{};
};

} // namespace engine
