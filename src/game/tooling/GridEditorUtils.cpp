/*
 * Colour and ray helpers for working on the grid.
 */
#include "game/tooling/GridEditorUtils.h"

#include <glm/common.hpp>

namespace game::GridEditorUtils {

engine::Color AutoHueShift(int index, float saturation, float value) {
    constexpr float GoldenStep = 0.618034f;
    // Indices 1, 2 and 3 give hues of about 0.62, 0.24 and 0.85, so neighbours land far apart.
    const float hue = glm::fract(static_cast<float>(index) * GoldenStep);
    // Hue 0 gives phases 0, 2/3 and 1/3, and from them pure red, (1, 0, 0).
    const glm::vec3 phase = glm::fract(hue + glm::vec3{3.0f, 2.0f, 1.0f} / 3.0f);
    const glm::vec3 pure = glm::clamp(glm::abs(phase * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
    return {value * glm::mix(glm::vec3{1.0f}, pure, saturation), 1.0f};
}

glm::vec3 SnapPosition(const engine::RayHit& hit) {
    // 2.3 becomes 1.8, rounds to 2 and ends at 2.5.
    const auto snap = [](float along) { return static_cast<float>(engine::RoundToInt(along - 0.5f)) + 0.5f; };
    return {snap(hit.point.x), hit.point.y, snap(hit.point.z)};
}

bool TryGetSurface(const engine::Ray& ray, engine::RayHit& hit) {
    const std::optional<engine::RayHit> found = engine::Physics::CastRay(ray);
    // A miss resets the caller's hit instead of leaving an old one.
    hit = found.value_or(engine::RayHit{});
    return found.has_value();
}

} // namespace game::GridEditorUtils
