/*
 * Keeps a level's cells in their stored form and converts them to and from the nodes of a running
 * map. The cells come from a list in the data, from a drawn floor plan or from a live grid, and
 * end up in the same fields. FindGridFault judges them in one place: while data is read,
 * RefuseGrid turns some faults into errors at the entry to blame, and Fault words the first one
 * for a log.
 */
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
        // Numbered anew by place in the list; the stored index is not used.
        node.gridBufferIndex = static_cast<int>(nodes.size());
        node.nodeType = source.type;
        node.hasFurniture = source.hasFurniture;
        node.SetBitmask(source.bitmask);
        // Comes after type, furniture and bitmask are set: the node is asked whether it is
        // occupied in that state, and the answer is written back.
        node.SetOccupied(node.Occupied());
        nodes.push_back(node);
    }
    return nodes;
}

std::vector<LevelNode> ToLevelNodes(std::span<const Node> nodes) {
    std::vector<LevelNode> stored;
    stored.reserve(nodes.size());
    for (const Node& node : nodes) {
        // The values go in by position, so their order has to match the members of LevelNode.
        stored.push_back({node.x, node.y, node.gridBufferIndex, node.nodeType, node.Bitmask(), node.hasFurniture});
    }
    return stored;
}

// Reports the first fault, and the order matters: the sides have to be above 0 before the cells
// are divided by the width, and the count has to be right before places are matched with cells.
// leavesDefaultGrid marks the faults that do not stop the reading of the data.
std::optional<GridFault> FindGridFault(float scale, int width, int height, std::span<const LevelNode> nodes,
                                       std::string_view cellsKey) {
    const std::pair<std::string_view, int> sides[]{{"width", width}, {"height", height}};
    const std::string measures = fmt::format("has a width of {} and a height of {}", width, height);
    for (const auto& [side, size] : sides) {
        if (size < 1) {
            return GridFault{
                .member = side, .expected = "a whole number above 0", .problem = measures, .leavesDefaultGrid = true};
        }
    }
    for (const auto& [side, size] : sides) {
        if (size > LevelMap::MaxSide) {
            return GridFault{
                .member = side, .expected = fmt::format("at most {} cells", LevelMap::MaxSide), .problem = measures};
        }
    }
    if (std::optional<std::string> expected = LevelMap::ExpectedScale(scale, width, height)) {
        return GridFault{.member = "scale",
                         .expected = *expected,
                         .problem = fmt::format("has a scale of {}: expected {}", scale, *expected),
                         .leavesDefaultGrid = true};
    }
    if (std::ssize(nodes) != std::int64_t{width} * height) {
        return GridFault{.member = cellsKey,
                         .expected = fmt::format("a list of {} x {} cells", width, height),
                         .problem = fmt::format("holds {} {}, where {} x {} need {}", nodes.size(),
                                                nodes.size() == 1 ? "cell" : "cells", width, height,
                                                std::int64_t{width} * height),
                         .leavesDefaultGrid = true};
    }
    for (std::size_t place = 0; place < nodes.size(); ++place) {
        const LevelNode& node = nodes[place];
        // The sides are at most 1024 here, so place stays below 1,048,576 and fits an int. With a
        // width of 10, place 23 has to hold the cell (3, 2).
        const int position = static_cast<int>(place);
        const Cell cell{position % width, position / width};
        GridFault fault{.member = cellsKey, .cell = place};
        if (node.x < 0 || node.x >= width) {
            fault.cellMember = "x";
            fault.expected = fmt::format("a column from 0 to {}", width - 1);
        } else if (node.y < 0 || node.y >= height) {
            fault.cellMember = "y";
            fault.expected = fmt::format("a row from 0 to {}", height - 1);
        } else if (node.type > NodeType::None) {
            fault.cellMember = "type";
            fault.expected = fmt::format("a whole number from 0 to {}", static_cast<int>(NodeType::None));
        } else if (Cell{node.x, node.y} != cell) {
            // Both coordinates are in range but belong to another place, so neither member alone
            // is to blame: cellMember stays empty and found holds the pair.
            fault.expected = fmt::format("the cell {}, as the cells come row by row, each once", cell);
            fault.found = fmt::format("{}", Cell{node.x, node.y});
        } else {
            continue;
        }
        // Reads, for example, "has at nodes/23/x: expected a column from 0 to 9".
        fault.problem = fmt::format("has at {}/{}{}{}: expected {}", cellsKey, place,
                                    fault.cellMember.empty() ? "" : "/", fault.cellMember, fault.expected);
        return fault;
    }
    return std::nullopt;
}

void RefuseGrid(const engine::Data& grid, const GridFault& fault) {
    const engine::Data& measure = grid.At(fault.member);
    // Narrows the place of the error step by step, from the member to the cell in its list and to
    // the cell's own member, as far as the fault names them.
    const engine::Data& cell = fault.cell ? measure.Items()[*fault.cell] : measure;
    const engine::Data& place = fault.cellMember.empty() ? cell : cell.At(fault.cellMember);
    if (fault.found.empty()) {
        place.Expected(fault.expected);
    }
    place.Fail(fmt::format("expected {}, found {}", fault.expected, fault.found));
}

void MapData::Describe(engine::Schema<MapData>& schema) {
    schema.Setting("scale", &MapData::scale);
    schema.Setting("width", &MapData::width);
    schema.Setting("height", &MapData::height);
    schema.Setting("nodes", &MapData::nodes);
    // These two have no field here: TakeFloorPlan reads them as the characters that mark such
    // cells.
    schema.Accepts("walls");
    schema.Accepts("furniture");
    schema.AfterRead([](MapData& map, const engine::Data& data, engine::Reader& reader) {
        if (data.Find("walls") || data.Find("furniture")) {
            map.TakeFloorPlan(reader.plan, data);
        }
        // Measures that the map would not use leave it the default grid, as it says when the map starts.
        if (const std::optional<GridFault> fault = FindGridFault(map.scale, map.width, map.height, map.nodes, "nodes");
            fault && !fault->leavesDefaultGrid && data.Find("nodes")) {
            RefuseGrid(data, *fault);
        }
    });
}

void MapData::TakeFloorPlan(const engine::FloorPlan& plan, const engine::Data& legend) {
    // The plan itself gives scale, width, height and cells, so the same data may not state them as
    // well.
    legend.AllowOnly({"walls", "furniture"});
    scale = plan.CellSize();
    width = plan.Width();
    height = plan.Height();
    // The default cell size suits every plan.
    if (const std::optional<std::string> expected = LevelMap::ExpectedScale(scale, width, height);
        expected && plan.CellSizeGiven()) {
        plan.CellSizeGiven()->Expected(*expected);
    }
    for (const Cell cell : plan.CellsWithin(nullptr)) {
        const auto isAmong = [&](std::string_view kind) {
            // A kind that the legend leaves out matches no cell. With "#+" for walls, both # and +
            // make a wall.
            const engine::Data* characters = legend.Find(kind);
            return characters && characters->Text().find(plan.At(cell)) != std::string::npos;
        };
        nodes.push_back({cell.x, cell.y, cell.x + cell.y * width, isAmong("walls") ? NodeType::Wall : NodeType::Floor,
                         0, isAmong("furniture")});
    }
}

// Empty when there is no fault. The text continues a sentence that the caller has begun, as
// LevelMap does with "The map data".
std::string MapData::Fault() const {
    const std::optional<GridFault> fault = FindGridFault(scale, width, height, nodes, "nodes");
    if (!fault) {
        return {};
    }
    return name.empty() ? fault->problem : fmt::format("{}/{}.json {}", Folder, name, fault->problem);
}

// Stores what it is given unchecked; a count of nodes that does not match the sides shows up
// later, in FindGridFault.
void MapData::SaveMapData(float mapScale, int mapWidth, int mapHeight, std::span<const Node> sourceNodes,
                          std::span<const Room> /*rooms*/) {
    scale = mapScale;
    width = mapWidth;
    height = mapHeight;
    nodes = ToLevelNodes(sourceNodes);
}

void MapData::ClearData() {
    // With a width of 0, FindGridFault reports a fault that leaves the default grid.
    nodes.clear();
    width = 0;
    height = 0;
    scale = 1.0f;
}

} // namespace game
