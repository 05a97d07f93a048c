#include "game/entities/GridEntityBase.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/GridInteractable.h"

namespace game {

void GridEntityBase::Describe(engine::Schema<GridEntityBase>& schema) {
    schema.Setting("localCoord", &GridEntityBase::localCoord).DefaultsToCell();
    schema.Setting("occupiesTile", &GridEntityBase::occupiesTile);
    schema.Setting("currentDirection", &GridEntityBase::currentDirection);
    // The grid would put one that claims a cell outside it on its edge.
    schema.AfterScene([](GridEntityBase& entity, const engine::SceneContents& scene) {
        if (entity.occupiesTile) {
            LevelMap::RefuseOutsideTheGrid(scene, entity.Object());
        }
    });
}

const GridEntityBase* GridEntityBase::OccupantOf(Cell cell, const GridEntityBase* except) {
    const GridEntityBase* found = nullptr;
    engine::Scene::Get().ForEach<GridEntityBase>([&](const GridEntityBase& entity) {
        if (entity.localCoord == cell && &entity != except && entity.ClaimsCell()) {
            found = &entity;
        }
    });
    return found;
}

LevelMap* GridEntityBase::CurrentMap() const {
    if (!currentMap) {
        currentMap = LevelManager::GetCurrentMap();
    }
    return currentMap.Get();
}

glm::vec3 GridEntityBase::WorldCoord() const {
    return currentMap ? currentMap->GridToWorld(localCoord) : glm::vec3{};
}

void GridEntityBase::InitializeGridPosition() {
    if (LevelMap* map = CurrentMap()) {
        localCoord = map->WorldToGrid(Object().Position());
        Object().SetPosition(WorldCoord());
        // One that claims no cell leaves it to whatever else starts there, whether before or after it. Only a cell
        // that is marked already calls for a search of what else is there.
        if (occupiesTile) {
            map->SetOccupied(localCoord, true);
        } else if (map->IsOccupied(localCoord) && !SharesItsCell()) {
            map->SetOccupied(localCoord, false);
        }
    }
}

bool GridEntityBase::SharesItsCell() const {
    return OccupantOf(localCoord, this) || GridInteractable::IsMarkedBySomeOn(localCoord);
}

void GridEntityBase::OnDestroy() {
    if (currentMap) {
        currentMap->SetOccupied(localCoord, false);
    }
}

} // namespace game
