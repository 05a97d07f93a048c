#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

/// An enumeration counted from 0 that has names in data files and logs. Declare them beside it:
///
///     constexpr auto EnumNames(Side /*value*/) { return std::array{"Left", "Right"}; }
template <class E>
concept NamedEnum = requires(E value) {
    EnumNames(value);
};

template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "?";
}

} // namespace engine
