#pragma once

#include <memory>

#include "game/interaction/CellSelector.h"

namespace game {

class Ability;

/// Offers the cells at an ability's range, the faced one first, and uses the ability on the chosen one.
class AbilityTargetSelector : public CellSelector {
public:
    const Ability* CurrentAbility() const { return activeAbility.get(); }

    void StartTargetMode(const std::shared_ptr<const Ability>& ability, int range);
    void EndTargetMode();
    void CancelTargetMode() { EndTargetMode(); }

    std::string ModeName() const override;
    bool IsActive() const override { return activeAbility != nullptr; }
    bool Execute() override;
    void Cancel() override { EndTargetMode(); }
    int Priority() const override { return 20; }

private:
    bool IsValidTargetPosition(engine::Cell position) const;

    std::shared_ptr<const Ability> activeAbility;
};

} // namespace game
