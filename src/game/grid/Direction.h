#pragma once

#include <array>

#include "engine/core/Cell.h"

namespace game {

using engine::Cell;

enum class Direction { UP, DOWN, LEFT, RIGHT };
constexpr auto EnumNames(Direction /*value*/) {
    return std::array{"UP", "DOWN", "LEFT", "RIGHT"};
}

namespace GridUtils {

inline constexpr Cell UP{0, 1};
inline constexpr Cell DOWN{0, -1};
inline constexpr Cell LEFT{-1, 0};
inline constexpr Cell RIGHT{1, 0};
/// Indexed by `Direction`; neighbours are always visited in this order.
inline constexpr std::array GridDirections{UP, DOWN, LEFT, RIGHT};

constexpr Cell ToInt2(Direction direction) {
    return GridDirections.at(static_cast<std::size_t>(direction));
}

/// A diagonal becomes one of its two axes at random; the zero vector gives UP.
Direction GetDirection(Cell vector);

} // namespace GridUtils
} // namespace game
