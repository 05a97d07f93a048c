/*
 * Turns the configured direction mode into the step along which a hit crew member is pushed, from
 * the crate's motion or the two positions, and exposes the effect's settings to the schema.
 */
#include "game/abilities/SuperPushEffect.h"

#include "engine/scene/Schema.h"
#include "game/grid/GridExtensions.h"

namespace game::AbilitySystem {

void SuperPushEffect::Describe(engine::Schema<SuperPushEffect>& schema) {
    schema.Setting("effectType", &SuperPushEffect::effectType);
    schema.Setting("stunDuration", &SuperPushEffect::stunDuration).AtLeast(1);
    schema.Setting("pushbackTiles", &SuperPushEffect::pushbackTiles).AtLeast(0);
    schema.Setting("directionMode", &SuperPushEffect::directionMode);
    schema.Setting("customDirection", &SuperPushEffect::customDirection);
}

Cell SuperPushEffect::NormalizeDirection(Cell direction) {
    return CustomExtensions::Sign(direction);
}

Cell SuperPushEffect::GetPushDirection(Cell boxMoveDirection, Cell boxPosition, Cell enemyPosition) const {
    switch (directionMode) {
    // Passed on as configured, without `NormalizeDirection`.
    case PushbackDirectionMode::Custom: return customDirection;
    // From a box at (2, 2) to an enemy at (4, 2) the difference is (2, 0), which is then
    // normalized.
    case PushbackDirectionMode::AwayFromBox: return NormalizeDirection(enemyPosition - boxPosition);
    case PushbackDirectionMode::OppositeToBoxDirection: return -boxMoveDirection;
    case PushbackDirectionMode::SameAsBoxDirection: break;
    }
    return boxMoveDirection;
}

} // namespace game::AbilitySystem
