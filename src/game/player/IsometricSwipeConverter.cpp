/*
 * Turns a stroke on the screen into one of the four grid directions: it is first rotated by the
 * camera's angle, then reduced to its longer axis. The table of screen vectors goes the other way
 * by negating the angle.
 */
#include "game/player/IsometricSwipeConverter.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace game::IsometricSwipeConverter {

// At 45 degrees a swipe up and to the right, (0.71, 0.71), rotates to about (0, 1) and gives UP.
Direction ConvertToGridDirection(glm::vec2 screenSwipeDirection, float isometricAngle) {
    return GetClosestCardinalDirection(RotateSwipeDirection(screenSwipeDirection, isometricAngle));
}

glm::vec2 RotateSwipeDirection(glm::vec2 direction, float angleInDegrees) {
    const float sine = std::sin(glm::radians(angleInDegrees));
    const float cosine = std::cos(glm::radians(angleInDegrees));
    return {direction.x * cosine - direction.y * sine, direction.x * sine + direction.y * cosine};
}

Direction GetClosestCardinalDirection(glm::vec2 direction) {
    if (std::abs(direction.x) > std::abs(direction.y)) {
        return direction.x > 0.0f ? Direction::RIGHT : Direction::LEFT;
    }
    return direction.y > 0.0f ? Direction::UP : Direction::DOWN;
}

std::array<glm::vec2, 4> GetIsometricDirectionVectors(float isometricAngle) {
    std::array<glm::vec2, 4> vectors{};
    // The result keeps the order of GridDirections, which must match the values of Direction for a
    // lookup by direction.
    std::ranges::transform(GridUtils::GridDirections, vectors.begin(), [=](Cell step) {
        return RotateSwipeDirection({step.x, step.y}, -isometricAngle);
    });
    return vectors;
}

} // namespace game::IsometricSwipeConverter
