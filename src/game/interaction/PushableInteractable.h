#pragma once

#include "game/interaction/GridInteractable.h"

namespace game {

/// A crate that the player pushes one cell away. Its marks move at the push's action point, ahead of the glide.
class PushableInteractable : public GridInteractable {
public:
    static void Describe(engine::Schema<PushableInteractable>& schema);

    engine::EventList<> OnPushStarted;
    engine::EventList<> OnPushFinished;

    bool CanBePushed() const { return canBePushed && !isAnimating; }
    bool IsAnimating() const { return isAnimating; }

    bool IsUIInteractionAvailable() const override;
    bool IsActionInteractionAvailable() const override;
    std::string GetUIInteractionDisplayText() const override { return LabelOr(PushText()); }
    std::string GetInteractionText() const override { return PromptMessage().empty() ? PushText() : PromptMessage(); }
    bool HandlePlayerMoveInto(engine::SceneObject& playerObject, Cell moveDirection) override;

    /// Takes it out of anybody's hands, and moves its cell, its visual parent's and their marks by `delta`.
    /// The objects themselves stay where they are.
    void ShiftCells(Cell delta);

private:
    void Interact(engine::SceneObject& interactor) override;
    void InitializeGridPosition() override;
    bool IsMovable() const override { return true; }
    void LeavePlay() override;

    std::string PushText() const;
    void ReleaseFromHolder() const;
    /// Tells the player what is in the way, if anything is.
    bool CheckTarget(Cell target) const;
    bool TryPush(Cell delta);
    void PerformActualPush(Cell from, Cell delta);
    engine::Routine FinishPush();

    std::string objectName = "Object";
    bool canBePushed = true;
    float pushDuration = 0.3f;
    std::string blockedByWallMessage = "Can't push - wall in the way!";
    std::string blockedByObjectMessage = "Can't push - something blocking!";
    std::string blockedOutOfBoundsMessage = "Can't push - edge of map!";
    bool isAnimating = false;
};

} // namespace game
