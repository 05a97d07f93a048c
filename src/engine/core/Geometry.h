#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// Red, green, blue and alpha, each from 0 to 1.
using Color = glm::vec4;

inline constexpr glm::vec3 WorldRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 WorldUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 WorldForward{0.0f, 0.0f, 1.0f};
inline constexpr glm::quat NoRotation{1.0f, 0.0f, 0.0f, 0.0f};

struct Ray {
    glm::vec3 origin{};
    /// Of length 1.
    glm::vec3 direction = WorldForward;
};

/// A box along the axes.
struct Bounds {
    glm::vec3 min{};
    glm::vec3 max{};

    Bounds Including(const Bounds& other) const;
    /// The smallest box along the axes that holds this one after it has been transformed.
    Bounds Transformed(const glm::mat4& matrix) const;
};

/// Turns about z, then x, then y, in degrees. A positive turn about y takes forward to the right.
glm::quat FromEulerAngles(glm::vec3 degrees);
/// The angles that `FromEulerAngles` takes, each in 0 … 360.
glm::vec3 ToEulerAngles(glm::quat rotation);
/// The rotation that takes forward to `direction` and stays upright; no rotation for a zero direction.
glm::quat LookRotation(glm::vec3 direction);

/// `direction` at length 1, or zero if it has no length.
glm::vec3 UnitOrZero(glm::vec3 direction);

/// A step of at most `maxDistance` that lands exactly on `to` once that is within reach.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxDistance);
/// The nearest whole number; a half goes to the even neighbour.
int RoundToInt(float value);

} // namespace engine
