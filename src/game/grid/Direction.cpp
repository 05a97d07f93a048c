/*
 * Reduces an offset between cells to one of the four directions.
 */
#include "game/grid/Direction.h"

#include "engine/core/Random.h"

namespace game {

Direction GridUtils::GetDirection(Cell vector) {
    const bool isDiagonal = vector.x != 0 && vector.y != 0;
    // The lengths do not matter: (3, -1) becomes RIGHT or DOWN with equal chance.
    const bool isVertical = isDiagonal ? engine::Random::Rules().Between(0.0f, 1.0f) > 0.5f : vector.x == 0;
    if (isVertical) {
        return vector.y < 0 ? Direction::DOWN : Direction::UP;
    }
    return vector.x < 0 ? Direction::LEFT : Direction::RIGHT;
}

} // namespace game
