#pragma once

#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "game/grid/GridExtensions.h"

namespace game::CustomExtensions {

enum class Tag { Untagged, Player, Enemy, Bullet };

inline namespace StringExtension {

std::string Join(std::span<const std::string> target, std::string_view delimiter);
std::string ReplaceFirstInstance(std::string text, std::string_view oldString, std::string_view newString);
std::optional<std::string> RemoveSpaces(std::optional<std::string> text);
/// Counts from 1, and only occurrences that do not overlap; −1 when there is no such one.
int NthIndexOf(std::string_view target, std::string_view value, int n);

} // namespace StringExtension

inline namespace FloatExtension {

/// 75.5 gives "01:15.50".
std::string ToMMSS(float seconds);

} // namespace FloatExtension

inline namespace IEnumerableExtension {

/// Empty texts at the front get no separator. None for no sequence.
template <std::ranges::range Sequence>
std::optional<std::string> ToString(const Sequence* elems, std::string_view separator) {
    if (!elems) {
        return std::nullopt;
    }
    std::string text;
    for (const auto& element : *elems) {
        text += fmt::format("{}{}", text.empty() ? "" : separator, element);
    }
    return text;
}

bool IsEmpty(const std::ranges::range auto& elems) {
    return std::ranges::begin(elems) == std::ranges::end(elems);
}

} // namespace IEnumerableExtension

inline namespace ColorExtension {

/// From "#RRGGBB" or "#RRGGBBAA", with or without the "#". Throws `std::invalid_argument` for anything less.
engine::Color FromHex(std::string hex);

} // namespace ColorExtension

inline namespace ArrayExtension {

/// Moves every element `k` places to the right, around the ends.
std::vector<int> Shift(std::vector<int> array, int k);

} // namespace ArrayExtension

inline namespace HashSetExtension {

/// The default value for an empty set. The set is an ordered one, so that a seed always draws the same element.
template <class T>
T GetRandom(const std::set<T>& set) {
    return ListExtension::GetRandom(std::vector<T>{set.begin(), set.end()});
}

} // namespace HashSetExtension

inline namespace Vector3Extension {

float Distance(glm::vec3 from, glm::vec3 to);

} // namespace Vector3Extension

} // namespace game::CustomExtensions
