/*
 * Adds animation and sound to the shared status rules for a crew member. Stun and Unstun change
 * the status first and then act it out, while Die starts the animation first and leaves the status
 * alive until CompleteDeath runs.
 */
#include "game/turns/EnemyStatus.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Schema.h"
#include "game/animation/EnemyAnimationController.h"
#include "game/audio/SoundEvents.h"

namespace game::StatusSystem {

ENGINE_COMPONENT(EnemyStatus);

void EnemyStatus::OnCreate() {
    animationController = Object().GetInChildren<EnemyAnimationController>();
}

void EnemyStatus::Stun(int turns) {
    EntityStatus::Stun(turns);
    // Stays silent when the base refused the stun or the count is not positive, as after Stun(0).
    if (IsStunned()) {
        if (animationController) {
            animationController->TriggerStun();
        }
        PlaySound(SoundEvents::npcStunned, Object().Position());
    }
}

void EnemyStatus::Unstun() {
    EntityStatus::Unstun();
    if (animationController) {
        animationController->TriggerUnstun();
    }
}

void EnemyStatus::Die() {
    if (IsDead()) {
        return;
    }
    if (animationController && !animationController->IsDead()) {
        // IsDead stays false until the callback runs, so OnDeath listeners hear of the death only
        // then.
        animationController->TriggerDie(engine::Guarded(this, [this] { CompleteDeath(); }));
    } else {
        CompleteDeath();
    }
    PlaySound(SoundEvents::monsterKillNpc, Object().Position());
}

void EnemyStatus::CompleteDeath() {
    // A second Die can complete the death before the animation's callback arrives; this check
    // keeps OnDeath from being raised twice. The base is called by name because the virtual Die
    // would start over.
    if (!IsDead()) {
        EntityStatus::Die();
    }
}

void EnemyStatus::OnBeingGrabbed() const {
    if (animationController) {
        animationController->TriggerBeingGrabbed();
    }
}

void EnemyStatus::OnBeingReleased() const {
    if (animationController) {
        animationController->TriggerBeingReleased();
    }
}

} // namespace game::StatusSystem
