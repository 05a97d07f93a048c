#include "game/grid/GridPathfindingService.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "game/grid/GridExtensions.h"
#include "game/grid/LevelMap.h"

namespace game {
namespace {

/// What a search knows about one cell. It counts only while `search` is the number of the running search,
/// so that a short route does not pay for clearing a large map.
struct PathNode {
    std::uint64_t search = 0;
    int steps = 0;
    std::uint32_t discovery = 0;
    Cell parent;
    bool closed = false;
};

struct OpenEntry {
    /// The estimated total above the estimated rest. Neither is negative, so their bits order as they do.
    std::uint64_t estimates;
    std::uint32_t discovery;
    Cell cell;

    bool operator>(const OpenEntry& other) const {
        return estimates != other.estimates ? estimates > other.estimates : discovery > other.discovery;
    }
};

class Search {
public:
    std::optional<Route> Run(const LevelMap& searched, Cell start, Cell end, const std::set<Cell>& avoidTiles) {
        // Finding this out by searching would take the whole map.
        if (start != end && (searched.IsWall(end) || avoidTiles.contains(end))) {
            return std::nullopt;
        }
        Begin(searched, end);
        for (const Cell cell : avoidTiles) {
            if (map->WithinBounds(cell) && cell != start) {
                At(cell) = {.search = number, .parent = {}, .closed = true};
            }
        }
        Reach(start, start, 0);

        while (!open.empty()) {
            std::ranges::pop_heap(open, std::greater{});
            const Cell cell = open.back().cell;
            open.pop_back();
            if (cell == goal) {
                return Retrace(start);
            }
            // A cell that was reached again by a shorter way has left its older entry behind.
            if (!std::exchange(At(cell).closed, true)) {
                Expand(cell);
            }
        }
        return std::nullopt;
    }

private:
    void Begin(const LevelMap& searched, Cell end) {
        map = &searched;
        goal = end;
        ++number;
        discovered = 0;
        open.clear();
        nodes.resize(std::max(nodes.size(), static_cast<std::size_t>(map->GridSize())));
    }

    PathNode& At(Cell cell) { return nodes[static_cast<std::size_t>(map->GetIndex(cell))]; }

    void Expand(Cell cell) {
        const int steps = At(cell).steps + 1;
        for (const Cell step : GridUtils::GridDirections) {
            if (map->WithinBounds(cell + step) && !map->IsWall(cell + step)) {
                Reach(cell + step, cell, steps);
            }
        }
    }

    void Reach(Cell cell, Cell from, int steps) {
        PathNode& node = At(cell);
        if (node.search == number && (node.closed || node.steps <= steps)) {
            return;
        }
        node = {number, steps, node.search == number ? node.discovery : discovered++, from, false};

        const float rest = CustomExtensions::Distance(cell, goal);
        const std::uint64_t total = std::bit_cast<std::uint32_t>(static_cast<float>(steps) + rest);
        open.push_back({total << 32U | std::bit_cast<std::uint32_t>(rest), node.discovery, cell});
        std::ranges::push_heap(open, std::greater{});
    }

    Route Retrace(Cell start) {
        Route route;
        for (Cell cell = goal; cell != start; cell = At(cell).parent) {
            route.push_front(cell);
        }
        return route;
    }

    const LevelMap* map = nullptr;
    Cell goal;
    std::uint64_t number = 0;
    std::uint32_t discovered = 0;
    std::vector<PathNode> nodes;
    std::vector<OpenEntry> open;
};

} // namespace

GridPathfindingService::GridPathfindingService(const LevelMap* levelMap) : levelMap(levelMap) {
    if (!levelMap) {
        throw std::invalid_argument{"levelMap"};
    }
}

std::optional<Route> GridPathfindingService::FindPath(Cell startCoord, Cell endCoord,
                                                      const std::set<Cell>& avoidTiles) const {
    if (!levelMap || !levelMap->WithinBounds(startCoord) || !levelMap->WithinBounds(endCoord)) {
        engine::Log::Warning("Pathfinding failed: coordinates out of bounds");
        return std::nullopt;
    }
    // Searches never overlap, so all walkers share one set of arrays.
    static Search search;
    std::optional<Route> route = search.Run(*levelMap, startCoord, endCoord, avoidTiles);
    if (!route) {
        engine::Log::Warning("No path found from {} to {}", startCoord, endCoord);
    }
    return route;
}

std::optional<Route> GridPathfindingService::FindPath(glm::vec3 startWorldPos, glm::vec3 endWorldPos,
                                                      const std::set<Cell>& avoidTiles) const {
    return FindPath(levelMap->WorldToGrid(startWorldPos), levelMap->WorldToGrid(endWorldPos), avoidTiles);
}

std::optional<Cell> GridPathfindingService::GetNextStep(Cell currentCoord, Cell targetCoord) const {
    const std::optional<Route> route = FindPath(currentCoord, targetCoord);
    return route && !route->empty() ? std::optional{route->front()} : std::nullopt;
}

} // namespace game
