/*
 * Outlines the cells of the rooms in one colour per room, and marks the grid position under the
 * mouse in white. DrawRooms does both in one pass and hands the snapped position to
 * DrawGridCursor.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/input/Input.h"
#include "game/grid/LevelMap.h"
#include "game/grid/RoomManager.h"
#include "game/tooling/GridEditorUtils.h"

namespace game {
namespace {

constexpr float MarkerHeight = 1.0f;

glm::vec3 MarkerSize(const LevelMap& map) {
    return {map.GridHalfScale(), 0.01f, map.GridHalfScale()};
}

} // namespace

void RoomManager::DrawRooms(engine::DebugDraw& draw) const {
    if (!levelMap || !IsActiveAndEnabled()) {
        return;
    }
    for (const Room& room : rooms) {
        // The hue comes from the room's id, so a room keeps its colour when the order of the list
        // changes.
        const engine::Color color = GridEditorUtils::AutoHueShift(room.id, 0.9f, 0.9f);
        for (const int index : room.nodeIndices) {
            draw.WireBox(levelMap->CentreAtHeight(levelMap->IndexToCoord(index), MarkerHeight), MarkerSize(*levelMap),
                         color);
        }
    }

    const engine::Camera* camera = engine::Camera::Main();
    const glm::vec2 mouse = engine::Input::Get().Value(engine::Control::MousePosition);
    // The camera is tested first, since the ray is built from it. Without a camera or a surface
    // the rooms are still drawn.
    if (engine::RayHit hit; camera && GridEditorUtils::TryGetSurface(camera->ScreenToRay(mouse), hit)) {
        DrawGridCursor(draw, GridEditorUtils::SnapPosition(hit));
    }
}

void RoomManager::DrawGridCursor(engine::DebugDraw& draw, glm::vec3 position) const {
    if (levelMap) {
        draw.WireBox(position, MarkerSize(*levelMap), engine::Color{1.0f});
    }
}

} // namespace game
