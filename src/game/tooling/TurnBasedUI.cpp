/*
 * Mirrors the TurnManager's state in three labels and a button, and passes clicks on the button
 * back to it. OnStart subscribes UpdateUI to the manager's three events, and UpdateUI rewrites
 * everything from the current state, so it does not matter which event fired.
 */
#include "game/tooling/TurnBasedUI.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/tooling/TurnManager.h"
#include "game/ui/OptionalWidgets.h"

namespace game::ActionPointTurnSystem {

ENGINE_COMPONENT(TurnBasedUI);

void TurnBasedUI::Describe(engine::Schema<TurnBasedUI>& schema) {
    schema.Setting("turnNumberText", &TurnBasedUI::turnNumberText);
    schema.Setting("currentPhaseText", &TurnBasedUI::currentPhaseText);
    schema.Setting("actionsRemainingText", &TurnBasedUI::actionsRemainingText);
    schema.Setting("endTurnButton", &TurnBasedUI::endTurnButton);
    schema.Action("OnEndTurnButtonClicked", &TurnBasedUI::OnEndTurnButtonClicked);
}

void TurnBasedUI::OnCreate() {
    ListenToClick(endTurnButton, this, &TurnBasedUI::OnEndTurnButtonClicked);
}

void TurnBasedUI::OnStart() {
    turnManager = TurnManager::Instance();
    if (!turnManager) {
        engine::Log::Error("TurnManager not found in scene!");
        return;
    }
    // The list holds addresses so that the listeners are added to the manager's own events and not
    // to copies.
    for (engine::Event<>* change :
         {&turnManager->OnTurnChanged, &turnManager->OnActionUsed, &turnManager->OnPhaseChanged}) {
        change->Add(this, &TurnBasedUI::UpdateUI);
    }
    // The manager raises its first events in its own OnStart, which may have run already, so the
    // widgets are filled once by hand.
    UpdateUI();
}

void TurnBasedUI::UpdateUI() {
    if (!turnManager) {
        return;
    }
    const bool isPlayerTurn = turnManager->CurrentPhase() == TurnManager::TurnPhase::PlayerTurn;
    SetText(turnNumberText, fmt::format("Turn: {}", turnManager->CurrentTurnNumber()));
    SetText(currentPhaseText, isPlayerTurn ? "Player Turn" : "Enemy Turn");
    SetText(actionsRemainingText,
            fmt::format("Actions: {}/{}", turnManager->ActionsRemaining(), turnManager->MaxActionsPerTurn()));
    if (endTurnButton) {
        // The button is dead during the enemy's turn. EndPlayerTurn refuses a call in that phase
        // as well.
        endTurnButton->SetInteractable(isPlayerTurn);
    }
}

void TurnBasedUI::OnEndTurnButtonClicked() {
    if (turnManager) {
        turnManager->EndPlayerTurn();
    }
}

} // namespace game::ActionPointTurnSystem
