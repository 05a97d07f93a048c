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
        node.hasFurniture = source.hasFurniture;
        node.SetBitmask(source.bitmask);
        node.SetOccupied(node.Occupied());
        nodes.push_back(node);
    }
    return nodes;
}

std::vector<LevelNode> ToLevelNodes(std::span<const Node> nodes) {
    std::vector<LevelNode> stored;
    stored.reserve(nodes.size());
    for (const Node& node : nodes) {
        stored.push_back({node.x, node.y, node.gridBufferIndex, node.nodeType, node.Bitmask(), node.hasFurniture});
    }
    return stored;
}

void MapData::Describe(engine::Schema<MapData>& schema) {
    schema.Setting("scale", &MapData::scale);
    schema.Setting("width", &MapData::width);
    schema.Setting("height", &MapData::height);
    schema.Setting("nodes", &MapData::nodes);
    schema.Accepts("walls");
    schema.Accepts("furniture");
    schema.AfterRead([](MapData& map, const engine::Data& data, engine::Reader& reader) {
        if (data.Find("walls") || data.Find("furniture")) {
            map.TakeFloorPlan(reader.plan, data);
        }
    });
}

void MapData::TakeFloorPlan(const engine::FloorPlan& plan, const engine::Data& legend) {
    legend.AllowOnly({"walls", "furniture"});
    scale = plan.CellSize();
    width = plan.Width();
    height = plan.Height();
    for (const Cell cell : plan.CellsWithin(nullptr)) {
        const auto isAmong = [&](std::string_view kind) {
            const engine::Data* characters = legend.Find(kind);
            return characters && characters->Text().find(plan.At(cell)) != std::string::npos;
        };
        nodes.push_back({cell.x, cell.y, cell.x + cell.y * width, isAmong("walls") ? NodeType::Wall : NodeType::Floor,
                         0, isAmong("furniture")});
    }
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
