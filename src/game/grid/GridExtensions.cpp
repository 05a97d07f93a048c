/*
 * Helpers for cell arithmetic, for world positions on the current map and for layer tests. They
 * keep no state of their own.
 */
#include "game/grid/GridExtensions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"

namespace game::CustomExtensions {

int Int2Extension::SquareDistance(Cell from, Cell to) {
    // The larger of the two axis distances, so a diagonal step counts as one: (0, 0) to (3, -2) is
    // 3, and all eight neighbours are at 1.
    return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
}

Direction Int2Extension::GetDirectionTo(Cell from, Cell to) {
    return GridUtils::GetDirection(to - from);
}

Cell Int2Extension::Sign(Cell coord) {
    // Works on each axis alone: (5, -3) gives (1, -1), and a 0 stays 0.
    return Clamp(coord, -1, 1);
}

glm::vec3 Int2Extension::GetWorldCoord(Cell coord) {
    const LevelMap* map = LevelManager::GetCurrentMap();
    if (!map) {
        engine::Log::Warning("No LevelMap found. GetWorldCoord returning zero.");
        return {};
    }
    return map->GridToWorld(coord);
}

Cell Int2Extension::Clamp(Cell coord, int from, int to) {
    // `std::clamp` has undefined behaviour when its bounds are reversed, so that is refused first.
    if (to < from) {
        throw std::invalid_argument{"to"};
    }
    return {std::clamp(coord.x, from, to), std::clamp(coord.y, from, to)};
}

Cell Int2Extension::ShiftDirection(Cell coord, Cell fromDirection, Cell toDirection) {
    switch (std::abs(fromDirection.x) + std::abs(toDirection.x)) {
    case 1: return {coord.y, coord.x};
    case 2: return -coord;
    default: return coord;
    }
}

bool SceneObjectExtension::IsLayer(const engine::SceneObject& object, std::string_view layerName) {
    return engine::FindLayer(layerName) == object.Layer();
}

bool SceneObjectExtension::IsLayer(const engine::SceneObject& object, engine::LayerMask mask) {
    return static_cast<std::uint32_t>(object.Layer()) == mask.bits;
}

} // namespace game::CustomExtensions
