#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "game/grid/GridPathfindingService.h"
#include "game/planner/IActionStrategy.h"

namespace game {
class GridEnemy;
}

namespace game::GOAP {

/// Walks a crew member to a cell, one step with each update, around the cells it avoids.
class MoveStrategy : public IActionStrategy {
public:
    struct Walk {
        std::function<Cell()> destination;
        /// Updates spent at the end of the path. With any at all, the stop condition cuts nothing short.
        int stayAtDestinationDuration = 0;
        /// Follows a destination that moves.
        bool updatePath = false;
        std::function<bool()> stopCondition = nullptr;
        /// Runs only after at least as many steps as the first path had.
        std::function<void()> performOnStop = nullptr;
        /// It closes in on somebody, whose cell is no obstacle until the stop condition holds.
        bool approaches = false;
        /// After some walks that found no way to one place, it passes through furniture and other crew to get there.
        bool squeezes = false;
        /// Asked when the walk is complete.
        std::function<bool()> failCondition = nullptr;
    };

    /// The strategy belongs to that crew member.
    MoveStrategy(GridEnemy& enemy, Walk walk) : enemy(enemy), walk(std::move(walk)) {}

    engine::Event<> OnMove;

    const std::set<Cell>& AvoidTiles() const;
    Cell NewDestination() const { return walk.destination(); }

    bool Complete() const override;
    bool Failed() const override { return walk.failCondition && walk.failCondition(); }
    void Start() override;
    void Update(float deltaTime) override;
    void Stop() override;

private:
    void UpdatePath();
    std::optional<Route> FindRoute() const;
    bool IsOffPath() const;

    GridEnemy& enemy;
    Walk walk;
    Cell destination;
    std::size_t stepsTaken = 0;
    std::size_t pathTotalSteps = 0;
    std::size_t avoidTileCount = 0;
    int stayedDuration = 0;
    bool foundNoPath = false;
    /// The destination that the latest walks to it have ended short of, for want of a path, and how many of them.
    std::optional<Cell> boxedOffFrom;
    int walksBoxedIn = 0;
};

} // namespace game::GOAP
