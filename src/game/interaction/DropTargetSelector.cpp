/*
 * Runs the drop mode: StartDropMode takes an item and offers the cells one step away, Execute
 * drops it on the selected one, and EndDropMode resets item, flag and cells together. Without an
 * item, a player or a map the mode does not start.
 */
#include "game/interaction/DropTargetSelector.h"

#include "engine/scene/Schema.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/PickupInteractable.h"
#include "game/interaction/TargetSelectionManager.h"
#include "game/player/GridCharacterController.h"

namespace game {

ENGINE_COMPONENT(DropTargetSelector);

void DropTargetSelector::StartDropMode(PickupInteractable* item) {
    const LevelMap* map = item && Player() ? Player()->CurrentMap() : nullptr;
    if (!map) {
        return;
    }
    itemToDrop = item;
    isDropModeActive = true;
    OfferCells(1, [=](Cell cell) { return map->ValidMove(cell); });
    TargetSelectionManager* selection = TargetSelectionManager::Instance();
    // If the manager refuses the selection, everything set above is undone.
    if (selection && !selection->StartSelection(this)) {
        EndDropMode();
    }
}

bool DropTargetSelector::Execute() {
    const std::optional<Cell> cell = SelectedCell();
    const bool dropped = itemToDrop && cell && itemToDrop->DropAtPosition(*cell);
    // A failed drop keeps the item and the cells, so another cell can still be tried.
    if (dropped) {
        EndDropMode();
    }
    return dropped;
}

void DropTargetSelector::CancelDropMode() {
    TargetSelectionManager* selection = TargetSelectionManager::Instance();
    if (selection && selection->ActiveProvider() == this) {
        selection->CancelSelection();
    } else {
        EndDropMode();
    }
}

void DropTargetSelector::EndDropMode() {
    itemToDrop = nullptr;
    isDropModeActive = false;
    WithdrawCells();
}

} // namespace game
