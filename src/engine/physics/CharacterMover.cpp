#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr float MostSteps = 256.0f;

} // namespace

ENGINE_COMPONENT(CharacterMover);

void CharacterMover::Describe(Schema<CharacterMover>& schema) {
    schema.Setting("center", &CharacterMover::center);
    schema.Setting("radius", &CharacterMover::radius).Above(0.0f);
    schema.Setting("height", &CharacterMover::height).AtLeast(0.0f);
}

void CharacterMover::Move(glm::vec3 motion) {
    // In steps of half the radius the capsule's axis never gets into a box, let alone through it.
    const float steps = std::fmin(std::ceil(2.0f * glm::length(motion) / radius), MostSteps);
    glm::vec3 position = Object().Position();
    for (int left = static_cast<int>(steps); left > 0; --left) {
        position += motion / steps;
        Scene::Get().ForEach<Collider>([&](const Collider& collider) {
            if (collider.IsEnabled() && !collider.IsTrigger() && &collider.Object() != &Object()) {
                position += Escape(position, collider.WorldBounds());
            }
        });
    }
    Object().SetPosition(position);
}

glm::vec3 CharacterMover::Escape(glm::vec3 position, const Bounds& box) const {
    // A capsule against a box is a sphere against that box made taller by the capsule's axis.
    const glm::vec3 halfAxis = WorldUp * std::max(height / 2.0f - radius, 0.0f);
    const glm::vec3 middle = position + center;
    const glm::vec3 away = middle - glm::clamp(middle, box.min - halfAxis, box.max + halfAxis);
    const float distance = glm::length(away);
    return distance > 0.0f && distance < radius ? away * (radius / distance - 1.0f) : glm::vec3{};
}

} // namespace engine
