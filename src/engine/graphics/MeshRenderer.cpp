/*
 * Places a shared mesh in the world and passes it on with its matrix and tint. The world box is
 * cached until the object's placement stamp or the mesh changes.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/CameraPass.h"
#include "engine/scene/Schema.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Setting("mesh", &MeshRenderer::mesh);
    schema.Setting("tint", &MeshRenderer::tint);
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> value) {
    mesh = std::move(value);
    // A new mesh leaves the placement stamp as it was, so the cached box must be dropped by hand.
    boundsStamp.reset();
}

Bounds MeshRenderer::WorldBounds() const {
    // An empty stamp equals no placement stamp, so the first call computes.
    if (boundsStamp != Object().PlacementStamp()) {
        boundsStamp = Object().PlacementStamp();
        bounds = (mesh ? mesh->GetBounds() : Bounds{}).Transformed(Object().WorldMatrix());
    }
    return bounds;
}

void MeshRenderer::Submit(CameraPass& pass) const {
    if (mesh) {
        pass.AddMesh(*mesh, {Object().WorldMatrix(), tint});
    }
}

} // namespace engine
