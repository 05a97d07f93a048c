/*
 * Fills the nodes of a level from the colliders standing on its grid, and flips single cells
 * between wall and floor. BakeGrid casts one ray down through a cell and turns the layer it meets
 * into the node's type and flags. CycleType changes one node and leaves the others as they are.
 */
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/grid/LevelMap.h"

namespace game {
namespace {

using engine::Tint;
constexpr engine::LogChannel BakeLog{"LevelMap"};
constexpr float BakeHeight = 10.0f;
constexpr float BakeReach = 15.0f;

} // namespace

void LevelMap::BakeGrid() {
    if (nodes.empty()) {
        BakeLog.Error(Tint::Plain, "Cannot bake grid: Nodes array is empty.");
        return;
    }
    if (!engine::FindLayer("Wall")) {
        BakeLog.Error(Tint::Plain, "'Wall' layer not found! Please create a layer named 'Wall'.");
        return;
    }
    const auto obstacles = engine::LayerMask::Named({"Wall", "Box", "Environment"});
    int walls = 0;
    int boxes = 0;
    int doors = 0;
    for (int index = 0; index < GridSize(); ++index) {
        const Cell cell = IndexToCoord(index);
        // The ray starts at height 10 and reaches 15 down, so it ends at height -5. It yields one
        // hit, so a cell counts as a wall, a box or a door but not two of them, and the floor
        // count below can be had by subtraction.
        const auto hit =
            engine::Physics::CastRay({CentreAtHeight(cell, BakeHeight), -engine::WorldUp}, BakeReach, obstacles);
        const auto isUnder = [&](std::string_view layer) {
            return hit && hit->object->Layer() == engine::FindLayer(layer);
        };

        Node& node = GetNode(cell);
        node.nodeType = isUnder("Wall") ? NodeType::Wall : NodeType::Floor;
        if (isUnder("Environment")) {
            node.SetBlocksVision(true);
            ++doors;
        } else {
            // A box cell keeps the type Floor but is occupied, while a cell where nothing was hit
            // is freed.
            node.SetOccupied(hit.has_value());
            walls += node.IsWall() ? 1 : 0;
            boxes += isUnder("Box") ? 1 : 0;
        }
    }
    BakeLog.Info(Tint::Plain, "Baked grid: walls={}, boxes={},  doors={}, floor={}, total={}", walls, boxes, doors,
                 GridSize() - walls - boxes - doors, GridSize());
    if (walls == 0) {
        BakeLog.Warning(Tint::Plain,
                        "No walls found. Wall objects need colliders, the 'Wall' layer, and a place inside the grid.");
    }
}

void LevelMap::CycleType(Cell coord) {
    Node& node = GetNode(coord);
    node.nodeType = node.IsWall() ? NodeType::Floor : NodeType::Wall;
    node.SetOccupied(node.IsWall());
}

} // namespace game
