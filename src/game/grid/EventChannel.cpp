/*
 * Compares the player's room with the last one announced after each player action, and raises
 * OnRoomEntered when they differ. Without a player or room manager it stays silent and keeps the
 * last room.
 */
#include "game/grid/EventChannel.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/grid/RoomManager.h"
#include "game/player/GridCharacterController.h"
#include "game/turns/ReactiveTurnManager.h"

namespace game {

ENGINE_COMPONENT(EventChannel);

void EventChannel::OnCreate() {
    // The first channel stays the instance, whereas a new AreaManager replaces the old one.
    if (!Instance()) {
        TakeOverInstance();
    }
}

void EventChannel::OnStart() {
    engine::FindIfUnset(roomManager);
    engine::FindIfUnset(player);
    ReactiveTurnSystem::ListenToPlayerActions(this, &EventChannel::CheckPlayerRoom);
}

void EventChannel::CheckPlayerRoom() {
    if (!player || !roomManager) {
        return;
    }
    const int roomId = roomManager->LocalCoordToRoomId(player->LocalCoord());
    if (roomId != lastPlayerRoomId) {
        engine::Log::Info("Player {} is on {}", player->Object().Name(), roomId);
        TriggerRoomEnter(roomId);
        lastPlayerRoomId = roomId;
    }
}

} // namespace game
