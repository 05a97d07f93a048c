/*
 * Lets a shape asset list its offsets, limited to the longest map side either way.
 */
#include "game/vision/GridShape.h"

#include "engine/scene/Schema.h"
#include "game/grid/LevelMap.h"

namespace game {

void GridShape::Describe(engine::Schema<GridShape>& schema) {
    schema.Setting("offsets", &GridShape::offsets).Between(-LevelMap::MaxSide, LevelMap::MaxSide);
}

} // namespace game
