/*
 * Measures a line of child rectangles and hands each its own area along it. ContentSize adds up
 * what the children need, with stretching ones counted as nothing, and Arrange calls it to learn
 * how much room is to spare. Axis is asked anew each time, as it can change with the window's
 * shape.
 */
#include "engine/widgets/Stack.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Schema.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Rectangle.h"

namespace engine {

ENGINE_COMPONENT(Row);
ENGINE_COMPONENT(Column);

void Stack::Describe(Schema<Stack>& schema) {
    schema.Extends<Widget>();
    schema.Setting("spacing", &Stack::spacing);
    schema.Setting("padding", &Stack::padding);
    schema.Setting("turnsInPortrait", &Stack::turnsInPortrait);
}

int Stack::Axis() const {
    return turnsInPortrait && Canvas::IsPortrait() ? 1 - usualAxis : usualAxis;
}

std::optional<glm::vec2> Stack::ContentSize(glm::vec2 room) const {
    const int along = Axis();
    const int across = 1 - along;
    glm::vec2 content{};
    float gap = 0.0f;
    for (const Ref<Rectangle>& child : GetRectangle().Children()) {
        const glm::vec2 size = child->Measure(room - 2.0f * padding);
        // The gap is zero before the first child and the spacing before each later one, so three
        // children get two gaps.
        content[along] += std::exchange(gap, spacing) + (child->Stretches(along) ? 0.0f : size[along]);
        content[across] = std::max(content[across], size[across]);
    }
    return content + 2.0f * padding;
}

bool Stack::Arrange(glm::vec2 size) const {
    const int along = Axis();
    const auto children = GetRectangle().Children();
    const glm::vec2 room = size - 2.0f * padding;
    const float spare = size[along] - (*ContentSize(size))[along];
    const auto sharers = std::ranges::count_if(children, [=](const auto& child) { return child->Stretches(along); });

    // Without stretching children half the spare room goes in front: 50 and 70 with a spacing of
    // 10 in 300 leave 170, so the line starts at 85 - 150 = -65 and ends at 65.
    float reached = (sharers == 0 ? spare / 2 : 0.0f) - room[along] / 2;
    for (const Ref<Rectangle>& child : children) {
        glm::vec2 area = room;
        area[along] = child->Stretches(along) ? spare / static_cast<float>(sharers) : child->Measure(room)[along];
        const float middle = reached + area[along] / 2;
        // Upward is positive, so a column negates its distance to run from the top down. Across
        // the line the area is the whole room, which leaves the child's anchor its effect.
        child->LayOut(along == 0 ? glm::vec2{middle, 0.0f} : glm::vec2{0.0f, -middle}, area);
        reached += area[along] + spacing;
    }
    return true;
}

} // namespace engine
