#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/interaction/ITargetSelectionProvider.h"

namespace game {

class GridCharacterController;

/// What dropping and aiming share: a choice among the cells that lie straight out from the player.
class CellSelector : public engine::Component, public ITargetSelectionProvider {
public:
    static void Describe(engine::Schema<CellSelector>& schema);

    std::span<const engine::Cell> GetValidPositions() const override { return validPositions; }
    int CurrentIndex() const override { return currentIndex; }
    void SetCurrentIndex(int index) override;
    std::string GetSelectionDisplayText() const override;

protected:
    GridCharacterController* Player() const { return playerController.Get(); }
    /// Offers those of the four cells at that distance which pass the test, and selects the faced one if it does.
    void OfferCells(int distance, const std::function<bool(engine::Cell)>& isValid);
    void WithdrawCells();
    std::optional<engine::Cell> SelectedCell() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<GridCharacterController> playerController;
    std::vector<engine::Cell> validPositions;
    int currentIndex = 0;
};

} // namespace game
