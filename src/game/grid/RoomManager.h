#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "game/grid/Node.h"
#include "game/grid/RoomData.h"

namespace engine {
class DebugDraw;
}

namespace game {

class LevelMap;

/// Knows the rooms of the level by name and by cell. A room's id is its position in the list.
class RoomManager : public engine::Component {
public:
    static constexpr int NoRoom = -1;
    static void Describe(engine::Schema<RoomManager>& schema);

    const std::vector<Room>& Rooms() const { return rooms; }
    const std::vector<std::string>& RoomNames() const { return roomNames; }

    /// Warns when the cell is in no room. Where rooms overlap, the first one wins.
    int NodeToRoomId(const Node& node) const;
    int LocalCoordToRoomId(Cell coord) const;
    int RoomNameToId(std::string_view name) const;
    std::vector<int> GetNodeIndices(int roomId) const { return rooms.at(static_cast<std::size_t>(roomId)).nodeIndices; }

    void DrawGridCursor(engine::DebugDraw& draw, glm::vec3 position) const;

private:
    void OnCreate() override;
    void DrawRooms(engine::DebugDraw& draw) const;
    void LoadRoom(std::size_t position, RoomData& data);
    int IndexToRoomId(int index) const;

    engine::Ref<LevelMap> levelMap;
    std::vector<std::shared_ptr<RoomData>> roomDataList;
    std::vector<Room> rooms;
    std::vector<std::string> roomNames;
};

} // namespace game
