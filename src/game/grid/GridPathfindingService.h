#pragma once

#include <deque>
#include <optional>
#include <set>

#include "engine/core/Cell.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace game {

using engine::Cell;
class LevelMap;

/// The cells to step through, from the first step to the goal.
using Route = std::deque<Cell>;

/// Finds routes with A*. Only walls and avoided cells are in the way: what stands on a cell is the walker's problem.
/// Of equally promising cells it takes the one nearer the goal, then the one it came upon first.
class GridPathfindingService {
public:
    /// Throws `std::invalid_argument` without a map.
    explicit GridPathfindingService(const LevelMap* levelMap);

    /// Empty when start and goal are the same; none, with a warning, when there is no route.
    std::optional<Route> FindPath(Cell startCoord, Cell endCoord, const std::set<Cell>& avoidTiles = {}) const;
    std::optional<Route> FindPath(glm::vec3 startWorldPos, glm::vec3 endWorldPos,
                                  const std::set<Cell>& avoidTiles = {}) const;
    std::optional<Cell> GetNextStep(Cell startCoord, Cell endCoord) const;

private:
    engine::Ref<const LevelMap> levelMap;
};

} // namespace game
