#pragma once

#include "game/interaction/CellSelector.h"

namespace game {

class PickupInteractable;

/// Offers the free cells next to the player, the faced one first, and drops the carried item on the chosen one.
class DropTargetSelector : public CellSelector {
public:
    void StartDropMode(PickupInteractable* item);
    void CancelDropMode();

    std::string ModeName() const override { return "Drop"; }
    bool IsActive() const override { return isDropModeActive; }
    bool Execute() override;
    void Cancel() override { EndDropMode(); }
    int Priority() const override { return 10; }

private:
    void EndDropMode();

    bool isDropModeActive = false;
    engine::Ref<PickupInteractable> itemToDrop;
};

} // namespace game
