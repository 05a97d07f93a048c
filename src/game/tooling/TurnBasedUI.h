#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game::ActionPointTurnSystem {

class TurnManager;

/// Shows the prototype's turn, phase and actions, and lets the player end the turn.
class TurnBasedUI : public engine::Component {
public:
    static void Describe(engine::Schema<TurnBasedUI>& schema);

    void UpdateUI();
    void OnEndTurnButtonClicked();

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<engine::Label> turnNumberText;
    engine::Ref<engine::Label> currentPhaseText;
    engine::Ref<engine::Label> actionsRemainingText;
    engine::Ref<engine::Button> endTurnButton;
    engine::Ref<TurnManager> turnManager;
};

} // namespace game::ActionPointTurnSystem
