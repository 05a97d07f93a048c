#pragma once

namespace engine {
class SceneObject;
}

namespace game::Billboard {

/// Turns the object to look at the main camera or, reversed, directly away from it, which is how a text reads.
void Update(engine::SceneObject& object, bool reverse);

} // namespace game::Billboard
