#pragma once

#include "engine/scene/EventList.h"
#include "engine/widgets/Widget.h"

namespace engine {
class Image;
}

namespace game {

enum class SliceState { Normal, Hovered, Selected };

/// One range of angles of a radial menu. It grows while hovered or selected, also when the game is paused.
/// Angles are degrees, counter-clockwise from the right.
class PieMenuSlice : public engine::Widget {
public:
    static void Describe(engine::Schema<PieMenuSlice>& schema);

    engine::Event<PieMenuSlice&> OnSelected;
    engine::Event<PieMenuSlice&> OnHoverEnter;
    /// Not raised for a slice that was selected meanwhile, nor for one that is reset.
    engine::Event<PieMenuSlice&> OnHoverExit;

    /// Into 0 … 360, which is excluded.
    static float NormalizeAngle(float angle);
    static float GetCounterClockwiseDistance(float fromAngle, float toAngle);

    float StartAngle() const { return startAngle; }
    float EndAngle() const { return endAngle; }
    /// Both ends belong to the slice.
    bool ContainsAngle(float angle) const;

    void SetHovered(bool hovered);
    void Select();
    /// Back to normal without any event.
    void ResetState() { Show(SliceState::Normal); }

private:
    void OnFrame() override;
    engine::PointerRole Role() const override { return engine::PointerRole::Clickable; }
    void Show(SliceState state);

    float startAngle = 0.0f;
    float endAngle = 0.0f;
    engine::Ref<engine::Image> borderImage;
    engine::Ref<engine::SceneObject> hoverIndicator;
    float normalScale = 1.0f;
    float hoverScale = 1.05f;
    float scaleTransitionSpeed = 10.0f;
    engine::EventList<> onSliceSelected;
    engine::EventList<> onSliceHoverEnter;
    engine::EventList<> onSliceHoverExit;

    SliceState currentState = SliceState::Normal;
};

} // namespace game
