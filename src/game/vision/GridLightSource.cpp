/*
 * Keeps a lamp's disc of lit cells in step with its switch. Closing works out the disc, raises the
 * lit count of the map node under each cell, spawns a tile object there and tells the fog; opening
 * undoes this from the same stored list. The list must therefore stay as it was lit until the
 * counts have been lowered again.
 */
#include "game/vision/GridLightSource.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "game/grid/GridExtensions.h"
#include "game/grid/LevelMap.h"
#include "game/vision/FogOfWarManager.h"
#include "game/vision/LineOfSight.h"

namespace game {
namespace {

using engine::Tint;
constexpr engine::LogChannel LightLog{"GridLightSource"};

} // namespace

ENGINE_COMPONENT(GridLightSource);

void GridLightSource::Describe(engine::Schema<GridLightSource>& schema) {
    schema.Extends<GridTogglableEntity>();
    // A radius of 0 or less lights the lamp's own cell.
    schema.Setting("lightRadius", &GridLightSource::lightRadius).AtMost(LevelMap::MaxSide);
    schema.Setting("lightTileTemplate", &GridLightSource::lightTileTemplate);
    schema.Setting("lightObject", &GridLightSource::lightObject);
    schema.Setting("spawnHeightOffset", &GridLightSource::spawnHeightOffset);
}

void GridLightSource::OnStart() {
    InitializeGridPosition();
    if (lightRadius <= 0) {
        LightLog.Warning(Tint::Plain, "{}: Light radius is {}! Set radius > 0.", Object().Name(), lightRadius);
    }
    if (!lightTileTemplate) {
        LightLog.Warning(Tint::Plain, "{}: No light tile template assigned!", Object().Name());
    }
    // A lamp that starts closed has lit nothing yet, so Close runs here, after the grid position
    // is set.
    if (isClosed) {
        Close();
    }
}

void GridLightSource::OnDestroy() {
    GridTogglableEntity::OnDestroy();
    engine::DestroyAll(spawnedObjects);
}

// Both switch the light object off and on, which restarts any effect that it carries.
void GridLightSource::Close() {
    // Lights first: if the lamp is lit already, LightTiles calls Open, and the base class must
    // hear of the closing after that, not before.
    LightTiles(LocalCoord());
    GridTogglableEntity::Close();
    UpdateVisuals(false);
}

void GridLightSource::Open() {
    // Walks lightCoords, so it has to come before the clear.
    ChangeLightLevels(-1);
    engine::DestroyAll(spawnedObjects);
    lightCoords.clear();
    GridTogglableEntity::Open();
    UpdateVisuals(true);
}

void GridLightSource::UpdateVisuals(bool state) {
    if (lightObject) {
        lightObject->SetActive(!state);
    }
}

void GridLightSource::LightTiles(Cell origin) {
    if (!lightCoords.empty()) {
        Open();
    }
    const LevelMap* map = CurrentMap();
    if (!map) {
        return;
    }
    lightCoords = GetRadialLightTiles(*map, origin);
    ChangeLightLevels(+1);
    if (lightTileTemplate) {
        for (const Cell cell : lightCoords) {
            const glm::vec3 position = map->GridToWorld(cell) + engine::WorldUp * spawnHeightOffset;
            spawnedObjects.emplace_back(&lightTileTemplate->InstantiateAt(position, &Object()));
        }
    }
}

// The origin goes in untested, wall or not, and the loop skips it, since a second entry would
// raise its count by 2. A wall at the end of a line is lit, because the line does not ask its
// ends, but it cuts off the cells behind it.
std::vector<Cell> GridLightSource::GetRadialLightTiles(const LevelMap& map, Cell origin) const {
    const int radius = std::max(lightRadius, 0);
    const auto isWall = [&](Cell cell) { return map.IsWall(cell); };
    std::vector<Cell> disc{origin};
    ForEachCellAround(map.Dimensions(), origin, radius, [&](Cell cell) {
        if (cell != origin && CustomExtensions::Distance(origin, cell) <= static_cast<float>(radius) &&
            HasLineOfSight(origin, cell, isWall)) {
            disc.push_back(cell);
        }
    });
    return disc;
}

void GridLightSource::ChangeLightLevels(int change) const {
    for (const Cell cell : lightCoords) {
        if (LevelMap* map = CurrentMap()) {
            Node& node = map->GetNode(cell);
            // A count lets discs overlap: a cell under two lamps has 2, and switching one off
            // leaves 1.
            node.SetLitCount(node.LitCount() + change);
        }
    }
    // Called once, after the last cell, so that the fog sees the finished counts.
    FogOfWarManager::ForceUpdateIfPresent();
}

} // namespace game
