#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Mesh.h"

namespace engine {

/// Flat-shaded geometry on its way to becoming a mesh.
struct Solid {
    /// A closed line around the y axis, anticlockwise as seen from above, or such a line moved anywhere.
    using Ring = std::vector<glm::vec3>;
    enum class Ends { Open, Capped };

    /// A skin from each ring to the next, which lies above it. All have the same number of points.
    static Solid Loft(std::span<const Ring> rings, Ends ends);

    /// A flat polygon, clockwise as seen from the front. It may be concave; one without area adds nothing.
    void AddFace(Ring corners);
    void Append(const Solid& other, const glm::mat4& transform);

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
};

/// Points to the front of a polygon, and is as long as twice its area.
glm::vec3 AreaNormal(std::span<const glm::vec3> corners);

} // namespace engine
