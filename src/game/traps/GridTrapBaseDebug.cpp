/*
 * Draws a trap's debug view: its own cell, the cells it covers, those near them and the characters
 * it tracks. OnStart hooks DrawDebug to the engine's drawing event, and it hands the work on to
 * one helper for cells and one for characters. It only reads the trap's state, and draws nothing
 * without a map.
 */
#include <algorithm>

#include "engine/graphics/DebugDraw.h"
#include "engine/scene/SceneObject.h"
#include "game/entities/MoveableGridEntityBase.h"
#include "game/grid/CellGrid.h"
#include "game/grid/LevelMap.h"
#include "game/traps/GridTrapBase.h"

namespace game::TrapSystem {
namespace {

using engine::Color;
using engine::WorldUp;

constexpr Color White{1.0f};
constexpr Color FaintWhite{1.0f, 1.0f, 1.0f, 0.3f};
constexpr Color Cyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr Color Outside{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color Entered{1.0f, 1.0f, 0.0f, 1.0f};
constexpr Color Affected{1.0f, 0.0f, 0.0f, 1.0f};

void DrawArrow(engine::DebugDraw& draw, glm::vec3 from, glm::vec3 to, glm::vec3 heading) {
    // The heading turned by a right angle on the ground: (1, 0, 0) gives (0, 0, -1). Each stroke
    // of the head runs 0.3 back from the tip and 0.15 to one side.
    const glm::vec3 side{heading.z, 0.0f, -heading.x};
    draw.Line(from, to, Cyan);
    draw.Line(to, to - (heading * 2.0f + side) * 0.15f, Cyan);
    draw.Line(to, to - (heading * 2.0f - side) * 0.15f, Cyan);
}

} // namespace

void GridTrapBase::DrawDebug(engine::DebugDraw& draw) const {
    if (!currentMap) {
        return;
    }
    const auto above = [this](Cell cell) { return currentMap->GridToWorld(cell) + WorldUp * 0.5f; };
    draw.WireSphere(above(trapGridPosition), 0.3f, White);
    DrawDebugCells(draw);
    if (areaType == TrapAreaType::Directional) {
        DrawArrow(draw, above(trapGridPosition), above(trapGridPosition + trapDirection * 2), Heading());
    }
    DrawDebugTracking(draw);
}

void GridTrapBase::DrawDebugCells(engine::DebugDraw& draw) const {
    const LevelMap& map = *currentMap;
    const glm::vec3 slab = glm::vec3{1.0f, 0.1f, 1.0f} * map.GridScale();
    // Blockers are ignored, so this shows the full set reach, which can be longer than what the
    // trap covers at the moment. The detection area below is measured from the same cells.
    const std::vector<Cell> covered = CalculateCoveredTiles(false);
    ForEachCell(map.Dimensions(), [&](Cell cell) {
        if (std::ranges::find(covered, cell) != covered.end()) {
            draw.Box(map.GridToWorld(cell), slab * 0.9f, trapAreaColor);
            draw.WireBox(map.GridToWorld(cell), slab * 0.95f, {glm::vec3{trapAreaColor}, 1.0f});
        } else if (showDetectionArea && IsNear(covered, cell)) {
            draw.Box(map.GridToWorld(cell), slab * 0.7f, detectionAreaColor);
        }
    });
}

void GridTrapBase::DrawDebugTracking(engine::DebugDraw& draw) const {
    for (const TrackedEntityState& state : trackedEntities) {
        // A character may be gone before the next RefreshTracking drops its entry.
        if (state.entity) {
            const glm::vec3 marker = state.entity->Object().Position() + WorldUp * 1.5f;
            // Affected is tested first, because an affected character is also noted as being in
            // the trap.
            draw.Sphere(marker, 0.4f, state.hasBeenAffected ? Affected : state.isCurrentlyInTrap ? Entered : Outside);
            draw.Line(Object().Position(), marker, FaintWhite);
        }
    }
}

} // namespace game::TrapSystem
