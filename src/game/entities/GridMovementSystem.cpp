/*
 * Moves scene objects between two points over time and calls back on arrival. Starting a glide
 * first cancels those that already move either object, then appends an operation with the next
 * serial, so the list stays sorted from oldest to newest. OnFrame advances the operations and
 * takes a finished one out of the list before running its callback. Paths rest on those callbacks:
 * the end of one leg starts the next.
 */
#include "game/entities/GridMovementSystem.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/Schema.h"

namespace game::GridMovement {

ENGINE_COMPONENT(GridMovementSystem);

void GridMovementSystem::Describe(engine::Schema<GridMovementSystem>& schema) {
    // After the movers, in its first scene as in later ones, so that a step takes equally long in all of them.
    schema.ExecutionOrder(100);
}

// Each curve gives 0 at 0 and 1 at 1. At t = 0.25, Linear gives 0.25, EaseInOut 0.15625, EaseIn
// 0.0625 and EaseOut 0.4375.
float GridMovementSystem::ApplyEasing(float t, EaseType easeType) {
    switch (easeType) {
    case EaseType::EaseInOut: return t * t * (3.0f - 2.0f * t);
    case EaseType::EaseIn: return t * t;
    case EaseType::EaseOut: return t * (2.0f - t);
    case EaseType::Linear: break;
    }
    return t;
}

bool GridMovementSystem::StartMovement(engine::SceneObject* target, glm::vec3 from, glm::vec3 to,
                                       MovementConfig config) {
    return StartPairedMovement(target, from, to, nullptr, {}, {}, std::move(config));
}

bool GridMovementSystem::StartPairedMovement(engine::SceneObject* primary, glm::vec3 primaryFrom, glm::vec3 primaryTo,
                                             engine::SceneObject* secondary, glm::vec3 secondaryFrom,
                                             glm::vec3 secondaryTo, MovementConfig config) {
    if (!primary) {
        return false;
    }
    CancelMovement(primary);
    // A null secondary cancels nothing: Moves is false for null, although single glides hold an
    // empty second track.
    CancelMovement(secondary);
    activeOperations.push_back({++operationsStarted,
                                {Track{primary, primaryFrom, primaryTo}, Track{secondary, secondaryFrom, secondaryTo}},
                                std::move(config)});
    return true;
}

void GridMovementSystem::StartPathMovement(engine::SceneObject* target, std::vector<glm::vec3> waypoints,
                                           float durationPerWaypoint, std::function<void()> onComplete) {
    if (!target || waypoints.size() < 2) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // For waypoints A, B, C the first leg's callback carries B, C and the second's only C, too few
    // for a glide, so `onComplete` runs. Cancelling a leg drops the rest of the path and
    // `onComplete` with it.
    const auto walkTheRest = [this, walker = engine::Ref<engine::SceneObject>{target},
                              rest = std::vector(waypoints.begin() + 1, waypoints.end()), durationPerWaypoint,
                              onComplete = std::move(onComplete)] {
        StartPathMovement(walker.Get(), rest, durationPerWaypoint, onComplete);
    };
    StartMovement(target, waypoints[0], waypoints[1], {durationPerWaypoint, EaseType::Linear, walkTheRest});
}

void GridMovementSystem::CancelMovement(const engine::SceneObject* target) {
    std::erase_if(activeOperations, [=](const MovementOperation& operation) { return operation.Moves(target); });
}

bool GridMovementSystem::IsMoving(const engine::SceneObject* target) const {
    return std::ranges::any_of(activeOperations,
                               [=](const MovementOperation& operation) { return operation.Moves(target); });
}

// From the newest glide to the oldest. A callback may start and cancel glides, so the place is kept by serial.
void GridMovementSystem::OnFrame() {
    const float seconds = engine::Clock::Get().Delta();
    auto place = activeOperations.end();
    while (place != activeOperations.begin()) {
        if ((--place)->Advance(seconds)) {
            // Moved out before the call, as a callback that starts a glide may reallocate the
            // list.
            const MovementOperation done = std::move(*place);
            activeOperations.erase(place);
            if (done.config.onComplete) {
                done.config.onComplete();
            }
            // Finds the first newer glide, so that the loop goes on with the next older one. With
            // serials 3, 5, 8, if the callback of 5 cancels 3 and starts 9, the place is 8, now
            // the first, and the loop ends; 9 waits for the next frame.
            place = std::ranges::lower_bound(activeOperations, done.serial, {}, &MovementOperation::serial);
        }
    }
}

bool GridMovementSystem::MovementOperation::Moves(const engine::SceneObject* object) const {
    return object && (tracks[0].target == object || tracks[1].target == object);
}

bool GridMovementSystem::MovementOperation::Advance(float seconds) {
    // Losing the first object ends the glide for both, and the second stays where it is.
    if (!tracks[0].target) {
        return true;
    }
    elapsedTime += seconds;
    // A duration of 0 is complete on the first frame, so the division below is never reached with
    // it.
    const bool isComplete = config.duration <= elapsedTime;
    for (const auto& [target, start, end] : tracks) {
        if (target) {
            target->SetPosition(
                isComplete ? end : start + (end - start) * ApplyEasing(elapsedTime / config.duration, config.easeType));
        }
    }
    return isComplete;
}

} // namespace game::GridMovement
