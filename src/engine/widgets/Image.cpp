/*
 * Draws a sprite, or a plain rectangle without one, in a colour that follows the state of a
 * control on the same object.
 */
#include "engine/widgets/Image.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/ControlWidget.h"

namespace engine {

ENGINE_COMPONENT(Image);

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Widget>();
    schema.Setting("sprite", &Image::sprite);
    schema.Setting("color", &Image::color);
    schema.Setting("blocksPointer", &Image::blocksPointer);
}

void Image::OnCreate() {
    // Looked up once, so a control added to the object later does not tint this image.
    control = Object().Get<ControlWidget>();
}

void Image::Draw(const Painter& painter, glm::vec2 size) const {
    const Color shown = control ? color * control->CurrentTint() : color;
    if (sprite) {
        painter.DrawSprite(*sprite, {}, size, shown);
    } else {
        painter.Fill({}, size, shown);
    }
}

PointerRole Image::Role() const {
    // Beside a control the image ignores the pointer, since the control has a role of its own.
    return blocksPointer && !control ? PointerRole::Blocks : PointerRole::Ignores;
}

} // namespace engine
