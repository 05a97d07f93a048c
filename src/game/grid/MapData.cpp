#include "game/grid/MapData.h"

#include "engine/scene/Schema.h"

namespace game {

void LevelNode::Describe(engine::Schema<LevelNode>& schema) {
    schema.Setting("x", &LevelNode::x);
    schema.Setting("y", &LevelNode::y);
    schema.Setting("gridBufferIndex", &LevelNode::gridBufferIndex);
    schema.Setting("type", &LevelNode::type);
    schema.Setting("bitmask", &LevelNode::bitmask);
}

std::vector<Node> ToNodes(std::span<const LevelNode> stored) {
    std::vector<Node> nodes;
    nodes.reserve(stored.size());
    for (const LevelNode& source : stored) {
        Node node;
        node.x = source.x;
        node.y = source.y;
        node.gridBufferIndex = static_cast<int>(nodes.size());
        node.nodeType = source.type;
        node.SetBitmask(source.bitmask);
        node.SetOccupied(node.Occupied() || node.IsWall());
        nodes.push_back(node);
    }
    return nodes;
}

std::vector<LevelNode> ToLevelNodes(std::span<const Node> nodes) {
    std::vector<LevelNode> stored;
    stored.reserve(nodes.size());
    for (const Node& node : nodes) {
        stored.push_back({node.x, node.y, node.gridBufferIndex, node.nodeType, node.Bitmask()});
    }
    return stored;
}

void MapData::Describe(engine::Schema<MapData>& schema) {
    schema.Setting("scale", &MapData::scale);
    schema.Setting("width", &MapData::width);
    schema.Setting("height", &MapData::height);
    schema.Setting("nodes", &MapData::nodes);
    schema.Accepts("walls");
    schema.AfterRead([](MapData& map, const engine::Data& data, engine::Reader& reader) {
        const engine::Data* walls = data.Find("walls");
        if (!walls) {
            return;
        }
        data.AllowOnly({"walls"});
        const engine::FloorPlan& plan = reader.plan;
        map.scale = plan.CellSize();
        map.width = plan.Width();
        map.height = plan.Height();
        for (const Cell cell : plan.CellsWithin(nullptr)) {
            const bool isWall = walls->Text().find(plan.At(cell)) != std::string::npos;
            map.nodes.push_back(
                {cell.x, cell.y, cell.x + cell.y * map.width, isWall ? NodeType::Wall : NodeType::Floor});
        }
    });
}

bool MapData::HasValidData() const {
    return scale > 0.0f && width > 0 && height > 0 && std::ssize(nodes) == std::int64_t{width} * height;
}

void MapData::SaveMapData(float mapScale, int mapWidth, int mapHeight, std::span<const Node> sourceNodes,
                          std::span<const Room> /*rooms*/) {
    scale = mapScale;
    width = mapWidth;
    height = mapHeight;
    nodes = ToLevelNodes(sourceNodes);
}

void MapData::ClearData() {
    nodes.clear();
    width = 0;
    height = 0;
    scale = 1.0f;
}

} // namespace game
