/*
 * Polls touch and mouse once a frame and feeds both into one detector, whose event is passed on to
 * the registered receiver. The two sources share one start point, so a press from either replaces
 * a stroke begun by the other. OnCreate has to run first, because it builds the detector.
 */
#include "game/player/SwipeInputHandler.h"

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"

namespace game {

using engine::Control;
using engine::Input;

ENGINE_COMPONENT(SwipeInputHandler);

void SwipeInputHandler::Describe(engine::Schema<SwipeInputHandler>& schema) {
    // A swipe moves the player in the frame in which it ends.
    schema.ExecutionOrder(-100);
    schema.Setting("minSwipeDistance", &SwipeInputHandler::minSwipeDistance);
    schema.Setting("maxSwipeTime", &SwipeInputHandler::maxSwipeTime);
    schema.Setting("enableMouseInput", &SwipeInputHandler::enableMouseInput);
    schema.Setting("enableTouchInput", &SwipeInputHandler::enableTouchInput);
}

void SwipeInputHandler::OnCreate() {
    // The detector copies both limits here, so changing the settings afterwards has no effect on
    // it.
    swipeDetector.emplace(minSwipeDistance, maxSwipeTime).OnSwipeDetected.Add(this, [this](glm::vec2 direction) {
        if (swipeHandler) {
            swipeHandler->OnSwipe(direction);
        }
    });
}

void SwipeInputHandler::OnFrame() {
    if (enableTouchInput) {
        FollowTouch();
    }
    if (enableMouseInput) {
        FollowMouse();
    }
}

void SwipeInputHandler::FollowTouch() {
    const glm::vec2 position = Input::Get().Value(Control::TouchPosition);
    // Movement in between needs no case, since only the start and the end are compared.
    switch (Input::Get().PrimaryTouchPhase()) {
    case engine::TouchPhase::Began: swipeDetector->BeginSwipe(position); break;
    case engine::TouchPhase::Ended: swipeDetector->EndSwipe(position); break;
    case engine::TouchPhase::Canceled: swipeDetector->CancelSwipe(); break;
    default: break;
    }
}

void SwipeInputHandler::FollowMouse() {
    const bool pressed = Input::Get().IsPressed(Control::MouseLeft);
    // Only a change of the button counts. Restarting on each frame of a held button would drag the
    // start point along with the pointer.
    if (pressed == isPointerDown) {
        return;
    }
    isPointerDown = pressed;
    const glm::vec2 position = Input::Get().Value(Control::MousePosition);
    if (pressed) {
        swipeDetector->BeginSwipe(position);
    } else {
        swipeDetector->EndSwipe(position);
    }
}

} // namespace game
