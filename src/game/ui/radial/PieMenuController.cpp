/*
 * Turns a screen position or a stick direction into an angle, finds the slice that holds it and
 * moves the hover there, with at most one slice current at a time. Confirming selects the current
 * slice, whose own event is passed on as OnSliceSelected. ClearHover leaves the current slice and
 * reports it, while ClearSelection resets the whole list and runs whenever the menu is enabled or
 * disabled.
 */
#include "game/ui/radial/PieMenuController.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/scene/Schema.h"
#include "engine/widgets/Rectangle.h"
#include "game/ui/OptionalWidgets.h"
#include "game/ui/radial/PieMenuSlice.h"

namespace game {
namespace {

using engine::Tint;

constexpr float ShortestStick = 0.2f;

// In degrees from the positive x axis towards positive y, between -180 and 180. Straight down, (0,
// -1), gives -90, which the slices treat as 270.
float AngleOf(glm::vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

} // namespace

ENGINE_COMPONENT(PieMenuController);

void PieMenuController::Describe(engine::Schema<PieMenuController>& schema) {
    schema.Setting("deadZoneRadius", &PieMenuController::deadZoneRadius);
    schema.Setting("outerRadius", &PieMenuController::outerRadius).Above(0.0f);
    schema.Setting("autoDetectSlices", &PieMenuController::autoDetectSlices);
    schema.Setting("debugMode", &PieMenuController::debugMode);
    schema.Setting("slices", &PieMenuController::slices);
    schema.Setting("centerHighlight", &PieMenuController::centerHighlight);
    schema.Setting("onSelectionCleared", &PieMenuController::onSelectionCleared);
    schema.Action("ConfirmSelection", &PieMenuController::ConfirmSelection);
    schema.Action("ClearHover", &PieMenuController::ClearHover);
    schema.Action("ClearSelection", &PieMenuController::ClearSelection);
}

void PieMenuController::OnStart() {
    if (autoDetectSlices) {
        const auto found = Object().GetAllInChildren<PieMenuSlice>();
        // Replaces whatever slices the settings listed.
        slices.assign(found.begin(), found.end());
    }
    for (const engine::Ref<PieMenuSlice>& slice : slices) {
        if (slice) {
            slice->OnSelected.Add(this, [this](PieMenuSlice& selected) { OnSliceSelected.Raise(selected); });
        }
    }
}

void PieMenuController::UpdateSelectionFromScreenPosition(glm::vec2 screenPosition) {
    const auto* rectangle = Object().Get<engine::Rectangle>();
    // An inactive menu, a missing rectangle or a point that can't be mapped leaves the hover as it
    // was.
    const auto point = IsActive() && rectangle ? rectangle->ToLocal(screenPosition) : std::nullopt;
    if (!point) {
        return;
    }
    const float distance = glm::length(*point);
    // Without an outer radius the distance is compared with itself, so the second test never
    // holds. With a dead zone of 50 and an outer radius of 200, a point at 30 clears the hover and
    // lights the center, one at 120 goes on to the slices, and one at 230 clears the hover with
    // the center dark.
    if (distance < deadZoneRadius || distance > outerRadius.value_or(distance)) {
        ClearHover();
        // Must follow ClearHover, which turns the center highlight off.
        ShowCenterHighlight(distance < deadZoneRadius);
        return;
    }
    ShowCenterHighlight(false);
    debugMode.Info(Tint::Plain, "Local: ({:.2f}, {:.2f}), Angle: {:.1f}°", point->x, point->y, AngleOf(*point));
    HoverByAngle(AngleOf(*point));
}

void PieMenuController::UpdateSelectionFromDirection(glm::vec2 direction) {
    if (!IsActive()) {
        return;
    }
    if (glm::length(direction) < ShortestStick) {
        ClearHover();
    } else {
        HoverByAngle(AngleOf(direction));
    }
}

void PieMenuController::ConfirmSelection() {
    if (currentHoveredSlice) {
        currentHoveredSlice->Select();
    }
}

void PieMenuController::ClearHover() {
    // The current slice is emptied before any event goes out, so a listener already finds no
    // hovered slice, and a nested call has nothing left to clear. With nothing hovered, no event
    // is raised.
    if (const auto left = std::exchange(currentHoveredSlice, nullptr)) {
        left->SetHovered(false);
        onSelectionCleared.Raise();
    }
    ShowCenterHighlight(false);
}

void PieMenuController::ClearSelection() {
    for (const engine::Ref<PieMenuSlice>& slice : slices) {
        if (slice) {
            slice->ResetState();
        }
    }
    currentHoveredSlice = nullptr;
    ShowCenterHighlight(false);
}

PieMenuSlice* PieMenuController::FindSlice(float angle) const {
    // Slices include both of their ends, so neighbors from 0 to 90 and from 90 to 180 both hold
    // 90, and the earlier in the list gets it.
    for (const engine::Ref<PieMenuSlice>& slice : slices) {
        if (slice && slice->ContainsAngle(angle)) {
            return slice.Get();
        }
    }
    for (const engine::Ref<PieMenuSlice>& slice : slices) {
        // Reached only when no slice holds the angle: the logged ranges show where the gap lies.
        if (slice && debugMode.enabled) {
            engine::Log::Info("  - {}: {:.1f}° to {:.1f}°", slice->Object().Name(), slice->StartAngle(),
                              slice->EndAngle());
        }
    }
    return nullptr;
}

void PieMenuController::HoverByAngle(float angle) {
    PieMenuSlice* found = FindSlice(angle);
    // Moving about within one slice raises no further events, and a slice that was selected keeps
    // that state until the pointer or stick leaves it.
    if (currentHoveredSlice == found) {
        return;
    }
    if (found) {
        debugMode.Info(Tint::Plain, "Angle {:.1f}° matched slice '{}' (range: {:.1f}° to {:.1f}°)", angle,
                       found->Object().Name(), found->StartAngle(), found->EndAngle());
    }
    if (currentHoveredSlice) {
        currentHoveredSlice->SetHovered(false);
    }
    // Changed after the old slice is left and before the new one is entered, so listeners to the
    // new slice's hover events already read it as the current one. An angle in a gap leaves no
    // slice current.
    currentHoveredSlice = found;
    if (found) {
        found->SetHovered(true);
        OnSliceHoverChanged.Raise(*found);
    }
}

void PieMenuController::ShowCenterHighlight(bool shown) const {
    SetActive(centerHighlight, shown);
}

} // namespace game
