#pragma once

#include <span>
#include <vector>

#include "engine/graphics/CameraPass.h"

namespace engine {

/// A point in pixels from the lower left of the screen.
struct ScreenVertex {
    glm::vec2 position{};
    glm::vec2 uv{};
    Color color{1.0f};
};

/// Triangles that are blended over the finished picture of the world, in the order given.
/// A texture must live until the frame has been drawn; none is plain white.
class ScreenList {
public:
    void AddTriangle(const Texture* texture, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c);
    /// The corners go round it either way.
    void AddQuad(const Texture* texture, const std::array<ScreenVertex, 4>& corners);
    void Clear();

    /// Their looks hold nothing but a texture.
    std::span<const Batch> Batches() const { return batches; }
    std::span<const Vertex> Vertices() const { return vertices; }

private:
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
};

} // namespace engine
