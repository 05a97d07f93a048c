/*
 * Widens the player's view through the FogRevealer on the same object, which keeps the buff and
 * its duration. Effect is reached through the base class, which charges cooldown and turns when it
 * returns true.
 */
#include "game/abilities/AbilityExtendedVision.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/abilities/PlayerAbilities.h"
#include "game/audio/SoundEvents.h"
#include "game/vision/FogRevealer.h"

namespace game {

void AbilityExtendedVision::Describe(engine::Schema<AbilityExtendedVision>& schema) {
    // Brings in the settings every ability shares.
    schema.Extends<Ability>();
    schema.Setting("bonusVisionRadius", &AbilityExtendedVision::bonusVisionRadius);
    schema.Setting("effectDuration", &AbilityExtendedVision::effectDuration);
    schema.Setting("enableSeeThroughWalls", &AbilityExtendedVision::enableSeeThroughWalls);
}

bool AbilityExtendedVision::Effect(PlayerAbilities& status) const {
    auto* revealer = status.Object().Get<FogRevealer>();
    if (!revealer) {
        engine::Log::Warning("AbilityExtendedVision: Player does not have a FogRevealer component!");
        // Without a revealer nothing is spent, as the base class pays only for success.
        return false;
    }
    // Both branches pass the same radius and duration, by default 3 and 2; only the kind of buff
    // differs.
    if (enableSeeThroughWalls) {
        revealer->ApplyExtendedVisionBuff(bonusVisionRadius, effectDuration);
    } else {
        revealer->ApplyVisionRadiusBuff(bonusVisionRadius, effectDuration);
    }
    engine::LogChannel{"Ability"}.Info(engine::Tint::Yellow, "Extended Vision activated: +{} radius{} for {} turns",
                                       bonusVisionRadius, enableSeeThroughWalls ? ", see-through-walls" : "",
                                       effectDuration);
    PlaySound(SoundEvents::expandedVision, status.Object().Position());
    return true;
}

} // namespace game
