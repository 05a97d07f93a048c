#include "engine/graphics/Follow.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// Less than a pixel. Landing lets everything below the follower come to rest.
constexpr float LandingDistance = 0.002f;

} // namespace

ENGINE_COMPONENT(Follow);

void Follow::Describe(Schema<Follow>& schema) {
    schema.Setting("target", &Follow::target);
    schema.Setting("targetTag", &Follow::targetTag);
    schema.Setting("offset", &Follow::offset);
    schema.Setting("lag", &Follow::lag).Above(0.0f);
    schema.Setting("cutDistance", &Follow::cutDistance).AtLeast(0.0f);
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
    const bool glides = hasFollowed && distance > LandingDistance && distance <= cutDistance;
    Object().SetPosition(glides ? glm::mix(goal, Object().Position(), std::exp(-Clock::Get().Delta() / lag)) : goal);
    hasFollowed = true;
}

glm::vec3 Follow::Goal() const {
    return target->Position() * glm::vec3{1.0f, 0.0f, 1.0f} + offset;
}

} // namespace engine
