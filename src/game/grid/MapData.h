#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Assets.h"
#include "game/grid/Node.h"
#include "game/grid/RoomData.h"

namespace engine {
class FloorPlan;
template <class T>
class Schema;
} // namespace engine

namespace game {

/// One stored cell.
struct LevelNode {
    static void Describe(engine::Schema<LevelNode>& schema);

    int x = 0;
    int y = 0;
    int gridBufferIndex = 0;
    NodeType type = NodeType::Floor;
    std::uint8_t bitmask = 0;
    /// Only a floor plan sets it.
    bool hasFurniture = false;
};

/// Live cells from stored ones: each takes its position in the list as its index, and a wall is occupied.
std::vector<Node> ToNodes(std::span<const LevelNode> stored);
std::vector<LevelNode> ToLevelNodes(std::span<const Node> nodes);

/// Where stored cells fail to make a grid, and what was expected there.
struct GridFault {
    /// "scale", "width", "height" or the member that lists the cells.
    std::string_view member = {};
    /// For a fault of one cell, its position in the list.
    std::optional<std::size_t> cell = {};
    /// The cell's member at fault, or empty for the whole cell.
    std::string_view cellMember = {};
    /// Such as "a whole number above 0".
    std::string expected = {};
    /// Told after what was expected when the value at fault would not show it by itself.
    std::string found = {};
    /// The fault in words, after the name of what has it, such as "has a width of 0 and a height of 2".
    std::string problem = {};
    /// The grid's measures are at fault rather than its content, so a map asset that has it is read, and yields to
    /// the default grid.
    bool leavesDefaultGrid = false;
};

/// The first thing that keeps stored cells, listed under `cellsKey`, from making a grid, if any. A grid has sides of 1
/// to `LevelMap::MaxSide` cells, a scale that `LevelMap::ExpectedScale` takes, and each of its cells once, row by row,
/// each with its own x and y. The index that a cell stores is not read: each takes its position in the list.
std::optional<GridFault> FindGridFault(float scale, int width, int height, std::span<const LevelNode> nodes,
                                       std::string_view cellsKey);
/// Throws a `DataError` at the place of `fault` in `grid`.
[[noreturn]] void RefuseGrid(const engine::Data& grid, const GridFault& fault);

/// A stored level. Written in a scene as {"walls": "# ", "furniture": "T"}, it is that scene's floor plan. Furniture is
/// occupied floor: sight and light pass it, and crew go round it once they have seen it.
class MapData : public engine::Asset {
public:
    static constexpr std::string_view Folder = "maps";
    static void Describe(engine::Schema<MapData>& schema);

    float Scale() const { return scale; }
    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<LevelNode>& Nodes() const { return nodes; }

    bool HasValidData() const { return Fault().empty(); }
    /// Why the map cannot be used, such as "has a width of 0", or empty when it can.
    std::string Fault() const;
    void ClearData();
    /// Rooms have assets of their own, and are not stored.
    void SaveMapData(float mapScale, int mapWidth, int mapHeight, std::span<const Node> sourceNodes,
                     std::span<const Room> rooms = {});

private:
    void TakeFloorPlan(const engine::FloorPlan& plan, const engine::Data& legend);

    float scale = 1.0f;
    int width = 0;
    int height = 0;
    std::vector<LevelNode> nodes;
};

} // namespace game
