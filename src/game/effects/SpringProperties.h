#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace engine {
class SceneObject;
}

/// What a spring can drive.
namespace game::SpringProperties {

enum class Transform { Position, EulerAngles, Scale, RectSizeDelta };

constexpr auto EnumNames(Transform /*value*/) {
    return std::array{"Position", "EulerAngles", "Scale", "RectSizeDelta"};
}

enum class TextProperty { FontSize, Transparency };

constexpr auto EnumNames(TextProperty /*value*/) {
    return std::array{"FontSize", "Transparency"};
}

// The scale is always local. A rectangle's size is no part of a placement: it reads as zero and is not written.

glm::vec3 ReadPlacement(const engine::SceneObject& object, Transform property, bool isLocal);
/// A spring has two axes, so x stands in for z.
void WritePlacement(engine::SceneObject& object, Transform property, bool isLocal, glm::vec2 sprung);

} // namespace game::SpringProperties
