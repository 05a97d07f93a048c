#pragma once

#include "engine/scene/LayerMask.h"
#include "game/abilities/Ability.h"

namespace game {

class MoveableGridEntityBase;

/// A roar that stuns everybody in a square around the player, through walls too.
class AbilityStunAOE : public Ability {
public:
    static void Describe(engine::Schema<AbilityStunAOE>& schema);

    int StunRadius() const { return stunRadius; }
    int StunDuration() const { return stunDuration; }

private:
    bool Effect(PlayerAbilities& status) const override;
    int StunEntitiesInRadius(Cell center) const;
    bool CanStun(const MoveableGridEntityBase& entity) const;

    int stunRadius = 2;
    int stunDuration = 1;
    engine::LayerMask affectedLayers = engine::LayerMask::All();
};

} // namespace game
