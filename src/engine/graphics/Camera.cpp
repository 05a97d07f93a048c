/*
 * Maps between world and screen for an orthographic view. `ViewSize` fits the view to the window,
 * and both the projection and the screen rays build on it, so the conversions agree with what is
 * drawn.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// How far a camera sees ahead and behind.
constexpr float Reach = 60.0f;

} // namespace

ENGINE_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema) {
    schema.Setting("main", &Camera::main);
    schema.Setting("depth", &Camera::depth);
    schema.Setting("cullingMask", &Camera::cullingMask);
    schema.Setting("background", &Camera::background);
    schema.Setting("viewHeight", &Camera::viewHeight).Above(0.0f);
    schema.Setting("minViewWidth", &Camera::minViewWidth).AtLeast(0.0f);
}

Camera* Camera::Main() {
    return Scene::Get().FirstWhere<Camera>([](const Camera& camera) { return camera.main && camera.IsEnabled(); });
}

glm::vec2 Camera::ViewSize() const {
    const glm::vec2 screen = Screen::Get().Size();
    // One scale in world units per pixel serves both axes, so nothing is stretched. With 1000 ×
    // 2000 pixels and the default sizes, 0.009 beats 0.005 and the view is 9 × 18.
    return screen * std::max(viewHeight / screen.y, minViewWidth / screen.x);
}

glm::mat4 Camera::ViewProjection() const {
    // The conjugate undoes a unit rotation; the translation applies to a point first.
    const glm::mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
    // Depth grows ahead of the camera: 30 units in front becomes 0.5.
    return glm::scale(glm::mat4{1.0f}, {2.0f / ViewSize(), 1.0f / Reach}) * view;
}

glm::vec2 Camera::WorldToScreen(glm::vec3 point) const {
    // Moves −1 … 1 to 0 … 1 before scaling to pixels, so the view's centre lands mid-screen.
    return (glm::vec2{ViewProjection() * glm::vec4{point, 1.0f}} + 1.0f) * 0.5f * Screen::Get().Size();
}

Ray Camera::ScreenToRay(glm::vec2 point) const {
    // Starts at the rear limit of the view, so the ray also meets things behind the camera's
    // object. Rays for different points are parallel.
    const glm::vec3 offset{(point / Screen::Get().Size() - 0.5f) * ViewSize(), -Reach};
    return {Object().Position() + Object().Rotation() * offset, Object().Forward()};
}

} // namespace engine
