#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/Widget.h"

namespace engine {
class Image;
class Slider;
class Sprite;
} // namespace engine

namespace game {

/// Shows a slider's value as a speaker with a row of bars, and sets it, a bar at a time, by a click or a sideways drag.
class VolumeWavesUI : public engine::Widget {
public:
    static void Describe(engine::Schema<VolumeWavesUI>& schema);

private:
    void OnStart() override;
    engine::PointerRole Role() const override { return engine::PointerRole::Clickable; }
    void OnPress(glm::vec2 screenPoint) override;
    void OnDrag(glm::vec2 screenPoint) override;

    /// The volume of the bar under the point, or silence left of the bars.
    float ValueUnder(glm::vec2 screenPoint) const;
    float Levels() const;
    /// The volume that lights that many bars and no more.
    float LevelOf(float bars) const;
    float LevelNearest(float value) const;
    void Redraw(float value) const;

    engine::Ref<engine::Slider> slider;
    /// Its own rectangle unless given.
    engine::Ref<engine::Rectangle> clickArea;
    std::vector<engine::Ref<engine::Image>> waves;
    engine::Ref<engine::Image> speakerIcon;
    std::shared_ptr<engine::Sprite> speakerOnSprite;
    std::shared_ptr<engine::Sprite> speakerOffSprite;
    engine::Color onColor{1.0f};
    engine::Color offColor{1.0f, 1.0f, 1.0f, 0.2f};
    /// The change for each pixel dragged.
    float sensitivity = 0.0035f;

    float startValue = 0.0f;
    glm::vec2 startPointer{};
};

} // namespace game
