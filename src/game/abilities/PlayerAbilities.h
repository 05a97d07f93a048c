#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Ability;
class AbilityTargetSelector;

/// The abilities that the player owns, and their cooldowns, which every player action counts down.
class PlayerAbilities : public engine::Component {
public:
    static void Describe(engine::Schema<PlayerAbilities>& schema);

    /// In the order they were won.
    std::vector<std::shared_ptr<const Ability>> unlockedAbilities;
    /// From an ability's first use on. Zero or less means ready.
    std::map<const Ability*, int> cooldowns;

    bool IsUnlocked(const Ability& ability) const;
    int CooldownOf(const Ability& ability) const;

    AbilityTargetSelector& TargetSelector() const;
    void StartAbilityTargeting(const std::shared_ptr<const Ability>& ability) const;
    void HandleCooldowns();

private:
    void OnStart() override;
};

} // namespace game
