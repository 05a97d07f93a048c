/*
 * Declares an asset that holds cell offsets, which the tile overlay adds to the cell of a light
 * emitter.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Cell.h"
#include "engine/scene/Assets.h"

namespace engine {
template <class T>
class Schema;
}

namespace game {

/// Some cells, relative to one.
struct GridShape : engine::Asset {
    static constexpr std::string_view Folder = "shapes";
    static void Describe(engine::Schema<GridShape>& schema);

    std::vector<engine::Cell> offsets;
};

} // namespace game
