/*
 * Moves the player to a chosen cell in two stages: ExecuteAtTarget checks, starts the animation
 * and pays, and Land makes the move later. The landing cell is tested by CanLandOn when offered,
 * at take-off and again on landing.
 */
#include "game/abilities/AbilityJump.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "game/abilities/PlayerAbilities.h"
#include "game/animation/AnimationController.h"
#include "game/audio/SoundEvents.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/player/GridCharacterController.h"

namespace game {
namespace {

void HandleGrabbedObjectOnJump(const GridCharacterController& player) {
    if (auto* dragged = dynamic_cast<GrabbableInteractable*>(player.GetGrabbedObject())) {
        dragged->ForceReleaseForJump();
    }
}

// Without a current map no cell is free.
bool CanLandOn(Cell cell) {
    const LevelMap* map = LevelManager::GetCurrentMap();
    return map && map->ValidMove(cell);
}

// The world goes on between the take-off and this, so the cell may have filled and a grab may have completed.
void Land(GridCharacterController& player, Cell target) {
    // Released a second time, for a grab that completed during the animation.
    HandleGrabbedObjectOnJump(player);
    if (!player.IsDead() && CanLandOn(target)) {
        player.MoveTo(target);
    }
}

} // namespace

bool AbilityJump::IsValidTarget(const PlayerAbilities& /*status*/, Cell /*currentPosition*/,
                                Cell targetPosition) const {
    return CanLandOn(targetPosition);
}

bool AbilityJump::ExecuteAtTarget(PlayerAbilities& status, Cell targetPosition) const {
    auto* player = status.Object().Get<GridCharacterController>();
    if (!player) {
        return false;
    }
    if (!player->CurrentMap()) {
        engine::Log::Warning("AbilityJump: No LevelMap found!");
        return false;
    }
    // Tested before anything is released, played or paid, so a refusal leaves no trace.
    if (!CanLandOn(targetPosition)) {
        return false;
    }
    HandleGrabbedObjectOnJump(*player);
    PlaySound(SoundEvents::jump, player->Object().Position());
    if (AnimationController* animation = player->GetAnimationController()) {
        // Taken from the cell the player still stands on, so it must precede the move.
        animation->SetDirection(targetPosition - player->LocalCoord());
        animation->TriggerJump(engine::Guarded(player, [=] { Land(*player, targetPosition); }));
    } else {
        Land(*player, targetPosition);
    }
    // Paid even if Land later finds the cell filled and leaves the player where he is.
    PayForUse(status);
    return true;
}

} // namespace game
