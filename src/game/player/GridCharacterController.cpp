/*
 * Turns key presses and swipes into single grid steps for the player and counts the turns they
 * cost. Both inputs end in ExecuteMovement, which checks whether the player may act, then tries
 * the interactables on the target cell, and only then moves. Only a stunned wait, a handled
 * interaction or a successful move registers an action. Reaching a new cell through MoveTo also
 * updates which areas the player occupies.
 */
#include "game/player/GridCharacterController.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/animation/PlayerAnimationController.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundEvents.h"
#include "game/days/DayManager.h"
#include "game/grid/Area.h"
#include "game/grid/AreaManager.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/interaction/PushableInteractable.h"
#include "game/player/InputManager.h"
#include "game/player/IsometricSwipeConverter.h"
#include "game/player/SwipeInputHandler.h"
#include "game/turns/EntityStatus.h"
#include "game/turns/GameStateManager.h"
#include "game/turns/ReactiveTurnManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Tint;
using ReactiveTurnSystem::RegisterPlayerActions;
constexpr engine::LogChannel PlayerLog{"GridCharacterController"};

} // namespace

ENGINE_COMPONENT(GridCharacterController);

void GridCharacterController::Describe(engine::Schema<GridCharacterController>& schema) {
    schema.Extends<MoveableGridEntityBase>();
    schema.Setting("useIsometricSwipe", &GridCharacterController::useIsometricSwipe);
    schema.Setting("isometricAngle", &GridCharacterController::isometricAngle).Between(0.0f, 90.0f);
    schema.Setting("debugMode", &GridCharacterController::debugMode);
    schema.Action("MoveInDirection", &GridCharacterController::MoveInDirection);
    schema.Action("LockMovement", &GridCharacterController::LockMovement);
    schema.Action("UnlockMovement", &GridCharacterController::UnlockMovement);
}

void GridCharacterController::OnCreate() {
    MoveableGridEntityBase::OnCreate();
    // Only the instance that claims the singleton goes on to look up its animations.
    if (!ClaimInstance()) {
        engine::Log::Warning("Multiple instances of GridCharacterController detected! There should only be one player "
                             "character. Destroying duplicate.");
        return;
    }
    animationController = Object().GetInChildren<PlayerAnimationController>();
    if (!animationController) {
        engine::Log::Warning("No PlayerAnimationController found on player or children! Animations will not work.");
    }
}

void GridCharacterController::OnStart() {
    MoveableGridEntityBase::OnStart();
    if (auto* input = engine::Scene::Get().First<InputManager>()) {
        // The handler is registered whatever the input mode is; the mode flags are tested when an
        // event arrives.
        input->PlayerActions().Move().OnPerformed.Add(this, &GridCharacterController::HandleMoveStep);
    }
    if (auto* swipes = engine::Scene::Get().First<SwipeInputHandler>()) {
        swipes->RegisterHandler(this);
    }
    // TryMove turns the walking animation on, and this callback turns it off again.
    GetMover().OnFinishMove.Add(this, &GridCharacterController::OnMovementComplete);
    // Enters the areas the player already stands in, since no move has reported them yet.
    CheckArea();
}

void GridCharacterController::MoveInDirection(Direction direction) {
    // The facing is set before the move is checked, so a refused step still turns the player.
    SetCurrentDirection(direction);
    ExecuteMovement(GridUtils::ToInt2(direction));
}

void GridCharacterController::OnSwipe(glm::vec2 swipeDirection) {
    if (isSwipeInputEnabled) {
        MoveInDirection(
            IsometricSwipeConverter::ConvertToGridDirection(swipeDirection, useIsometricSwipe ? isometricAngle : 0.0f));
    }
}

void GridCharacterController::HandleMoveStep(const engine::InputAction& move) {
    if (isKeyboardInputEnabled) {
        MoveInDirection(IsometricSwipeConverter::GetClosestCardinalDirection(move.Value()));
    }
}

bool GridCharacterController::TryMove(Cell direction) {
    const bool moved = MoveableGridEntityBase::TryMove(direction);
    // A refused move must not start the walk, as there would be no finished movement to end it.
    if (moved && animationController) {
        animationController->SetDirection(direction);
        animationController->SetWalking(true);
    }
    return moved;
}

void GridCharacterController::MoveTo(Cell targetCoord) {
    MoveableGridEntityBase::MoveTo(targetCoord);
    // The check compares the current coordinate with the areas, so it has to follow the base
    // class's move.
    CheckArea();
}

void GridCharacterController::EnableSwipeInput() {
    isSwipeInputEnabled = true;
    isKeyboardInputEnabled = false;
    debugMode.Info(Tint::Cyan, "Swipe input ENABLED, Keyboard input DISABLED");
    // Raised after both flags are set, so that listeners never see the two modes half switched.
    OnInputModeChanged.Raise();
}

void GridCharacterController::EnableKeyboardInput() {
    isSwipeInputEnabled = false;
    isKeyboardInputEnabled = true;
    debugMode.Info(Tint::Cyan, "Keyboard input ENABLED, Swipe input DISABLED");
    OnInputModeChanged.Raise();
}

// Combines the explicit movement lock with pauses of the whole world. A manager that is absent
// holds nothing back.
bool GridCharacterController::MayAct() const {
    const UIManager* ui = UIManager::Instance();
    const GameState::GameStateManager* game = GameState::GameStateManager::Instance();
    const SkillTree::DayManager* days = SkillTree::DayManager::Instance();
    const bool isWorldHeld = (ui && ui->CurrentStateType() == UIStateType::Paused) ||
                             (game && game->HasPlayerWon().has_value()) || (days && days->IsBetweenDays());
    return !isMovementLocked && !isWorldHeld;
}

// The order of the checks decides what a key press costs. A lock or a playing interaction refuses
// it for free, before the stun is looked at, so pressing keys during a pause does not wear the
// stun down.
void GridCharacterController::ExecuteMovement(Cell direction) {
    if (!MayAct()) {
        PlayerLog.Info(Tint::Yellow, "Movement is locked, cannot move");
        return;
    }
    if (animationController && animationController->IsPlayingInteraction()) {
        debugMode.Info(Tint::Yellow, "Animation is playing, cannot move");
        return;
    }
    // Any direction counts as waiting: it shortens the stun and passes one turn without moving.
    if (IsStunned()) {
        PlaySound(SoundEvents::waitClock, Object().Position());
        GetEntityStatus()->ReduceStunDuration();
        RegisterPlayerActions(1);
        return;
    }
    if (IsDead()) {
        PlayerLog.Info(Tint::Yellow, "Player is dead, cannot move");
        return;
    }
    // Interactables come before movement, so a handled one takes the whole turn and the player
    // does not also step. However many on the cell respond, one action is registered.
    if (CheckForActionInteractables(direction)) {
        RegisterPlayerActions(1);
        TriggerMoveStepEvent();
        return;
    }
    // Bumping into something that blocks the way costs no turn and makes no footstep.
    if (TryMove(direction)) {
        RegisterPlayerActions(1);
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlayFootstepSound(Object().Position());
        }
    }
}

bool GridCharacterController::CheckForActionInteractables(Cell direction) {
    const Cell target = LocalCoord() + direction;
    // A held object on the target cell gets the first chance to be pushed. If the player at (2, 3)
    // holds a crate at (3, 3) and moves by (1, 0), the crate is the target; any other direction
    // skips this block.
    if (auto* held = dynamic_cast<GrabbableInteractable*>(GetGrabbedObject());
        held && held->GetGridPosition() == target) {
        if (auto* crate = held->Object().Get<PushableInteractable>(); crate && crate->CanBePushed()) {
            // The grip is released before the push, and only for a crate that can be pushed now.
            // If the push is not handled, the general pass below still runs.
            held->ForceReleaseForPush();
            if (crate->HandlePlayerMoveInto(Object(), direction)) {
                return true;
            }
        }
    }
    bool handled = false;
    for (GridInteractable* interactable : GridInteractable::AllOn(target)) {
        // The compound assignment does not stop at the first success, so each available
        // interactable on the cell gets its call.
        handled |=
            interactable->IsActionInteractionAvailable() && interactable->HandlePlayerMoveInto(Object(), direction);
    }
    return handled;
}

void GridCharacterController::OnMovementComplete() const {
    if (animationController) {
        animationController->SetWalking(false);
    }
}

// Every exit comes before any entry, so that a wall which two areas share stays down.
void GridCharacterController::CheckArea() {
    const AreaManager* manager = AreaManager::Instance();
    if (!manager) {
        engine::Log::Warning("No AreaManager found in scene, skipping area checks.");
        return;
    }
    // Entries wait here until the loop has finished its exits. If the player leaves A for B and B
    // comes first in the list, A is still exited before B is entered.
    std::vector<engine::Ref<Area>> entered;
    for (const engine::Ref<Area>& area : manager->areas) {
        const bool wasInside = std::ranges::find(occupiedAreas, area) != occupiedAreas.end();
        const bool isInside = area->Coordinates().contains(LocalCoord());
        // An area is reported only when the state changes, so steps within the same area raise
        // nothing.
        if (isInside && !wasInside) {
            occupiedAreas.push_back(area);
            entered.push_back(area);
        } else if (wasInside && !isInside) {
            area->Exit();
            // Erasing is fine during this loop, because it runs over the manager's list and not
            // over the occupied one.
            std::erase(occupiedAreas, area);
        }
    }
    for (const engine::Ref<Area>& area : entered) {
        area->Enter();
    }
}

} // namespace game
