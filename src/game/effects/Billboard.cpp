#include "game/effects/Billboard.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game::Billboard {

void Update(engine::SceneObject& object, bool reverse) {
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const engine::SceneObject& eye = camera->Object();
        // The view is orthographic, so "away" is the same direction everywhere.
        object.SetRotation(reverse ? eye.Rotation() : engine::LookRotation(eye.Position() - object.Position()));
    }
}

} // namespace game::Billboard
