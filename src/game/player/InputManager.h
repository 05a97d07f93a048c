#pragma once

#include "engine/scene/Component.h"
#include "game/player/GameInputActions.h"

namespace game {

/// Owns the game's input actions, and keeps those of the player and the interface enabled for as long as it is.
class InputManager : public engine::Component {
public:
    GameInputActions::PlayerActions& PlayerActions() { return inputActions.player; }
    GameInputActions::UIActions& UIActions() { return inputActions.ui; }
    /// The actions are made with the component, so that a broken file stops the load and nobody comes too early.
    static bool IsInitialized() { return true; }

private:
    void OnEnable() override;
    void OnDisable() override;

    GameInputActions inputActions;
};

} // namespace game
