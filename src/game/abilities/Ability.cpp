/*
 * Turns a request for an ability into an effect and its price. Trigger checks the lock and the
 * cooldown, then either opens the choice of a target or goes straight through UseAtOnce to the
 * virtual Effect. PayForUse follows only after an effect that worked, so a failed try costs
 * neither cooldown nor turns. The running cooldowns live in PlayerAbilities, keyed by the
 * ability's address, while the ability itself stays constant.
 */
#include "game/abilities/Ability.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Schema.h"
#include "game/abilities/AbilityExtendedVision.h"
#include "game/abilities/AbilityJump.h"
#include "game/abilities/AbilityStunAOE.h"
#include "game/abilities/AbilitySuperPush.h"
#include "game/abilities/PlayerAbilities.h"
#include "game/grid/LevelMap.h"
#include "game/turns/ReactiveTurnManager.h"

namespace game {
namespace {

// Shared ownership is needed here, because Trigger calls shared_from_this.
template <class Kind>
std::shared_ptr<Ability> ReadKind(const engine::Data& data, engine::Reader& reader) {
    return std::make_shared<Kind>(reader.As<Kind>(data));
}

} // namespace

void Ability::Describe(engine::Schema<Ability>& schema) {
    // Create has already used "kind" to pick the class, so no field stands behind it.
    schema.Accepts("kind");
    schema.Setting("skillName", &Ability::skillName);
    schema.Setting("abilityIcon", &Ability::abilityIcon);
    schema.Setting("description", &Ability::description);
    schema.Setting("cooldown", &Ability::cooldown);
    schema.Setting("requiresTargeting", &Ability::requiresTargeting);
    schema.Setting("targetRange", &Ability::targetRange).Between(0, LevelMap::MaxSide);
    schema.Setting("consumesTurn", &Ability::consumesTurn);
    // At least 1: an ability that costs no turn is made with consumesTurn instead.
    schema.Setting("turnCost", &Ability::turnCost).Between(1, ReactiveTurnSystem::MaxActionCost);
    schema.Setting("noTargetMessage", &Ability::noTargetMessage);
}

std::shared_ptr<Ability> Ability::Create(const engine::Data& data, engine::Reader& reader) {
    static constexpr std::array Kinds{"AbilityJump", "AbilityStunAOE", "AbilityExtendedVision", "AbilitySuperPush"};
    // Runs parallel to Kinds: the position of the name picks the reader, so "AbilityStunAOE" at 1
    // gives the second one. A new kind goes into both arrays at the same place.
    static constexpr std::array Readers{&ReadKind<AbilityJump>, &ReadKind<AbilityStunAOE>,
                                        &ReadKind<AbilityExtendedVision>, &ReadKind<AbilitySuperPush>};
    return Readers.at(data.At("kind").Choice(Kinds))(data, reader);
}

AbilityUse Ability::Trigger(PlayerAbilities& status) const {
    if (!status.IsUnlocked(*this)) {
        return {};
    }
    // PlayerAbilities counts on below zero, so only a value above 0 means recharging.
    if (const int turns = status.CooldownOf(*this); turns > 0) {
        return {.turnsToWait = turns};
    }
    if (requiresTargeting) {
        // Nothing is paid yet; that is left to ExecuteAtTarget once a cell is chosen.
        status.StartAbilityTargeting(shared_from_this());
        return {.isAccepted = true};
    }
    return {.isAccepted = UseAtOnce(status)};
}

bool Ability::ExecuteAtTarget(PlayerAbilities& status, Cell /*targetPosition*/) const {
    return UseAtOnce(status);
}

bool Ability::IsValidTarget(const PlayerAbilities& /*status*/, Cell /*currentPosition*/,
                            Cell /*targetPosition*/) const {
    return true;
}

bool Ability::UseAtOnce(PlayerAbilities& status) const {
    const bool worked = Effect(status);
    if (worked) {
        PayForUse(status);
    }
    return worked;
}

void Ability::PayForUse(PlayerAbilities& status) const {
    // Set before the turns are registered, so that the ability's own action counts towards it.
    status.cooldowns[this] = cooldown;
    RegisterTurnConsumption();
}

void Ability::RegisterTurnConsumption() const {
    if (consumesTurn) {
        ReactiveTurnSystem::RegisterPlayerActions(turnCost);
    }
}

} // namespace game
