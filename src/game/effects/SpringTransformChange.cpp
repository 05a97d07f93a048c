/*
 * Connects the spring to the object's world placement, which InitializeValues reads and OnFrame
 * writes back after the base has advanced.
 */
#include "game/effects/SpringTransformChange.h"

#include <utility>

#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(SpringTransformChange);

void SpringTransformChange::Describe(engine::Schema<SpringTransformChange>& schema) {
    schema.Extends<SpringChange>();
    schema.Setting("propertyToChange", &SpringTransformChange::propertyToChange);
}

SpringTransformChange& SpringTransformChange::SetProperty(SpringProperties::Transform option) {
    ChangeProperty(propertyToChange, option);
    return *this;
}

void SpringTransformChange::InitializeValues() {
    currentValue = SpringProperties::ReadPlacement(Object(), propertyToChange, false);
    // Only the first read fills the default. A plain Explode in mid-swing therefore still returns
    // to the default and not to the value of that moment.
    if (!std::exchange(defaultsSet, true)) {
        defaultValue = currentValue;
    }
}

void SpringTransformChange::OnFrame() {
    SpringChange::OnFrame();
    SpringProperties::WritePlacement(Object(), propertyToChange, false, currentValue);
}

} // namespace game
