/*
 * Draws a random set of abilities that the player lacks, offers them through
 * OnAbilityOptionsGenerated and unlocks the one that comes back through SelectAbility.
 * currentAbilityOptions ties the two halves together: it is filled by the draw, limits what may be
 * selected and is emptied by a successful choice. Either path, a choice made or nothing left to
 * offer, ends in DayManager's StartNextDay, which lets the player move again.
 */
#include "game/days/AbilityUnlockManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/abilities/Ability.h"
#include "game/abilities/PlayerAbilities.h"
#include "game/days/DayManager.h"
#include "game/grid/GridExtensions.h"

namespace game::SkillTree {
namespace {

using engine::Tint;
constexpr engine::LogChannel UnlockLog{"Ability Unlock"};

void StartNextDay() {
    if (DayManager* days = DayManager::Instance()) {
        days->StartNextDay();
    }
}

} // namespace

ENGINE_COMPONENT(AbilityUnlockManager);

void AbilityUnlockManager::Describe(engine::Schema<AbilityUnlockManager>& schema) {
    schema.Setting("lockedAbilities", &AbilityUnlockManager::lockedAbilities);
    schema.Setting("abilityOptionsCount", &AbilityUnlockManager::abilityOptionsCount).AtLeast(1);
    schema.Setting("playerAbilities", &AbilityUnlockManager::playerAbilities);
    schema.Setting("debugMode", &AbilityUnlockManager::debugMode);
    schema.Action("ShowAbilitySelection", &AbilityUnlockManager::ShowAbilitySelection);
}

void AbilityUnlockManager::OnStart() {
    if (!engine::FindIfUnset(playerAbilities)) {
        engine::Log::Error("[AbilityUnlockManager] Could not find PlayerAbilities component!");
        return;
    }
    playerAbilities->unlockedAbilities.clear();
    debugMode.Info(Tint::Yellow, "All abilities locked at game start.");
}

void AbilityUnlockManager::GenerateAbilityOptions() {
    currentAbilityOptions.clear();
    AbilityList available = lockedAbilities;
    // Works on a copy, so lockedAbilities keeps its full list and what is still to be won is
    // worked out afresh at each offer.
    std::erase_if(available, [this](const auto& ability) { return !ability || IsAbilityUnlocked(*ability); });
    if (available.empty()) {
        debugMode.Warning(Tint::Plain, "No locked abilities remaining!");
        // No panel opens in this case, so nobody could make the choice that normally starts the
        // day. Without this call the player would stay locked after EndDay.
        StartNextDay();
        return;
    }
    // Ends at whichever runs out first: with 2 abilities available and abilityOptionsCount at 3,
    // the offer holds 2.
    while (!available.empty() && std::ssize(currentAbilityOptions) < abilityOptionsCount) {
        const std::shared_ptr<const Ability> drawn = CustomExtensions::GetRandom(available);
        currentAbilityOptions.push_back(drawn);
        // Removes every entry equal to the one drawn, so an ability that is listed twice is still
        // offered once at most.
        std::erase(available, drawn);
    }
    debugMode.Info(Tint::Cyan, "Generated {} ability options.", currentAbilityOptions.size());
    OnAbilityOptionsGenerated.Raise(currentAbilityOptions);
}

// Options are matched by pointer, so the caller must pass back the very object that was offered
// and not an equal copy.
void AbilityUnlockManager::SelectAbility(const std::shared_ptr<const Ability>& ability) {
    if (!ability) {
        UnlockLog.Warning(Tint::Plain, "Attempted to select null ability!");
    } else if (std::ranges::find(currentAbilityOptions, ability) == currentAbilityOptions.end()) {
        UnlockLog.Warning(Tint::Plain, "Attempted to select ability not in current options!");
    } else if (IsAbilityUnlocked(*ability)) {
        UnlockLog.Warning(Tint::Plain, "Ability {} is already unlocked!", ability->skillName);
    } else {
        // The ability is added before OnAbilityUnlocked is raised, because PlayerEvolutionVisuals
        // counts the unlocked list when it hears the event. The options are emptied before the
        // events too, so a second selection made by a listener is turned down.
        UnlockAbility(ability);
        // Kept to the end, because `ability` may be one of its elements.
        const AbilityList offered = std::exchange(currentAbilityOptions, {});
        OnAbilityUnlocked.Raise(*ability);
        OnSelectionClosed.Raise();
        StartNextDay();
    }
}

void AbilityUnlockManager::UnlockAbility(const std::shared_ptr<const Ability>& ability) const {
    if (!playerAbilities) {
        UnlockLog.Error(Tint::Plain, "Cannot unlock ability - PlayerAbilities is null!");
        return;
    }
    playerAbilities->unlockedAbilities.push_back(ability);
    debugMode.Info(Tint::Green, "Unlocked: <b>{}</b>\nCooldown: {} | Requires Targeting: {}", ability->skillName,
                   ability->cooldown, ability->requiresTargeting);
}

bool AbilityUnlockManager::IsAbilityUnlocked(const Ability& ability) const {
    // Without a PlayerAbilities component, no ability counts as unlocked.
    return playerAbilities && playerAbilities->IsUnlocked(ability);
}

} // namespace game::SkillTree
