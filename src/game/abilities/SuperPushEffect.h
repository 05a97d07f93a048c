/*
 * Describes what a shoved crate does to whoever it hits: the kind of effect, its strength and how
 * the push direction is chosen.
 */
#pragma once

#include <array>

#include "engine/core/Cell.h"

namespace engine {
template <class T>
class Schema;
}

namespace game::AbilitySystem {

using engine::Cell;

enum class SuperPushEffectType { None, Stun, Pushback };
// The names stand in the order of the enumerators, so a new value needs its name at the same
// place.
constexpr auto EnumNames(SuperPushEffectType /*value*/) {
    return std::array{"None", "Stun", "Pushback"};
}

enum class PushbackDirectionMode { SameAsBoxDirection, OppositeToBoxDirection, AwayFromBox, Custom };
constexpr auto EnumNames(PushbackDirectionMode /*value*/) {
    return std::array{"SameAsBoxDirection", "OppositeToBoxDirection", "AwayFromBox", "Custom"};
}

/// One thing that happens to a crew member who is hit by a shoved crate.
struct SuperPushEffect {
    static void Describe(engine::Schema<SuperPushEffect>& schema);
    static Cell NormalizeDirection(Cell direction);

    Cell GetPushDirection(Cell boxMoveDirection, Cell boxPosition, Cell enemyPosition) const;

    SuperPushEffectType effectType = SuperPushEffectType::Stun;
    int stunDuration = 1;
    // Unlike the stun, whose lower bound in the schema is 1, this may be set to 0.
    int pushbackTiles = 2;
    PushbackDirectionMode directionMode = PushbackDirectionMode::SameAsBoxDirection;
    Cell customDirection{1, 0};
};

} // namespace game::AbilitySystem
