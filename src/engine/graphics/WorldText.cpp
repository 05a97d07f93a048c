/*
 * Measures and draws a wrapped text centred on its object, with an optional backdrop. Both the
 * bounds and the drawing rest on `Extent`, so they agree on the size.
 */
#include "engine/graphics/WorldText.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Schema.h"

namespace engine {

ENGINE_COMPONENT(WorldText);

void WorldText::Describe(Schema<WorldText>& schema) {
    schema.Extends<Renderer>();
    DescribeText(schema);
    schema.Setting("width", &WorldText::width).Above(0.0f);
    schema.Setting("backdrop", &WorldText::backdrop);
    schema.Setting("backdropColor", &WorldText::backdropColor);
    schema.Setting("padding", &WorldText::padding).AtLeast(0.0f);
}

Bounds WorldText::WorldBounds() const {
    // Padding lies on both sides, hence twice.
    return WorldPainter::BoundsOf(Object(), Extent() + 2.0f * padding);
}

void WorldText::Submit(CameraPass& pass) const {
    constexpr float Unit = WorldPainter::Unit;
    const WorldPainter painter{pass, Object()};
    const glm::vec2 extent = Extent();
    // An empty text has no width and shows no backdrop.
    if (backdrop && extent.x > 0.0f) {
        painter.DrawSprite(*backdrop, {}, (extent + 2.0f * padding) / Unit, backdropColor);
    }
    // Drawing starts at the top left corner: an extent of 4 by 2 starts at (-2, 1), before the
    // division by `Unit`.
    painter.DrawText(Layout(width), glm::vec2{-extent.x, extent.y} / 2.0f / Unit, FontSize() / Unit, GetColor());
}

glm::vec2 WorldText::Extent() const {
    return Layout(width).size * FontSize();
}

} // namespace engine
