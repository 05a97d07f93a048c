/*
 * Answers whether anything is still moving or due by asking the scene director, the scheduler and
 * then the components in the scene. A single busy one is enough for a no.
 */
#include "game/turns/Settling.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDirector.h"
#include "game/animation/AnimationController.h"
#include "game/entities/GridDoor.h"
#include "game/entities/GridMovementSystem.h"
#include "game/entities/ReactiveGridEntity.h"
#include "game/ui/menu/MenuDoorSceneLoader.h"

namespace game {
namespace {

// True if some component of type T satisfies isBusy. A member function can serve as the test;
// ActiveMovementCount gives a number, which counts as busy unless it is 0.
template <class T, class Predicate>
bool Any(Predicate isBusy) {
    return engine::Scene::Get().FirstWhere<T>(isBusy) != nullptr;
}

} // namespace

bool IsWorldSettled() {
    return !engine::SceneDirector::Get().IsChangePending() &&
           !engine::Scheduler::Get().IsCallPending(ReactiveGridEntity::ReactionCall) &&
           !Any<GridMovement::GridMovementSystem>(&GridMovement::GridMovementSystem::ActiveMovementCount) &&
           !Any<MoveableGridEntityBase>([](const auto& entity) { return entity.GetMover().HasDestination(); }) &&
           !Any<MenuDoorSceneLoader>(&MenuDoorSceneLoader::IsLeaving) && !Any<GridDoor>(&GridDoor::IsAnimating) &&
           !Any<engine::TimelinePlayer>(&engine::TimelinePlayer::IsPlaying) &&
           !Any<AnimationController>(&AnimationController::IsPlayingInteraction);
}

} // namespace game
