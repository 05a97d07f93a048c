#pragma once

#include "game/interaction/HoldableInteractable.h"

namespace game {

/// A small item that the player carries out of sight on its own cell, at `actionPointCost` more for every step.
class PickupInteractable : public HoldableInteractable {
public:
    static void Describe(engine::Schema<PickupInteractable>& schema);

    /// The item in that character's grab slot, if that is what it holds.
    static PickupInteractable* CarriedBy(const MoveableGridEntityBase* character);

    PickupInteractable();

    engine::EventList<> OnPickedUp;
    engine::EventList<> OnDropped;

    /// Starts the drop, which costs nothing. False when it is not carried or the cell is taken.
    bool DropAtPosition(Cell targetPosition);
    void OnGrabberMove(Cell newPlayerPosition, Cell previousPlayerPosition) override;

private:
    void BeginTaking(engine::SceneObject& taker) override;
    void BeginPuttingDown() override;
    void ShowHeld(bool held) override;

    void CompletePickup(engine::SceneObject* playerObject);
    void FinalizeDrop(Cell cell);
    Cell CarrierCell() const;
    bool CheckDropCell(Cell cell) const;

    std::shared_ptr<engine::Template> pickupEffect;
};

} // namespace game
