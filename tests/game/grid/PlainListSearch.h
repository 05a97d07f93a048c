/*
 * Finds a route by scanning plain lists of open and closed records. Each round closes the best
 * open record and offers its neighbors to the open list, until the goal is closed or nothing is
 * left. List order settles full ties, so a change in how records are added or replaced can change
 * the route.
 */
#pragma once

#include <algorithm>

#include "game/grid/GridExtensions.h"
#include "game/grid/GridPathfindingService.h"
#include "game/grid/LevelMap.h"

namespace game {

/// A* in its plainest form. It defines which of several equally short routes is the right one.
inline std::optional<Route> PlainListSearch(LevelMap& map, Cell start, Cell goal, const std::set<Cell>& avoid) {
    // The parent is an index into the closed list, which only grows. The start's 0 is never
    // followed.
    struct Record {
        Cell cell;
        float value;
        float heuristic;
        std::size_t parent;
    };
    std::vector<Record> open{{start, 0.0f, CustomExtensions::Distance(start, goal), 0}};
    std::vector<Record> closed;

    while (!open.empty()) {
        // On equal totals the smaller heuristic wins: 3 + 1 beats 2 + 2. After that, the earliest
        // record wins.
        const auto best = std::ranges::min_element(open, {}, [](const Record& record) {
            return std::pair{record.value + record.heuristic, record.heuristic};
        });
        const Record current = closed.emplace_back(*best);
        open.erase(best);

        if (current.cell == goal) {
            Route route;
            // Leaves out the start, so a start that is also the goal gives an empty route, not
            // nullopt.
            for (Record record = current; record.cell != start; record = closed[record.parent]) {
                route.push_front(record.cell);
            }
            return route;
        }
        for (const Node& neighbor : map.GetNeighbors(current.cell)) {
            const Cell cell = neighbor.LocalCoord();
            if (neighbor.IsWall() || avoid.contains(cell) ||
                std::ranges::find(closed, cell, &Record::cell) != closed.end()) {
                continue;
            }
            const Record record{cell, current.value + 1.0f, CustomExtensions::Distance(cell, goal), closed.size() - 1};
            const auto known = std::ranges::find(open, cell, &Record::cell);
            if (known == open.end()) {
                open.push_back(record);
            } else if (record.value < known->value) {
                *known = record;
            }
        }
    }
    return std::nullopt;
}

} // namespace game
