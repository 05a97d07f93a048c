#include "engine/graphics/Follow.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Widgets.h"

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
    // Starts after the rest of its scene, which shapes the panels over the play as it starts.
    schema.ExecutionOrder(1000);
}

void Follow::OnStart() {
    camera = Object().GetInChildren<Camera>();
    if (!target && !targetTag.empty()) {
        const std::vector<SceneObject*> tagged = Scene::Get().Tagged(targetTag);
        target = tagged.empty() ? nullptr : tagged.front();
    }
    if (target) {
        // The scene may have just been swapped in, with the panels of the one before still on the screen's record.
        Widgets::Get().UpdatePlacement();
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
    const glm::vec3 goal = target->Position() * glm::vec3{1.0f, 0.0f, 1.0f} + offset;
    if (!camera) {
        return goal;
    }
    const ScreenArea free = Screen::Get().FreeArea();
    return goal + ShiftToShowAt(free.Size() > 0.0f ? (free.min + free.max) / 2.0f : Screen::Get().Size() / 2.0f);
}

glm::vec3 Follow::ShiftToShowAt(glm::vec2 screenPoint) const {
    // A step of the rig along the floor moves the picture by its parts along the camera's right and up.
    const glm::quat turn = camera->Object().Rotation();
    const glm::vec3 right = turn * glm::vec3{1.0f, 0.0f, 0.0f};
    const glm::vec3 up = turn * glm::vec3{0.0f, 1.0f, 0.0f};
    const glm::mat2 pictureOfStep{right.x, up.x, right.z, up.z};
    if (std::abs(glm::determinant(pictureOfStep)) < 1e-4f) {
        return {};
    }
    const glm::vec2 fromMiddle = (screenPoint / Screen::Get().Size() - 0.5f) * camera->ViewSize();
    const glm::vec2 step = glm::inverse(pictureOfStep) * -fromMiddle;
    return {step.x, 0.0f, step.y};
}

} // namespace engine
