/*
 * Resolves which material a renderer draws with: its own copy if it has one, else the shared one,
 * else the default of its kind, looked up at first need and kept.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Material.h"
#include "engine/scene/Schema.h"

namespace engine {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Setting("material", &Renderer::material);
    schema.Setting("properties", &Renderer::properties);
    schema.Setting("drawOrder", &Renderer::drawOrder).Between(-1000, 1000);
}

const Material& Renderer::GetMaterial() const {
    if (ownMaterial) {
        return *ownMaterial;
    }
    if (!material) {
        material = Material::Named(DefaultMaterial());
    }
    return *material;
}

Material& Renderer::OwnMaterial() {
    if (!ownMaterial) {
        ownMaterial = std::make_shared<Material>(GetMaterial());
    }
    return *ownMaterial;
}

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    // Drops the private copy, which GetMaterial would otherwise still prefer; references from
    // OwnMaterial end here.
    ownMaterial = nullptr;
}

} // namespace engine
