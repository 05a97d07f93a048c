/*
 * Measures a stroke from press to release and raises its unit direction if it passes both limits.
 */
#include "game/player/SwipeDetector.h"

#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"

namespace game {

void SwipeDetector::BeginSwipe(glm::vec2 position) {
    swipeStartPosition = position;
    swipeStartTime = engine::Clock::Get().Time();
    isTracking = true;
}

void SwipeDetector::EndSwipe(glm::vec2 position) {
    const auto elapsed = static_cast<float>(engine::Clock::Get().Time() - swipeStartTime);
    // The exchange comes first, so that even a release that is too late ends the stroke.
    if (!std::exchange(isTracking, false) || elapsed > maxSwipeTime) {
        return;
    }
    const glm::vec2 delta = position - swipeStartPosition;
    const float distance = glm::length(delta);
    // The second test prevents a division by zero when the minimum is 0.
    if (distance >= minSwipeDistance && distance > 0.0f) {
        OnSwipeDetected.Raise(delta / distance);
    }
}

} // namespace game
