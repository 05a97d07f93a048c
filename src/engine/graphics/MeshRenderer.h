#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

class Mesh;

/// Draws a mesh at its object. All in view that share a mesh and a look are drawn as one batch, moving or not.
class MeshRenderer : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value);

    Bounds WorldBounds() const override;
    void Submit(CameraPass& pass) const override;

private:
    std::string DefaultMaterial() const override { return "Lit"; }

    std::shared_ptr<Mesh> mesh;
    /// Multiplies the mesh's colours, without taking it out of its batch.
    Color tint{1.0f};

    mutable Bounds bounds;
    /// The object's placement stamp when `bounds` was computed.
    mutable std::optional<std::uint32_t> boundsStamp;
};

} // namespace engine
