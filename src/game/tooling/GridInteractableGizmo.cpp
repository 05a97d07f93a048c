/*
 * Marks an interactable's cell and the neighbouring cells that pass its direction check. Draw is
 * subscribed once, on creation, and looks up the interactable and the current map afresh each
 * time, so it keeps no state besides the settings.
 */
#include "game/tooling/GridInteractableGizmo.h"

#include "engine/graphics/DebugDraw.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/GridInteractable.h"

namespace game {

ENGINE_COMPONENT(GridInteractableGizmo);

void GridInteractableGizmo::Describe(engine::Schema<GridInteractableGizmo>& schema) {
    schema.Requires<GridInteractable>();
    schema.Setting("showInteractionZone", &GridInteractableGizmo::showInteractionZone);
    schema.Setting("showGridPosition", &GridInteractableGizmo::showGridPosition);
    schema.Setting("zoneColor", &GridInteractableGizmo::zoneColor);
    schema.Setting("gridPositionColor", &GridInteractableGizmo::gridPositionColor);
    schema.Setting("drawingHeight", &GridInteractableGizmo::drawingHeight).AtLeast(0.0f);
}

void GridInteractableGizmo::OnCreate() {
    engine::DebugDraw::OnDraw.Add(this, &GridInteractableGizmo::Draw);
}

void GridInteractableGizmo::Draw(engine::DebugDraw& draw) const {
    const auto* interactable = Object().Get<GridInteractable>();
    // The subscription outlasts disabling, so the enabled state has to be tested here. IsInPlay
    // must also imply a current map, because the map is dereferenced next without a test.
    if (!IsActiveAndEnabled() || !interactable || !interactable->IsInPlay()) {
        return;
    }
    const LevelMap& map = *LevelManager::GetCurrentMap();
    const glm::vec3 size{map.GridScale(), drawingHeight, map.GridScale()};
    const Cell cell = interactable->GetGridPosition();
    if (showGridPosition) {
        draw.WireBox(map.GridToWorld(cell), size, gridPositionColor);
    }
    for (const Cell direction : GridUtils::GridDirections) {
        // The check takes the neighbouring cell itself, not the offset: for an interactable at (2,
        // 3) and the step (1, 0) it is asked about (3, 3).
        if (showInteractionZone && interactable->DirectionCheck(cell + direction)) {
            draw.Box(map.GridToWorld(cell + direction), size, zoneColor);
        }
    }
}

} // namespace game
