/*
 * A light handle for moving one object or two through the movement system, holding references to
 * them and nothing else.
 */
#pragma once

#include "game/entities/GridMovementSystem.h"

namespace game::GridMovement {

/// Glides one object, or a pair, from wherever they stand. Without a first object no move does anything.
class GridMover final {
public:
    using Callback = std::function<void()>;

    explicit GridMover(engine::SceneObject* primary, engine::SceneObject* secondary = nullptr) {
        SetTransforms(primary, secondary);
    }

    // Leaving out the second object clears the earlier one. Moves already started are not
    // cancelled, and Cancel afterwards reaches only the new objects.
    void SetTransforms(engine::SceneObject* primary, engine::SceneObject* secondary = nullptr);
    // Asks about the first object only.
    bool IsMoving() const;

    void MoveTo(glm::vec3 to, float duration, Callback onComplete = nullptr,
                EaseType easeType = EaseType::Linear) const;
    // Without a second object the first moves alone.
    void MovePaired(glm::vec3 primaryTo, glm::vec3 secondaryTo, float duration, Callback onComplete = nullptr,
                    EaseType easeType = EaseType::Linear) const;
    void MoveAlongPath(std::vector<glm::vec3> waypoints, float durationPerWaypoint,
                       Callback onComplete = nullptr) const;
    void Cancel() const;

private:
    engine::Ref<engine::SceneObject> transform;
    engine::Ref<engine::SceneObject> secondaryTransform;
};

} // namespace game::GridMovement
