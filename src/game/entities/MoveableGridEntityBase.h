#pragma once

#include <optional>

#include "game/entities/GridEntityBase.h"
#include "game/entities/IGrabbable.h"
#include "game/entities/Mover.h"

namespace game {

class AnimationController;
namespace StatusSystem {
class EntityStatus;
}

/// A character: it stands on the cell under it, steps from cell to cell and may hold one object.
class MoveableGridEntityBase : public GridEntityBase {
public:
    /// After every move, and every step spent in place.
    engine::Event<> OnActionTaken;

    Mover& GetMover() { return *mover; }
    const Mover& GetMover() const { return *mover; }
    StatusSystem::EntityStatus* GetEntityStatus() const { return entityStatus.Get(); }
    AnimationController* GetAnimationController() const { return animationController.Get(); }
    /// Both are false without a status.
    bool IsStunned() const;
    bool IsDead() const;

    /// Whether it may step onto the cell: a free one, or that of what it holds, which moves on first, when nobody
    /// else stands there.
    bool MayStepOnto(Cell cell) const;
    /// False, and nothing changes, when it may not step onto the cell, or a dragged body has no room.
    virtual bool TryMove(Cell direction);
    /// Moves without any test. The cell, the flags and the event change at once; the glide follows.
    virtual void MoveTo(Cell targetCoord);
    void TriggerMoveStepEvent() const { OnActionTaken.Raise(); }

    IGrabbable* GetGrabbedObject() const { return grabbedObject.Get(); }
    /// Where what it holds lies, if it holds anything.
    std::optional<Cell> HeldCell() const;
    void SetGrabbedObject(engine::Ref<IGrabbable> object) { grabbedObject = object; }
    /// Warns, and keeps the first, when it holds something already.
    void GrabObject(engine::Ref<IGrabbable> object);
    void ReleaseObject() { grabbedObject = nullptr; }

protected:
    MoveableGridEntityBase() = default;

    /// Makes the mover, takes the status of its object and snaps to the cell under it, so that others find all three
    /// whenever they start.
    void OnCreate() override;
    /// Claims the cell that it starts on.
    void OnStart() override;
    void OnFrame() override { mover->Move(); }
    /// Whether the cell that it is leaving stays occupied, because it has shared it, with what it holds too.
    virtual bool LeavesSomethingBehind() const;

    engine::Ref<AnimationController> animationController;

private:
    bool ClaimsCell() const override { return !IsDead(); }
    bool CanMoveWithGrabbedEnemy(Cell dest, Cell direction) const;

    std::optional<Mover> mover;
    engine::Ref<StatusSystem::EntityStatus> entityStatus;
    engine::Ref<IGrabbable> grabbedObject;
};

} // namespace game
