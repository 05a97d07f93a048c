/*
 * Keeps this object's entry in the fog manager up to date and ends its buffs after a number of
 * player actions. The fields here hold the lasting state, because the manager's entry is removed
 * on disabling and built again on enabling. Each change is therefore stored first and then passed
 * on if a manager exists.
 */
#include "game/vision/FogRevealer.h"

#include "engine/scene/Schema.h"
#include "game/grid/LevelMap.h"
#include "game/turns/ReactiveTurnManager.h"
#include "game/vision/FogOfWarManager.h"

namespace game {
namespace {

/// True when that was the last turn.
bool CountDown(int& turnsRemaining) {
    // A count of 2 gives false, then true, and then stays at 0. A count that starts at 0 or below
    // is never touched, so its buff has no end.
    return turnsRemaining > 0 && --turnsRemaining == 0;
}

} // namespace

ENGINE_COMPONENT(FogRevealer);

void FogRevealer::Describe(engine::Schema<FogRevealer>& schema) {
    schema.Setting("boxRadius", &FogRevealer::boxRadius).Between(-LevelMap::MaxSide, LevelMap::MaxSide);
}

void FogRevealer::OnStart() {
    // The fog may not have existed yet when this was enabled.
    RegisterWithFogManager();
    const FogOfWarManager* fog = FogOfWarManager::Instance();
    // Buffs add to this value, so the default must be resolved to a real number: with a default of
    // 5, a bonus of 2 gives 7.
    baseRadius = boxRadius <= 0 && fog ? fog->DefaultBoxRadius() : boxRadius;
    ReactiveTurnSystem::ListenToPlayerActions(this, &FogRevealer::OnTurnComplete);
}

void FogRevealer::OnDisable() {
    if (FogOfWarManager* fog = FogOfWarManager::Instance()) {
        fog->UnregisterVisionSource(&Object());
    }
}

void FogRevealer::ApplyVisionRadiusBuff(int bonus, int durationTurns) {
    buffTurnsRemaining = durationTurns;
    // The bonus is replaced, not added up: 2 followed by 1 leaves 1, with the new duration.
    SetBonusRadius(bonus);
}

void FogRevealer::ApplySeeThroughWallsBuff(int durationTurns) {
    seeThroughWallsTurnsRemaining = durationTurns;
    SetSeeThroughWalls(true);
}

void FogRevealer::ApplyExtendedVisionBuff(int bonus, int durationTurns) {
    ApplyVisionRadiusBuff(bonus, durationTurns);
    ApplySeeThroughWallsBuff(durationTurns);
}

void FogRevealer::RegisterWithFogManager() const {
    if (FogOfWarManager* fog = FogOfWarManager::Instance()) {
        fog->RegisterVisionSource(&Object(), boxRadius);
        // A new entry starts without this ability, so a buff that is still running has to be
        // passed on again.
        fog->SetSeeThroughWalls(&Object(), seeThroughWallsActive);
    }
}

void FogRevealer::OnTurnComplete() {
    if (CountDown(buffTurnsRemaining)) {
        SetBonusRadius(0);
    }
    if (CountDown(seeThroughWallsTurnsRemaining)) {
        SetSeeThroughWalls(false);
    }
}

void FogRevealer::SetBonusRadius(int bonus) {
    bonusRadius = bonus;
    // Stores the total, so that registering again after a disable passes the radius with its
    // bonus.
    boxRadius = VisionRadius();
    if (FogOfWarManager* fog = FogOfWarManager::Instance()) {
        fog->SetVisionRadius(&Object(), boxRadius);
    }
}

void FogRevealer::SetSeeThroughWalls(bool on) {
    seeThroughWallsActive = on;
    if (FogOfWarManager* fog = FogOfWarManager::Instance()) {
        fog->SetSeeThroughWalls(&Object(), on);
    }
}

} // namespace game
