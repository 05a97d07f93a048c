/*
 * Handles the carrying of a dead crew member to a safe space. GrabDeadAlly takes hold of the body
 * and picks the space, ReleaseDeadAlly marks the ally as dealt with and lets go, and ReviewErrand
 * drops the errand when it no longer holds. The ally and the safe space are forgotten together.
 */
#include "game/animation/AnimationController.h"
#include "game/crew/EnemyBlackboard.h"
#include "game/crew/GridEnemy.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/turns/EntityStatus.h"

namespace game {

bool GridEnemy::IsCarriedBy(const GridEnemy& bearer) const {
    return myGrabbableInteraction && myGrabbableInteraction->IsHeldBy(bearer.Object());
}

// False also while the body lies free or has not been made yet.
bool GridEnemy::IsCarriedByOtherThan(const GridEnemy& bearer) const {
    return myGrabbableInteraction && myGrabbableInteraction->IsGrabbed() && !IsCarriedBy(bearer);
}

bool GridEnemy::IsDealtWith() const {
    return GetEntityStatus() && GetEntityStatus()->DealtWith();
}

void GridEnemy::GrabDeadAlly() {
    GrabbableInteractable* body = deadAlly ? deadAlly->MyGrabbableInteraction() : nullptr;
    if (!body || !blackboard || deadAlly->IsDealtWith()) {
        ForgetDeadAlly();
        return;
    }
    if (!body->IsGrabbed()) {
        body->PerformGrab(Object(), true);
    }
    safeSpace = blackboard->GetClosestSafeSpace(LocalCoord());
}

void GridEnemy::ReleaseDeadAlly() {
    // Letting go may end the day, which removes the ally.
    if (const engine::Ref<GridEnemy> ally = deadAlly) {
        // Marked before the release, because the ally may no longer exist after it.
        ally->GetEntityStatus()->SetDealtWith(true);
        if (ally->IsCarriedBy(*this)) {
            ally->myGrabbableInteraction->PerformRelease(true);
        }
    }
    ForgetDeadAlly();
}

void GridEnemy::ForgetDeadAlly() {
    deadAlly = nullptr;
    safeSpace = EnemyBlackboard::Nowhere;
}

void GridEnemy::ReviewErrand() {
    // One without an ally does not return here either, so a body still held from an earlier errand
    // is let go below.
    if (deadAlly && !deadAlly->IsCarriedByOtherThan(*this)) {
        return;
    }
    ForgetDeadAlly();
    // After quick turns the animation of a grab can end later than the whole errand.
    if (!animationController || !animationController->IsPlayingInteraction()) {
        DropBody();
    }
}

void GridEnemy::DropBody() {
    // The cast gives null for empty hands or for another kind of object, which is then kept.
    if (auto* body = dynamic_cast<GrabbableInteractable*>(GetGrabbedObject())) {
        body->ForceRelease();
    }
}

} // namespace game
