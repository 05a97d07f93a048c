#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Singleton.h"
#include "game/entities/MoveableGridEntityBase.h"
#include "game/player/ISwipeHandler.h"

namespace engine {
class InputAction;
}

namespace game {

class Area;

/// The player's monster: it turns input into steps, and steps into player actions.
class GridCharacterController : public MoveableGridEntityBase,
                                public ISwipeHandler,
                                public engine::Singleton<GridCharacterController> {
public:
    static void Describe(engine::Schema<GridCharacterController>& schema);

    /// Faces that way and attempts one step, whichever kinds of input are enabled.
    void MoveInDirection(Direction direction);
    void OnSwipe(glm::vec2 swipeDirection) override;
    /// Also turns the model and sets it walking.
    bool TryMove(Cell direction) override;
    /// Also has the small walls follow, be it a step, a jump, a trip through a vent or a shove.
    void MoveTo(Cell targetCoord) override;

    /// The lock is one flag: it does not nest.
    void LockMovement() { isMovementLocked = true; }
    void UnlockMovement() { isMovementLocked = false; }
    bool IsMovementLocked() const { return isMovementLocked; }
    /// Whether a step or a wait may pass a turn now: not while movement is locked, nor during a pause, from the end of
    /// a day until the next begins, or once the game has been won or lost.
    bool MayAct() const;

    /// Each of these turns the other kind of input off.
    void EnableSwipeInput();
    void EnableKeyboardInput();
    bool IsKeyboardInputEnabled() const { return isKeyboardInputEnabled; }
    /// After either of those.
    engine::Event<> OnInputModeChanged;

private:
    void OnCreate() override;
    void OnStart() override;
    void HandleMoveStep(const engine::InputAction& move);
    void ExecuteMovement(Cell direction);
    /// Runs what is used by walking into the next cell. True if that takes the place of the step.
    bool CheckForActionInteractables(Cell direction);
    void OnMovementComplete() const;
    void CheckArea();

    bool useIsometricSwipe = true;
    float isometricAngle = 45.0f;
    engine::LogChannel debugMode{"GridCharacterController", false};
    bool isMovementLocked = false;
    bool isSwipeInputEnabled = true;
    bool isKeyboardInputEnabled = true;
    std::vector<engine::Ref<Area>> occupiedAreas;
};

} // namespace game
