/*
 * Keeps two floats that scene events can set, together or singly, and raises OnChanged when the
 * first of them is stored.
 */
#include "game/effects/ChangeableValues.h"

#include <utility>

#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(ChangeableValues);

void ChangeableValues::Describe(engine::Schema<ChangeableValues>& schema) {
    schema.Setting("x", &ChangeableValues::x);
    schema.Setting("y", &ChangeableValues::y);
    schema.Setting("OnChanged", &ChangeableValues::OnChanged);
    schema.Action("SetValueX", &ChangeableValues::SetValueX);
    schema.Action("SetValueY", &ChangeableValues::SetValueY);
    // The template arguments pick the vector overload of SetValue.
    schema.Action<void, ChangeableValues, glm::vec2>("SetValue", &ChangeableValues::SetValue);
}

void ChangeableValues::SetValue(float newX, float newY) {
    SetValueX(newX);
    SetValueY(newY);
}

void ChangeableValues::Store(float& field, float value) {
    field = value;
    // The flag is set before the event goes out, so a listener that stores a value in turn does
    // not raise it again.
    if (!std::exchange(hasChanged, true)) {
        OnChanged.Raise();
    }
}

} // namespace game
