#pragma once

#include "game/effects/SpringChange.h"
#include "game/effects/SpringProperties.h"

namespace game {

/// Springs its object's place or angles in the world, or its scale, and holds them there afterwards.
class SpringTransformChange : public SpringChange {
public:
    static void Describe(engine::Schema<SpringTransformChange>& schema);

    SpringTransformChange& SetProperty(SpringProperties::Transform option);

private:
    void OnFrame() override;
    void InitializeValues() override;

    SpringProperties::Transform propertyToChange = SpringProperties::Transform::Position;
    bool defaultsSet = false;
};

} // namespace game
