#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

/// An upright capsule, in world units, that moves its object without entering solid colliders.
class CharacterMover : public Component {
public:
    static void Describe(Schema<CharacterMover>& schema);

    /// Slides along what is in the way. A collider counts as its bounds here.
    void Move(glm::vec3 motion);

private:
    /// The shortest move that takes the capsule of an object at `position` out of the box.
    glm::vec3 Escape(glm::vec3 position, const Bounds& box) const;

    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
};

} // namespace engine
