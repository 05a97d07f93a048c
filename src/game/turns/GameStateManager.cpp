/*
 * Watches the deaths of crew and player and turns them into one final result. OnStart subscribes
 * to each status; a crew death leads to a recount in CheckWinCondition, while the player's death
 * goes straight to Declare. Whichever result reaches Declare first stays, since playerWon is never
 * reset here.
 */
#include "game/turns/GameStateManager.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/crew/GridEnemy.h"
#include "game/player/GridCharacterController.h"
#include "game/turns/EntityStatus.h"

namespace game::GameState {

using engine::Tint;

ENGINE_COMPONENT(GameStateManager);

void GameStateManager::Describe(engine::Schema<GameStateManager>& schema) {
    schema.Setting("debugMode", &GameStateManager::debugMode);
}

void GameStateManager::OnStart() {
    const std::vector<GridEnemy*> crew = engine::Scene::Get().All<GridEnemy>();
    for (const GridEnemy* enemy : crew) {
        // A crew member without a status is not listened to, and the count of the living leaves it
        // out too.
        if (StatusSystem::EntityStatus* status = enemy->GetEntityStatus()) {
            status->OnDeath.Add(this, &GameStateManager::CheckWinCondition);
        }
    }
    debugMode.Info(Tint::Green, "Subscribed to {} enemies.", crew.size());

    const GridCharacterController* player = GridCharacterController::Instance();
    if (player && player->GetEntityStatus()) {
        player->GetEntityStatus()->OnDeath.Add(this, [this] { Declare(false); });
    }
    debugMode.Info(Tint::Green, "Subscribed to events.");
}

void GameStateManager::CheckWinCondition() {
    if (playerWon.has_value()) {
        return;
    }
    debugMode.Info(Tint::Green, "Enemy died, checking win condition.");
    const std::vector<GridEnemy*> crew = engine::Scene::Get().All<GridEnemy>();
    // Counts afresh at each death instead of keeping a tally. With three crew of whom two are
    // dead, alive is 1 and the game goes on.
    const auto alive = std::ranges::count_if(
        crew, [](const GridEnemy* enemy) { return enemy->GetEntityStatus() && !enemy->IsDead(); });
    // The second test keeps an empty crew list, where alive is also 0, from counting as a win.
    if (alive == 0 && !crew.empty()) {
        Declare(true);
    }
    debugMode.Info(Tint::Green, "Enemies alive: {}/{}", alive, crew.size());
}

void GameStateManager::Declare(bool won) {
    if (playerWon.has_value()) {
        return;
    }
    // Stored before the events go out, so listeners can read HasPlayerWon and a death that they
    // cause cannot declare a second result.
    playerWon = won;
    if (won) {
        debugMode.Info(Tint::Yellow, "PLAYER WIN! All enemies defeated!");
        OnPlayerWin.Raise();
    } else {
        debugMode.Info(Tint::Red, "PLAYER LOSE! Player was killed!");
        OnPlayerLose.Raise();
    }
    if (GridCharacterController* player = GridCharacterController::Instance()) {
        player->LockMovement();
    }
}

} // namespace game::GameState
