/*
 * Declares a panel whose visibility depends on both the interface's state and the player's stun,
 * and which looks for the player's status itself instead of using the panel's event hook.
 */
#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Sprite;
class Template;
} // namespace engine

namespace game {

/// Shows an icon with the turns of stun that the player has left.
class PlayerStatusPanel : public UIPanel {
public:
    static void Describe(engine::Schema<PlayerStatusPanel>& schema);

    bool ShouldShowForState(UIStateType state) const override;

private:
    void SubscribeToEvents() override {}
    void OnStart() override;
    // Costs little once subscribed, as the flag then stops any further work.
    void OnFrame() override { SubscribeToPlayer(); }

    void SubscribeToPlayer();
    void OnPlayerStatusChanged();
    void UpdateStatusDisplay();
    void ShowStunIcon(int turns);

    engine::Ref<engine::SceneObject> statusContainer;
    std::shared_ptr<engine::Template> statusIconTemplate;
    std::shared_ptr<engine::Sprite> stunIcon;
    engine::Color stunColor{1.0f, 0.8f, 0.0f, 1.0f};

    // Unset until the first stun, then kept and only switched on and off.
    engine::Ref<engine::SceneObject> currentStunIcon;
    bool subscribedToPlayer = false;
};

} // namespace game
