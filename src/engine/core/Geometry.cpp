/*
 * Builds boxes, turns and steps on glm. The angle functions share one convention: the axis columns
 * of a rotation matrix are right, up and forward, and a positive turn about x tips forward down.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine {

Bounds Bounds::Including(const Bounds& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    const glm::vec3 centre = matrix * glm::vec4{(min + max) * 0.5f, 1.0f};
    const glm::vec3 half = (max - min) * 0.5f;
    // Summing the absolute axis columns gives the farthest corner on each world axis without
    // visiting eight corners: half sizes of 1 turned 45° about y reach 1.41 along x and z. The
    // fourth row is ignored, so the matrix must not be a perspective one.
    const glm::vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {centre - reach, centre + reach};
}

glm::quat FromEulerAngles(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, WorldUp) * glm::angleAxis(angles.x, WorldRight) *
           glm::angleAxis(angles.z, WorldForward);
}

glm::vec3 ToEulerAngles(glm::quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The horizontal length of the turned forward axis; near 0 it leaves the heading undefined.
    const float level = std::hypot(axes[2].x, axes[2].z);
    glm::vec3 angles{std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
    if (level < 1e-4f) {
        // Looking straight up or down, heading and roll are one and the same turn.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
        angles.z = 0.0f;
    }
    // Brings negative angles into range: −90 becomes 270.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

glm::quat LookRotation(glm::vec3 direction) {
    const float level = std::hypot(direction.x, direction.z);
    // A vertical direction has no heading, so 0 is taken; (0, 1, 0) then gives −90° about x alone.
    const float heading = level > 0.0f ? std::atan2(direction.x, direction.z) : 0.0f;
    return glm::angleAxis(heading, WorldUp) * glm::angleAxis(std::atan2(-direction.y, level), WorldRight);
}

glm::vec3 UnitOrZero(glm::vec3 direction) {
    const float length = glm::length(direction);
    return length > 1e-12f ? direction / length : glm::vec3{0.0f};
}

glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // Coinciding points take the first branch, which avoids dividing by a zero distance. From 0 to
    // 10 with a step of 4, the factor is 0.4.
    return distance <= std::max(maxDistance, 0.0f) ? to : from + (to - from) * (maxDistance / distance);
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

} // namespace engine
