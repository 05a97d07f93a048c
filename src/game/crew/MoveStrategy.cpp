#include "game/crew/MoveStrategy.h"

#include "engine/core/Log.h"
#include "game/crew/GridEnemy.h"
#include "game/grid/GridExtensions.h"
#include "game/grid/LevelMap.h"

namespace game::GOAP {

const std::set<Cell>& MoveStrategy::AvoidTiles() const {
    return enemy.AvoidTiles();
}

bool MoveStrategy::Complete() const {
    const bool hasArrived = enemy.CurrentPath().empty() || (walk.stopCondition && walk.stopCondition());
    return hasArrived && stayedDuration >= walk.stayAtDestinationDuration;
}

void MoveStrategy::Start() {
    destination = NewDestination();
    UpdatePath();
    stepsTaken = 0;
    stayedDuration = 0;
    pathTotalSteps = enemy.CurrentPath().size();
    avoidTileCount = AvoidTiles().size();
}

void MoveStrategy::Update(float /*deltaTime*/) {
    if (AvoidTiles().size() > avoidTileCount) {
        avoidTileCount = AvoidTiles().size();
        UpdatePath();
    } else if (walk.updatePath) {
        destination = NewDestination();
        UpdatePath();
    } else if (IsOffPath()) {
        UpdatePath();
    }

    Route& path = enemy.CurrentPath();
    if (path.empty()) {
        ++stayedDuration;
        return;
    }
    const Cell nextTile = path.front();
    path.pop_front();
    enemy.SetCurrentDirection(CustomExtensions::GetDirectionTo(enemy.LocalCoord(), nextTile));
    enemy.MoveTo(nextTile);
    ++stepsTaken;
}

void MoveStrategy::Stop() {
    if (stepsTaken < pathTotalSteps) {
        return;
    }
    if (walk.performOnStop) {
        walk.performOnStop();
    }
    enemy.AvoidTiles().clear();
}

void MoveStrategy::UpdatePath() {
    // Whoever has been seen stands on an avoided cell, and could otherwise keep the crew off just by standing still.
    std::set<Cell>::node_type exempted;
    if (walk.approaches && !walk.stopCondition()) {
        exempted = enemy.AvoidTiles().extract(destination);
    }
    std::optional<Route> route =
        GridPathfindingService{enemy.CurrentMap()}.FindPath(enemy.LocalCoord(), destination, AvoidTiles());
    enemy.AvoidTiles().insert(std::move(exempted));

    if (route) {
        enemy.CurrentPath() = std::move(*route);
    } else {
        enemy.CurrentPath().clear();
        engine::Log::Info("{} has no path for {}", enemy.Object().Name(), enemy.CurrentActionName());
    }
}

// As after a push.
bool MoveStrategy::IsOffPath() const {
    const Route& path = enemy.CurrentPath();
    return !path.empty() && CustomExtensions::Distance(enemy.LocalCoord(), path.front()) != 1.0f;
}

} // namespace game::GOAP
