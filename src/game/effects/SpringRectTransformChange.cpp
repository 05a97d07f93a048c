/*
 * Connects the spring to an interface object: InitializeValues reads the chosen property, and
 * OnFrame advances the base before writing the result back. Both ask SprungRectangle whether to
 * use the rectangle's size or the object's placement.
 */
#include "game/effects/SpringRectTransformChange.h"

#include "engine/scene/Schema.h"
#include "engine/widgets/Rectangle.h"

namespace game {

ENGINE_COMPONENT(SpringRectTransformChange);

void SpringRectTransformChange::Describe(engine::Schema<SpringRectTransformChange>& schema) {
    schema.Extends<SpringChange>();
    schema.Setting("propertyToChange", &SpringRectTransformChange::propertyToChange);
    schema.Setting("isLocal", &SpringRectTransformChange::isLocal);
}

SpringRectTransformChange& SpringRectTransformChange::SetProperty(SpringProperties::Transform option) {
    ChangeProperty(propertyToChange, option);
    return *this;
}

SpringRectTransformChange& SpringRectTransformChange::Locally() {
    // Affects later reads and writes only; values that were already read are not converted.
    isLocal = true;
    return *this;
}

engine::Rectangle* SpringRectTransformChange::SprungRectangle() const {
    // Also null if the object has no rectangle; the callers then fall back on the placement
    // functions.
    return propertyToChange == SpringProperties::Transform::RectSizeDelta ? Object().Get<engine::Rectangle>() : nullptr;
}

void SpringRectTransformChange::InitializeValues() {
    const engine::Rectangle* rectangle = SprungRectangle();
    currentValue =
        rectangle ? rectangle->Size() : glm::vec2{SpringProperties::ReadPlacement(Object(), propertyToChange, isLocal)};
    // Each read replaces the default, even one set by a caller, so a plain Explode returns to the
    // value it started from.
    defaultValue = currentValue;
}

void SpringRectTransformChange::OnFrame() {
    SpringChange::OnFrame();
    if (engine::Rectangle* rectangle = SprungRectangle()) {
        rectangle->SetSize(currentValue);
    } else {
        SpringProperties::WritePlacement(Object(), propertyToChange, isLocal, currentValue);
    }
}

} // namespace game
