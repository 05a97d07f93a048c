/*
 * Maps each transform property to a read and a write on a scene object, in the space of the world
 * or of the parent, converting angles to and from rotations.
 */
#include "game/effects/SpringProperties.h"

#include "engine/scene/SceneObject.h"

namespace game::SpringProperties {

glm::vec3 ReadPlacement(const engine::SceneObject& object, Transform property, bool isLocal) {
    switch (property) {
    case Transform::Position: return isLocal ? object.LocalPosition() : object.Position();
    case Transform::EulerAngles: return engine::ToEulerAngles(isLocal ? object.LocalRotation() : object.Rotation());
    case Transform::Scale: return object.LocalScale();
    case Transform::RectSizeDelta: break;
    }
    return {};
}

void WritePlacement(engine::SceneObject& object, Transform property, bool isLocal, glm::vec2 sprung) {
    // Sprung values of 2 and 3 are written as 2, 3, 2, so the z that a position or rotation had
    // before is replaced.
    const glm::vec3 value{sprung.x, sprung.y, sprung.x};
    switch (property) {
    case Transform::Position: return isLocal ? object.SetLocalPosition(value) : object.SetPosition(value);
    case Transform::EulerAngles:
        return isLocal ? object.SetLocalRotation(engine::FromEulerAngles(value))
                       : object.SetRotation(engine::FromEulerAngles(value));
    case Transform::Scale: return object.SetLocalScale(value);
    case Transform::RectSizeDelta: break;
    }
}

} // namespace game::SpringProperties
