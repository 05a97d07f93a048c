#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/StyledText.h"

namespace engine {

class Sprite;

/// Rich text about the origin of its object's xy plane. Its font size is in world units.
class WorldText : public Renderer, public StyledText {
public:
    WorldText() : StyledText(0.3f) {}
    static void Describe(Schema<WorldText>& schema);

    Bounds WorldBounds() const override;
    void Submit(CameraPass& pass) const override;

private:
    glm::vec2 Extent() const;

    /// Lines wrap at this.
    float width = 100.0f;
    /// Lies behind the text, and grows with it.
    std::shared_ptr<Sprite> backdrop;
    Color backdropColor{1.0f};
    glm::vec2 padding{0.2f, 0.1f};
};

} // namespace engine
