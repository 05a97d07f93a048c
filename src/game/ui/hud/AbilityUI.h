#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace game {

class Ability;
class AbilityButtonUI;
class PlayerAbilities;
struct TargetSelectionData;

/// The ability bar: each unlocked ability on the next button of a fixed pool, with its cooldown.
class AbilityUI : public engine::Component {
public:
    static void Describe(engine::Schema<AbilityUI>& schema);

    /// Deals the unlocked abilities out to the buttons afresh.
    void UpdateAbilities();
    void UpdateAllButtonStates() const;

private:
    struct Slot {
        std::shared_ptr<const Ability> ability;
        engine::Ref<AbilityButtonUI> button;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Fill(AbilityButtonUI& button, const std::shared_ptr<const Ability>& ability);
    void TriggerAbility(const Ability& ability) const;
    void OnAbilityUnlocked(const Ability& /*ability*/) { UpdateAbilities(); }
    void OnTargetSelectionStarted(const TargetSelectionData& data);
    void OnTargetSelectionEnded();

    std::vector<engine::Ref<AbilityButtonUI>> abilityButtons;
    engine::Ref<PlayerAbilities> playerAbilities;
    engine::Color normalColor{1.0f};
    engine::Color disabledColor{0.5f};
    engine::Color targetingColor{1.0f, 1.0f, 0.5f, 1.0f};

    std::vector<Slot> slots;
    /// Set while that ability's target is being chosen.
    std::shared_ptr<const Ability> activeTargetingAbility;
};

} // namespace game
