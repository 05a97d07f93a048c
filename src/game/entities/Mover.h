#pragma once

#include <optional>

#include "engine/core/Cell.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Shows an entity's steps, which the rules have already made, as glides that begin on its next frame.
class Mover : public engine::Tracked {
public:
    /// `speed` is the seconds that a step takes.
    Mover(engine::SceneObject& sceneObject, float speed);

    engine::Event<> OnStartMove;
    /// With the cell of the destination, as the glide starts.
    engine::Event<engine::Cell> OnTileMove;
    /// Not raised for a glide that a further step has cut short.
    engine::Event<> OnFinishMove;

    /// When set, the duration of the next step; it is forgotten as that step ends.
    std::optional<float> forcedDuration;

    bool HasDestination() const { return destination.has_value(); }
    bool IsMoving() const;
    float RemainingDistance() const;
    /// The zero vector when there is none.
    glm::vec3 Destination() const { return destination.value_or(glm::vec3{}); }
    /// Writes the destination as it is, without asking for a new glide.
    void OverwriteDestination(glm::vec3 position) { destination = position; }

    /// Asks for a glide there, at the object's present height.
    void SetDestination(glm::vec3 position);
    void SetDestination(const engine::SceneObject& other);
    /// For the owner to call every frame.
    void Move();
    /// Stops where it is, without any event.
    void ResetPath();
    void RandomPath();

private:
    void OnMovementComplete();

    engine::Ref<engine::SceneObject> sceneObject;
    float duration;
    std::optional<glm::vec3> destination;
    bool hasStartedMovement = false;
};

} // namespace game
