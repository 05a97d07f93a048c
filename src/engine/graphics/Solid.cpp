/*
 * Turns rings and polygons into triangles with flat shading. Loft makes a quad for each step along
 * and between rings and passes it to AddFace, which takes the normal from AreaNormal and the
 * triangles from Triangulate. Each face brings its own vertices, since neighbours differ in
 * normal. Append merges a transformed copy of another solid.
 */
#include "engine/graphics/Solid.h"

#include <algorithm>
#include <numeric>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace engine {
namespace {

/// Cuts a polygon into triangles by clipping, one after the other, corners that hold no other corner.
std::vector<Triangle> Triangulate(const Solid::Ring& points, glm::vec3 normal) {
    // Positive if the three corners turn the same way as the whole polygon.
    const auto turn = [&](unsigned from, unsigned via, unsigned to) {
        return glm::dot(glm::cross(points[via] - points[from], points[to] - points[from]), normal);
    };
    std::vector<unsigned> left(points.size());
    std::iota(left.begin(), left.end(), 0U);
    const auto isEar = [&](unsigned a, unsigned b, unsigned c) {
        // The three corners tested are the first in `left`, so the search for others starts at the
        // fourth. One that lies on the triangle's border also blocks it.
        return turn(a, b, c) > 0.0f && std::none_of(left.begin() + 3, left.end(), [&](unsigned other) {
                   return turn(a, b, other) >= 0.0f && turn(b, c, other) >= 0.0f && turn(c, a, other) >= 0.0f;
               });
    };

    std::vector<Triangle> triangles;
    std::size_t misses = 0;
    // A full round without an ear ends the loop, so a degenerate polygon gives fewer triangles
    // instead of hanging.
    while (left.size() >= 3 && misses < left.size()) {
        if (isEar(left[0], left[1], left[2])) {
            triangles.emplace_back(left[0], left[1], left[2]);
            // Only the ear's tip goes: corners 0 1 2 3 give the triangle 0 1 2, and 0 2 3 remain.
            left.erase(left.begin() + 1);
            misses = 0;
        } else {
            std::rotate(left.begin(), left.begin() + 1, left.end());
            ++misses;
        }
    }
    return triangles;
}

} // namespace

Solid Solid::Loft(std::span<const Ring> rings, Ends ends) {
    Solid solid;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (std::size_t here = 0; here < lower.size(); ++here) {
            const std::size_t next = (here + 1) % lower.size();
            // Seen from outside, the next point lies to the right, so this order is clockwise.
            solid.AddFace({lower[here], upper[here], upper[next], lower[next]});
        }
    }
    if (ends == Ends::Capped) {
        // The lowest ring is already clockwise as seen from below; the highest must be reversed to
        // face up.
        solid.AddFace(rings.front());
        solid.AddFace({rings.back().rbegin(), rings.back().rend()});
    }
    return solid;
}

void Solid::AddFace(Ring corners) {
    const glm::vec3 normal = UnitOrZero(AreaNormal(corners));
    // Collapsed rings and bevels of 0 repeat corners. `unique` catches neighbours, and the check
    // below catches a last corner equal to the first.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.front() == corners.back()) {
        corners.pop_back();
    }
    if (normal == glm::vec3{0.0f}) {
        return;
    }
    for (const Triangle triangle : Triangulate(corners, normal)) {
        // Indices start after the vertices already present, so this must come before the new ones
        // are added: with 4 there, 0 1 2 becomes 4 5 6.
        triangles.push_back(triangle + static_cast<unsigned>(vertices.size()));
    }
    for (const glm::vec3 corner : corners) {
        vertices.push_back({.position = corner, .normal = normal, .uv = glm::vec2{corner.x, corner.z} + 0.5f});
    }
}

void Solid::Append(const Solid& other, const glm::mat4& transform) {
    const glm::mat3 axes{transform};
    // Cross products of the axes keep normals perpendicular to their faces even under uneven
    // scale. In a mirroring transform they carry its negative sign, which is why the normal is
    // negated below and the winding swapped.
    const glm::mat3 normals{glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])};
    const bool mirrors = glm::dot(normals[0], axes[0]) < 0.0f;

    for (const Triangle corners : other.triangles) {
        triangles.push_back((mirrors ? Triangle{corners.x, corners.z, corners.y} : corners) +
                            static_cast<unsigned>(vertices.size()));
    }
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * glm::vec4{vertex.position, 1.0f};
        vertex.normal = UnitOrZero(normals * (mirrors ? -vertex.normal : vertex.normal));
        vertices.push_back(vertex);
    }
}

glm::vec3 AreaNormal(std::span<const glm::vec3> corners) {
    glm::vec3 sum{0.0f};
    // Sums a fan around the first corner, in which the hollows of a concave outline subtract. A
    // unit square gives two products of length 1, thus 2.
    for (std::size_t index = 2; index < corners.size(); ++index) {
        sum += glm::cross(corners[index - 1] - corners[0], corners[index] - corners[0]);
    }
    return sum;
}

} // namespace engine
