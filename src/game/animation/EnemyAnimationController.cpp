/*
 * Adds the crew member's reactions to the shared animation controller. The triggers for dying,
 * stuns and grabs first set the pose flag and its animator bool, then go through `PlayLogged` to
 * `Play`, which queues the callback and fires the trigger. The actions registered in `Describe`
 * bring the action points and the ends back into the base class.
 */
#include "game/animation/EnemyAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(EnemyAnimationController);

void EnemyAnimationController::Describe(engine::Schema<EnemyAnimationController>& schema) {
    schema.Extends<AnimationController>();
    schema.Requires<engine::Animator>();
    // Each interaction has a pair of actions: the `Event` one runs the waiting callback, the
    // `Complete` one ends the interaction. They are registered by name, so a new receiver has to
    // be added here too.
    schema.Action("OnDieEvent", &EnemyAnimationController::OnDieEvent);
    schema.Action("OnDieComplete", &EnemyAnimationController::OnDieComplete);
    schema.Action("OnStunEvent", &EnemyAnimationController::OnStunEvent);
    schema.Action("OnStunComplete", &EnemyAnimationController::OnStunComplete);
    schema.Action("OnUnstunEvent", &EnemyAnimationController::OnUnstunEvent);
    schema.Action("OnUnstunComplete", &EnemyAnimationController::OnUnstunComplete);
    schema.Action("OnAttackEvent", &EnemyAnimationController::OnAttackEvent);
    schema.Action("OnAttackComplete", &EnemyAnimationController::OnAttackComplete);
    schema.Action("OnBeingGrabbedEvent", &EnemyAnimationController::OnBeingGrabbedEvent);
    schema.Action("OnBeingGrabbedComplete", &EnemyAnimationController::OnBeingGrabbedComplete);
    schema.Action("OnBeingReleasedEvent", &EnemyAnimationController::OnBeingReleasedEvent);
    schema.Action("OnBeingReleasedComplete", &EnemyAnimationController::OnBeingReleasedComplete);
    schema.Action("OnGrabEnemyEvent", &EnemyAnimationController::OnGrabEnemyEvent);
    schema.Action("OnGrabEnemyComplete", &EnemyAnimationController::OnGrabEnemyComplete);
    schema.Action("OnReleaseEvent", &EnemyAnimationController::OnReleaseEvent);
    schema.Action("OnReleaseComplete", &EnemyAnimationController::OnReleaseComplete);
}

void EnemyAnimationController::PlayLogged(AnimationInteractionType type, Callback onEventFired) {
    // `Play` comes first in the condition, so the interaction runs whether or not logging is on.
    if (Play(type, std::move(onEventFired)) && debugMode.enabled) {
        engine::Log::Info("[EnemyAnimationController] Trigger{}", engine::NameOf(type));
    }
}

void EnemyAnimationController::TriggerDie(Callback onEventFired) {
    // `SetFlag` changes `isDead` only when there is an animator, so without one a second call gets
    // past this check, and `Play` then does nothing.
    if (!isDead) {
        SetDeadImmediate();
        PlayLogged(AnimationInteractionType::Die, std::move(onEventFired));
    }
}

void EnemyAnimationController::TriggerStun(Callback onEventFired) {
    // There is no check for an earlier stun, so a repeated call fires the trigger again and a new
    // callback replaces one still waiting.
    SetStunnedImmediate(true);
    PlayLogged(AnimationInteractionType::Stun, std::move(onEventFired));
}

void EnemyAnimationController::TriggerUnstun(Callback onEventFired) {
    SetStunnedImmediate(false);
    PlayLogged(AnimationInteractionType::Unstun, std::move(onEventFired));
}

void EnemyAnimationController::TriggerBeingGrabbed(Callback onEventFired) {
    SetGrabbedImmediate(true);
    PlayLogged(AnimationInteractionType::BeingGrabbed, std::move(onEventFired));
}

void EnemyAnimationController::TriggerBeingReleased(Callback onEventFired) {
    SetGrabbedImmediate(false);
    PlayLogged(AnimationInteractionType::BeingReleased, std::move(onEventFired));
}

void EnemyAnimationController::TriggerAttack(Callback onEventFired) {
    // An attack has no pose flag, so only the trigger is fired.
    PlayLogged(AnimationInteractionType::Attack, std::move(onEventFired));
}

void EnemyAnimationController::SetDeadImmediate() {
    SetFlag(isDead, "isDead", true);
}

void EnemyAnimationController::SetStunnedImmediate(bool stunned) {
    SetFlag(isStunned, "isStunned", stunned);
}

void EnemyAnimationController::SetGrabbedImmediate(bool grabbed) {
    SetFlag(isGrabbed, "isGrabbed", grabbed);
}

} // namespace game
