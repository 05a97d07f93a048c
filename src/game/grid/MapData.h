#pragma once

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

/// Throws a `DataError` at a side of `grid` longer than a grid may be, or at one of its stored cells that lies outside
/// it. The records under `cellsKey` come first among `nodes`, in the same order.
void RefuseCellsOutsideTheGrid(const engine::Data& grid, std::string_view cellsKey, int width, int height,
                               std::span<const LevelNode> nodes);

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
