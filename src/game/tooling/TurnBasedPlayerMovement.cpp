/*
 * Moves the player one step per action by gliding between two points over several frames. While a
 * glide runs, OnFrame advances it and ignores input; otherwise it reads input if the TurnManager
 * allows an action. A steady downward move follows in either case.
 */
#include "game/tooling/TurnBasedPlayerMovement.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/physics/CharacterMover.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/player/InputManager.h"
#include "game/tooling/TurnManager.h"

namespace game::ActionPointTurnSystem {
namespace {

constexpr float FallSpeed = 0.1f;
constexpr float LeastInput = 0.1f;

} // namespace

ENGINE_COMPONENT(TurnBasedPlayerMovement);

void TurnBasedPlayerMovement::Describe(engine::Schema<TurnBasedPlayerMovement>& schema) {
    schema.Requires<engine::CharacterMover>();
    schema.Setting("moveDistance", &TurnBasedPlayerMovement::moveDistance);
    schema.Setting("moveDuration", &TurnBasedPlayerMovement::moveDuration).Above(0.0f);
}

void TurnBasedPlayerMovement::OnCreate() {
    inputManager = engine::Scene::Get().First<InputManager>();
    characterController = Object().Get<engine::CharacterMover>();
}

void TurnBasedPlayerMovement::OnStart() {
    // TurnManager claims its instance in OnCreate, so it is looked up here and not in this class's
    // OnCreate.
    turnManager = TurnManager::Instance();
}

void TurnBasedPlayerMovement::OnFrame() {
    const float seconds = engine::Clock::Get().Delta();
    if (isMoving) {
        Advance(seconds);
    } else if (inputManager && turnManager && turnManager->CanPerformAction()) {
        ReadInput();
    }
    characterController->Move(-engine::WorldUp * FallSpeed * seconds);
}

void TurnBasedPlayerMovement::ReadInput() {
    const glm::vec2 input = inputManager->PlayerActions().Move().Value();
    // The length is tested first, so that an idle stick spends no action. It also keeps normalize
    // away from a zero vector.
    if (glm::length(input) > LeastInput && turnManager->TryUseAction()) {
        const glm::vec3 direction = Object().Rotation() * glm::normalize(glm::vec3{input.x, 0.0f, input.y});
        startPosition = Object().Position();
        targetPosition = startPosition + direction * moveDistance;
        isMoving = true;
        moveProgress = 0.0f;
        turnManager->EndPlayerTurn();
    }
}

void TurnBasedPlayerMovement::Advance(float seconds) {
    // With a moveDuration of 0.3, a frame of 0.06 seconds adds 0.2, so five such frames finish the
    // step. The cap at 1 stops a long frame from overshooting the target.
    moveProgress = std::min(moveProgress + seconds / moveDuration, 1.0f);
    isMoving = moveProgress < 1.0f;
    // The move is measured from where the object is now, so whatever the fall or an obstacle took
    // away is asked for again on the next frame.
    characterController->Move(glm::mix(startPosition, targetPosition, moveProgress) - Object().Position());
}

} // namespace game::ActionPointTurnSystem
