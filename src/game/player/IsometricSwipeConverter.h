#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "game/grid/Direction.h"

/// From directions on the screen to those of the grid, which the camera shows turned. Angles are in degrees.
namespace game::IsometricSwipeConverter {

Direction ConvertToGridDirection(glm::vec2 screenSwipeDirection, float isometricAngle);
/// Counter-clockwise.
glm::vec2 RotateSwipeDirection(glm::vec2 direction, float angleInDegrees);
/// A tie goes to the vertical axis, and the zero vector gives DOWN.
Direction GetClosestCardinalDirection(glm::vec2 direction);
/// Where each `Direction` points on the screen.
std::array<glm::vec2, 4> GetIsometricDirectionVectors(float isometricAngle);

} // namespace game::IsometricSwipeConverter
