/*
 * Keeps no volume of its own: the slider holds it, and the bars and the speaker icon only mirror
 * it. A press or a drag works out a level, a whole number of bars divided by the bar count, and
 * writes it to the slider. The slider's change event then calls Redraw, so changes made elsewhere
 * show up in the same way.
 */
#include "game/ui/menu/VolumeWavesUI.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Rectangle.h"
#include "engine/widgets/Slider.h"

namespace game {
namespace {

/// At or below this the speaker shows muted.
constexpr float Silence = 0.001f;

} // namespace

ENGINE_COMPONENT(VolumeWavesUI);

void VolumeWavesUI::Describe(engine::Schema<VolumeWavesUI>& schema) {
    schema.Extends<Widget>();
    schema.Setting("slider", &VolumeWavesUI::slider);
    schema.Setting("clickArea", &VolumeWavesUI::clickArea);
    schema.Setting("waves", &VolumeWavesUI::waves);
    schema.Setting("speakerIcon", &VolumeWavesUI::speakerIcon);
    schema.Setting("speakerOnSprite", &VolumeWavesUI::speakerOnSprite);
    schema.Setting("speakerOffSprite", &VolumeWavesUI::speakerOffSprite);
    schema.Setting("onColor", &VolumeWavesUI::onColor);
    schema.Setting("offColor", &VolumeWavesUI::offColor);
    schema.Setting("sensitivity", &VolumeWavesUI::sensitivity);
}

void VolumeWavesUI::OnStart() {
    if (slider) {
        // Draws the value that the slider already holds, before listening for later changes.
        Redraw(slider->Value());
        slider->onValueChanged.Add(this, &VolumeWavesUI::Redraw);
    }
}

void VolumeWavesUI::OnPress(glm::vec2 screenPoint) {
    if (slider) {
        slider->SetValue(ValueUnder(screenPoint));
        startValue = slider->Value();
        startPointer = screenPoint;
    }
}

void VolumeWavesUI::OnDrag(glm::vec2 screenPoint) {
    if (slider) {
        // Measured from the press, not from the last drag event, so slow small moves add up
        // instead of being rounded away. At 0.0035 a pixel, 100 pixels to the right of a press at
        // 0.5 give 0.85. With 4 bars that is 3.4, rounded to 3, so the slider gets 0.75.
        const float value = std::clamp(startValue + (screenPoint.x - startPointer.x) * sensitivity, 0.0f, 1.0f);
        slider->SetValue(LevelNearest(value));
    }
}

// The click area is split evenly among the bars: a point over bar k sets the volume that lights bars 1 to k.
float VolumeWavesUI::ValueUnder(glm::vec2 screenPoint) const {
    const engine::Rectangle& area = clickArea ? *clickArea : GetRectangle();
    const auto point = area.ToLocal(screenPoint);
    if (!point) {
        return slider->Value();
    }
    const float width = area.Size().x;
    // Local x counts from the middle of the area, hence the added half. In an area 200 wide, x =
    // 30 gives 0.65. With 4 bars that is 2.6, rounded up to bar 3, a volume of 0.75. An area
    // without width gives 0 instead of a division by zero.
    const float share = width > 0.0f ? std::clamp(point->x / width + 0.5f, 0.0f, 1.0f) : 0.0f;
    return LevelOf(std::ceil(share * Levels()));
}

float VolumeWavesUI::Levels() const {
    return static_cast<float>(waves.size());
}

float VolumeWavesUI::LevelOf(float bars) const {
    // An empty row would divide by zero.
    return waves.empty() ? 0.0f : bars / Levels();
}

float VolumeWavesUI::LevelNearest(float value) const {
    return LevelOf(std::round(value * Levels()));
}

// A bar is lit for each whole share of the volume that the row stands for.
void VolumeWavesUI::Redraw(float value) const {
    // The slider may hold a value between two levels: 0.7 with 4 bars gives 2.8, so 2 bars are
    // lit.
    const float lit = std::floor(Levels() * value);
    for (std::size_t index = 0; index < waves.size(); ++index) {
        if (waves[index]) {
            waves[index]->SetColor(static_cast<float>(index) < lit ? onColor : offColor);
        }
    }
    if (speakerIcon) {
        // Goes by the value and not by the lit bars: at 0.1 with 4 bars none is lit, yet the
        // speaker shows as on.
        speakerIcon->SetSprite(value <= Silence ? speakerOffSprite : speakerOnSprite);
    }
}

} // namespace game
