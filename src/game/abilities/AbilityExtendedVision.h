#pragma once

#include "game/abilities/Ability.h"

namespace game {

/// Lets the player see farther for a while, and through walls.
class AbilityExtendedVision : public Ability {
public:
    static void Describe(engine::Schema<AbilityExtendedVision>& schema);

private:
    bool Effect(PlayerAbilities& status) const override;

    int bonusVisionRadius = 3;
    int effectDuration = 2;
    bool enableSeeThroughWalls = true;
};

} // namespace game
