#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Shows a stun in the world: an icon, and a lock for each turn left, up to three. It jumps when a turn runs out.
class StunlockTurns : public engine::Component {
public:
    static void Describe(engine::Schema<StunlockTurns>& schema);

    int CurrentTurns() const { return currentTurns; }
    void SetTurns(int turns);

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    engine::Routine Punch();

    engine::Ref<engine::SpriteRenderer> stunIcon;
    std::vector<engine::Ref<engine::SpriteRenderer>> lockIndicator;
    bool faceCamera = true;
    float punchScale = 1.2f;
    /// In unscaled time.
    float punchDuration = 0.12f;

    int currentTurns = 0;
    glm::vec3 baseScale{1.0f};
    engine::RoutineId punch{};
};

} // namespace game
