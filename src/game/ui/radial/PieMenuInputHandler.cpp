/*
 * Listens to the input manager's UI actions while enabled and hands them to the controller on the
 * same object. Pointer moves and stick or key directions change the hover, while click and submit
 * confirm it. Each handler first checks that the menu is active. Directions are also throttled, so
 * that holding one doesn't update the hover on every event.
 */
#include "game/ui/radial/PieMenuInputHandler.h"

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/player/InputManager.h"
#include "game/ui/radial/PieMenuController.h"

namespace game {
namespace {

// Compared with the dot product of two directions of length 1, so it is the cosine of the angle
// between them: a turn of about 46 degrees or more counts as a new direction.
constexpr float SameDirection = 0.7f;

} // namespace

ENGINE_COMPONENT(PieMenuInputHandler);

void PieMenuInputHandler::Describe(engine::Schema<PieMenuInputHandler>& schema) {
    schema.Setting("gamepadDeadZone", &PieMenuInputHandler::gamepadDeadZone);
    schema.Setting("navigationRepeatDelay", &PieMenuInputHandler::navigationRepeatDelay);
    schema.Setting("selectOnClick", &PieMenuInputHandler::selectOnClick);
    schema.Setting("keepsHoverWhilePressed", &PieMenuInputHandler::keepsHoverWhilePressed);
    schema.Setting("onMenuOpened", &PieMenuInputHandler::onMenuOpened);
    schema.Setting("onMenuClosed", &PieMenuInputHandler::onMenuClosed);
}

void PieMenuInputHandler::OnCreate() {
    pieMenuController = Object().Get<PieMenuController>();
}

void PieMenuInputHandler::OnEnable() {
    inputManager = engine::Scene::Get().First<InputManager>();
    // A zero direction has a dot product of 0 with any other, which is below SameDirection, so the
    // first push after opening is taken without waiting. A canceled push resets it for the same
    // reason.
    lastNavigationInput = {};
    if (inputManager && inputManager->IsInitialized()) {
        auto& actions = inputManager->UIActions();
        actions.Point().OnPerformed.Add(this, &PieMenuInputHandler::OnPoint);
        actions.Click().OnPerformed.Add(this, &PieMenuInputHandler::OnClick);
        actions.Navigate().OnPerformed.Add(this, &PieMenuInputHandler::OnNavigate);
        actions.Navigate().OnCanceled.Add(this, &PieMenuInputHandler::OnNavigateCanceled);
        actions.Submit().OnPerformed.Add(this, &PieMenuInputHandler::OnSubmit);
    }
    // Raised even if no input manager was ready and no handler was added.
    onMenuOpened.Raise();
}

void PieMenuInputHandler::OnDisable() {
    if (inputManager && inputManager->IsInitialized()) {
        auto& actions = inputManager->UIActions();
        // Clears both events on each action, which also covers the cancel handler that only
        // Navigate has.
        for (engine::InputAction* action :
             {&actions.Point(), &actions.Click(), &actions.Navigate(), &actions.Submit()}) {
            action->OnPerformed.RemoveAll(this);
            action->OnCanceled.RemoveAll(this);
        }
    }
    onMenuClosed.Raise();
}

bool PieMenuInputHandler::IsMenuActive() const {
    return pieMenuController && pieMenuController->IsActive();
}

void PieMenuInputHandler::OnPoint(const engine::InputAction& point) {
    const bool isHeld = keepsHoverWhilePressed && inputManager->UIActions().Click().IsPressed();
    // A pointer that reports the same place again is ignored, so it can't take the hover back from
    // a stick. While a held press keeps the hover, the position isn't stored either, so the first
    // report from a new place after release counts as a move.
    if (IsMenuActive() && !isHeld && point.Value() != lastPointerPosition) {
        lastPointerPosition = point.Value();
        pieMenuController->UpdateSelectionFromScreenPosition(lastPointerPosition);
    }
}

void PieMenuInputHandler::OnClick(const engine::InputAction& /*click*/) {
    if (!IsMenuActive() || !selectOnClick) {
        return;
    }
    // The pointer may not have moved since the menu opened.
    if (!pieMenuController->CurrentHoveredSlice()) {
        pieMenuController->UpdateSelectionFromScreenPosition(inputManager->UIActions().Point().Value());
    }
    // If the pointer is over no slice either, nothing is hovered and this does nothing.
    pieMenuController->ConfirmSelection();
}

void PieMenuInputHandler::OnNavigate(const engine::InputAction& navigate) {
    // Tested before the direction is normalized: with a dead zone above zero, no zero vector gets
    // that far, where it would divide by zero.
    if (!IsMenuActive() || glm::length(navigate.Value()) < gamepadDeadZone) {
        return;
    }
    const glm::vec2 direction = glm::normalize(navigate.Value());
    // Unscaled, so the delay stays the same when game time is slowed or stopped.
    const double now = engine::Clock::Get().UnscaledTime();
    // With a delay of 0.3, a second push to the right within 0.3 seconds is dropped. A change from
    // right (1, 0) to up (0, 1) has a dot product of 0 and passes at once, while a turn of 30
    // degrees, about 0.87, has to wait.
    if (now - lastNavigationTime >= navigationRepeatDelay ||
        glm::dot(direction, lastNavigationInput) <= SameDirection) {
        lastNavigationInput = direction;
        lastNavigationTime = now;
        pieMenuController->UpdateSelectionFromDirection(direction);
    }
}

void PieMenuInputHandler::OnSubmit(const engine::InputAction& /*submit*/) {
    if (IsMenuActive()) {
        pieMenuController->ConfirmSelection();
    }
}

} // namespace game
