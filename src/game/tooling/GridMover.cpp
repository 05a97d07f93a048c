/*
 * Passes moves on to the shared movement system, which carries them out, and adds the starting
 * positions and the checks for missing objects. No progress is kept here: whether something is
 * moving is asked of the system, by object.
 */
#include "game/tooling/GridMover.h"

namespace game::GridMovement {

void GridMover::SetTransforms(engine::SceneObject* primary, engine::SceneObject* secondary) {
    transform = primary;
    secondaryTransform = secondary;
}

bool GridMover::IsMoving() const {
    return transform && GridMovementSystem::Instance()->IsMoving(transform.Get());
}

void GridMover::MoveTo(glm::vec3 to, float duration, Callback onComplete, EaseType easeType) const {
    // Without an object onComplete is not called either, so a caller must not wait for it.
    if (transform) {
        GridMovementSystem::Instance()->StartMovement(transform.Get(), transform->Position(), to,
                                                      {duration, easeType, std::move(onComplete)});
    }
}

void GridMover::MovePaired(glm::vec3 primaryTo, glm::vec3 secondaryTo, float duration, Callback onComplete,
                           EaseType easeType) const {
    if (transform && secondaryTransform) {
        GridMovementSystem::Instance()->StartPairedMovement(transform.Get(), transform->Position(), primaryTo,
                                                            secondaryTransform.Get(), secondaryTransform->Position(),
                                                            secondaryTo, {duration, easeType, std::move(onComplete)});
    } else {
        // Also reached when only the first object is missing; MoveTo then does nothing, and the
        // second stays where it is.
        MoveTo(primaryTo, duration, std::move(onComplete), easeType);
    }
}

void GridMover::MoveAlongPath(std::vector<glm::vec3> waypoints, float durationPerWaypoint, Callback onComplete) const {
    // Unlike the other moves, this one passes no current position, only the waypoints.
    if (transform) {
        GridMovementSystem::Instance()->StartPathMovement(transform.Get(), std::move(waypoints), durationPerWaypoint,
                                                          std::move(onComplete));
    }
}

void GridMover::Cancel() const {
    // Both are cancelled whichever move was started, so that half of a pair does not glide on
    // alone.
    for (const auto& object : {transform, secondaryTransform}) {
        if (object) {
            GridMovementSystem::Instance()->CancelMovement(object.Get());
        }
    }
}

} // namespace game::GridMovement
