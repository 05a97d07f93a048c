#pragma once

#include "engine/physics/Physics.h"

namespace game::GridEditorUtils {

/// Colours that differ well from one index to the next.
engine::Color AutoHueShift(int index, float saturation, float value);
/// The middle of the unit square in which the ray hit, at the height of the hit.
glm::vec3 SnapPosition(const engine::RayHit& hit);
bool TryGetSurface(const engine::Ray& ray, engine::RayHit& hit);

} // namespace game::GridEditorUtils
