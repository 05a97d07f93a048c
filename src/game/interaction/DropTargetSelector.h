#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/interaction/ITargetSelectionProvider.h"

namespace game {

class GridCharacterController;
class PickupInteractable;

/// Offers the free cells next to the player, the faced one first, and drops the carried item on the chosen one.
class DropTargetSelector : public engine::Component, public ITargetSelectionProvider {
public:
    static void Describe(engine::Schema<DropTargetSelector>& schema);

    void StartDropMode(PickupInteractable* item);
    void CancelDropMode();

    std::string ModeName() const override { return "Drop"; }
    bool IsActive() const override { return isDropModeActive; }
    std::span<const engine::Cell> GetValidPositions() const override { return validDropPositions; }
    int CurrentIndex() const override { return currentDropIndex; }
    void SetCurrentIndex(int index) override;
    bool Execute() override;
    void Cancel() override { EndDropMode(); }
    std::string GetSelectionDisplayText() const override;
    int Priority() const override { return 10; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void CalculateValidDropPositions();
    void EndDropMode();
    engine::Cell SelectedCell() const { return validDropPositions[static_cast<std::size_t>(currentDropIndex)]; }

    engine::Ref<GridCharacterController> playerController;
    std::vector<engine::Cell> validDropPositions;
    int currentDropIndex = 0;
    bool isDropModeActive = false;
    engine::Ref<PickupInteractable> itemToDrop;
};

} // namespace game
