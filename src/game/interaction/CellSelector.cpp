/*
 * Keeps an ordered list of candidate cells around the player and the index of the chosen one. It
 * registers with the TargetSelectionManager at start and unregisters when destroyed. OfferCells
 * fills the list, SetCurrentIndex moves the choice, and SelectedCell reads it back, giving nothing
 * when the list is empty.
 */
#include "game/interaction/CellSelector.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/interaction/TargetSelectionManager.h"
#include "game/player/GridCharacterController.h"

namespace game {

void CellSelector::Describe(engine::Schema<CellSelector>& schema) {
    schema.Setting("playerController", &CellSelector::playerController);
}

void CellSelector::OnCreate() {
    engine::FindIfUnset(playerController);
}

void CellSelector::OnStart() {
    if (TargetSelectionManager* selection = TargetSelectionManager::Instance()) {
        selection->RegisterProvider(this);
    }
}

void CellSelector::OnDestroy() {
    if (TargetSelectionManager* selection = TargetSelectionManager::Instance()) {
        selection->UnregisterProvider(this);
    }
}

void CellSelector::OfferCells(int distance, const std::function<bool(Cell)>& isValid) {
    WithdrawCells();
    const Cell facing = GridUtils::ToInt2(playerController->CurrentDirection());
    for (const Cell direction : GridUtils::GridDirections) {
        // With the player on (3, 2), distance 2 and direction (0, 1), this is (3, 4).
        const Cell cell = playerController->LocalCoord() + direction * distance;
        if (isValid(cell)) {
            // The faced cell goes to the front, where the index 0 left by WithdrawCells selects
            // it; the others keep the order of GridDirections.
            validPositions.insert(direction == facing ? validPositions.begin() : validPositions.end(), cell);
        }
    }
}

void CellSelector::WithdrawCells() {
    validPositions.clear();
    currentIndex = 0;
}

void CellSelector::SetCurrentIndex(int index) {
    // On an empty list the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. With three cells, 5 becomes 2 and -1 becomes 0.
    if (!validPositions.empty()) {
        currentIndex = std::clamp(index, 0, static_cast<int>(validPositions.size()) - 1);
    }
}

std::optional<Cell> CellSelector::SelectedCell() const {
    return validPositions.empty() ? std::nullopt
                                  : std::optional{validPositions[static_cast<std::size_t>(currentIndex)]};
}

std::string CellSelector::GetSelectionDisplayText() const {
    const std::optional<Cell> selected = SelectedCell();
    if (!selected || !playerController) {
        return {};
    }
    const Cell step = *selected - playerController->LocalCoord();
    if (step.y != 0) {
        return step.y > 0 ? "Up" : "Down";
    }
    if (step.x != 0) {
        return step.x > 0 ? "Right" : "Left";
    }
    return "Here";
}

} // namespace game
