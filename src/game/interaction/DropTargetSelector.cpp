#include "game/interaction/DropTargetSelector.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/PickupInteractable.h"
#include "game/interaction/TargetSelectionManager.h"
#include "game/player/GridCharacterController.h"

namespace game {

ENGINE_COMPONENT(DropTargetSelector);

void DropTargetSelector::Describe(engine::Schema<DropTargetSelector>& schema) {
    schema.Setting("playerController", &DropTargetSelector::playerController);
}

void DropTargetSelector::OnCreate() {
    engine::FindIfUnset(playerController);
}

void DropTargetSelector::OnStart() {
    if (TargetSelectionManager* selection = TargetSelectionManager::Instance()) {
        selection->RegisterProvider(this);
    }
}

void DropTargetSelector::OnDestroy() {
    if (TargetSelectionManager* selection = TargetSelectionManager::Instance()) {
        selection->UnregisterProvider(this);
    }
}

void DropTargetSelector::StartDropMode(PickupInteractable* item) {
    if (!item || !playerController || !playerController->CurrentMap()) {
        return;
    }
    itemToDrop = item;
    currentDropIndex = 0;
    isDropModeActive = true;
    CalculateValidDropPositions();
    TargetSelectionManager* selection = TargetSelectionManager::Instance();
    if (selection && !selection->StartSelection(this)) {
        EndDropMode();
    }
}

void DropTargetSelector::CalculateValidDropPositions() {
    validDropPositions.clear();
    const LevelMap& map = *playerController->CurrentMap();
    const Cell facing = GridUtils::ToInt2(playerController->CurrentDirection());
    for (const Cell direction : GridUtils::GridDirections) {
        const Cell cell = playerController->LocalCoord() + direction;
        if (map.ValidMove(cell) && !map.IsWall(cell)) {
            validDropPositions.insert(direction == facing ? validDropPositions.begin() : validDropPositions.end(),
                                      cell);
        }
    }
}

void DropTargetSelector::SetCurrentIndex(int index) {
    if (!validDropPositions.empty()) {
        currentDropIndex = std::clamp(index, 0, static_cast<int>(validDropPositions.size()) - 1);
    }
}

bool DropTargetSelector::Execute() {
    const bool dropped = itemToDrop && !validDropPositions.empty() && itemToDrop->DropAtPosition(SelectedCell());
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
    currentDropIndex = 0;
    validDropPositions.clear();
}

std::string DropTargetSelector::GetSelectionDisplayText() const {
    if (validDropPositions.empty() || !playerController) {
        return {};
    }
    const Cell step = SelectedCell() - playerController->LocalCoord();
    if (step.y != 0) {
        return step.y > 0 ? "Up" : "Down";
    }
    if (step.x != 0) {
        return step.x > 0 ? "Right" : "Left";
    }
    return "Here";
}

} // namespace game
