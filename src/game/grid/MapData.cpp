#include "game/grid/MapData.h"

#include "engine/scene/Schema.h"
#include "game/grid/LevelMap.h"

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

void RefuseCellsOutsideTheGrid(const engine::Data& grid, std::string_view cellsKey, int width, int height,
                               std::span<const LevelNode> nodes) {
    for (const auto& [side, size] : {std::pair{"width", width}, std::pair{"height", height}}) {
        if (size > LevelMap::MaxSide) {
            grid.At(side).Expected(fmt::format("at most {} cells", LevelMap::MaxSide));
        }
    }
    const std::span<const engine::Data> records = grid.At(cellsKey).Items();
    for (std::size_t index = 0; index < records.size(); ++index) {
        const LevelNode& node = nodes[index];
        const engine::Data& record = records[index];
        if (node.x < 0 || node.x >= width) {
            record.At("x").Expected(fmt::format("a column from 0 to {}", width - 1));
        }
        if (node.y < 0 || node.y >= height) {
            record.At("y").Expected(fmt::format("a row from 0 to {}", height - 1));
        }
    }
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
        // Data that the map would not use leaves it the default grid, as it says when the map starts.
        if (data.Find("nodes") && map.HasValidData()) {
            RefuseCellsOutsideTheGrid(data, "nodes", map.width, map.height, map.nodes);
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

std::string MapData::Fault() const {
    std::string problem;
    if (!(scale > 0.0f)) {
        problem = fmt::format("has a scale of {}", scale);
    } else if (width <= 0 || height <= 0) {
        problem = fmt::format("has a width of {} and a height of {}", width, height);
    } else if (std::ssize(nodes) != std::int64_t{width} * height) {
        problem = fmt::format("holds {} {}, where {} x {} need {}", nodes.size(), nodes.size() == 1 ? "cell" : "cells",
                              width, height, std::int64_t{width} * height);
    }
    return problem.empty() || name.empty() ? problem : fmt::format("{}/{}.json {}", Folder, name, problem);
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
