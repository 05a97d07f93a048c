#pragma once

#include "game/effects/SpringChange.h"
#include "game/effects/SpringProperties.h"

namespace engine {
class Rectangle;
}

namespace game {

/// Springs the place, angles, scale or size of an interface rectangle, and holds them there afterwards.
class SpringRectTransformChange : public SpringChange {
public:
    static void Describe(engine::Schema<SpringRectTransformChange>& schema);

    SpringRectTransformChange& SetProperty(SpringProperties::Transform option);
    /// Makes the place and the angles count from the parent.
    SpringRectTransformChange& Locally();

private:
    void OnFrame() override;
    void InitializeValues() override;

    /// The object's rectangle, if its size is what springs.
    engine::Rectangle* SprungRectangle() const;

    SpringProperties::Transform propertyToChange = SpringProperties::Transform::Position;
    bool isLocal = false;
};

} // namespace game
