#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Assets.h"

namespace engine {
template <class T>
class Schema;
}

namespace game {

/// How a tool should lay out a new grid.
struct GridSettings : engine::Asset {
    static constexpr std::string_view Folder = "grids";
    static void Describe(engine::Schema<GridSettings>& schema);

    // NOLINTBEGIN(readability-identifier-naming): named as their keys in the files.
    int GridSize = 0;
    float GridScale = 0.0f;
    engine::Color GridLineColor{};
    glm::vec3 GridOrigin{};
    // NOLINTEND(readability-identifier-naming)
};

} // namespace game
