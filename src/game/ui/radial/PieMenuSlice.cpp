/*
 * Holds a range of angles and a state: normal, hovered or selected. The controller asks
 * ContainsAngle which slice is meant, then drives SetHovered and Select, which change the look
 * before they raise their events. The indicator and border switch at once, while OnFrame eases the
 * scale towards that of the current state.
 */
#include "game/ui/radial/PieMenuSlice.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"
#include "game/ui/OptionalWidgets.h"

namespace game {
namespace {

constexpr float FullTurn = 360.0f;

} // namespace

ENGINE_COMPONENT(PieMenuSlice);

void PieMenuSlice::Describe(engine::Schema<PieMenuSlice>& schema) {
    schema.Extends<Widget>();
    schema.Setting("startAngle", &PieMenuSlice::startAngle);
    schema.Setting("endAngle", &PieMenuSlice::endAngle);
    schema.Setting("borderImage", &PieMenuSlice::borderImage);
    schema.Setting("hoverIndicator", &PieMenuSlice::hoverIndicator);
    schema.Setting("normalScale", &PieMenuSlice::normalScale);
    schema.Setting("hoverScale", &PieMenuSlice::hoverScale);
    schema.Setting("scaleTransitionSpeed", &PieMenuSlice::scaleTransitionSpeed);
    schema.Setting("onSliceSelected", &PieMenuSlice::onSliceSelected);
    schema.Setting("onSliceHoverEnter", &PieMenuSlice::onSliceHoverEnter);
    schema.Setting("onSliceHoverExit", &PieMenuSlice::onSliceHoverExit);
    schema.Action("SetHovered", &PieMenuSlice::SetHovered);
    schema.Action("Select", &PieMenuSlice::Select);
    schema.Action("ResetState", &PieMenuSlice::ResetState);
}

// Brings an angle to 0 or more and below 360: -90 becomes 270, and 450 becomes 90.
float PieMenuSlice::NormalizeAngle(float angle) {
    const float remainder = std::fmod(angle, FullTurn);
    // The smallest negative angles round up to a full turn.
    return remainder < 0.0f ? std::fmod(remainder + FullTurn, FullTurn) : remainder;
}

// How far to turn counter-clockwise from one angle to the other: from 350 to 20 the difference is
// -330, which becomes 30.
float PieMenuSlice::GetCounterClockwiseDistance(float fromAngle, float toAngle) {
    const float distance = toAngle - fromAngle;
    return distance == FullTurn ? distance : NormalizeAngle(distance);
}

// Comparing distances from the start lets a range run across 0. From 315 to 45 the range spans 90:
// an angle of 10 lies 55 from the start and is inside, while 100 lies 145 away and is outside.
// Both ends belong to the slice.
bool PieMenuSlice::ContainsAngle(float angle) const {
    const float start = NormalizeAngle(startAngle);
    return GetCounterClockwiseDistance(start, NormalizeAngle(angle)) <=
           GetCounterClockwiseDistance(start, NormalizeAngle(endAngle));
}

void PieMenuSlice::SetHovered(bool hovered) {
    // Read before Show overwrites the state. Only Hovered counts, so a selected slice goes back to
    // normal without an exit event.
    const bool wasHovered = currentState == SliceState::Hovered;
    Show(hovered ? SliceState::Hovered : SliceState::Normal);
    if (hovered && !wasHovered) {
        OnHoverEnter.Raise(*this);
        onSliceHoverEnter.Raise();
    } else if (!hovered && wasHovered) {
        OnHoverExit.Raise(*this);
        onSliceHoverExit.Raise();
    }
}

// Raises its events on each call, even if the slice is already selected. Listeners find the
// selected look in place, and any change they make to the state stands.
void PieMenuSlice::Select() {
    Show(SliceState::Selected);
    OnSelected.Raise(*this);
    onSliceSelected.Raise();
}

void PieMenuSlice::OnFrame() {
    const glm::vec3 scale = Object().LocalScale();
    // A selected slice keeps the hover scale.
    const glm::vec3 target{currentState == SliceState::Normal ? normalScale : hoverScale};
    // Each frame covers a share of the distance left: at speed 10 and a frame of 0.016 seconds
    // that is 0.16, so a scale of 1.0 heading for 1.1 becomes 1.016. The upper limit keeps a long
    // frame from overshooting, and unscaled time lets the easing run on while the game is paused.
    const float share = std::clamp(engine::Clock::Get().UnscaledDelta() * scaleTransitionSpeed, 0.0f, 1.0f);
    // Only at its exact rest scale is it drawn on whole pixels again.
    Object().SetLocalScale(glm::distance(scale, target) > 0.001f ? glm::mix(scale, target, share) : target);
}

// Hovered and selected look the same here, and only the stored state tells them apart.
void PieMenuSlice::Show(SliceState state) {
    currentState = state;
    SetActive(hoverIndicator, state != SliceState::Normal);
    if (borderImage) {
        borderImage->SetEnabled(state != SliceState::Normal);
    }
}

} // namespace game
