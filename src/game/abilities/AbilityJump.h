#pragma once

#include "game/abilities/Ability.h"

namespace game {

/// Leaps to a free cell, over whatever lies between.
class AbilityJump : public Ability {
public:
    /// The turns are spent at once; the move comes at the animation's action point.
    bool ExecuteAtTarget(PlayerAbilities& status, Cell targetPosition) const override;
    bool IsValidTarget(const PlayerAbilities& status, Cell currentPosition, Cell targetPosition) const override;
};

} // namespace game
