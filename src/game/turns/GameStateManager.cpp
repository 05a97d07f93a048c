#include "game/turns/GameStateManager.h"

#include <utility>

#include "engine/scene/Schema.h"
#include "game/player/GridCharacterController.h"
#include "game/turns/EntityStatus.h"

namespace game::GameState {

using engine::Tint;

ENGINE_COMPONENT(GameStateManager);

void GameStateManager::Describe(engine::Schema<GameStateManager>& schema) {
    schema.Setting("debugMode", &GameStateManager::debugMode);
}

void GameStateManager::OnStart() {
    const GridCharacterController* player = GridCharacterController::Instance();
    if (player && player->GetEntityStatus()) {
        player->GetEntityStatus()->OnDeath.Add(
            this, [this] { Declare(OnPlayerLose, Tint::Red, "PLAYER LOSE! Player was killed!"); });
    }
    debugMode.Info(Tint::Green, "Subscribed to events.");
}

void GameStateManager::Declare(const engine::Event<>& result, Tint tint, std::string_view announcement) {
    if (std::exchange(gameEnded, true)) {
        return;
    }
    debugMode.Info(tint, "{}", announcement);
    result.Raise();
    if (GridCharacterController* player = GridCharacterController::Instance()) {
        player->LockMovement();
    }
}

} // namespace game::GameState
