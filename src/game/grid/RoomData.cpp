/*
 * Fills a room's cell list and its box from stored data, and edits them afterwards. List and box
 * are kept separately: adding or removing an index does not touch the box, while clearing the room
 * resets both.
 */
#include "game/grid/RoomData.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace game {

void RoomData::Describe(engine::Schema<RoomData>& schema) {
    schema.Setting("name", &RoomData::name);
    schema.Setting("nodeIndices", &RoomData::nodeIndices);
    schema.Setting("xMin", &RoomData::xMin);
    schema.Setting("yMin", &RoomData::yMin);
    schema.Setting("xMax", &RoomData::xMax);
    schema.Setting("yMax", &RoomData::yMax);
    schema.Accepts("within");
    schema.AfterRead([](RoomData& room, const engine::Data& data, engine::Reader& reader) {
        // The cells of `within` are added to those already read from `nodeIndices`, without a
        // check for duplicates. The index is row-major over the floor plan: with a plan 10 wide,
        // cell (3, 2) becomes 3 + 2 * 10 = 23.
        if (const engine::Data* within = data.Find("within")) {
            for (const engine::Cell cell : reader.plan.CellsWithin(within)) {
                room.nodeIndices.push_back(cell.x + cell.y * reader.plan.Width());
                room.UpdateBounds(cell.x, cell.y);
            }
        }
    });
}

void RoomData::AddNode(int index) {
    if (std::ranges::find(nodeIndices, index) == nodeIndices.end()) {
        nodeIndices.push_back(index);
    }
}

bool RoomData::RemoveNode(int index) {
    return std::erase(nodeIndices, index) > 0;
}

void RoomData::ClearNodes() {
    nodeIndices.clear();
    ResetBounds();
}

void RoomData::ResetBounds() {
    // Assigns only the `RoomBounds` base, so the name and the indices stay.
    static_cast<RoomBounds&>(*this) = {};
}

void RoomData::UpdateBounds(int x, int y) {
    // From the empty box (255, 255, 0, 0) the first cell sets both corners: (3, 2) gives 3, 2, 3,
    // 2. Later cells can only widen it.
    xMin = static_cast<std::uint8_t>(std::min<int>(xMin, x));
    yMin = static_cast<std::uint8_t>(std::min<int>(yMin, y));
    xMax = static_cast<std::uint8_t>(std::max<int>(xMax, x));
    yMax = static_cast<std::uint8_t>(std::max<int>(yMax, y));
}

void RoomData::Sort() {
    std::ranges::sort(nodeIndices);
}

int RoomData::Min() {
    Sort();
    return nodeIndices.empty() ? -1 : nodeIndices.front();
}

int RoomData::Max() {
    Sort();
    return nodeIndices.empty() ? -1 : nodeIndices.back();
}

} // namespace game
