/*
 * Derives an object's place in the world from its local placement and its chain of parents. A
 * changed local value marks the matrices from there down as stale, and they are rebuilt only when
 * asked for. `Rotation`, `Scale` and `ToLocal` bypass that cache and recurse upwards on each call.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {

void SceneObject::SetLocalPosition(glm::vec3 value) {
    if (localPosition != value) {
        localPosition = value;
        MarkWorldStale();
    }
}

void SceneObject::SetLocalRotation(glm::quat value) {
    if (localRotation != value) {
        localRotation = value;
        MarkWorldStale();
    }
}

void SceneObject::SetLocalScale(glm::vec3 value) {
    if (localScale != value) {
        localScale = value;
        MarkWorldStale();
    }
}

void SceneObject::SetPosition(glm::vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

glm::quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(glm::quat value) {
    // The conjugate undoes the parent's turn only as long as rotations are unit quaternions.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

glm::vec3 SceneObject::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

glm::vec3 SceneObject::ToWorld(glm::vec3 localPoint) const {
    return WorldMatrix() * glm::vec4{localPoint, 1.0f};
}

glm::vec3 SceneObject::ToLocal(glm::vec3 worldPoint) const {
    glm::vec3 point =
        glm::conjugate(localRotation) * ((parent ? parent->ToLocal(worldPoint) : worldPoint) - localPosition);
    for (int axis = 0; axis < 3; ++axis) {
        // A flattened axis cannot be undone, so it gives 0 rather than infinity or NaN: scales of
        // 2, 0 and 1 turn 4, 3, 5 into 2, 0, 5.
        point[axis] = localScale[axis] == 0.0f ? 0.0f : point[axis] / localScale[axis];
    }
    return point;
}

// A fresh matrix implies fresh ancestors, so everything below a stale one is stale already.
void SceneObject::MarkWorldStale() {
    if (!worldIsStale) {
        worldIsStale = true;
        for (const auto& child : children) {
            child->MarkWorldStale();
        }
    }
}

void SceneObject::UpdateWorldMatrix() const {
    glm::mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] *= localScale[axis];
    }
    local[3] = glm::vec4{localPosition, 1.0f};
    // Asking the parent freshens all ancestors first, which `MarkWorldStale` relies on when it
    // stops early.
    world = parent ? parent->WorldMatrix() * local : local;
    worldIsStale = false;
    ++placementStamp;
}

} // namespace engine
