/*
 * Turns destinations into glides of the shared GridMovementSystem. SetDestination only records the
 * target and clears `hasStartedMovement`; the next Move starts the glide and sets the flag, so
 * calling it every frame starts one glide per request. When the glide ends, OnMovementComplete
 * clears the request, unless a newer one has come in.
 */
#include "game/entities/Mover.h"

#include <glm/geometric.hpp>

#include "engine/core/Guarded.h"
#include "engine/core/Random.h"
#include "game/entities/GridMovementSystem.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"

namespace game {

using GridMovement::GridMovementSystem;

Mover::Mover(engine::SceneObject& sceneObject, float speed) : sceneObject(&sceneObject), duration(speed) {}

bool Mover::IsMoving() const {
    return GridMovementSystem::Instance()->IsMoving(sceneObject.Get());
}

float Mover::RemainingDistance() const {
    return glm::distance(sceneObject->Position(), Destination());
}

void Mover::SetDestination(glm::vec3 position) {
    // Keeps the object's own height, whatever the height of the target.
    destination = glm::vec3{position.x, sceneObject->Position().y, position.z};
    hasStartedMovement = false;
}

void Mover::SetDestination(const engine::SceneObject& other) {
    SetDestination(other.Position());
}

void Mover::Move() {
    if (!destination || hasStartedMovement) {
        return;
    }
    OnStartMove.Raise();
    GridMovementSystem::Instance()->StartMovement(
        sceneObject.Get(), sceneObject->Position(), Destination(),
        {.duration = forcedDuration.value_or(duration),
         .onComplete = engine::Guarded(this, [this] { OnMovementComplete(); })});
    hasStartedMovement = true;
    if (const LevelMap* map = LevelManager::GetCurrentMap()) {
        OnTileMove.Raise(map->WorldToGrid(Destination()));
    }
}

void Mover::ResetPath() {
    destination.reset();
    // Cancelling drops the callback, so OnFinishMove is not raised.
    GridMovementSystem::Instance()->CancelMovement(sceneObject.Get());
    hasStartedMovement = false;
}

void Mover::RandomPath() {
    constexpr float Reach = 5.0f;
    engine::Random& random = engine::Random::Rules();
    destination =
        sceneObject->Position() + glm::vec3{random.Between(-Reach, Reach), 0.0f, random.Between(-Reach, Reach)};
}

void Mover::OnMovementComplete() {
    // A step asked for just before the glide ended has already changed the entity's cell, and still has to be shown.
    const bool anotherStepIsPending = !hasStartedMovement;
    OnFinishMove.Raise();
    if (!anotherStepIsPending) {
        forcedDuration.reset();
        hasStartedMovement = false;
        destination.reset();
    }
}

} // namespace game
