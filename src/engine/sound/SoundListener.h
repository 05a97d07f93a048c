#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

/// How a placed sound reaches the listener.
struct Hearing {
    float gain = 1.0f;
    float pan = 0.0f;
};

/// Sounds fade with their distance from this object, and come from the side of it on which the screen shows them.
/// In a scene without one, every sound is near and in the middle.
class SoundListener : public Component {
public:
    /// `range` is the sound's near and far distance.
    Hearing Hear(glm::vec3 source, glm::vec2 range) const;
};

} // namespace engine
