#pragma once

#include <cstdlib>

#include "engine/core/Cell.h"

namespace game {

/// Whether no cell between the two `blocks`; the ends themselves are not asked.
/// The line takes diagonal steps, so it passes between two blockers that touch at a corner.
template <class Blocks>
bool HasLineOfSight(engine::Cell from, engine::Cell to, Blocks blocks) {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    const engine::Cell step{to.x > from.x ? 1 : -1, to.y > from.y ? 1 : -1};
    int error = dx - dy;
    for (engine::Cell cell = from; cell != to;) {
        if (cell != from && blocks(cell)) {
            return false;
        }
        const int doubled = 2 * error;
        if (doubled > -dy) {
            error -= dy;
            cell.x += step.x;
        }
        if (doubled < dx) {
            error += dx;
            cell.y += step.y;
        }
    }
    return true;
}

} // namespace game
