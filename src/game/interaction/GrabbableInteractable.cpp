/*
 * Drags an object behind its holder or pushes a body ahead of it. Grab and release each run in two
 * halves: PerformGrab and PerformRelease start an animation, and CompleteGrab and FinalizeRelease
 * make the change at its action point, or at once if there is nothing to animate. In between,
 * OnGrabberMove makes the object follow its holder, and isEnemyObject decides whether it goes in
 * front or behind.
 */
#include "game/interaction/GrabbableInteractable.h"

#include "engine/scene/Schema.h"
#include "game/animation/EnemyAnimationController.h"
#include "game/entities/MoveableGridEntityBase.h"
#include "game/grid/GridExtensions.h"
#include "game/grid/LevelMap.h"
#include "game/turns/EnemyStatus.h"

namespace game {

using engine::Tint;

ENGINE_COMPONENT(GrabbableInteractable);

GrabbableInteractable::GrabbableInteractable()
    : HoldableInteractable({.logTag = "Grabbable",
                            .take = "Grab",
                            .putDown = "Release",
                            .takenParticiple = "grabbed",
                            .name = "Object",
                            .takenMessage = "Grabbed {0}",
                            .putDownMessage = "Released {0}",
                            .cannotPutDownMessage = "Can't release - tile occupied!"}) {}

void GrabbableInteractable::Describe(engine::Schema<GrabbableInteractable>& schema) {
    schema.Extends<HoldableInteractable>();
    // The setting names are this class's own, but this one, canBeGrabbed and the three messages
    // fill inherited fields.
    schema.Setting("objectName", &GrabbableInteractable::displayName);
    schema.Setting("canBeGrabbed", &GrabbableInteractable::canBeTaken);
    schema.Setting("enemyLayer", &GrabbableInteractable::enemyLayer);
    schema.Setting("grabbedMessage", &GrabbableInteractable::takenMessage);
    schema.Setting("releasedMessage", &GrabbableInteractable::putDownMessage);
    schema.Setting("cannotReleaseMessage", &GrabbableInteractable::cannotPutDownMessage);
    schema.Setting("OnGrabbed", &GrabbableInteractable::OnGrabbed);
    schema.Setting("OnReleased", &GrabbableInteractable::OnReleased);
    schema.Setting("OnDragged", &GrabbableInteractable::OnDragged);
}

// Looks at the object and its direct children, no deeper. It runs on creation and twice during a
// grab, so a layer changed before the grab completes is noticed; a release goes by the last
// answer.
void GrabbableInteractable::DetectEnemyObject() {
    isEnemyObject = true;
    if (enemyLayer.Contains(Object().Layer())) {
        debugMode.Info(Tint::Red, "{} detected as enemy object (self)", displayName);
        return;
    }
    for (const auto& child : Object().Children()) {
        if (enemyLayer.Contains(child->Layer())) {
            debugMode.Info(Tint::Red, "{} detected as enemy object (child: {})", displayName, child->Name());
            return;
        }
    }
    isEnemyObject = false;
}

void GrabbableInteractable::PerformGrab(engine::SceneObject& grabberObject, bool skipUI) {
    DetectEnemyObject();
    const auto* grabber = grabberObject.Get<MoveableGridEntityBase>();
    // A missing entity or animation controller is logged but does not stop the grab: Animate then
    // calls CompleteGrab at once.
    if (!grabber) {
        engine::Log::Warning("[GrabbableInteractable] Could not find MoveableGridEntityBase on {}",
                             grabberObject.Name());
    } else if (!grabber->GetAnimationController()) {
        engine::Log::Warning(
            "[GrabbableInteractable] No animation controller found on {}, completing grab immediately.",
            grabberObject.Name());
    } else if (isEnemyObject) {
        debugMode.Info(Tint::Red, "Using GrabEnemy animation for {}", displayName);
    } else {
        debugMode.Info(Tint::Cyan, "Using GrabObject animation for {}", displayName);
    }
    Animate(grabber, GetGridPosition(),
            isEnemyObject ? &AnimationController::TriggerGrabEnemy : &AnimationController::TriggerGrabObject,
            [this, taker = engine::Ref<engine::SceneObject>{&grabberObject}] { CompleteGrab(taker.Get()); });
    // This does not wait for the action point, so with an animation the events and the cost come
    // before CompleteGrab.
    if (skipUI) {
        Conclude(grabberObject);
    }
}

void GrabbableInteractable::CompleteGrab(engine::SceneObject* grabber) {
    DetectEnemyObject();
    if (!AttachTo(grabber)) {
        return;
    }
    // A body is moved ahead right away, which can raise OnDragged before OnGrabbed; an object
    // stays where it is until its holder moves.
    if (const MoveableGridEntityBase* entity = HolderEntity(); entity && isEnemyObject) {
        PositionEnemyInFront(entity->LocalCoord(), GridUtils::ToInt2(entity->CurrentDirection()));
    }
    Announce(takenMessage);
    OnGrabbed.Raise();
}

void GrabbableInteractable::ShowHeld(bool held) {
    const auto* status = isEnemyObject ? Object().GetInChildren<StatusSystem::EnemyStatus>() : nullptr;
    if (!status) {
        return;
    }
    if (held) {
        status->OnBeingGrabbed();
    } else {
        status->OnBeingReleased();
    }
}

void GrabbableInteractable::OnGrabberMove(Cell newPlayerPosition, Cell previousPlayerPosition) {
    if (!IsGrabbed()) {
        return;
    }
    // A single step has a square distance of 1. For one from (2, 2) to (3, 2) the direction is (1,
    // 0): a body heads for (4, 2), and an object is drawn to (2, 2), the cell just left.
    if (CustomExtensions::SquareDistance(previousPlayerPosition, newPlayerPosition) > 1) {
        // No step but a trip through a vent, which has no "ahead" and no "behind".
        OnDragged.Raise();
        PlaceOn(newPlayerPosition);
    } else if (isEnemyObject) {
        PositionEnemyInFront(newPlayerPosition, newPlayerPosition - previousPlayerPosition);
    } else {
        MoveToPosition(previousPlayerPosition);
    }
}

// The body is turned even when the way ahead is blocked. It then shares the holder's cell: with
// the holder on (3, 2), direction (1, 0) and (4, 2) barred, it goes to (3, 2).
void GrabbableInteractable::PositionEnemyInFront(Cell holderCell, Cell direction) {
    if (auto* animation = Object().GetInChildren<EnemyAnimationController>()) {
        animation->SetDirection(direction);
    }
    const Cell ahead = holderCell + direction;
    MoveToPosition(Map()->MayStepOnto(ahead, GetGridPosition()) ? ahead : holderCell);
}

void GrabbableInteractable::MoveToPosition(Cell target) {
    // A target outside the grid leaves the object where it is, without raising OnDragged.
    if (!Map()->WithinBounds(target)) {
        return;
    }
    OnDragged.Raise();
    GlideTo(target);
    if (VisualParent()) {
        debugMode.Info(Tint::Cyan, "Moving large object to {0}, parent to {0}", target);
    }
}

// Occupancy is no obstacle, because a held object that takes up its tile keeps that tile marked as
// occupied itself. The bounds are tested first, so IsWall is not asked about a cell outside the
// grid.
bool GrabbableInteractable::CanLieOn(Cell cell) const {
    return Map()->WithinBounds(cell) && !Map()->IsWall(cell);
}

void GrabbableInteractable::PerformRelease(bool skipUI) {
    engine::SceneObject* releaser = Holder();
    if (!releaser || !CheckReleaseCell()) {
        return;
    }
    if (Map()->IsOccupied(GetGridPosition())) {
        debugMode.Info(Tint::Yellow, "Allowing release at own position {} (clearing stale occupancy)",
                       GetGridPosition());
    }
    debugMode.Info(Tint::Yellow, "Triggering Release animation for {}", displayName);
    Animate(HolderEntity(), GetGridPosition(), &AnimationController::TriggerRelease,
            [this, releasing = engine::Ref<engine::SceneObject>{releaser}] {
                // By the action point the object may have been let go by force or be in other
                // hands; then this release does nothing.
                if (releasing && IsHeldBy(*releasing)) {
                    FinalizeRelease(*releasing);
                }
            });
    if (skipUI) {
        Conclude(*releaser);
    }
}

bool GrabbableInteractable::CheckReleaseCell() const {
    const bool allowed = CanLieOn(GetGridPosition());
    if (!allowed) {
        ShowMessage(cannotPutDownMessage, true);
    }
    return allowed;
}

// On the cell where it is now: the holder may have been moved since the release began.
void GrabbableInteractable::FinalizeRelease(engine::SceneObject& releaser) {
    PutDownOn(GetGridPosition());
    // Raised once the object has been put down, so listeners do not find it still held.
    OnReleased.Raise();
    if (isEnemyObject) {
        debugMode.Info(Tint::Red, "Enemy {} released - notifying listeners.", displayName);
        OnEnemyReleased.Raise(*this, releaser);
    }
}

} // namespace game
