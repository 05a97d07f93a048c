/*
 * Common behaviour of objects a character can take and put down. SnapToGrid settles the object on
 * the cell below it; after that, AttachTo records the holder and fills its grab slot, and
 * PutDownOn empties the slot and marks the cell again. Taking and putting down are started by
 * ExecuteUIInteraction, which leaves the movement itself to the derived class and then runs the
 * shared conclusion. PlaceOn and GlideTo both pass through AssignCell, so the object, its visual
 * parent and a body inside it agree on their cell before anything moves on screen.
 */
#include "game/interaction/HoldableInteractable.h"

#include "engine/scene/Schema.h"
#include "game/animation/AnimationController.h"
#include "game/entities/GridMovementSystem.h"
#include "game/grid/LevelMap.h"
#include "game/player/GridCharacterController.h"

namespace game {
namespace {

using engine::Tint;

// Accepts a null entity and an entity without an animation controller, so callers need not check
// either.
void DropHoldingPose(const MoveableGridEntityBase* entity) {
    if (AnimationController* animation = entity ? entity->GetAnimationController() : nullptr) {
        animation->LetGoImmediate();
    }
}

} // namespace

// The strings are moved into members, but the two verbs and the participle stay views, so a
// derived class must pass text that outlives the object, such as literals.
HoldableInteractable::HoldableInteractable(Wording wording)
    : displayName(std::move(wording.name)), takenMessage(std::move(wording.takenMessage)),
      putDownMessage(std::move(wording.putDownMessage)),
      cannotPutDownMessage(std::move(wording.cannotPutDownMessage)), debugMode{wording.logTag, false},
      takeVerb(wording.take), putDownVerb(wording.putDown), takenParticiple(wording.takenParticiple) {}

void HoldableInteractable::Describe(engine::Schema<HoldableInteractable>& schema) {
    schema.Extends<GridInteractable>();
    schema.Setting("moveDuration", &HoldableInteractable::moveDuration).AtLeast(0.0f);
    schema.Setting("debugMode", &HoldableInteractable::debugMode);
    schema.Action("SnapToGrid", &HoldableInteractable::SnapToGrid);
}

void HoldableInteractable::InitializeGridPosition() {
    GridInteractable::InitializeGridPosition();
    SnapToGrid();
    UpdatePromptMessage();
}

void HoldableInteractable::SnapToGrid() {
    if (!Map()) {
        return;
    }
    const Cell cell = Map()->WorldToGrid(Object().Position());
    // Measures the offset afresh while both objects still stand where they were placed; PlaceOn
    // then uses its height for the parent.
    InitializeParentOffset();
    if (GridInteractable* parent = ParentInteractable()) {
        parent->SetGridPosition(cell);
    }
    SetGridPosition(cell);
    PlaceOn(cell);
    if (const engine::SceneObject* parent = VisualParent()) {
        debugMode.Info(Tint::Cyan, "Snapped parent to grid {}, child at {}, parent at {}", cell, PositionText(Object()),
                       PositionText(*parent));
    }
}

std::string HoldableInteractable::ActionText() const {
    return fmt::format("{} {}", IsGrabbed() ? putDownVerb : takeVerb, displayName);
}

void HoldableInteractable::UpdatePromptMessage() {
    // With the verb "Grab" and the name "Crate", a free object reads "Grab Crate", and one that
    // can't be taken reads "Crate (Cannot Grab)".
    SetPromptMessage(IsGrabbed() || canBeTaken ? ActionText() : fmt::format("{} (Cannot {})", displayName, takeVerb));
}

std::string HoldableInteractable::GetUIInteractionDisplayText() const {
    return LabelOr(ActionText());
}

bool HoldableInteractable::IsUIInteractionAvailable() const {
    const GridCharacterController* player = GridCharacterController::Instance();
    // Without a player this is null, so a held object is unavailable and a free one depends on the
    // base check and canBeTaken.
    const IGrabbable* inHands = player ? player->GetGrabbedObject() : nullptr;
    // What somebody else holds is not the player's to put down.
    return GridInteractable::IsUIInteractionAvailable() && (IsGrabbed() ? inHands == this : !inHands && canBeTaken);
}

void HoldableInteractable::ExecuteUIInteraction(engine::SceneObject& interactor) {
    debugMode.Info(Tint::Yellow, "Executing UI interaction on {}", displayName);
    if (IsGrabbed()) {
        BeginPuttingDown();
    } else if (canBeTaken) {
        BeginTaking(interactor);
    } else {
        // A refusal returns before Conclude, so it has no particle effect, raises no events and
        // costs nothing.
        ShowMessage(fmt::format("{} cannot be {}", displayName, takenParticiple), true);
        return;
    }
    // Comes last because event handlers may end this object's life.
    Conclude(interactor);
}

MoveableGridEntityBase* HoldableInteractable::HolderEntity() const {
    return holder ? holder->Get<MoveableGridEntityBase>() : nullptr;
}

bool HoldableInteractable::AttachTo(engine::SceneObject* taker) {
    auto* entity = taker ? taker->Get<MoveableGridEntityBase>() : nullptr;
    // An entity whose slot is full keeps its pose, since that pose belongs to what it already
    // holds.
    if (!taker || (entity && entity->GetGrabbedObject())) {
        return false;
    }
    // Here the slot is empty but the taking fails, so a holding pose that was already begun has to
    // be dropped.
    if (IsGrabbed() || !IsInPlay() || (entity && entity->IsDead())) {
        DropHoldingPose(entity);
        return false;
    }
    holder = taker;
    // From the mark of a movable object to that of a held one.
    VacateCell();
    // The holder must be set before this call, because the mark depends on whether the object is
    // held.
    OccupyCell();
    if (entity) {
        entity->GrabObject(this);
    }
    ShowHeld(true);
    return true;
}

void HoldableInteractable::Detach() {
    // The entity is reached through holder, so the slot has to be emptied before holder is
    // cleared.
    if (MoveableGridEntityBase* entity = HolderEntity()) {
        entity->ReleaseObject();
        DropHoldingPose(entity);
    }
    holder = nullptr;
}

void HoldableInteractable::PutDownOn(Cell cell) {
    // Detaching first makes AssignCell treat the object as free and leave the marks alone;
    // OccupyCell then sets them for the new cell.
    Detach();
    PlaceOn(cell);
    OccupyCell();
    if (GridInteractable* parent = ParentInteractable(); parent && !OccupiesTile()) {
        parent->SetGridPosition(cell);
    }
    ShowHeld(false);
    Announce(putDownMessage);
}

void HoldableInteractable::ForceRelease() {
    if (IsGrabbed()) {
        PutDownOn(GetGridPosition());
    }
}

// Unlike PutDownOn, this posts no message and doesn't place the object on a cell; it empties the
// holder's slot and takes the marks off.
void HoldableInteractable::LeavePlay() {
    if (IsGrabbed()) {
        Detach();
        ShowHeld(false);
        UpdatePromptMessage();
    }
    VacateCell();
}

void HoldableInteractable::Announce(std::string message) {
    constexpr std::string_view Placeholder = "{0}";
    // Replaces only the first placeholder: with the name "Crate", "{0} taken" becomes "Crate
    // taken". A message without one is posted as it stands.
    if (const std::size_t place = message.find(Placeholder); place != std::string::npos) {
        message.replace(place, Placeholder.size(), displayName);
    }
    ShowMessage(message);
    UpdatePromptMessage();
    InvalidateInteractionList();
}

std::string HoldableInteractable::PositionText(const engine::SceneObject& object) {
    const glm::vec3 position = object.Position();
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}

// Needs a map. The cell changes at once, even when the object is yet to glide there, and the
// returned point keeps the object's present height.
glm::vec3 HoldableInteractable::AssignCell(Cell cell) {
    // What lies free leaves its marks to the caller; what is held takes them along.
    const bool held = IsGrabbed();
    if (held) {
        // Must run before the position is updated, while the object still knows the cell it is
        // leaving.
        VacateCell();
    }
    UpdateGridPositionWithoutOccupancy(cell);
    if (GridInteractable* parent = ParentInteractable()) {
        parent->UpdateGridPositionWithoutOccupancy(cell);
    }
    // The dead are wherever their bodies are.
    if (auto* corpse = Object().GetInChildren<MoveableGridEntityBase>()) {
        corpse->SetLocalCoord(cell);
    }
    if (held) {
        OccupyCell();
    }
    return Map()->CentreAtHeight(cell, Object().Position().y);
}

void HoldableInteractable::PlaceOn(Cell cell) {
    const glm::vec3 position = AssignCell(cell);
    GridMovement::GridMovementSystem::Instance()->CancelMovement(&Object());
    // The parent is moved before the object, because moving it afterwards would shift an object
    // that hangs below it.
    SyncParentPosition(position);
    Object().SetPosition(position);
}

void HoldableInteractable::GlideTo(Cell cell) {
    const glm::vec3 target = AssignCell(cell);
    GlideWithParent(target, CalculateParentWorldPosition(target), moveDuration);
}

} // namespace game
