/*
 * Loads the asset into the base, in which the wrappers then find their maps.
 */
#include "game/player/GameInputActions.h"

#include "engine/input/ActionsAsset.h"
#include "engine/scene/Schema.h"

namespace game {

GameInputActions::GameInputActions() : InputActions(engine::LoadAsset<engine::ActionsAsset>("GameActions")) {}

} // namespace game
