/*
 * Turns drags and key steps into places along the track, and places into values. Place and
 * LastPlace count either steps or entries in the stops, so MoveTo can round to a whole place
 * without minding which it is. Every change ends in SetValue, which clamps and tells the
 * listeners.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Painter.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Rectangle.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema) {
    schema.Extends<ControlWidget>();
    schema.Setting("value", &Slider::value);
    schema.Setting("minimum", &Slider::minimum);
    schema.Setting("maximum", &Slider::maximum);
    schema.Setting("step", &Slider::step).Above(0.0f);
    schema.Setting("stops", &Slider::stops);
    schema.Setting("track", &Slider::track);
    schema.Setting("handle", &Slider::handle);
    schema.Setting("trackColor", &Slider::trackColor);
    schema.Setting("fillColor", &Slider::fillColor);
    schema.Setting("onValueChanged", &Slider::onValueChanged);
    schema.Action("SetValue", &Slider::SetValue);
    schema.AfterRead([](Slider& slider, const Data& data, Reader&) {
        if (slider.minimum >= slider.maximum || slider.value < slider.minimum || slider.value > slider.maximum) {
            data.Fail("expected a minimum below the maximum, and the value between them");
        }
    });
}

void Slider::SetValue(float wanted) {
    wanted = std::clamp(wanted, minimum, maximum);
    // Clamping lets a NaN through, and as it differs from every value it would otherwise be
    // stored.
    if (value != wanted && !std::isnan(wanted)) {
        value = wanted;
        onValueChanged.Raise(value);
    }
}

bool Slider::Adjust(int direction) {
    MoveTo(Place() + static_cast<float>(direction));
    // Taking the move even at either end keeps a menu from shifting its focus sideways.
    return true;
}

void Slider::OnDrag(glm::vec2 screenPoint) {
    const Rectangle& rectangle = GetRectangle();
    if (const auto point = rectangle.ToLocal(screenPoint)) {
        // With a travel of 200 and the default range there are 20 steps. A point 53 right of the
        // middle gives 20 * (0.265 + 0.5) = 15.3, which MoveTo rounds to 15, a value of 0.75.
        MoveTo(LastPlace() * (point->x / Travel(rectangle.Size().x) + 0.5f));
    }
}

float Slider::Place() const {
    const auto nearest = std::ranges::min_element(stops, {}, [this](float stop) { return std::abs(stop - value); });
    // Between steps the place is a fraction: 0.52 at a step of 0.05 is 10.4, and one step up
    // rounds 11.4 to 11, or 0.55. With no stops the search result is the end and goes unused.
    return stops.empty() ? (value - minimum) / step : static_cast<float>(nearest - stops.begin());
}

float Slider::LastPlace() const {
    return stops.empty() ? (maximum - minimum) / step : static_cast<float>(stops.size() - 1);
}

void Slider::MoveTo(float place) {
    // The last place need not be whole: a range of 1 in steps of 0.3 ends at 3.33, which rounds to
    // 3 and gives 0.9.
    place = std::round(std::clamp(place, 0.0f, LastPlace()));
    SetValue(stops.empty() ? minimum + place * step : stops[static_cast<std::size_t>(place)]);
}

float Slider::Travel(float width) const {
    // The handle stays inside the rectangle, so its width is taken off. At least 1 is left, as
    // OnDrag divides by this.
    return std::max(width - (handle ? handle->Size().x : 0.0f), 1.0f);
}

void Slider::Draw(const Painter& painter, glm::vec2 size) const {
    // A single stop makes the last place 0; dividing by 1 instead puts the handle at the left end.
    const float x = (Place() / std::max(LastPlace(), 1.0f) - 0.5f) * Travel(size.x);
    if (track) {
        const float filled = x + size.x / 2;
        painter.DrawSprite(*track, {}, {size.x, track->Size().y}, trackColor * CurrentTint());
        // The fill runs from the left edge to the handle's middle. At a width of 200 and x = 50 it
        // is 150 wide, centred at -25.
        painter.DrawSprite(*track, {x - filled / 2, 0.0f}, {filled, track->Size().y}, fillColor * CurrentTint());
    }
    if (handle) {
        painter.DrawSprite(*handle, {x, 0.0f}, handle->Size(), CurrentTint());
    }
}

} // namespace engine
