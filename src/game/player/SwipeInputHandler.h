#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/player/ISwipeHandler.h"
#include "game/player/SwipeDetector.h"

namespace game {

/// Watches the primary touch and the left mouse button for swipes, and hands them to one receiver.
class SwipeInputHandler : public engine::Component {
public:
    static void Describe(engine::Schema<SwipeInputHandler>& schema);

    SwipeDetector& Detector() { return *swipeDetector; }

    /// Replaces the receiver.
    void RegisterHandler(engine::Ref<ISwipeHandler> handler) { swipeHandler = handler; }
    void UnregisterHandler() { swipeHandler = nullptr; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void FollowTouch();
    void FollowMouse();

    float minSwipeDistance = 50.0f;
    float maxSwipeTime = 1.0f;
    bool enableMouseInput = true;
    bool enableTouchInput = true;
    std::optional<SwipeDetector> swipeDetector;
    engine::Ref<ISwipeHandler> swipeHandler;
    bool isPointerDown = false;
};

} // namespace game
