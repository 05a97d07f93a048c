#pragma once

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Singleton.h"

namespace game {
class Ability;
class PlayerAbilities;
} // namespace game

namespace game::SkillTree {

using AbilityList = std::vector<std::shared_ptr<const Ability>>;

/// Offers a few random abilities that the player lacks, and unlocks the chosen one. Every game starts with none.
class AbilityUnlockManager : public engine::Component, public engine::Singleton<AbilityUnlockManager> {
public:
    static void Describe(engine::Schema<AbilityUnlockManager>& schema);

    static inline engine::Event<const AbilityList&> OnAbilityOptionsGenerated;
    static inline engine::Event<const Ability&> OnAbilityUnlocked;
    static inline engine::Event<> OnSelectionClosed;

    /// With nothing left to offer, the next day starts at once.
    void GenerateAbilityOptions();
    void ShowAbilitySelection() { GenerateAbilityOptions(); }
    /// Unlocks one of the options on offer, closes the choice and starts the next day.
    void SelectAbility(const std::shared_ptr<const Ability>& ability);
    void UnlockAbility(const std::shared_ptr<const Ability>& ability) const;
    bool IsAbilityUnlocked(const Ability& ability) const;

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;

    /// Every ability that can be won.
    AbilityList lockedAbilities;
    int abilityOptionsCount = 3;
    engine::Ref<PlayerAbilities> playerAbilities;
    engine::LogChannel debugMode{"Ability Unlock"};
    AbilityList currentAbilityOptions;
};

} // namespace game::SkillTree
