#pragma once

#include "game/ui/UIPanel.h"

namespace engine {
class Label;
}

namespace game {

/// Shows how many actions the player has taken, and a word on the turn's state.
class TurnSystemPanel : public UIPanel {
public:
    static void Describe(engine::Schema<TurnSystemPanel>& schema);

    bool ShouldShowForState(UIStateType /*state*/) const override { return true; }

private:
    void SubscribeToEvents() override {}
    void OnStart() override;
    void ShowActionCount() const;
    void ShowReady() const;

    engine::Ref<engine::Label> actionCountText;
    engine::Ref<engine::Label> statusText;
};

} // namespace game
