/*
 * Builds the live rooms from the listed assets when the component is created, then answers lookups
 * from cell or name to room id. Names and rooms sit in two lists that share positions, so a
 * position found in one is valid in the other. Cell lookups search each room's indices by
 * bisection, which relies on the sorting done while loading.
 */
#include "game/grid/RoomManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelMap.h"

namespace game {
namespace {

using engine::Tint;
constexpr engine::LogChannel RoomLog{"RoomManager"};

} // namespace

ENGINE_COMPONENT(RoomManager);

void RoomManager::Describe(engine::Schema<RoomManager>& schema) {
    schema.Setting("levelMap", &RoomManager::levelMap);
    schema.Setting("roomDataList", &RoomManager::roomDataList);
}

void RoomManager::OnCreate() {
    if (roomDataList.empty()) {
        RoomLog.Error(Tint::Red, "roomDataList is null or empty! No rooms will be loaded.");
        return;
    }
    RoomLog.Info(Tint::Cyan, "Loading {} rooms...", roomDataList.size());
    // Both lists get their full length up front, so a null entry leaves an empty room in its slot
    // and the rooms after it keep their positions as ids.
    rooms.resize(roomDataList.size());
    roomNames.resize(roomDataList.size());
    for (std::size_t position = 0; position < roomDataList.size(); ++position) {
        if (roomDataList[position]) {
            LoadRoom(position, *roomDataList[position]);
        } else {
            RoomLog.Error(Tint::Red, "Room at index {} is null!", position);
        }
    }
    RoomLog.Info(Tint::Green, "Finished loading {} rooms.", roomDataList.size());
    engine::DebugDraw::OnDraw.Add(this, &RoomManager::DrawRooms);
}

void RoomManager::LoadRoom(std::size_t position, RoomData& data) {
    // Sorts the asset's own list before it is copied: `IndexToRoomId` and the room's `Min` and
    // `Max` need ascending order.
    data.Sort();
    const Room& room = rooms[position] = {data, data.NodeIndices(), static_cast<std::uint8_t>(position)};
    roomNames[position] = data.name;

    const std::span indices{room.nodeIndices};
    // Leaves before `Min` and `Max` are called below, since they read the first and last element
    // and an empty list has neither. The room keeps its id and name.
    if (indices.empty()) {
        RoomLog.Warning(Tint::Yellow, "Room '{}' (ID: {}) has no node indices!", data.name, position);
        return;
    }
    RoomLog.Info(Tint::Cyan, "Loaded room '{}' (ID: {}) with {} nodes, min: {}, max: {}", data.name, position,
                 indices.size(), room.Min(), room.Max());
    RoomLog.Info(Tint::Cyan, "  First indices: [{}...]",
                 fmt::join(indices.first(std::min<std::size_t>(indices.size(), 5)), ", "));
}

int RoomManager::NodeToRoomId(const Node& node) const {
    const int id = IndexToRoomId(node.gridBufferIndex);
    if (id == NoRoom) {
        RoomLog.Warning(Tint::Red, "Node at index {} (coord: {}, {}) not found in any room!", node.gridBufferIndex,
                        node.x, node.y);
    }
    return id;
}

int RoomManager::LocalCoordToRoomId(Cell coord) const {
    // Gives `NoRoom` without a warning, both when no map is set and when no room holds the cell.
    return levelMap ? IndexToRoomId(levelMap->GetIndex(coord)) : NoRoom;
}

int RoomManager::RoomNameToId(std::string_view name) const {
    const auto found = std::ranges::find(roomNames, name);
    return found == roomNames.end() ? NoRoom : static_cast<int>(found - roomNames.begin());
}

int RoomManager::IndexToRoomId(int index) const {
    // Rooms are tried in list order. With indices {4, 5} in room 0 and {5, 6} in room 1, index 5
    // gives 0 and index 6 gives 1.
    const auto found = std::ranges::find_if(
        rooms, [=](const Room& room) { return std::ranges::binary_search(room.nodeIndices, index); });
    return found == rooms.end() ? NoRoom : found->id;
}

} // namespace game
