/*
 * Builds meshes from a model file, from bare points or as a unit square, and hands them out as
 * shared pointers. Each route ends in the constructor, which checks the triangle indices and then
 * computes the bounds from the vertex positions.
 */
#include "engine/graphics/Mesh.h"

#include <glm/geometric.hpp>

#include "engine/core/Require.h"
#include "engine/graphics/ModelFile.h"

namespace engine {

std::shared_ptr<Mesh> Mesh::Create(const Data& data, Reader& reader) {
    Solid solid = ReadModel(data, reader);
    return std::make_shared<Mesh>(std::move(solid.vertices), std::move(solid.triangles));
}

std::shared_ptr<Mesh> Mesh::FromPoints(std::span<const glm::vec3> points, std::vector<Triangle> triangles) {
    std::vector<Vertex> vertices;
    for (const glm::vec3 point : points) {
        vertices.push_back({.position = point});
    }
    // Construct first: the constructor checks the indices that the loop below uses on `points` and
    // `vertices`. Adding normals afterwards leaves the bounds right, since no position moves.
    auto mesh = std::make_shared<Mesh>(std::move(vertices), std::move(triangles));
    for (const Triangle corners : mesh->triangles) {
        // The cross product is left at its own length, twice the triangle's area, so large
        // triangles weigh more in the sum.
        const glm::vec3 normal =
            glm::cross(points[corners.y] - points[corners.x], points[corners.z] - points[corners.x]);
        for (int corner = 0; corner < 3; ++corner) {
            mesh->vertices[corners[corner]].normal += normal;
        }
    }
    for (Vertex& vertex : mesh->vertices) {
        // A point that no triangle uses still has a zero sum here.
        vertex.normal = UnitOrZero(vertex.normal);
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    std::vector<Vertex> vertices;
    for (const glm::vec2 uv : {glm::vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        vertices.push_back({.position = {uv - 0.5f, 0.0f}, .normal = -WorldForward, .uv = uv});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::vector<Triangle>{{0, 1, 2}, {0, 2, 3}});
}

Mesh::Mesh(std::vector<Vertex> allVertices, std::vector<Triangle> allTriangles)
    : vertices(std::move(allVertices)), triangles(std::move(allTriangles)) {
    for (const Triangle corners : triangles) {
        Require(glm::max(corners.x, glm::max(corners.y, corners.z)) < vertices.size(), "a triangle lacks a vertex");
    }
    if (!vertices.empty()) {
        // Start from a real vertex, or the box would also take in the default one. A mesh without
        // vertices keeps the default.
        bounds = {vertices.front().position, vertices.front().position};
    }
    for (const Vertex& vertex : vertices) {
        bounds = bounds.Including({vertex.position, vertex.position});
    }
}

} // namespace engine
