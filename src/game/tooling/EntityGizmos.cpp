/*
 * Draws an entity's cell, the neighbours it could move to and an arrow for its facing. Enabling
 * picks the entity and passes it to Watch, which subscribes Draw to the debug drawing event;
 * disabling ends the subscription. The player's own gizmo replaces only the enabling step and
 * shares the rest.
 */
#include "game/tooling/EntityGizmos.h"

#include "engine/graphics/DebugDraw.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelMap.h"
#include "game/player/GridCharacterController.h"

namespace game {
namespace {

constexpr glm::vec3 PlayerColor{0.0f, 1.0f, 1.0f};
constexpr glm::vec3 EnemyColor{1.0f, 0.0f, 0.0f};

} // namespace

ENGINE_COMPONENT(GridEntityGizmo);
ENGINE_COMPONENT(GridCharacterGizmo);

void GridEntityGizmo::Describe(engine::Schema<GridEntityGizmo>& schema) {
    schema.Setting("gridPositionColor", &GridEntityGizmo::gridPositionColor);
    schema.Setting("movementZoneColor", &GridEntityGizmo::movementZoneColor);
    schema.Setting("showGridPosition", &GridEntityGizmo::showGridPosition);
    schema.Setting("showMovementZone", &GridEntityGizmo::showMovementZone);
    schema.Setting("showDirectionArrow", &GridEntityGizmo::showDirectionArrow);
    schema.Setting("gizmoHeight", &GridEntityGizmo::gizmoHeight);
}

void GridEntityGizmo::OnEnable() {
    Watch(Object().Get<GridEntityBase>());
    // These colours overwrite the ones from the settings; an object that is neither the player nor
    // tagged as an enemy keeps its own.
    if (Object().Get<GridCharacterController>()) {
        Recolor(PlayerColor);
    } else if (Object().Tag() == "Enemy") {
        Recolor(EnemyColor);
    }
}

void GridEntityGizmo::OnDisable() {
    // Undoes the subscription made in Watch, for the derived gizmo as well, which has no OnDisable
    // of its own.
    engine::DebugDraw::OnDraw.RemoveAll(this);
}

void GridEntityGizmo::Watch(GridEntityBase* target) {
    entity = target;
    engine::DebugDraw::OnDraw.Add(this, &GridEntityGizmo::Draw);
}

void GridEntityGizmo::Recolor(glm::vec3 color) {
    gridPositionColor = {color, 1.0f};
    movementZoneColor = {color, 0.3f};
}

void GridEntityGizmo::Draw(engine::DebugDraw& draw) const {
    // The scale and the cell centres come from the map, so nothing can be drawn before the entity
    // has one.
    const LevelMap* map = entity ? entity->CurrentMap() : nullptr;
    if (!map) {
        return;
    }
    const Cell cell = entity->LocalCoord();
    const auto centreOf = [&](Cell offset) { return map->CentreAtHeight(cell + offset, gizmoHeight); };
    const glm::vec3 tile{map->GridScale(), 0.0f, map->GridScale()};

    if (showGridPosition) {
        draw.WireBox(centreOf({}), tile, gridPositionColor);
    }
    for (const Cell step : GridUtils::GridDirections) {
        if (showMovementZone && map->ValidMove(cell + step)) {
            draw.Box(centreOf(step), 0.5f * tile, movementZoneColor);
        }
    }
    if (showDirectionArrow) {
        const Cell facing = GridUtils::ToInt2(entity->CurrentDirection());
        // The tip lies halfway to the centre of the faced cell, on the shared edge.
        const glm::vec3 tip = (centreOf({}) + centreOf(facing)) / 2.0f;
        // The empty offset gives the shaft and the other two the barbs. Facing (0, 1), the lines
        // run from (0, 0.5) to (−0.25, 0), (0, 0) and (0.25, 0), measured in cells from the
        // centre.
        for (const Cell side : {Cell{-facing.y, facing.x}, Cell{}, Cell{facing.y, -facing.x}}) {
            draw.Line(tip, (3.0f * centreOf({}) + centreOf(side)) / 4.0f, gridPositionColor);
        }
    }
}

GridCharacterGizmo::GridCharacterGizmo() {
    // Done on construction rather than on enabling, so that it is a default which the settings can
    // replace.
    Recolor(PlayerColor);
}

void GridCharacterGizmo::Describe(engine::Schema<GridCharacterGizmo>& schema) {
    schema.Extends<GridEntityGizmo>();
    schema.Requires<GridCharacterController>();
}

void GridCharacterGizmo::OnEnable() {
    // The base version is not called, since it would recolour the gizmo over the scene's choice.
    Watch(Object().Get<GridCharacterController>());
}

} // namespace game
