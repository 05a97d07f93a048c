/*
 * Collects, as it starts, the cells and small walls under its object, and lists itself with the
 * AreaManager until it is destroyed. Entering and leaving then only switch the `hidden` flag of
 * those walls.
 */
#include "game/grid/Area.h"

#include "engine/scene/Schema.h"
#include "game/grid/AreaManager.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/grid/WallHider.h"

namespace game {

ENGINE_COMPONENT(Area);

void Area::Describe(engine::Schema<Area>& schema) {
    // The player looks for its area as it starts, wherever it stands in the scene file.
    schema.ExecutionOrder(-1);
}

void Area::OnStart() {
    if (AreaManager* manager = AreaManager::Instance()) {
        manager->areas.emplace_back(this);
    }
    const LevelMap* map = LevelManager::GetCurrentMap();
    if (!map) {
        return;
    }
    centerTile = map->WorldToGrid(Object().Position());
    for (const engine::SceneObject* part : Object().Subtree()) {
        // The object itself gives only the centre tile, which belongs to the area only if some
        // part below it stands there.
        if (part == &Object()) {
            continue;
        }
        // Parts on the same cell, such as a floor and its wall, count once.
        coordinates.insert(map->WorldToGrid(part->Position()));
        if (auto* wall = part->Get<WallHider>()) {
            smallWalls.emplace_back(wall);
        }
    }
}

void Area::OnDestroy() {
    if (AreaManager* manager = AreaManager::Instance()) {
        std::erase(manager->areas, this);
    }
}

void Area::SetWallsHidden(bool hidden) const {
    for (const engine::Ref<WallHider>& wall : smallWalls) {
        if (wall) {
            wall->hidden = hidden;
        }
    }
}

} // namespace game
