/*
 * Stuns the entities around the player in one sweep over the scene. Effect checks that there is a
 * player on a map, StunEntitiesInRadius walks the entities, and CanStun decides on each one within
 * the radius. It keeps no state of its own; the stun lives in each entity's EntityStatus.
 */
#include "game/abilities/AbilityStunAOE.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/abilities/PlayerAbilities.h"
#include "game/audio/SoundEvents.h"
#include "game/grid/GridExtensions.h"
#include "game/player/GridCharacterController.h"
#include "game/turns/EntityStatus.h"

namespace game {
namespace {

using engine::Tint;
constexpr engine::LogChannel AbilityLog{"Ability"};
constexpr engine::LogChannel StunLog{"StunAOE"};

} // namespace

void AbilityStunAOE::Describe(engine::Schema<AbilityStunAOE>& schema) {
    schema.Extends<Ability>();
    schema.Setting("stunRadius", &AbilityStunAOE::stunRadius);
    schema.Setting("stunDuration", &AbilityStunAOE::stunDuration);
    schema.Setting("affectedLayers", &AbilityStunAOE::affectedLayers);
}

bool AbilityStunAOE::Effect(PlayerAbilities& status) const {
    const auto* player = status.Object().Get<GridCharacterController>();
    if (!player) {
        engine::Log::Warning("AbilityStunAOE: Player does not have a GridCharacterController!");
        return false;
    }
    if (!player->CurrentMap()) {
        engine::Log::Warning("AbilityStunAOE: No LevelMap found!");
        return false;
    }
    PlaySound(SoundEvents::roar, player->Object().Position());
    if (const int stunned = StunEntitiesInRadius(player->LocalCoord()); stunned > 0) {
        AbilityLog.Info(Tint::Yellow, "Stun AOE activated: Stunned {} enemies for {} turn(s)!", stunned, stunDuration);
    } else {
        AbilityLog.Info(Tint::Yellow, "Stun AOE activated: No valid targets in range.");
    }
    // True even when nobody was stunned: the roar itself is the use, so cooldown and turns are
    // charged.
    return true;
}

int AbilityStunAOE::StunEntitiesInRadius(Cell center) const {
    int stunned = 0;
    engine::Scene::Get().ForEach<MoveableGridEntityBase>([&](const MoveableGridEntityBase& entity) {
        // The radius is inclusive: with stunRadius 2, an entity at distance 2 is hit and one at 3
        // is not. CanStun must come first before the status is used below, since it rules out a
        // null one.
        if (CustomExtensions::SquareDistance(center, entity.LocalCoord()) <= stunRadius && CanStun(entity)) {
            entity.GetEntityStatus()->Stun(stunDuration);
            StunLog.Info(Tint::Cyan, "Stunned {} for {} turn(s)", entity.Object().Name(), stunDuration);
            ++stunned;
        }
    });
    return stunned;
}

bool AbilityStunAOE::CanStun(const MoveableGridEntityBase& entity) const {
    const StatusSystem::EntityStatus* status = entity.GetEntityStatus();
    // The player is a moveable entity too, and is left out by his controller. Those already
    // stunned are skipped, so a second roar neither renews their stun nor counts them.
    return !entity.Object().Get<GridCharacterController>() && affectedLayers.Contains(entity.Object().Layer()) &&
           status && status->IsStunnable() && !status->IsStunned() && !status->IsDead();
}

} // namespace game
