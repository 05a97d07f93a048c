#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Projection.h"
#include "engine/scene/LayerMask.h"

namespace engine {

class Camera;
struct Material;
class MaterialProperties;
class Renderer;
class Texture;

/// One placed copy of a mesh.
struct Instance {
    glm::mat4 world{1.0f};
    Color tint{1.0f};
};

/// A textured parallelogram in the world, seen from both sides.
struct WorldQuad {
    /// The lower left corner, and the two edges that leave it.
    glm::vec3 corner{};
    glm::vec3 right{};
    glm::vec3 up{};
    Color color{1.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    /// Takes the place of the material's.
    const Texture* texture = nullptr;
};

struct LinePoint {
    glm::vec3 position{};
    float width = 0.0f;
    Color color{1.0f};
};

/// All that things must share to be drawn in one call.
struct Look {
    /// None for loose triangles.
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const MaterialProperties* overrides = nullptr;
    const Texture* texture = nullptr;
    Coverage coverage = Coverage::Varied;
};

/// One draw call: a range of its pass's instances if the look has a mesh, else of its vertices.
struct Batch {
    Look look;
    std::size_t first = 0;
    std::size_t count = 0;
};

/// What one camera sees, culled, sorted and batched. Its pointers are good until the next frame is run.
class CameraPass {
public:
    // For renderers, while they are asked to submit. All is drawn with the renderer's material.

    glm::vec3 Right() const { return axes[0]; }
    glm::vec3 Up() const { return axes[1]; }
    void AddMesh(const Mesh& mesh, const Instance& instance);
    /// One renderer's quads are drawn in the order given.
    void AddQuad(const WorldQuad& quad);
    void AddLine(const LinePoint& from, const LinePoint& to);

    // For the engine.

    void Begin(const Camera& camera);
    /// Has the renderers that the camera can see submit.
    void AddRenderers();
    /// Lets what follows be added without a renderer.
    void Use(const Material& material);
    void Finish();

    // For the backend.

    const glm::mat4& ViewProjection() const { return viewProjection; }
    const std::optional<Projection>& GetProjection() const { return projection; }
    std::span<const Batch> Batches() const { return batches; }
    std::span<const Instance> Instances() const { return sorted.instances; }
    /// Three to a triangle.
    std::span<const Vertex> Vertices() const { return sorted.vertices; }

private:
    struct Geometry {
        std::vector<Instance> instances;
        std::vector<Vertex> vertices;
    };
    /// Opaque things go from near to far within each look and the ground last, so that covered pixels are not shaded.
    /// The rest follow by draw order, and then from far to near.
    struct Rank {
        bool blended = false;
        int order = 0;
        float depth = 0.0f;
    };
    struct Sighting {
        const Renderer* renderer = nullptr;
        float nearness = 0.0f;
    };
    struct Item {
        Rank rank;
        std::size_t look = 0;
        std::size_t serial = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void Consider(const Renderer& renderer);
    void Add(const Renderer& renderer, float nearness);
    void AddCorners(const std::array<Vertex, 4>& corners, const Texture* texture);
    void AddItem(const Mesh* mesh, const Texture* texture, std::size_t first, std::size_t count);

    glm::mat4 viewProjection{1.0f};
    glm::mat3 axes{1.0f};
    LayerMask layers;
    std::optional<Projection> projection;

    std::vector<Sighting> inView;
    Look currentLook;
    Rank currentRank;
    std::vector<Look> looks;
    std::vector<Item> items;
    Geometry submitted;
    Geometry sorted;
    std::vector<Batch> batches;
};

} // namespace engine
