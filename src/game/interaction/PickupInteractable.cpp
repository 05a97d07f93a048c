/*
 * Takes an item off its cell, hides it while it is carried and puts it down again. Taking and
 * dropping each run in two halves: the first starts an animation through Animate, and the second,
 * passed along as a callback, changes the grid and tells the player. The world can change in
 * between, so the second half may still back out. While the item is held, OnGrabberMove keeps its
 * cell in step with the carrier's.
 */
#include "game/interaction/PickupInteractable.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "game/animation/AnimationController.h"
#include "game/audio/SoundEvents.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/DropTargetSelector.h"
#include "game/interaction/GridInteractionManager.h"
#include "game/interaction/InteractionIndicator.h"
#include "game/player/GridCharacterController.h"

namespace game {

using engine::Tint;

ENGINE_COMPONENT(PickupInteractable);

PickupInteractable::PickupInteractable()
    : HoldableInteractable({.logTag = "Pickup",
                            .take = "Pick up",
                            .putDown = "Drop",
                            .takenParticiple = "picked up",
                            .name = "Item",
                            .takenMessage = "Picked up {0}",
                            .putDownMessage = "Dropped {0}",
                            .cannotPutDownMessage = "Can't drop - tile occupied!"}) {}

// Several of these settings fill fields inherited from HoldableInteractable under this class's own
// words: itemName goes to displayName, and droppedMessage to putDownMessage.
void PickupInteractable::Describe(engine::Schema<PickupInteractable>& schema) {
    schema.Extends<HoldableInteractable>();
    schema.Setting("itemName", &PickupInteractable::displayName);
    schema.Setting("canBePickedUp", &PickupInteractable::canBeTaken);
    schema.Setting("pickupEffect", &PickupInteractable::pickupEffect);
    schema.Setting("pickedUpMessage", &PickupInteractable::takenMessage);
    schema.Setting("droppedMessage", &PickupInteractable::putDownMessage);
    schema.Setting("cannotDropMessage", &PickupInteractable::cannotPutDownMessage);
    schema.Setting("OnPickedUp", &PickupInteractable::OnPickedUp);
    schema.Setting("OnDropped", &PickupInteractable::OnDropped);
}

PickupInteractable* PickupInteractable::CarriedBy(const MoveableGridEntityBase* character) {
    // A null character, an empty grab slot and a held object of another type all give null, since
    // dynamic_cast passes null through.
    return character ? dynamic_cast<PickupInteractable*>(character->GetGrabbedObject()) : nullptr;
}

void PickupInteractable::BeginTaking(engine::SceneObject& taker) {
    const auto* player = taker.Get<GridCharacterController>();
    if (!player) {
        engine::Log::Warning("[PickupInteractable] Could not find GridCharacterController on {}", taker.Name());
    }
    // The reference to the taker is resolved when the callback runs, not when the animation
    // starts.
    Animate(player, GetGridPosition(), &AnimationController::TriggerPickup,
            [this, carrier = engine::Ref<engine::SceneObject>{&taker}] { CompletePickup(carrier.Get()); });
}

void PickupInteractable::CompletePickup(engine::SceneObject* playerObject) {
    // A failed attachment leaves before the sound, the message and the event, so listeners hear
    // only of pickups that took place.
    if (!AttachTo(playerObject)) {
        return;
    }
    // CarrierCell reads the holder, so this has to come after AttachTo.
    PlaceOn(CarrierCell());
    if (const engine::SceneObject* parent = VisualParent()) {
        debugMode.Info(Tint::Cyan, "Synced to grid {}, child at {}, parent at {}", GetGridPosition(),
                       PositionText(Object()), PositionText(*parent));
    }
    if (auto* indicator = engine::Scene::Get().First<InteractionIndicator>()) {
        indicator->Hide();
    }
    if (pickupEffect) {
        pickupEffect->InstantiateAt(Object().Position());
    }
    PlaySound(SoundEvents::pickupBucket, Object().Position());
    Announce(takenMessage);
    // Raised last, when the item is attached and already on its carrier's cell.
    OnPickedUp.Raise();
}

void PickupInteractable::ShowHeld(bool held) {
    SetRenderersEnabled(Object(), !held);
    SetParentVisibility(!held);
}

// The carrier's object may still be gliding towards the cell on which the rules have put it.
Cell PickupInteractable::CarrierCell() const {
    const MoveableGridEntityBase* carrier = HolderEntity();
    // With no grid entity to ask, the cell is worked out from the holder's place in the world.
    return carrier ? carrier->LocalCoord() : Map()->WorldToGrid(Holder()->Position());
}

void PickupInteractable::OnGrabberMove(Cell newPlayerPosition, Cell /*previousPlayerPosition*/) {
    if (!IsGrabbed()) {
        return;
    }
    // Charged once for each reported move, and only while the item is held.
    ConsumeAdditionalActionPoints(GetActionPointCost());
    GlideTo(newPlayerPosition);
    if (VisualParent()) {
        debugMode.Info(Tint::Cyan, "Moving pickup and parent to grid {}", newPlayerPosition);
    }
}

void PickupInteractable::BeginPuttingDown() {
    engine::Scene& scene = engine::Scene::Get();
    // With no selector in the scene the item goes down on the carrier's own cell. Otherwise the
    // manager is asked to start the choice of a cell, and the item stays in hand for now.
    if (!scene.First<DropTargetSelector>()) {
        DropAtPosition(CarrierCell());
    } else if (auto* manager = scene.First<GridInteractionManager>()) {
        manager->InitiateDropMode();
    }
}

bool PickupInteractable::DropAtPosition(Cell targetPosition) {
    // The order counts: CheckDropCell needs a holder to find the carrier's cell, so IsGrabbed is
    // asked first. An item that is not held is refused without a message.
    if (!IsGrabbed() || !CheckDropCell(targetPosition)) {
        return false;
    }
    Animate(HolderEntity(), targetPosition, &AnimationController::TriggerDrop,
            [this, targetPosition] { FinalizeDrop(targetPosition); });
    // True means that the drop has begun, not that the item is down, as FinalizeDrop can still
    // refuse the cell.
    return true;
}

bool PickupInteractable::CheckDropCell(Cell cell) const {
    // The cell is judged as a step from the carrier's cell onto it, so the answer depends on where
    // the carrier stands as well as on the target.
    const bool allowed = Map()->MayStepOnto(cell, CarrierCell());
    if (!allowed) {
        ShowMessage(cannotPutDownMessage, true);
    }
    return allowed;
}

void PickupInteractable::FinalizeDrop(Cell cell) {
    // The item may have been released while the animation ran, and then there is nothing left to
    // put down.
    if (!IsGrabbed()) {
        return;
    }
    if (!CheckDropCell(cell)) {
        // Only an animation leaves the time in which a cell can fill.
        HolderEntity()->GetAnimationController()->KeepCarrying();
        return;
    }
    PlaySound(SoundEvents::dropBucket, Object().Position());
    PutDownOn(cell);
    if (const engine::SceneObject* parent = VisualParent()) {
        debugMode.Info(Tint::Cyan, "Dropped parent at {}", PositionText(*parent));
    }
    // A refused drop returns earlier, so this is raised only for an item that has been put down.
    OnDropped.Raise();
}

} // namespace game
