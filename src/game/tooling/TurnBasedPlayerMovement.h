#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {
class CharacterMover;
}

namespace game {
class InputManager;
}

namespace game::ActionPointTurnSystem {

class TurnManager;

/// The prototype's player: each move glides one step in any direction, off the grid, and ends the turn.
class TurnBasedPlayerMovement : public engine::Component {
public:
    static void Describe(engine::Schema<TurnBasedPlayerMovement>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void ReadInput();
    void Advance(float seconds);

    float moveDistance = 1.0f;
    float moveDuration = 0.3f;
    engine::Ref<InputManager> inputManager;
    engine::Ref<engine::CharacterMover> characterController;
    engine::Ref<TurnManager> turnManager;
    bool isMoving = false;
    glm::vec3 startPosition{};
    glm::vec3 targetPosition{};
    float moveProgress = 0.0f;
};

} // namespace game::ActionPointTurnSystem
