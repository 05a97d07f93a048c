/*
 * Brings buttons and keys together into two paths. Move asks the player's controller for a step,
 * and Send puts an input on the event bus or, for a wait, registers an action with the turn
 * manager. OnStart ties the widgets and keys to these two, and also shows or hides the key caps on
 * the move buttons as the input mode changes.
 */
#include "game/ui/hud/UnifiedInputHandler.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/player/GridCharacterController.h"
#include "game/player/InputManager.h"
#include "game/turns/ReactiveTurnManager.h"
#include "game/ui/OptionalWidgets.h"
#include "game/ui/UIEventBus.h"
#include "game/ui/UIManager.h"

namespace game {

ENGINE_COMPONENT(UnifiedInputHandler);

void UnifiedInputHandler::Describe(engine::Schema<UnifiedInputHandler>& schema) {
    schema.Setting("moveUpButton", &UnifiedInputHandler::moveUpButton);
    schema.Setting("moveDownButton", &UnifiedInputHandler::moveDownButton);
    schema.Setting("moveLeftButton", &UnifiedInputHandler::moveLeftButton);
    schema.Setting("moveRightButton", &UnifiedInputHandler::moveRightButton);
    schema.Setting("confirmButton", &UnifiedInputHandler::confirmButton);
    schema.Setting("cancelButton", &UnifiedInputHandler::cancelButton);
    schema.Setting("waitButton", &UnifiedInputHandler::waitButton);
    schema.Setting("navigateUpButton", &UnifiedInputHandler::navigateUpButton);
    schema.Setting("navigateDownButton", &UnifiedInputHandler::navigateDownButton);
    schema.Setting("inputManager", &UnifiedInputHandler::inputManager);
    schema.Setting("playerController", &UnifiedInputHandler::playerController);
    schema.Setting("turnManager", &UnifiedInputHandler::turnManager);
}

void UnifiedInputHandler::OnCreate() {
    // References set in the scene are kept; only the empty ones are searched for. This happens at
    // creation, so that OnStart can already use them.
    engine::FindIfUnset(inputManager);
    engine::FindIfUnset(playerController);
    engine::FindIfUnset(turnManager);
}

void UnifiedInputHandler::OnStart() {
    // Both helpers build a handler that holds its own copy of the direction or input, because the
    // handler is called long after OnStart has returned.
    const auto move = [this](Direction direction) { return [this, direction] { Move(direction); }; };
    // The open parameter list lets one handler serve both sources: a button's click passes
    // nothing, and a key passes its action.
    const auto send = [this](UIInputType input) { return [this, input](const auto&... /*action*/) { Send(input); }; };

    ListenToClick(moveUpButton, this, move(Direction::UP));
    ListenToClick(moveDownButton, this, move(Direction::DOWN));
    ListenToClick(moveLeftButton, this, move(Direction::LEFT));
    ListenToClick(moveRightButton, this, move(Direction::RIGHT));
    ListenToClick(confirmButton, this, send(UIInputType::Confirm));
    ListenToClick(cancelButton, this, send(UIInputType::Cancel));
    ListenToClick(waitButton, this, send(UIInputType::Wait));
    ListenToClick(navigateUpButton, this, send(UIInputType::NavigateUp));
    ListenToClick(navigateDownButton, this, send(UIInputType::NavigateDown));
    // Only buttons that are present are asked for their key cap, as a missing one has no object to
    // search.
    for (const auto* button : {&moveUpButton, &moveDownButton, &moveLeftButton, &moveRightButton}) {
        if (*button) {
            moveKeyCaps.emplace_back((*button)->Object().FindChild("KeyCap"));
        }
    }
    if (playerController) {
        playerController->OnInputModeChanged.Add(this, [this] { ShowMoveKeys(); });
    }
    // The event tells only of later changes, so the mode at the start is shown by hand, after the
    // list of key caps is filled.
    ShowMoveKeys();
    if (inputManager) {
        auto& keys = inputManager->PlayerActions();
        keys.ConfirmKey().OnPerformed.Add(this, send(UIInputType::Confirm));
        keys.CancelKey().OnPerformed.Add(this, send(UIInputType::Cancel));
        keys.WaitKey().OnPerformed.Add(this, send(UIInputType::Wait));
    }
}

void UnifiedInputHandler::ShowMoveKeys() const {
    // Without a controller the caps are hidden, since no key could move anything.
    const bool keysMove = playerController && playerController->IsKeyboardInputEnabled();
    for (const engine::Ref<engine::SceneObject>& keyCap : moveKeyCaps) {
        SetActive(keyCap, keysMove);
    }
}

void UnifiedInputHandler::Move(Direction direction) const {
    if (!playerController) {
        return;
    }
    const UIManager* ui = UIManager::Instance();
    const UIEventBus* bus = UIEventBus::Instance();
    // In any state but Normal, a Cancel goes out on the bus before the step is asked for. If the
    // manager or the bus is absent, the step is asked for without it.
    if (ui && bus && ui->CurrentStateType() != UIStateType::Normal) {
        bus->TriggerInputReceived(UIInputType::Cancel);
    }
    playerController->MoveInDirection(direction);
}

void UnifiedInputHandler::Send(UIInputType input) const {
    const UIEventBus* bus = UIEventBus::Instance();
    if (!bus) {
        engine::Log::Error("[UnifiedInputHandler] UIEventBus is NULL! Cannot send input.");
    } else if (input != UIInputType::Wait) {
        bus->TriggerInputReceived(input);
    } else if (turnManager && playerController && playerController->MayAct()) {
        turnManager->RegisterPlayerAction();
    }
}

} // namespace game
