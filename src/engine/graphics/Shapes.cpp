/*
 * Builds solids as stacks of rings, which Solid::Loft covers with a skin. Box and Cylinder go
 * through Extrusion and Sphere through Lathe, while Torus and Tube place their circles in space
 * with RingAround. Plate alone adds a single face without a loft. Loft needs rings that run
 * anticlockwise as seen from above and follow each other upward, so outlines from callers pass
 * through Anticlockwise first.
 */
#include "engine/graphics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine::Shapes {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int TorusCrossSectionSides = 6;

glm::vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Solid::Ring RingAt(std::span<const glm::vec2> outline, float y, glm::vec2 scale = glm::vec2{1.0f}) {
    Solid::Ring ring;
    for (const glm::vec2 point : outline) {
        ring.emplace_back(point.x * scale.x, y, point.y * scale.y);
    }
    return ring;
}

std::vector<glm::vec2> Anticlockwise(std::span<const glm::vec2> outline) {
    std::vector<glm::vec2> points{outline.begin(), outline.end()};
    // An upward normal means clockwise from above. The points (1, 0), (0, 1), (-1, 0) give y = -2
    // and so keep their order.
    if (AreaNormal(RingAt(outline, 0.0f)).y > 0.0f) {
        std::ranges::reverse(points);
    }
    return points;
}

/// A circle around `centre` in the plane across `along`, which `side` lies in.
Solid::Ring RingAround(glm::vec3 centre, glm::vec3 along, glm::vec3 side, float radius, int sides) {
    Solid::Ring ring;
    for (const glm::vec2 point : Circle(radius, sides)) {
        // With `side` +x and `along` +y the cross product is +z, so the circle turns the same way
        // as one from RingAt, as Loft requires.
        ring.push_back(centre + side * point.x + glm::cross(side, along) * point.y);
    }
    return ring;
}

} // namespace

Solid Box(glm::vec3 size, Profile profile) {
    if (profile.bevel == 0.0f) {
        return Extrusion(Rectangle({size.x, size.z}), size.y, profile);
    }
    // A bevel also cuts the four upright edges, which makes the outline eight-sided. For a 2 by 2
    // foot and a bevel of 0.25, `outer` is 1 and `inner` 0.75, so one corner becomes (1, 0.75) and
    // (0.75, 1).
    const glm::vec2 outer = glm::vec2{size.x, size.z} * 0.5f;
    const glm::vec2 inner = glm::max(outer - profile.bevel, 0.0f);
    const std::vector<glm::vec2> outline{{outer.x, inner.y},  {inner.x, outer.y},   {-inner.x, outer.y},
                                         {-outer.x, inner.y}, {-outer.x, -inner.y}, {-inner.x, -outer.y},
                                         {inner.x, -outer.y}, {outer.x, -inner.y}};
    return Extrusion(outline, size.y, profile);
}

Solid Cylinder(float radius, float height, int sides, Profile profile) {
    return Extrusion(Circle(radius, sides), height, profile);
}

Solid Extrusion(std::span<const glm::vec2> outline, float height, Profile profile) {
    const std::vector<glm::vec2> points = Anticlockwise(outline);
    // The farthest extent along x and z turns the bevel, a length, into a scale: with a reach of 2
    // and a bevel of 0.5 the inset is 0.75, which puts the edge at 1.5. The tiny start value
    // prevents a division by zero.
    glm::vec2 reach{1e-6f};
    for (const glm::vec2 point : points) {
        reach = glm::max(reach, glm::abs(point));
    }
    const float top = height * 0.5f;
    // Beyond half the height, the two middle rings would pass each other.
    const float bevel = std::min(profile.bevel, top);
    const glm::vec2 inset = glm::max(1.0f - bevel / reach, 0.0f);
    // From foot to top: inset, full, full, inset. Without a bevel the outer pairs coincide, and
    // AddFace drops the faces between them for lack of area.
    const std::vector<Solid::Ring> rings{RingAt(points, -top, inset), RingAt(points, bevel - top),
                                         RingAt(points, top - bevel, profile.taper),
                                         RingAt(points, top, profile.taper * inset)};
    return Solid::Loft(rings, Solid::Ends::Capped);
}

Solid Plate(std::span<const glm::vec2> outline) {
    Solid::Ring corners = RingAt(Anticlockwise(outline), 0.0f);
    // AddFace wants corners clockwise as seen from the front, which is above here.
    std::ranges::reverse(corners);
    Solid solid;
    solid.AddFace(corners);
    return solid;
}

Solid Lathe(std::span<const glm::vec2> contour, int sides) {
    std::vector<Solid::Ring> rings;
    for (const glm::vec2 point : contour) {
        // A radius of 0 collapses the ring to a point: the quads next to it become triangles, and
        // a cap there vanishes.
        rings.push_back(RingAt(Circle(point.x, sides), point.y));
    }
    return Solid::Loft(rings, Solid::Ends::Capped);
}

Solid Sphere(float radius, int sides) {
    // With 8 sides there are 5 bands, so the rings between the poles lie at -54, -18, 18 and 54
    // degrees. The poles are given as exact zeros because a cosine may miss 0 slightly, and the
    // ring would not collapse.
    const int bands = std::max(2, (sides + 2) / 2);
    std::vector<glm::vec2> contour{{0.0f, -radius}};
    for (int band = 1; band < bands; ++band) {
        contour.push_back(radius * Heading(Pi * (static_cast<float>(band) / static_cast<float>(bands) - 0.5f)));
    }
    contour.emplace_back(0.0f, radius);
    return Lathe(contour, sides);
}

Solid Torus(float radius, float thickness, int sides, float arc) {
    std::vector<Solid::Ring> rings;
    // One ring more than there are steps: at 360 degrees the last returns to the first and closes
    // the skin, so that no caps are needed. `thickness` serves as the radius of the cross-section,
    // not its diameter.
    for (int step = 0; step <= sides; ++step) {
        const glm::vec2 heading = Heading(glm::radians(arc) * static_cast<float>(step) / static_cast<float>(sides));
        const glm::vec3 outward{heading.x, 0.0f, heading.y};
        rings.push_back(
            RingAround(outward * radius, glm::cross(outward, WorldUp), WorldUp, thickness, TorusCrossSectionSides));
    }
    return Solid::Loft(rings, arc < 360.0f ? Solid::Ends::Capped : Solid::Ends::Open);
}

Solid Tube(std::span<const glm::vec4> path, int sides) {
    const auto directionAfter = [&](std::size_t index) {
        // The last point has no segment after it and takes the one before. The path needs at least
        // two points, or the subtraction wraps around.
        index = std::min(index, path.size() - 2);
        return UnitOrZero(path[index + 1] - path[index]);
    };
    std::vector<Solid::Ring> rings;
    // The first side must not run along the path, or nothing would be left of it once its part
    // along the path is taken out.
    glm::vec3 side = std::abs(directionAfter(0).x) < 0.7f ? WorldRight : WorldUp;
    for (std::size_t index = 0; index < path.size(); ++index) {
        // The mean of both neighbouring directions tilts the ring halfway into a bend: between +x
        // and +y it faces 45 degrees.
        const glm::vec3 along = UnitOrZero(directionAfter(index == 0 ? 0 : index - 1) + directionAfter(index));
        // Carrying the side over from ring to ring keeps the tube from twisting.
        side = UnitOrZero(side - along * glm::dot(side, along));
        rings.push_back(RingAround(path[index], along, side, path[index].w, sides));
    }
    return Solid::Loft(rings, Solid::Ends::Capped);
}

std::vector<glm::vec2> Rectangle(glm::vec2 size) {
    const glm::vec2 half = size * 0.5f;
    return {half, {-half.x, half.y}, -half, {half.x, -half.y}};
}

std::vector<glm::vec2> Circle(float radius, int sides) {
    std::vector<glm::vec2> points;
    points.reserve(static_cast<std::size_t>(sides));
    for (int side = 0; side < sides; ++side) {
        // The half step puts a side, not a corner, at +x. Four sides give corners at 45, 135, 225
        // and 315 degrees; these lie on the radius, the sides' middles nearer.
        points.push_back(radius * Heading(2.0f * Pi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides)));
    }
    return points;
}

} // namespace engine::Shapes
