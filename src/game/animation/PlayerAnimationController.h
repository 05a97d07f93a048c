#pragma once

#include "game/animation/AnimationController.h"

namespace game {

/// The monster's animation controller, to which the `AnimationEventDispatcher`s on its animator's states report.
class PlayerAnimationController : public AnimationController {
public:
    static void Describe(engine::Schema<PlayerAnimationController>& schema);
};

} // namespace game
