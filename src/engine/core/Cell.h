#pragma once

#include <compare>

#include <fmt/core.h>

namespace engine {

/// A square of a grid, or a step between two. x runs along the world's x axis, y along its z axis.
struct Cell {
    int x = 0;
    int y = 0;

    auto operator<=>(const Cell&) const = default;
    constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    constexpr Cell operator-() const { return {-x, -y}; }
    constexpr Cell operator*(int factor) const { return {x * factor, y * factor}; }
};

} // namespace engine

template <>
struct fmt::formatter<engine::Cell> {
    static constexpr auto parse(format_parse_context& context) { return context.begin(); }
    static auto format(engine::Cell cell, format_context& context) {
        return fmt::format_to(context.out(), "({}, {})", cell.x, cell.y);
    }
};
