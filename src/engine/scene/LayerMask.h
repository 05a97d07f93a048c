#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr int LayerCount = 32;

/// The number of the layer that the project gives this name.
std::optional<int> FindLayer(std::string_view name);

/// A set of layers. In data: a list of names, "all", or {"except": [names]}.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(int layer) {
        return {layer >= 0 && layer < LayerCount ? 1U << static_cast<unsigned>(layer) : 0U};
    }
    /// Names that the project does not have add nothing.
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace engine
