#pragma once

#include <memory>
#include <vector>

#include "engine/scene/EventList.h"
#include "engine/widgets/ControlWidget.h"

namespace engine {

class Sprite;

/// A number chosen along a horizontal track.
class Slider : public ControlWidget {
public:
    static void Describe(Schema<Slider>& schema);

    float Minimum() const { return minimum; }
    float Maximum() const { return maximum; }
    float Value() const { return value; }
    /// Kept within the slider's range.
    void SetValue(float wanted);
    bool Adjust(int direction) override;

    /// Also raised when code sets a different value.
    EventList<float> onValueChanged;

private:
    void Draw(const Painter& painter, glm::vec2 size) const override;
    void OnPress(glm::vec2 screenPoint) override { OnDrag(screenPoint); }
    void OnDrag(glm::vec2 screenPoint) override;
    /// Places count steps, or stops, from the left end.
    float Place() const;
    float LastPlace() const;
    void MoveTo(float place);
    /// How far the handle's middle travels in a rectangle that wide.
    float Travel(float width) const;

    float value = 0.0f;
    float minimum = 0.0f;
    float maximum = 1.0f;
    /// The player chooses among the multiples of this above the minimum.
    float step = 0.05f;
    /// If there are any, the player chooses among these instead, which lie evenly along the track in this order.
    std::vector<float> stops;
    std::shared_ptr<Sprite> track;
    std::shared_ptr<Sprite> handle;
    Color trackColor{0.3f, 0.3f, 0.3f, 1.0f};
    Color fillColor{1.0f};
};

} // namespace engine
