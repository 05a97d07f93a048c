/*
 * Drives a label from the x axis of the spring; y gets the same starting value but is not written
 * out. Once completed, OnFrame neither advances the spring nor touches the label until a new goal
 * is set.
 */
#include "game/effects/SpringTextChange.h"

#include <glm/geometric.hpp>

#include "engine/scene/Schema.h"
#include "engine/widgets/Label.h"

namespace game {

ENGINE_COMPONENT(SpringTextChange);

void SpringTextChange::Describe(engine::Schema<SpringTextChange>& schema) {
    schema.Extends<SpringChange>();
    schema.Setting("propertyToChange", &SpringTextChange::propertyToChange);
}

SpringTextChange& SpringTextChange::SetProperty(SpringProperties::TextProperty option) {
    ChangeProperty(propertyToChange, option);
    return *this;
}

void SpringTextChange::InitializeValues() {
    if (const auto* label = Object().Get<engine::Label>()) {
        const bool isSize = propertyToChange == SpringProperties::TextProperty::FontSize;
        currentValue = glm::vec2{isSize ? label->FontSize() : label->GetColor().a};
        // A default of zero counts as unset and takes the label's value; any other is kept, even
        // when the property changes.
        if (glm::dot(defaultValue, defaultValue) < 1e-10f) {
            defaultValue = currentValue;
        }
    }
}

void SpringTextChange::OnFrame() {
    // Tested before the base runs, so the frame that completes the spring still writes the final
    // value.
    auto* label = hasCompleted ? nullptr : Object().Get<engine::Label>();
    if (!label) {
        return;
    }
    SpringChange::OnFrame();
    if (propertyToChange == SpringProperties::TextProperty::FontSize) {
        label->SetFontSize(currentValue.x);
    } else {
        label->SetColor({glm::vec3{label->GetColor()}, currentValue.x});
    }
}

} // namespace game
