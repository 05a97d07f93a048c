/*
 * Watches one animator state: entering it rearms the report, updates compare the state's time with
 * the action point, and leaving it reports the end. Both reports go to the controller found on the
 * animator's object, and the action point is also raised as a static event.
 */
#include "game/animation/AnimationEventDispatcher.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "game/animation/PlayerAnimationController.h"

namespace game {

ENGINE_STATE_BEHAVIOUR(AnimationEventDispatcher);

void AnimationEventDispatcher::Describe(engine::Schema<AnimationEventDispatcher>& schema) {
    schema.Setting("interactionType", &AnimationEventDispatcher::interactionType);
    schema.Setting("triggerTime", &AnimationEventDispatcher::triggerTime).Between(0.0f, 1.0f);
    schema.Setting("fireOncePerEntry", &AnimationEventDispatcher::fireOncePerEntry);
}

void AnimationEventDispatcher::OnStateEnter(engine::Animator& animator) {
    hasFired = false;
    if (!cachedController) {
        cachedController = animator.Object().Get<PlayerAnimationController>();
    }
}

// With `triggerTime` 0.5, a first update at 1.2 fires at once. When repeats are allowed, 1.3 then
// counts as 0.3 and stays silent, while 1.6 counts as 0.6 and fires.
void AnimationEventDispatcher::OnStateUpdate(engine::Animator& /*animator*/, float normalizedTime) {
    if (interactionType == AnimationInteractionType::None || (hasFired && fireOncePerEntry)) {
        return;
    }
    // The first report goes by the whole time, so that a long frame cannot leap over the action point.
    if ((hasFired ? std::fmod(normalizedTime, 1.0f) : normalizedTime) >= triggerTime) {
        hasFired = true;
        OnInteractionEvent.Raise(interactionType);
        if (cachedController) {
            cachedController->OnAnimationEventTriggered(interactionType);
        }
    }
}

void AnimationEventDispatcher::OnStateExit(engine::Animator& /*animator*/) {
    // Sent even if the action point was never reached.
    if (cachedController) {
        cachedController->OnAnimationStateExited(interactionType);
    }
}

} // namespace game
