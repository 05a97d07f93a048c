/*
 * Registers the monster's controller with the engine, building on the shared `AnimationController`
 * and requiring an animator on its object.
 */
#include "game/animation/PlayerAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(PlayerAnimationController);

void PlayerAnimationController::Describe(engine::Schema<PlayerAnimationController>& schema) {
    schema.Extends<AnimationController>();
    schema.Requires<engine::Animator>();
}

} // namespace game
