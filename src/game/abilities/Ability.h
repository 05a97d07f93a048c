#pragma once

#include <memory>
#include <string>

#include "engine/core/Cell.h"
#include "engine/scene/Assets.h"

namespace engine {
class Reader;
class Sprite;
template <class T>
class Schema;
} // namespace engine

namespace game {

using engine::Cell;
class PlayerAbilities;

/// What came of asking for an ability.
struct AbilityUse {
    /// It opened the choice of its target, or had its effect.
    bool isAccepted = false;
    /// Above 0 when it was refused for recharging: the player actions it has still to wait.
    int turnsToWait = 0;
};

/// Something the monster has learnt: its tuning together with what it does. A file names its class as "kind".
class Ability : public engine::Asset, public std::enable_shared_from_this<Ability> {
public:
    static constexpr std::string_view Folder = "abilities";
    static void Describe(engine::Schema<Ability>& schema);
    static std::shared_ptr<Ability> Create(const engine::Data& data, engine::Reader& reader);

    /// Uses the ability, or opens the choice of its target. Refused when it is locked, recharging or has failed.
    AbilityUse Trigger(PlayerAbilities& status) const;
    virtual bool ExecuteAtTarget(PlayerAbilities& status, Cell targetPosition) const;
    virtual bool IsValidTarget(const PlayerAbilities& status, Cell currentPosition, Cell targetPosition) const;

    std::string skillName = "Ability";
    std::shared_ptr<engine::Sprite> abilityIcon;
    std::string description = "Ability description";
    /// In player actions, of which the ability's own are the first.
    int cooldown = 1;
    bool requiresTargeting = false;
    /// The offered cells lie exactly this far away.
    int targetRange = 2;
    bool consumesTurn = true;
    int turnCost = 1;
    /// Said when there is no cell to aim at.
    std::string noTargetMessage = "Nothing in reach to use it on";

protected:
    virtual bool Effect(PlayerAbilities& /*status*/) const { return false; }
    void RegisterTurnConsumption() const;
    /// Starts the cooldown, then spends the turns.
    void PayForUse(PlayerAbilities& status) const;

private:
    bool UseAtOnce(PlayerAbilities& status) const;
};

} // namespace game
