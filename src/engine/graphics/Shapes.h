#pragma once

#include <span>

#include "engine/graphics/Solid.h"

/// The solids that models are made of. They stand along y, and those given by a size lie around the origin.
namespace engine::Shapes {

/// How the sides of a box, a cylinder or an extruded outline run from its foot to its top.
struct Profile {
    /// The size of the top relative to the foot, along x and z.
    glm::vec2 taper{1.0f};
    /// How much is cut off the edges.
    float bevel = 0.0f;
};

Solid Box(glm::vec3 size, Profile profile);
Solid Cylinder(float radius, float height, int sides, Profile profile);
/// `outline` holds points (x, z), either way round.
Solid Extrusion(std::span<const glm::vec2> outline, float height, Profile profile);
/// One face that looks up.
Solid Plate(std::span<const glm::vec2> outline);
/// Turns points (radius, y) about the y axis. They run upward on the outside of the solid.
Solid Lathe(std::span<const glm::vec2> contour, int sides);
Solid Sphere(float radius, int sides);
/// Lies flat. An arc of less than 360 degrees begins at +x and runs towards +z.
Solid Torus(float radius, float thickness, int sides, float arc);
/// Follows points (x, y, z, radius).
Solid Tube(std::span<const glm::vec4> path, int sides);

std::vector<glm::vec2> Rectangle(glm::vec2 size);
/// Has a flat side towards +x.
std::vector<glm::vec2> Circle(float radius, int sides);

} // namespace engine::Shapes
