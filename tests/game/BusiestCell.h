#pragma once

#include <functional>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Scene.h"
#include "game/grid/CellGrid.h"
#include "game/grid/LevelMap.h"
#include "game/player/GridCharacterController.h"

namespace game {

/// Shows the level from each free cell, and leaves the player on the one that takes the most draw calls.
/// `drawNextFrame` runs a frame long enough for the camera to follow.
inline void GoToBusiestCell(const std::function<const engine::DrawList&()>& drawNextFrame) {
    LevelMap& map = *engine::Scene::Get().First<LevelMap>();
    GridCharacterController& player = *engine::Scene::Get().First<GridCharacterController>();
    Cell busiest;
    std::size_t mostCalls = 0;
    ForEachCell(map.Dimensions(), [&](Cell cell) {
        if (!map.ValidMove(cell) || map.GetNode(cell).IsTrap()) {
            return;
        }
        // Only its picture moves, so that no rule sees it there.
        player.Object().SetPosition(map.GridToWorld(cell));
        std::size_t calls = 0;
        for (const engine::CameraPass& pass : drawNextFrame().Passes()) {
            calls += pass.Batches().size();
        }
        if (calls > mostCalls) {
            mostCalls = calls;
            busiest = cell;
        }
    });
    player.Object().SetPosition(map.GridToWorld(busiest));
    player.MoveTo(busiest);
}

} // namespace game
