#pragma once

#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "game/grid/Direction.h"

namespace game::CustomExtensions {

inline namespace Int2Extension {

/// As the crow flies.
inline float Distance(Cell from, Cell to) {
    const auto dx = static_cast<float>(to.x - from.x);
    const auto dy = static_cast<float>(to.y - from.y);
    return std::sqrt(dx * dx + dy * dy);
}
/// The larger of the distances along the two axes: at most r for the cells of a square of half-width r.
int SquareDistance(Cell from, Cell to);
Direction GetDirectionTo(Cell from, Cell to);
Cell Sign(Cell coord);
/// The cell's centre on the current map.
glm::vec3 GetWorldCoord(Cell coord);
/// Throws `std::invalid_argument` when `to` is below `from`.
Cell Clamp(Cell coord, int from, int to);
Cell ShiftDirection(Cell coord, Cell fromDirection, Cell toDirection);

} // namespace Int2Extension

inline namespace SceneObjectExtension {

bool IsLayer(const engine::SceneObject& object, std::string_view layerName);
/// Compares the layer's number with the mask's value; membership is `LayerMask::Contains`.
bool IsLayer(const engine::SceneObject& object, engine::LayerMask mask);

template <class T>
T& GetOrAddComponent(engine::SceneObject& object) {
    return object.GetOrAdd<T>();
}

template <class T>
T* OrNull(const engine::Ref<T>& object) {
    return object.Get();
}

} // namespace SceneObjectExtension

inline namespace ArrayExtension {

template <class T, std::size_t Size>
T& GetRandom(std::span<T, Size> array) {
    engine::Require(!array.empty(), "a random element of nothing was asked for");
    return array[static_cast<std::size_t>(engine::Random::Rules().Below(static_cast<int>(array.size())))];
}

} // namespace ArrayExtension

inline namespace ListExtension {

/// The default value for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : ArrayExtension::GetRandom(std::span{list});
}

} // namespace ListExtension

} // namespace game::CustomExtensions
