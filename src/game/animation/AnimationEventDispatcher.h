#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/animation/AnimationInteractionType.h"

namespace engine {
template <class T>
class Schema;
}

namespace game {

class PlayerAnimationController;

/// Sits on a state of the monster's animator, and reports its action point and its end to the controller.
class AnimationEventDispatcher : public engine::StateBehaviour {
public:
    static void Describe(engine::Schema<AnimationEventDispatcher>& schema);

    static inline engine::Event<AnimationInteractionType> OnInteractionEvent;

private:
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateUpdate(engine::Animator& animator, float normalizedTime) override;
    void OnStateExit(engine::Animator& animator) override;

    AnimationInteractionType interactionType = AnimationInteractionType::None;
    /// The action point, as a fraction of one pass through the state.
    float triggerTime = 0.5f;
    /// Otherwise every update from the action point to the end of a pass reports it.
    bool fireOncePerEntry = true;

    bool hasFired = false;
    engine::Ref<PlayerAnimationController> cachedController;
};

} // namespace game
