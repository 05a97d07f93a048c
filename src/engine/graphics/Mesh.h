#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Tracked.h"
#include "engine/scene/Assets.h"

namespace engine {

class Reader;

struct Vertex {
    glm::vec3 position{};
    glm::vec3 normal{};
    Color color{1.0f};
    glm::vec2 uv{};
    /// From 0 for a surface that needs light to 1 for one that shines by itself.
    float glow = 0.0f;
};

/// Three vertex indices, clockwise as seen from the front.
using Triangle = glm::uvec3;

/// Triangles that never change. In data it is a list of shapes, as told in docs/art.md.
class Mesh : public Asset, public Tracked {
public:
    static constexpr std::string_view Folder = "models";
    static std::shared_ptr<Mesh> Create(const Data& data, Reader& reader);

    /// A white mesh, with normals computed from the triangles around each point.
    static std::shared_ptr<Mesh> FromPoints(std::span<const glm::vec3> points, std::vector<Triangle> triangles);
    /// A square of edge 1 around the origin that faces −z, with u along x and v along y.
    static std::shared_ptr<Mesh> Quad();

    Mesh(std::vector<Vertex> vertices, std::vector<Triangle> triangles);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Triangle> Triangles() const { return triangles; }
    const Bounds& GetBounds() const { return bounds; }

private:
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    Bounds bounds;
};

} // namespace engine
