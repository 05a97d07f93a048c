/*
 * Offers a sprite, tinted and sized, to the camera pass by way of WorldPainter, on the plane of
 * its object.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Schema.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Setting("sprite", &SpriteRenderer::sprite);
    schema.Setting("color", &SpriteRenderer::color);
    schema.Setting("size", &SpriteRenderer::size).Above(0.0f);
}

Bounds SpriteRenderer::WorldBounds() const {
    return WorldPainter::BoundsOf(Object(), size);
}

void SpriteRenderer::Submit(CameraPass& pass) const {
    if (sprite) {
        // The painter measures in its own units, hence the division. WorldBounds passes the same
        // size undivided and reports it even without a sprite.
        WorldPainter{pass, Object()}.DrawSprite(*sprite, {}, size / WorldPainter::Unit, color);
    }
}

} // namespace engine
