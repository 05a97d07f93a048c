/*
 * Enables and disables the player and interface actions together, following the component's own
 * enabled state.
 */
#include "game/player/InputManager.h"

#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(InputManager);

void InputManager::OnEnable() {
    PlayerActions().Enable();
    UIActions().Enable();
}

void InputManager::OnDisable() {
    PlayerActions().Disable();
    UIActions().Disable();
}

} // namespace game
