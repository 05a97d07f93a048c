#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Event.h"

namespace game {

/// Takes a stroke for a swipe when it is long enough, in pixels, and quick enough, in seconds of game time.
class SwipeDetector {
public:
    SwipeDetector(float minSwipeDistance, float maxSwipeTime)
        : minSwipeDistance(minSwipeDistance), maxSwipeTime(maxSwipeTime) {}

    /// The direction has length 1.
    engine::Event<glm::vec2> OnSwipeDetected;

    glm::vec2 SwipeStartPosition() const { return swipeStartPosition; }

    void BeginSwipe(glm::vec2 position);
    void EndSwipe(glm::vec2 position);
    void CancelSwipe() { isTracking = false; }

private:
    float minSwipeDistance;
    float maxSwipeTime;
    glm::vec2 swipeStartPosition{};
    double swipeStartTime = 0.0;
    bool isTracking = false;
};

} // namespace game
