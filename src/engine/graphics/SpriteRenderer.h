/*
 * Declares a renderer that shares ownership of its sprite and draws nothing while it has none.
 */
#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

// A shared_ptr member needs no full definition, so Sprite.h is included only where the sprite is
// used.
class Sprite;

/// Shows a sprite on its object's xy plane.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    Bounds WorldBounds() const override;
    void Submit(CameraPass& pass) const override;

private:
    std::shared_ptr<Sprite> sprite;
    Color color{1.0f};
    glm::vec2 size{1.0f};
};

} // namespace engine
