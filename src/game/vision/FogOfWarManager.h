#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Singleton.h"
#include "game/grid/CellGrid.h"

namespace engine {
class DebugDraw;
class MeshRenderer;
struct Material;
} // namespace engine

namespace game {

class LevelMap;

/// Decides which cells the player sees, and covers all others with fog. It recomputes at every player action, and
/// at the end of a frame in which `ForceUpdate` was called or a source came to rest on a new cell.
class FogOfWarManager : public engine::Component, public engine::Singleton<FogOfWarManager> {
public:
    static void Describe(engine::Schema<FogOfWarManager>& schema);

    /// A cell that is seen has alpha 0, and its light level in red.
    static constexpr engine::Pixel ColorHidden{0, 0, 0, 255};

    /// After every recompute.
    engine::Event<> OnVisibilityUpdated;

    bool IsInitialized() const { return fogTexture != nullptr; }
    int HiddenLayerIndex() const { return hiddenLayerIndex; }
    int DefaultBoxRadius() const { return boxRadius; }
    LevelMap* GetLevelMap() const { return levelMap.Get(); }

    // Changes to the sources show with the next recompute.

    /// A radius of 0 or less stands for the default. Registering again only replaces the radius.
    void RegisterVisionSource(engine::SceneObject* anchor, int radius);
    void UnregisterVisionSource(const engine::SceneObject* anchor);
    /// At least 1.
    void SetVisionRadius(const engine::SceneObject* anchor, int radius);
    void SetSeeThroughWalls(const engine::SceneObject* anchor, bool canSeeThroughWalls);

    // As of the last recompute. Outside the grid all is hidden and dark.

    bool IsTileVisible(Cell tileCoord) const { return tileVisible.At(tileCoord) != 0; }
    bool IsTileLit(Cell tileCoord) const { return GetTileLightLevel(tileCoord) > 0; }
    int GetTileLightLevel(Cell tileCoord) const { return tileLightLevel.At(tileCoord); }

    /// Asks for a recompute at the end of the frame.
    void ForceUpdate() { isDirty = true; }
    /// `ForceUpdate`, if the scene has fog.
    static void ForceUpdateIfPresent();

private:
    struct VisionSource {
        engine::Ref<engine::SceneObject> anchor;
        int radius = 0;
        Cell lastGridPosition{};
        bool canSeeThroughWalls = false;
    };

    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    VisionSource* FindSource(const engine::SceneObject* anchor);
    int RadiusOf(const VisionSource& source) const { return source.radius > 0 ? source.radius : boxRadius; }
    bool HasArrivedOnNewCell(const VisionSource& source) const;

    void CreateFogPlane();
    void FitToMap();
    void UpdateFog();
    void RevealTilesInBox(Cell center, int radius, bool seeThroughWalls);
    void UpdateFogTexture();
    void DrawDebug(engine::DebugDraw& draw) const;

    int boxRadius = 5;
    float fogHeight = 1.0f;
    std::shared_ptr<engine::Material> fogMaterial;
    int hiddenLayerIndex = 31;

    engine::Ref<LevelMap> levelMap;
    CellGrid<std::uint8_t> tileVisible;
    CellGrid<std::uint8_t> tileLightLevel;
    std::vector<engine::Pixel> pixels;
    std::shared_ptr<engine::Texture> fogTexture;
    engine::Ref<engine::MeshRenderer> fogRenderer;
    std::vector<VisionSource> visionSources;
    bool isDirty = false;
};

} // namespace game
