#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

class PieMenuSlice;

/// A radial menu about the middle of its rectangle: it hovers the slice that a pointer or a stick points at.
class PieMenuController : public engine::Component {
public:
    static void Describe(engine::Schema<PieMenuController>& schema);

    engine::Event<PieMenuSlice&> OnSliceSelected;
    engine::Event<PieMenuSlice&> OnSliceHoverChanged;

    /// The hovered slice, which stays the current one once it is selected.
    PieMenuSlice* CurrentHoveredSlice() const { return currentHoveredSlice.Get(); }
    bool IsActive() const { return IsActiveAndEnabled(); }

    void UpdateSelectionFromScreenPosition(glm::vec2 screenPosition);
    void UpdateSelectionFromDirection(glm::vec2 direction);
    void ConfirmSelection();
    void ClearHover();
    /// Puts every slice back to normal without any event.
    void ClearSelection();

private:
    void OnEnable() override { ClearSelection(); }
    void OnStart() override;
    void OnDisable() override { ClearSelection(); }

    PieMenuSlice* FindSlice(float angle) const;
    void HoverByAngle(float angle);
    void ShowCenterHighlight(bool shown) const;

    float deadZoneRadius = 50.0f;
    /// Beyond it the pointer hovers nothing, so that a stray tap works no slice.
    std::optional<float> outerRadius;
    bool autoDetectSlices = true;
    engine::LogChannel debugMode{"PieMenu", false};
    /// The first that holds an angle gets it.
    std::vector<engine::Ref<PieMenuSlice>> slices;
    engine::Ref<engine::SceneObject> centerHighlight;
    engine::EventList<> onSelectionCleared;

    engine::Ref<PieMenuSlice> currentHoveredSlice;
};

} // namespace game
