/*
 * Declares the turn state of the prototype and the events that announce its changes. Other
 * components ask CanPerformAction or call TryUseAction to spend an action, and EndPlayerTurn to
 * pass the turn.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"

namespace game::ActionPointTurnSystem {

/// The turns of the action-point prototype: the player spends actions, then the enemy has a second.
class TurnManager : public engine::Component, public engine::Singleton<TurnManager> {
public:
    enum class TurnPhase { PlayerTurn, EnemyTurn };

    static void Describe(engine::Schema<TurnManager>& schema);

    engine::Event<> OnTurnChanged;
    engine::Event<> OnActionUsed;
    engine::Event<> OnPhaseChanged;

    int MaxActionsPerTurn() const { return maxActionsPerTurn; }
    int CurrentTurnNumber() const { return currentTurnNumber; }
    int ActionsRemaining() const { return actionsRemaining; }
    TurnPhase CurrentPhase() const { return currentPhase; }

    bool CanPerformAction() const { return currentPhase == TurnPhase::PlayerTurn && actionsRemaining > 0; }
    // Returns false and changes nothing when no action may be taken. Using up the last action does
    // not end the turn; that takes a call to EndPlayerTurn.
    bool TryUseAction();
    void EndPlayerTurn();
    void EndEnemyTurn();

private:
    void OnCreate() override;
    void OnStart() override;

    int maxActionsPerTurn = 1;
    int currentTurnNumber = 1;
    int actionsRemaining = 0;
    TurnPhase currentPhase = TurnPhase::PlayerTurn;
};

} // namespace game::ActionPointTurnSystem
