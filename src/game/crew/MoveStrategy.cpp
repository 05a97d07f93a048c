#include "game/crew/MoveStrategy.h"

#include "engine/core/Log.h"
#include "game/crew/GridEnemy.h"
#include "game/grid/GridExtensions.h"
#include "game/grid/LevelMap.h"

namespace game::GOAP {
namespace {

constexpr int WalksBeforeSqueezing = 3;

/// Furniture never moves, and two of the crew can wait for each other for ever. All else is the player's doing.
bool CanSqueezePast(const LevelMap& map, Cell cell) {
    const Node node = map.TryGetNode(cell).value_or(Node{});
    const bool isBarred = node.MovableEntity() || (node.IsTrap() && node.LitCount() > 0);
    return !isBarred && (node.hasFurniture || dynamic_cast<const GridEnemy*>(GridEntityBase::OccupantOf(cell)));
}

} // namespace

const std::set<Cell>& MoveStrategy::AvoidTiles() const {
    return enemy.AvoidTiles();
}

bool MoveStrategy::Complete() const {
    const bool hasArrived = enemy.CurrentPath().empty() || (walk.stopCondition && walk.stopCondition());
    return hasArrived && stayedDuration >= walk.stayAtDestinationDuration;
}

void MoveStrategy::Start() {
    // The last walk was boxed in if it ended for want of a path, also after some steps. Walks elsewhere in between,
    // such as back along a round, neither add to the count nor end it; a way to that destination does.
    if (foundNoPath) {
        walksBoxedIn = destination == boxedOffFrom ? walksBoxedIn + 1 : 1;
        boxedOffFrom = destination;
    } else if (destination == boxedOffFrom) {
        walksBoxedIn = 0;
        boxedOffFrom.reset();
    }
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
    enemy.SetCurrentDirection(CustomExtensions::GetDirectionTo(enemy.LocalCoord(), nextTile));
    if (enemy.IsKeptFrom(nextTile)) {
        // That has come into its way since it last looked. It stays, looks again and finds its way anew.
        enemy.UseVision();
        avoidTileCount = AvoidTiles().size();
        UpdatePath();
        return;
    }
    path.pop_front();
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
    std::optional<Route> route = FindRoute();
    foundNoPath = !route;
    enemy.CurrentPath() = std::move(route).value_or(Route{});
    if (foundNoPath) {
        engine::Log::Info("{} has no path for {}", enemy.Object().Name(), enemy.CurrentActionName());
    }
}

std::optional<Route> MoveStrategy::FindRoute() const {
    const LevelMap* map = enemy.CurrentMap();
    const GridPathfindingService pathfinder{map};
    std::set<Cell> avoided = AvoidTiles();
    // Whoever has been seen stands on an avoided cell, and could otherwise keep the crew off just by standing still.
    if (walk.approaches && !walk.stopCondition()) {
        avoided.erase(destination);
    }
    std::optional<Route> route = pathfinder.FindPath(enemy.LocalCoord(), destination, avoided);
    if (!route && walk.squeezes && walksBoxedIn >= WalksBeforeSqueezing) {
        std::erase_if(avoided, [&](Cell cell) { return cell != destination && CanSqueezePast(*map, cell); });
        route = pathfinder.FindPath(enemy.LocalCoord(), destination, avoided);
    }
    return route;
}

// As after a push.
bool MoveStrategy::IsOffPath() const {
    const Route& path = enemy.CurrentPath();
    return !path.empty() && CustomExtensions::Distance(enemy.LocalCoord(), path.front()) != 1.0f;
}

} // namespace game::GOAP
