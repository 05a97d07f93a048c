/*
 * Extends the base controller with a crew member's own states and with argument-free receivers
 * that forward to the base's two reporting methods. A trigger starts an interaction, an `Event`
 * receiver then runs its callback and a `Complete` receiver marks its end.
 */
#pragma once

#include "game/animation/AnimationController.h"

namespace game {

/// A crew member's animation controller. Events in its clips report the action points and the ends.
class EnemyAnimationController : public AnimationController {
public:
    static void Describe(engine::Schema<EnemyAnimationController>& schema);

    /// Does nothing for one who is dead already, and the callback never runs.
    void TriggerDie(Callback onEventFired = {});
    // Sets the stunned pose at once; the callback waits for `OnStunEvent`.
    void TriggerStun(Callback onEventFired = {});
    void TriggerUnstun(Callback onEventFired = {});
    void TriggerBeingGrabbed(Callback onEventFired = {});
    void TriggerBeingReleased(Callback onEventFired = {});
    // Leaves the pose flags alone.
    void TriggerAttack(Callback onEventFired = {});

    // These change the pose without playing an interaction.

    void SetDeadImmediate();
    // Passing false clears the pose without the `Unstun` interaction.
    void SetStunnedImmediate(bool stunned);
    void SetGrabbedImmediate(bool grabbed);

    // The receivers of clip events.

    void OnDieEvent() { OnAnimationEventTriggered(AnimationInteractionType::Die); }
    void OnStunEvent() { OnAnimationEventTriggered(AnimationInteractionType::Stun); }
    void OnUnstunEvent() { OnAnimationEventTriggered(AnimationInteractionType::Unstun); }
    void OnAttackEvent() { OnAnimationEventTriggered(AnimationInteractionType::Attack); }
    void OnBeingGrabbedEvent() { OnAnimationEventTriggered(AnimationInteractionType::BeingGrabbed); }
    void OnBeingReleasedEvent() { OnAnimationEventTriggered(AnimationInteractionType::BeingReleased); }
    // `GrabEnemy` and `ReleaseObject` are triggered by the base class's own methods, so their
    // receivers serve those.
    void OnGrabEnemyEvent() { OnAnimationEventTriggered(AnimationInteractionType::GrabEnemy); }
    void OnReleaseEvent() { OnAnimationEventTriggered(AnimationInteractionType::ReleaseObject); }

    // Has an effect only while the interaction is still the current one and its trigger is no
    // longer set.
    void OnDieComplete() { OnAnimationStateExited(AnimationInteractionType::Die); }
    void OnStunComplete() { OnAnimationStateExited(AnimationInteractionType::Stun); }
    void OnUnstunComplete() { OnAnimationStateExited(AnimationInteractionType::Unstun); }
    void OnAttackComplete() { OnAnimationStateExited(AnimationInteractionType::Attack); }
    void OnBeingGrabbedComplete() { OnAnimationStateExited(AnimationInteractionType::BeingGrabbed); }
    void OnBeingReleasedComplete() { OnAnimationStateExited(AnimationInteractionType::BeingReleased); }
    void OnGrabEnemyComplete() { OnAnimationStateExited(AnimationInteractionType::GrabEnemy); }
    void OnReleaseComplete() { OnAnimationStateExited(AnimationInteractionType::ReleaseObject); }

private:
    // Plays the interaction and logs it if an animator was found and debugging is on.
    void PlayLogged(AnimationInteractionType type, Callback onEventFired);
};

} // namespace game
