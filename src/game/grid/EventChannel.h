#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"

namespace game {

class GridCharacterController;
class RoomManager;

/// Announces when an action has brought the player into another room, or out of all of them.
class EventChannel : public engine::Component, public engine::Singleton<EventChannel> {
public:
    /// With the room's id, or `RoomManager::NoRoom`. The first action of a scene always raises it.
    engine::Event<int> OnRoomEntered;

    void TriggerRoomEnter(int roomId) const { OnRoomEntered.Raise(roomId); }

private:
    void OnCreate() override;
    void OnStart() override;
    void CheckPlayerRoom();

    engine::Ref<RoomManager> roomManager;
    engine::Ref<GridCharacterController> player;
    std::optional<int> lastPlayerRoomId;
};

} // namespace game
