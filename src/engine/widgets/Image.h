#pragma once

#include <memory>

#include "engine/widgets/Widget.h"

namespace engine {

class ControlWidget;
class Sprite;

/// Shows a sprite, or without one a plain colour. A control on the same object tints it.
class Image : public Widget {
public:
    static void Describe(Schema<Image>& schema);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

private:
    void OnCreate() override;
    void Draw(const Painter& painter, glm::vec2 size) const override;
    PointerRole Role() const override;

    std::shared_ptr<Sprite> sprite;
    Color color{1.0f};
    bool blocksPointer = false;
    Ref<ControlWidget> control;
};

} // namespace engine
