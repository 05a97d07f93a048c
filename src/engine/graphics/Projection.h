#pragma once

#include "engine/core/Geometry.h"

namespace engine {

struct Material;

/// As a floor does, or a stain on it.
inline bool LiesOnTheGround(const Bounds& bounds) {
    return bounds.max.y < 0.15f;
}

/// How a projection falls on one thing.
enum class Coverage {
    /// It is left out.
    Hidden,
    /// All of it takes the value at its origin.
    Even,
    /// Each point of it takes the value straight above or below.
    Varied
};

/// A projected material, and the rectangle (x, z) of the world that its texture covers.
/// A texel of full alpha hides what is under it.
struct Projection {
    /// What stands on one spot, such as a wall or a chair, is shown whole or not at all, however it overhangs.
    Coverage CoverageOf(const Bounds& bounds, glm::vec3 origin) const;

    const Material* material = nullptr;
    glm::vec2 corner{};
    glm::vec2 size{};
};

} // namespace engine
