/*
 * Slides a door between two positions and keeps its cell's flags and the fog of war in step. Open
 * and Close start the slide, and AnimateDoor changes isClosed only when it ends. UpdateNodeState
 * writes the flags, which may therefore run ahead of isClosed during a slide.
 */
#include "game/entities/GridDoor.h"

#include "engine/core/Guarded.h"
#include "engine/core/Tween.h"
#include "engine/scene/Schema.h"
#include "game/animation/AnimationController.h"
#include "game/entities/Instigator.h"
#include "game/grid/LevelMap.h"
#include "game/player/GridCharacterController.h"
#include "game/vision/FogOfWarManager.h"

namespace game {

ENGINE_COMPONENT(GridDoor);

void GridDoor::Describe(engine::Schema<GridDoor>& schema) {
    schema.Extends<GridTogglableEntity>();
    schema.Setting("openPosition", &GridDoor::openPosition).RelativeToObject();
    schema.Setting("closedPosition", &GridDoor::closedPosition).RelativeToObject();
    schema.Setting("animationSpeed", &GridDoor::animationSpeed).Above(0.0f);
}

void GridDoor::OnStart() {
    // Takes the cell from where the object stands, so it has to come before the move to the open
    // or closed place.
    InitializeGridPosition();
    Object().SetPosition(isClosed ? closedPosition : openPosition);
    UpdateNodeState(isClosed);
}

void GridDoor::OnDestroy() {
    // During a closing slide isClosed is still false though the cell may be blocked already, hence
    // the second test. An open door at rest leaves the flags to whatever else is there.
    if (isClosed || isAnimating) {
        UpdateNodeState(false);
    }
}

void GridDoor::Open() {
    if (!isAnimating && isClosed) {
        Slide(true);
        UpdateNodeState(false);
    }
}

void GridDoor::Close() {
    if (isAnimating || isClosed) {
        return;
    }
    const GridCharacterController* player = GridCharacterController::Instance();
    AnimationController* animation = player ? player->GetAnimationController() : nullptr;
    if (animation && Instigator::Current() == &player->Object()) {
        // Points from the player to the door: a player on (2, 3) and a door on (3, 3) give (1, 0).
        animation->SetDirection(LocalCoord() - player->LocalCoord());
        animation->TriggerCloseDoor(engine::Guarded(this, [this] { Slide(false); }));
    } else {
        Slide(false);
        UpdateNodeState(true);
    }
}

void GridDoor::Slide(bool opening) {
    StopRoutine(animationRoutine);
    animationRoutine = StartRoutine(AnimateDoor(opening ? openPosition : closedPosition, opening));
}

// The target is passed by value because the routine goes on after Slide has returned.
engine::Routine GridDoor::AnimateDoor(glm::vec3 target, bool opening) {
    isAnimating = true;
    const glm::vec3 start = Object().Position();
    // The duration is the inverse of the speed, whatever the distance: 4 gives 0.25. The speed
    // must therefore not be zero.
    co_await engine::Tween(1.0f / animationSpeed,
                           [&](float share) { Object().SetPosition(start + (target - start) * share); });
    Object().SetPosition(target);
    isAnimating = false;
    isClosed = !opening;
    UpdateNodeState(isClosed);
}

void GridDoor::UpdateNodeState(bool closed) const {
    if (LevelMap* map = CurrentMap()) {
        Node& node = map->GetNode(LocalCoord());
        node.SetDoorClosed(closed);
        // An open door still leaves the cell occupied if somebody else is on it.
        node.SetOccupied(closed || SharesItsCell());
        FogOfWarManager::ForceUpdateIfPresent();
    }
}

} // namespace game
