#include "game/tooling/TurnBasedUI.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/tooling/TurnManager.h"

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
    if (endTurnButton) {
        endTurnButton->onClick.Add(this, &TurnBasedUI::OnEndTurnButtonClicked);
    }
}

void TurnBasedUI::OnStart() {
    turnManager = TurnManager::Instance();
    if (!turnManager) {
        engine::Log::Error("TurnManager not found in scene!");
        return;
    }
    for (engine::Event<>* change :
         {&turnManager->OnTurnChanged, &turnManager->OnActionUsed, &turnManager->OnPhaseChanged}) {
        change->Add(this, &TurnBasedUI::UpdateUI);
    }
    UpdateUI();
}

void TurnBasedUI::UpdateUI() {
    if (!turnManager) {
        return;
    }
    const bool isPlayerTurn = turnManager->CurrentPhase() == TurnManager::TurnPhase::PlayerTurn;
    if (turnNumberText) {
        turnNumberText->SetText(fmt::format("Turn: {}", turnManager->CurrentTurnNumber()));
    }
    if (currentPhaseText) {
        currentPhaseText->SetText(isPlayerTurn ? "Player Turn" : "Enemy Turn");
    }
    if (actionsRemainingText) {
        actionsRemainingText->SetText(
            fmt::format("Actions: {}/{}", turnManager->ActionsRemaining(), turnManager->MaxActionsPerTurn()));
    }
    if (endTurnButton) {
        endTurnButton->SetInteractable(isPlayerTurn);
    }
}

void TurnBasedUI::OnEndTurnButtonClicked() {
    if (turnManager) {
        turnManager->EndPlayerTurn();
    }
}

} // namespace game::ActionPointTurnSystem
