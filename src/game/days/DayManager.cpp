/*
 * Runs the cycle of days: a body released by the player in the nest is destroyed, the day ends,
 * abilities are offered and the next day begins. EndDay locks the player's movement and hands over
 * to AbilityUnlockManager, which calls StartNextDay after the choice, or at once when nothing is
 * left to offer. isBetweenDays spans that gap and keeps another release from ending the same day
 * twice. Once currentDay has passed maxDays, play goes on but no further day ends.
 */
#include "game/days/DayManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/crew/GridEnemy.h"
#include "game/days/AbilityUnlockManager.h"
#include "game/grid/LevelMap.h"
#include "game/grid/RoomManager.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/interaction/InteractionIndicator.h"
#include "game/player/GridCharacterController.h"

namespace game::SkillTree {

using engine::Tint;

ENGINE_COMPONENT(DayManager);

void DayManager::Describe(engine::Schema<DayManager>& schema) {
    // With maxDays at 0, day 1 already lies past the last day, so no day can end.
    schema.Setting("maxDays", &DayManager::maxDays).Between(0, 1'000'000);
    schema.Setting("currentDay", &DayManager::currentDay).Between(0, 1'000'000);
    schema.Setting("debugMode", &DayManager::debugMode);
    schema.Action("EndDay", &DayManager::EndDay);
    schema.Action("ResetDays", &DayManager::ResetDays);
}

void DayManager::OnStart() {
    GrabbableInteractable::OnEnemyReleased.Add(this, &DayManager::OnEnemyReleased);
}

// Crew carry their dead to safe spaces: only a body that the monster itself puts down is brought home.
void DayManager::OnEnemyReleased(GrabbableInteractable& releasedGrabbable, engine::SceneObject& releaser) {
    debugMode.Info(Tint::Cyan, "Enemy released - checking if in nest...");
    // The releaser is tested first, so a body put down by anyone else never reaches the room
    // check.
    if (releaser.Get<GridCharacterController>() && CanEndDayAfterRelease()) {
        DestroyReleasedEnemy(releasedGrabbable);
        EndDay();
    }
}

bool DayManager::CanEndDayAfterRelease() {
    // A release begun before the choice opened, or before the player was killed, may end after it.
    const GridCharacterController* player = GridCharacterController::Instance();
    // The room manager is looked up last, and so only when all the other conditions hold.
    if (currentDay > maxDays || isBetweenDays || !player || player->IsDead() || !player->CurrentMap() ||
        !engine::FindIfUnset(roomManager)) {
        return false;
    }
    // The player's own cell decides, not the cell in which the body lands.
    const Node node = player->CurrentMap()->GetNode(player->LocalCoord());
    const int roomId = roomManager->NodeToRoomId(node);
    const int nestRoomId = roomManager->RoomNameToId("Nest");
    debugMode.Info(Tint::Cyan, "After release - Player at {}, index: {}, roomId: {}, nestRoomId: {}", node.LocalCoord(),
                   node.gridBufferIndex, roomId, nestRoomId);
    // NoRoom is ruled out by itself, because two ids that were both NoRoom would compare equal and
    // pass for the nest.
    if (roomId == RoomManager::NoRoom || roomId != nestRoomId) {
        return false;
    }
    debugMode.Info(Tint::Green, "Enemy released in nest room - ending day!");
    return true;
}

void DayManager::DestroyReleasedEnemy(GrabbableInteractable& grabbable) const {
    if (!grabbable.IsEnemyObject()) {
        debugMode.Warning(Tint::Plain, "Invalid grabbable or not an enemy object");
        return;
    }
    // The GridEnemy may sit on a child of the grabbable, which is why its own object is destroyed
    // and the grabbable's is switched off separately.
    const auto* enemy = grabbable.Object().GetInChildren<GridEnemy>();
    if (!enemy) {
        debugMode.Warning(Tint::Plain, "No GridEnemy found in {}", grabbable.Object().Name());
        return;
    }
    debugMode.Info(Tint::Red, "Destroying enemy: {}", enemy->Object().Name());
    enemy->Object().Destroy();
    // Out of play, the body gives up its cell.
    grabbable.Object().SetActive(false);
    // The indicator may still point at the body that has just gone, so it is hidden.
    RefreshInteractionIndicator();
}

void DayManager::RefreshInteractionIndicator() const {
    if (auto* indicator = engine::Scene::Get().First<InteractionIndicator>()) {
        indicator->Hide();
        debugMode.Info(Tint::Cyan, "InteractionIndicator refreshed.");
    }
}

void DayManager::EndDay() {
    if (currentDay > maxDays) {
        return;
    }
    // Must be set before the abilities are generated. With none left to offer,
    // GenerateAbilityOptions calls StartNextDay before it returns, and setting the flag after that
    // would leave it on for the whole new day.
    isBetweenDays = true;
    if (GridCharacterController* player = GridCharacterController::Instance()) {
        player->LockMovement();
        debugMode.Info(Tint::Cyan, "Player movement locked for day transition.");
    }
    debugMode.Info(Tint::Orange, "Day {} ended - Player brought enemy to nest!", currentDay);
    // Listeners receive the number of the day that ended, as the count has not moved yet.
    OnDayEnded.Raise(currentDay);
    if (AbilityUnlockManager* unlocks = AbilityUnlockManager::Instance()) {
        unlocks->GenerateAbilityOptions();
    }
}

void DayManager::StartNextDay() {
    isBetweenDays = false;
    // Ending day 5 of 5 makes this 6. The player is still unlocked below, but OnDayStarted is not
    // raised, and EndDay returns early from then on.
    ++currentDay;
    if (GridCharacterController* player = GridCharacterController::Instance()) {
        player->UnlockMovement();
        debugMode.Info(Tint::Cyan, "Player movement unlocked for new day.");
    }
    if (currentDay <= maxDays) {
        debugMode.Info(Tint::Cyan, "Day {} started.", currentDay);
        OnDayStarted.Raise(currentDay);
    } else {
        debugMode.Info(Tint::Green, "Final day reached! Game continues...");
    }
}

void DayManager::ResetDays() {
    currentDay = 1;
    OnDayStarted.Raise(currentDay);
}

} // namespace game::SkillTree
