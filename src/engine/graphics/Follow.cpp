#include "engine/graphics/Follow.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// The seconds in which it makes up about two thirds of the way.
constexpr float Lag = 0.18f;
/// A target that is farther away than this is not chased but cut to.
constexpr float CutDistance = 8.0f;
/// Less than a pixel. Landing lets everything below the follower come to rest.
constexpr float LandingDistance = 0.002f;

} // namespace

ENGINE_COMPONENT(Follow);

void Follow::Describe(Schema<Follow>& schema) {
    schema.Setting("target", &Follow::target);
    schema.Setting("targetTag", &Follow::targetTag);
    schema.Setting("offset", &Follow::offset);
}

void Follow::OnStart() {
    if (!target && !targetTag.empty()) {
        const std::vector<SceneObject*> tagged = Scene::Get().Tagged(targetTag);
        target = tagged.empty() ? nullptr : tagged.front();
    }
    if (target) {
        Object().SetPosition(Goal());
    }
}

void Follow::OnAfterFrame() {
    if (!target) {
        return;
    }
    const glm::vec3 goal = Goal();
    const float distance = glm::distance(Object().Position(), goal);
    const bool glides = hasFollowed && distance > LandingDistance && distance <= CutDistance;
    Object().SetPosition(glides ? glm::mix(goal, Object().Position(), std::exp(-Clock::Get().Delta() / Lag)) : goal);
    hasFollowed = true;
}

glm::vec3 Follow::Goal() const {
    return target->Position() * glm::vec3{1.0f, 0.0f, 1.0f} + offset;
}

} // namespace engine
