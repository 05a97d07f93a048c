#pragma once

#include <memory>
#include <vector>

#include "game/entities/GridTogglableEntity.h"

namespace engine {
class Template;
}

namespace game {

/// A lamp. While it is closed, which means on, it raises the light level of a disc of cells that only walls cut.
class GridLightSource : public GridTogglableEntity {
public:
    static void Describe(engine::Schema<GridLightSource>& schema);

    int LightRadius() const { return lightRadius; }
    const std::vector<Cell>& LitCells() const { return lightCoords; }

    /// Switches on.
    void Close() override;
    /// Switches off.
    void Open() override;
    /// Lights the disc around `origin` in place of the cells that it lights now.
    void LightTiles(Cell origin);

private:
    void OnStart() override;
    void OnDestroy() override;
    void UpdateVisuals(bool state) override;

    std::vector<Cell> GetRadialLightTiles(const LevelMap& map, Cell origin) const;
    void ChangeLightLevels(int change) const;

    int lightRadius = 3;
    std::shared_ptr<engine::Template> lightTileTemplate;
    engine::Ref<engine::SceneObject> lightObject;
    float spawnHeightOffset = 0.1f;

    std::vector<Cell> lightCoords;
    std::vector<engine::Ref<engine::SceneObject>> spawnedObjects;
};

} // namespace game
