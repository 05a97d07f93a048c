#pragma once

#include "game/interaction/HoldableInteractable.h"

namespace game {

/// Something that is dragged: an object trails behind its holder, and a body is shoved along in front.
class GrabbableInteractable : public HoldableInteractable {
public:
    static void Describe(engine::Schema<GrabbableInteractable>& schema);

    /// After a body has been released, by anyone: the body and who let go of it.
    static inline engine::Event<GrabbableInteractable&, engine::SceneObject&> OnEnemyReleased;

    GrabbableInteractable();

    engine::EventList<> OnGrabbed;
    engine::EventList<> OnReleased;
    /// Before it moves.
    engine::EventList<> OnDragged;

    // With `skipUI` these two also run the interaction's events and register its cost, as the interaction list would.

    void PerformGrab(engine::SceneObject& grabberObject, bool skipUI);
    void PerformRelease(bool skipUI);

    // Both mark the cell, whether or not a push then takes the object off it.

    void ForceReleaseForPush() { ForceRelease(); }
    void ForceReleaseForJump() { ForceRelease(); }

    /// Whether it is a body: it, or one of its children, is on a layer of `enemyLayer`.
    bool IsEnemyObject() const override { return isEnemyObject; }
    void OnGrabberMove(Cell newPlayerPosition, Cell previousPlayerPosition) override;

private:
    void OnCreate() override { DetectEnemyObject(); }
    void BeginTaking(engine::SceneObject& taker) override { PerformGrab(taker, false); }
    void BeginPuttingDown() override { PerformRelease(false); }
    void ShowHeld(bool held) override;

    void DetectEnemyObject();
    void CompleteGrab(engine::SceneObject* grabber);
    void FinalizeRelease(engine::SceneObject& releaser);
    bool CanLieOn(Cell cell) const;
    bool CheckReleaseCell() const;
    void PositionEnemyInFront(Cell holderCell, Cell direction);
    void MoveToPosition(Cell target);

    engine::LayerMask enemyLayer;
    bool isEnemyObject = false;
};

} // namespace game
