#pragma once

#include <array>

#include "engine/core/Cell.h"

namespace engine {
template <class T>
class Schema;
}

namespace game::TrapSystem {

enum class TrapEffectType { None, Stun, Pushback };
constexpr auto EnumNames(TrapEffectType /*value*/) {
    return std::array{"None", "Stun", "Pushback"};
}

/// One thing that a trap does to a character.
struct TrapEffect {
    static void Describe(engine::Schema<TrapEffect>& schema);

    TrapEffectType effectType = TrapEffectType::Stun;
    /// In player actions.
    int stunDuration = 1;
    int pushbackTiles = 2;
    /// Against the character's facing; otherwise by `customPushDirection` for each step.
    bool pushOppositeToMovement = true;
    engine::Cell customPushDirection{};
};

} // namespace game::TrapSystem
