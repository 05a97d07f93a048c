/*
 * Runs the choice of a target cell for one ability. StartTargetMode remembers the ability, offers
 * the valid cells and hands itself to the TargetSelectionManager; Execute then uses the ability on
 * the selected cell. The mode is on exactly while activeAbility is set, and EndTargetMode clears
 * it together with the offered cells.
 */
#include "game/abilities/AbilityTargetSelector.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/abilities/Ability.h"
#include "game/abilities/PlayerAbilities.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/TargetSelectionManager.h"
#include "game/player/GridCharacterController.h"

namespace game {

using engine::Log;

ENGINE_COMPONENT(AbilityTargetSelector);

void AbilityTargetSelector::StartTargetMode(const std::shared_ptr<const Ability>& ability, int range) {
    TargetSelectionManager* selection = TargetSelectionManager::Instance();
    if (!ability) {
        Log::Warning("AbilityTargetSelector: Cannot start target mode with null ability.");
    } else if (!Player()) {
        Log::Warning("AbilityTargetSelector: PlayerController not found.");
    } else if (!Player()->CurrentMap()) {
        Log::Warning("AbilityTargetSelector: LevelMap not available.");
    } else if (!selection) {
        Log::Warning("AbilityTargetSelector: SelectionManager not available.");
    } else {
        // Set before the cells are offered, because IsValidTargetPosition asks this ability about
        // each.
        activeAbility = ability;
        OfferCells(range, [this](Cell cell) { return IsValidTargetPosition(cell); });
        if (!selection->StartSelection(this)) {
            Log::Warning("AbilityTargetSelector: Failed to start selection for {}", ability->skillName);
            Interactable::ShowMessage(ability->noTargetMessage, true);
            // Undoes the two steps above, or the selector would go on reporting itself active.
            EndTargetMode();
        }
    }
}

void AbilityTargetSelector::EndTargetMode() {
    activeAbility = nullptr;
    WithdrawCells();
}

std::string AbilityTargetSelector::ModeName() const {
    return activeAbility ? activeAbility->skillName : "Ability";
}

bool AbilityTargetSelector::Execute() {
    const std::optional<Cell> target = SelectedCell();
    auto* abilities = Player() ? Player()->Object().Get<PlayerAbilities>() : nullptr;
    // A copy, because using the ability may cancel the selection.
    const std::shared_ptr<const Ability> ability = activeAbility;
    // If the ability refuses the cell, this method does not end the mode, so the player can choose
    // another.
    if (!ability || !target || !abilities || !ability->ExecuteAtTarget(*abilities, *target)) {
        return false;
    }
    EndTargetMode();
    return true;
}

// Relies on the checks in StartTargetMode: player, map and activeAbility must all be there.
bool AbilityTargetSelector::IsValidTargetPosition(Cell position) const {
    const LevelMap& map = *Player()->CurrentMap();
    const auto* abilities = Player()->Object().Get<PlayerAbilities>();
    if (!abilities) {
        // Without abilities to ask about, any cell one could walk onto will do.
        return map.ValidMove(position);
    }
    // The bounds are tested first, so an ability is not asked about cells off the map.
    return map.WithinBounds(position) && activeAbility->IsValidTarget(*abilities, Player()->LocalCoord(), position);
}

} // namespace game
