/*
 * Carries out a character's steps on the level map. TryMove tests the target cell and the room for
 * a dragged body, then hands over to MoveTo, which moves the held object, the occupied flags and
 * the cell at once. The mover is only given a destination and shows the glide from the next
 * OnFrame on, so the rules never wait for the picture. OnCreate has to run before any of this,
 * since it makes the mover.
 */
#include "game/entities/MoveableGridEntityBase.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/grid/LevelMap.h"
#include "game/turns/EntityStatus.h"

namespace game {
namespace {

constexpr float SecondsPerStep = 0.3f;

} // namespace

void MoveableGridEntityBase::OnCreate() {
    mover.emplace(Object(), SecondsPerStep);
    entityStatus = Object().Get<StatusSystem::EntityStatus>();
    // It plays where it is drawn, whether a cell, a position, an offset or a parent put it there.
    if (const LevelMap* map = CurrentMap()) {
        SetLocalCoord(map->Snap(Object()));
    }
}

void MoveableGridEntityBase::OnStart() {
    if (LevelMap* map = CurrentMap()) {
        map->SetOccupied(LocalCoord(), true);
    }
}

bool MoveableGridEntityBase::IsStunned() const {
    return entityStatus && entityStatus->IsStunned();
}

bool MoveableGridEntityBase::IsDead() const {
    return entityStatus && entityStatus->IsDead();
}

bool MoveableGridEntityBase::TryMove(Cell direction) {
    const LevelMap* map = CurrentMap();
    if (!map) {
        return false;
    }
    const Cell dest = LocalCoord() + direction;
    if (!MayStepOnto(dest)) {
        engine::Log::Info("{}: {} {}", Object().Name(), dest,
                          map->WithinBounds(dest) ? "is occupied" : "out of bounds");
        return false;
    }
    if (!CanMoveWithGrabbedEnemy(dest, direction)) {
        engine::Log::Info("{}: Cannot move - enemy would collide with wall/obstacle", Object().Name());
        return false;
    }
    MoveTo(dest);
    return true;
}

void MoveableGridEntityBase::MoveTo(Cell targetCoord) {
    LevelMap* map = CurrentMap();
    if (!map) {
        return;
    }
    // The held object moves first, so that it can take the cell its holder is leaving.
    if (grabbedObject) {
        grabbedObject->OnGrabberMove(targetCoord, LocalCoord());
    }
    // Asked while LocalCoord is still the old cell. The old cell is written before the new one, so
    // a move onto its own cell leaves that cell occupied.
    map->SetOccupied(LocalCoord(), LeavesSomethingBehind());
    mover->SetDestination(map->GridToWorld(targetCoord));
    SetLocalCoord(targetCoord);
    map->SetOccupied(targetCoord, true);
    // Raised last, so that listeners find the new cell and flags in place.
    OnActionTaken.Raise();
}

void MoveableGridEntityBase::GrabObject(engine::Ref<IGrabbable> object) {
    if (grabbedObject) {
        engine::Log::Warning("Player is already grabbing an object!");
    } else {
        grabbedObject = object;
    }
}

bool MoveableGridEntityBase::MayStepOnto(Cell cell) const {
    const LevelMap* map = CurrentMap();
    const std::optional<Cell> held = HeldCell();
    // What it holds keeps its cell for it, but not from somebody who was standing there already.
    return map && map->MayStepOnto(cell, held) && (cell != held || !OccupantOf(cell, this));
}

bool MoveableGridEntityBase::LeavesSomethingBehind() const {
    return SharesItsCell();
}

std::optional<Cell> MoveableGridEntityBase::HeldCell() const {
    return grabbedObject ? std::optional{grabbedObject->GetGridPosition()} : std::nullopt;
}

// A body is pushed one cell ahead: stepping from (2, 2) by (1, 0) makes `dest` (3, 2) and needs
// room at (4, 2). Other held objects need none. The map is not tested here, because TryMove has
// already returned without one.
bool MoveableGridEntityBase::CanMoveWithGrabbedEnemy(Cell dest, Cell direction) const {
    return !grabbedObject || !grabbedObject->IsEnemyObject() ||
           CurrentMap()->MayStepOnto(dest + direction, grabbedObject->GetGridPosition());
}

} // namespace game
