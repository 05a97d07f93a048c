/*
 * Moves a crate one cell when the player uses it or walks into it. Both ways lead to TryPush,
 * which checks the target and starts the push animation. Its callback, PerformActualPush, checks
 * again, moves the grid marks at once and sends the objects gliding after them. From then until
 * FinishPush sees the glide end, isAnimating is set and CanBePushed refuses another push.
 */
#include "game/interaction/PushableInteractable.h"

#include "engine/scene/Schema.h"
#include "game/animation/AnimationController.h"
#include "game/audio/SoundEvents.h"
#include "game/entities/GridMovementSystem.h"
#include "game/grid/GridExtensions.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/HoldableInteractable.h"
#include "game/player/GridCharacterController.h"

namespace game {
namespace {

using engine::Tint;
constexpr engine::LogChannel PushLog{"PushableInteractable"};

} // namespace

ENGINE_COMPONENT(PushableInteractable);

void PushableInteractable::Describe(engine::Schema<PushableInteractable>& schema) {
    schema.Extends<GridInteractable>();
    schema.Setting("objectName", &PushableInteractable::objectName);
    schema.Setting("canBePushed", &PushableInteractable::canBePushed);
    // The bound keeps a negative time from reaching GlideWithParent; zero is let through.
    schema.Setting("pushDuration", &PushableInteractable::pushDuration).AtLeast(0.0f);
    schema.Setting("blockedByWallMessage", &PushableInteractable::blockedByWallMessage);
    schema.Setting("blockedByObjectMessage", &PushableInteractable::blockedByObjectMessage);
    schema.Setting("blockedOutOfBoundsMessage", &PushableInteractable::blockedOutOfBoundsMessage);
    schema.Setting("OnPushStarted", &PushableInteractable::OnPushStarted);
    schema.Setting("OnPushFinished", &PushableInteractable::OnPushFinished);
}

void PushableInteractable::InitializeGridPosition() {
    GridInteractable::InitializeGridPosition();
    // Snapping comes before InitializeParentOffset, so that the offset is taken with the crate
    // already in its snapped place.
    if (Map()) {
        Map()->Snap(Object());
    }
    InitializeParentOffset();
    // GetInteractionText returns the prompt if there is one, so a prompt already set is kept and
    // only an empty one is filled with the push text.
    SetPromptMessage(GetInteractionText());
}

std::string PushableInteractable::PushText() const {
    // Depends on the canBePushed setting alone, so the wording stays the same while the crate
    // glides.
    return canBePushed ? "Push " + objectName : objectName + " (Cannot Push)";
}

bool PushableInteractable::IsUIInteractionAvailable() const {
    return GridInteractable::IsUIInteractionAvailable() && CanBePushed();
}

bool PushableInteractable::IsActionInteractionAvailable() const {
    return GridInteractable::IsActionInteractionAvailable() && CanBePushed();
}

void PushableInteractable::Interact(engine::SceneObject& interactor) {
    if (!CanBePushed()) {
        ShowMessage(objectName + " cannot be pushed right now", true);
        return;
    }
    const GridCharacterController* player = GridCharacterController::Instance();
    if (!player) {
        PushLog.Warning(Tint::Plain, "No GridCharacterController found");
        return;
    }
    // Points from the player to the crate, so the crate moves away. A player on (2, 5) and a crate
    // on (3, 5) give (1, 0); a crate on (3, 6) gives (1, 1), which is refused as diagonal.
    const Cell delta = CustomExtensions::Sign(GetGridPosition() - player->LocalCoord());
    if (delta == Cell{}) {
        PushLog.Warning(Tint::Plain, "Invalid push - player and object at same position!");
    } else if (delta.x != 0 && delta.y != 0) {
        PushLog.Warning(Tint::Plain, "Invalid push - player must be directly adjacent, not diagonal!");
    } else {
        TryPush(delta);
        GridInteractable::Interact(interactor);
    }
}

// False only when the crate is not available. A blocked push still returns true, but does not
// reach the base's Interact.
bool PushableInteractable::HandlePlayerMoveInto(engine::SceneObject& playerObject, Cell moveDirection) {
    if (!IsActionInteractionAvailable()) {
        return false;
    }
    // A held crate is let go before the target is checked, so it is released even when the push is
    // then blocked.
    ReleaseFromHolder();
    if (TryPush(moveDirection)) {
        GridInteractable::Interact(playerObject);
    }
    return true;
}

void PushableInteractable::ReleaseFromHolder() const {
    for (HoldableInteractable* holdable : Object().GetAll<HoldableInteractable>()) {
        holdable->ForceRelease();
    }
}

bool PushableInteractable::CheckTarget(Cell target) const {
    // Bounds are tested first, so a target off the map is never looked up as a cell. Only the
    // first obstacle is told: a cell that is both occupied and a wall gets the object message.
    if (!Map()->WithinBounds(target)) {
        ShowMessage(blockedOutOfBoundsMessage, true);
    } else if (Map()->IsOccupied(target)) {
        ShowMessage(blockedByObjectMessage, true);
    } else if (Map()->IsWall(target)) {
        ShowMessage(blockedByWallMessage, true);
    } else {
        return true;
    }
    return false;
}

bool PushableInteractable::TryPush(Cell delta) {
    const Cell from = GetGridPosition();
    // The map is tested first because CheckTarget uses it without a check of its own.
    if (!Map() || !CheckTarget(from + delta)) {
        return false;
    }
    OnPushStarted.Raise();
    // The callback takes the starting cell with it, so that PerformActualPush can tell whether the
    // crate has moved in the meantime.
    Animate(GridCharacterController::Instance(), from, &AnimationController::TriggerPush,
            [this, from, delta] { PerformActualPush(from, delta); });
    return true;
}

void PushableInteractable::PerformActualPush(Cell from, Cell delta) {
    // The world has had its turn since the push began: the crate may be gone, and its target taken.
    if (!IsInPlay() || GetGridPosition() != from || !CheckTarget(from + delta)) {
        return;
    }
    PlaySound(SoundEvents::pushCrate, Object().Position());
    ShiftCells(delta);

    // ShiftCells has run, so GetGridPosition already gives the new cell. Each object keeps its own
    // height, and the glide stays level.
    const glm::vec3 target = Map()->CentreAtHeight(GetGridPosition(), Object().Position().y);
    const GridInteractable* parent = ParentInteractable();
    // A parent that is an interactable has a cell of its own and glides to the centre of it.
    // Otherwise the parent's target is worked out from the crate's.
    GlideWithParent(target,
                    parent ? Map()->CentreAtHeight(parent->GetGridPosition(), parent->Object().Position().y)
                           : CalculateParentWorldPosition(target),
                    pushDuration);
    // Set before the routine starts, so that a FinishPush which finds no glide and ends at once
    // still clears it last.
    isAnimating = true;
    StartRoutine(FinishPush());
}

void PushableInteractable::ShiftCells(Cell delta) {
    ReleaseFromHolder();
    GridInteractable* parent = ParentInteractable();
    // Both leave before either arrives, since one may move onto the other's cell.
    VacateCell();
    // Take a crate on (3, 5), its parent on (4, 5) and a delta of (1, 0): the crate arrives on (4,
    // 5). Were it marked there before the parent's mark was cleared, the clearing would wipe the
    // crate's new mark.
    if (parent) {
        if (OccupiesTile()) {
            UpdateGridNodeStateAt(parent->GetGridPosition(), false, false);
        }
        parent->SetGridPosition(parent->GetGridPosition() + delta);
    }
    UpdateGridPositionWithoutOccupancy(GetGridPosition() + delta);
    OccupyCell();
    // The same OccupiesTile test guards the clearing above, so a parent's mark is set again only
    // where one was cleared. The position read here is the new one.
    if (parent && OccupiesTile()) {
        UpdateGridNodeStateAt(parent->GetGridPosition(), true, true);
    }
    InvalidateInteractionList();
}

// Watches the glide rather than waiting for its callback, which never comes when a drag or a slide cuts it short.
engine::Routine PushableInteractable::FinishPush() {
    while (GridMovement::GridMovementSystem::Instance()->IsMoving(&Object())) {
        co_await engine::NextFrame{};
    }
    // Cleared before the list is rebuilt, so that the crate counts as pushable again when it is
    // looked at.
    isAnimating = false;
    RebuildInteractionList();
    OnPushFinished.Raise();
}

void PushableInteractable::LeavePlay() {
    GridInteractable::LeavePlay();
    // Cleared here too, so that a crate leaving play in mid glide does not depend on FinishPush
    // reaching its end.
    isAnimating = false;
}

} // namespace game
