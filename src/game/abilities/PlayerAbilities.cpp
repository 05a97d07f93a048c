/*
 * Keeps what the player has unlocked and how long each used ability must still recharge.
 * Ability::PayForUse enters a cooldown, each player action reported by the turn system lowers them
 * all, and Ability::Trigger reads them back.
 */
#include "game/abilities/PlayerAbilities.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityTargetSelector.h"
#include "game/turns/ReactiveTurnManager.h"
#include "game/ui/hud/AbilityUI.h"

namespace game {

ENGINE_COMPONENT(PlayerAbilities);

void PlayerAbilities::Describe(engine::Schema<PlayerAbilities>& schema) {
    schema.Requires<AbilityTargetSelector>();
    schema.Setting("unlockedAbilities", &PlayerAbilities::unlockedAbilities);
    schema.AfterRead([](PlayerAbilities& abilities, const engine::Data& /*data*/, engine::Reader& /*reader*/) {
        // Drops empty entries once after reading, so later users of the list find none.
        std::erase(abilities.unlockedAbilities, nullptr);
    });
}

void PlayerAbilities::OnStart() {
    ReactiveTurnSystem::ListenToPlayerActions(this, &PlayerAbilities::HandleCooldowns);
}

bool PlayerAbilities::IsUnlocked(const Ability& ability) const {
    // Compared by address: another ability with equal settings does not count as unlocked.
    return std::ranges::any_of(unlockedAbilities, [&](const auto& unlocked) { return unlocked.get() == &ability; });
}

int PlayerAbilities::CooldownOf(const Ability& ability) const {
    const auto found = cooldowns.find(&ability);
    // An ability that was never used has no entry and is ready.
    return found == cooldowns.end() ? 0 : found->second;
}

AbilityTargetSelector& PlayerAbilities::TargetSelector() const {
    return Object().GetOrAdd<AbilityTargetSelector>();
}

void PlayerAbilities::StartAbilityTargeting(const std::shared_ptr<const Ability>& ability) const {
    TargetSelector().StartTargetMode(ability, ability ? ability->targetRange : 0);
}

void PlayerAbilities::HandleCooldowns() {
    for (auto& [ability, turnsLeft] : cooldowns) {
        // A cooldown of 3 is ready after three actions. Entries stay and sink below zero, which
        // also counts as ready.
        --turnsLeft;
    }
    // Updated after the counting, so the buttons show the new state.
    if (const auto* bar = engine::Scene::Get().First<AbilityUI>()) {
        bar->UpdateAllButtonStates();
    }
}

} // namespace game
