/*
 * Describes the settings of a trap effect and their limits: a stun lasts at least 1 action, and a
 * push covers from 0 cells up to the largest side of a map.
 */
#include "game/traps/TrapEffect.h"

#include "engine/scene/Schema.h"
#include "game/grid/LevelMap.h"

namespace game::TrapSystem {

void TrapEffect::Describe(engine::Schema<TrapEffect>& schema) {
    constexpr int Limit = LevelMap::MaxSide;
    schema.Setting("effectType", &TrapEffect::effectType);
    schema.Setting("stunDuration", &TrapEffect::stunDuration).AtLeast(1);
    schema.Setting("pushbackTiles", &TrapEffect::pushbackTiles).Between(0, Limit);
    schema.Setting("pushOppositeToMovement", &TrapEffect::pushOppositeToMovement);
    schema.Setting("customPushDirection", &TrapEffect::customPushDirection).Between(-Limit, Limit);
}

} // namespace game::TrapSystem
