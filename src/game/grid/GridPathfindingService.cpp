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

/// What a search knows about one cell.
struct PathNode {
    /// The steps to it, counted from the search's own zero. Each search takes a zero far below the last, so that what
    /// earlier ones wrote reads as not yet reached, and a short route does not pay for clearing a large map.
    std::int64_t steps = 0;
    std::uint32_t discovery = 0;
    std::uint32_t parent = 0;
    Cell cell;
};

/// A cell that waits to be expanded, as two words that compare without a branch: the heap is most of the work.
class OpenEntry {
public:
    // Neither estimate is negative, so their bits order as they do.
    OpenEntry(float total, float rest, std::uint32_t discovery, std::uint32_t index)
        : estimates(Join(std::bit_cast<std::uint32_t>(total), std::bit_cast<std::uint32_t>(rest))),
          tieBreak(Join(discovery, index)) {}

    std::uint32_t Index() const { return static_cast<std::uint32_t>(tieBreak); }

    bool operator>(const OpenEntry& other) const {
        return estimates + (tieBreak > other.tieBreak ? 1 : 0) > other.estimates;
    }

private:
    static std::uint64_t Join(std::uint64_t high, std::uint32_t low) { return high << 32U | low; }

    std::uint64_t estimates;
    std::uint64_t tieBreak;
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
            if (map->WithinBounds(cell)) {
                nodes[IndexOf(cell)].steps = Closed();
            }
        }
        Reach(start, IndexOf(start), zero);

        while (!open.empty()) {
            const std::uint32_t index = open.front().Index();
            if (index == IndexOf(goal)) {
                return Retrace(start);
            }
            std::ranges::pop_heap(open, std::greater{});
            open.pop_back();
            // A cell that was reached again by a shorter way has left its older entry behind.
            if (nodes[index].steps != Closed()) {
                Expand(index);
            }
        }
        return std::nullopt;
    }

private:
    void Begin(const LevelMap& searched, Cell end) {
        map = &searched;
        goal = end;
        lastClosed = Closed();
        zero = lastClosed - map->GridSize();
        discovered = 0;
        open.clear();
        nodes.resize(std::max(nodes.size(), static_cast<std::size_t>(map->GridSize())));
    }

    /// Shorter than any way, so that none is taken.
    std::int64_t Closed() const { return zero - 1; }
    std::uint32_t IndexOf(Cell cell) const { return static_cast<std::uint32_t>(map->GetIndex(cell)); }

    void Expand(std::uint32_t index) {
        const Cell cell = nodes[index].cell;
        const std::int64_t steps = std::exchange(nodes[index].steps, Closed()) + 1;
        for (const Cell step : GridUtils::GridDirections) {
            const Cell next = cell + step;
            if (map->WithinBounds(next) && steps < nodes[IndexOf(next)].steps && !map->IsWall(next)) {
                Reach(next, index, steps);
            }
        }
    }

    void Reach(Cell cell, std::uint32_t from, std::int64_t steps) {
        PathNode& node = nodes[IndexOf(cell)];
        node.discovery = node.steps >= lastClosed ? discovered++ : node.discovery;
        node.steps = steps;
        node.parent = from;
        node.cell = cell;

        const float rest = CustomExtensions::Distance(cell, goal);
        open.emplace_back(static_cast<float>(steps - zero) + rest, rest, node.discovery, IndexOf(cell));
        std::ranges::push_heap(open, std::greater{});
    }

    Route Retrace(Cell start) const {
        Route route;
        for (const PathNode* node = &nodes[IndexOf(goal)]; node->cell != start; node = &nodes[node->parent]) {
            route.push_front(node->cell);
        }
        return route;
    }

    const LevelMap* map = nullptr;
    Cell goal;
    std::int64_t zero = 0;
    /// The lowest count that an earlier search has left.
    std::int64_t lastClosed = 0;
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

std::optional<Cell> GridPathfindingService::GetNextStep(Cell startCoord, Cell endCoord) const {
    const std::optional<Route> route = FindPath(startCoord, endCoord);
    return route && !route->empty() ? std::optional{route->front()} : std::nullopt;
}

} // namespace game
