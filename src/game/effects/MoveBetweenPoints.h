#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Moves its object from point to point at a steady speed, round and round.
class MoveBetweenPoints : public engine::Component {
public:
    static void Describe(engine::Schema<MoveBetweenPoints>& schema);

    std::vector<engine::Ref<engine::SceneObject>> points;
    /// In units a second.
    float speed = 2.0f;

private:
    void OnFrame() override;

    std::size_t currentIndex = 0;
};

} // namespace game
