#include "engine/sound/SoundListener.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/graphics/Camera.h"
#include "engine/scene/Schema.h"

namespace engine {

ENGINE_COMPONENT(SoundListener);

Hearing SoundListener::Hear(glm::vec3 source, glm::vec2 range) const {
    // A sound this far to the side is most of the way over; nearer ones pass smoothly through the middle.
    constexpr float PanDistance = 4.0f;

    const glm::vec3 offset = source - Object().Position();
    const float nearness = std::clamp((range.y - glm::length(offset)) / (range.y - range.x), 0.0f, 1.0f);
    const Camera* camera = Camera::Main();
    const float sideways = glm::dot(offset, camera ? camera->Object().Rotation() * WorldRight : WorldRight);
    return {nearness * nearness, sideways / std::hypot(sideways, PanDistance)};
}

} // namespace engine
