#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

/// Two numbers for scene events to set.
class ChangeableValues : public engine::Component {
public:
    static void Describe(engine::Schema<ChangeableValues>& schema);

    /// Raised by the first store ever, and never again.
    engine::EventList<> OnChanged;
    float x = 0.0f;
    float y = 0.0f;

    void SetValueX(float value) { Store(x, value); }
    void SetValueY(float value) { Store(y, value); }
    void SetValue(float newX, float newY);
    void SetValue(glm::vec2 value) { SetValue(value.x, value.y); }

private:
    void Store(float& field, float value);

    bool hasChanged = false;
};

} // namespace game
