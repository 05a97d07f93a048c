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

    int GridSize = 0;
    float GridScale = 0.0f;
    engine::Color GridLineColor{};
    glm::vec3 GridOrigin{};
};

} // namespace game
