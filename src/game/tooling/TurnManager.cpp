/*
 * Runs a cycle of two phases: the player spends actions until the turn is ended, then a timed call
 * hands the turn back. State is changed before the matching event is raised, so listeners that
 * read the manager see the new values.
 */
#include "game/tooling/TurnManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"

namespace game::ActionPointTurnSystem {
namespace {

using engine::Log;
constexpr float EnemyTurnSeconds = 1.0f;

} // namespace

ENGINE_COMPONENT(TurnManager);

void TurnManager::Describe(engine::Schema<TurnManager>& schema) {
    schema.Setting("maxActionsPerTurn", &TurnManager::maxActionsPerTurn);
    schema.Action("EndPlayerTurn", &TurnManager::EndPlayerTurn);
}

void TurnManager::OnCreate() {
    if (ClaimInstance()) {
        // A manager that fails to claim the instance keeps zero actions, so TryUseAction refuses.
        actionsRemaining = maxActionsPerTurn;
    }
}

void TurnManager::OnStart() {
    OnTurnChanged.Raise();
    OnPhaseChanged.Raise();
}

bool TurnManager::TryUseAction() {
    if (!CanPerformAction()) {
        Log::Info("Cannot perform action: No actions remaining or not player's turn");
        return false;
    }
    --actionsRemaining;
    OnActionUsed.Raise();
    Log::Info("Action used. Actions remaining: {}", actionsRemaining);
    return true;
}

void TurnManager::EndPlayerTurn() {
    // This also keeps a second call from scheduling another end of the enemy's turn.
    if (currentPhase != TurnPhase::PlayerTurn) {
        Log::Info("Cannot end turn: Not player's turn");
        return;
    }
    Log::Info("Player turn ended");
    currentPhase = TurnPhase::EnemyTurn;
    OnPhaseChanged.Raise();
    CallLater("EndEnemyTurn", EnemyTurnSeconds, [this] { EndEnemyTurn(); });
}

void TurnManager::EndEnemyTurn() {
    Log::Info("Enemy turn ended");
    // Unspent actions do not carry over: with a maximum of 3 and 2 left, the next turn starts with
    // 3.
    actionsRemaining = maxActionsPerTurn;
    currentPhase = TurnPhase::PlayerTurn;
    ++currentTurnNumber;
    OnPhaseChanged.Raise();
    OnTurnChanged.Raise();
    Log::Info("Turn {} started", currentTurnNumber);
}

} // namespace game::ActionPointTurnSystem
