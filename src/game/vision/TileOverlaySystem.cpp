/*
 * Draws two layers of cell frames, one for the shapes of light emitters and one for the cells that
 * enemies watch. OnCreate checks the settings and makes an overlay for each renderer that is
 * assigned. After every frame RebuildAll walks the scene, adds the frames that hold at that moment
 * and presents them. Nothing about emitters or enemies is kept between calls, so they need not
 * report a change.
 */
#include "game/vision/TileOverlaySystem.h"

#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/crew/GridEnemy.h"
#include "game/grid/LevelMap.h"
#include "game/vision/GridLightEmitter.h"
#include "game/vision/GridShape.h"

namespace game {
namespace {

using engine::Tint;
constexpr engine::LogChannel OverlayLog{"TileOverlaySystem"};

constexpr int MaxTilePixels = 64;
/// A large grid gets fewer pixels to a cell than it asks for.
constexpr int MaxTextureSide = 4096;
constexpr float ThreatStrength = 0.8f;

} // namespace

ENGINE_COMPONENT(TileOverlaySystem);

void TileOverlaySystem::Describe(engine::Schema<TileOverlaySystem>& schema) {
    schema.Setting("levelMap", &TileOverlaySystem::levelMap);
    schema.Setting("lightRenderer", &TileOverlaySystem::lightRenderer);
    schema.Setting("threatRenderer", &TileOverlaySystem::threatRenderer);
    schema.Setting("lightGlobalIntensity", &TileOverlaySystem::lightGlobalIntensity).Between(0, 2);
    schema.Setting("threatGlobalIntensity", &TileOverlaySystem::threatGlobalIntensity).Between(0, 2);
    schema.Setting("showLight", &TileOverlaySystem::showLight);
    schema.Setting("showThreat", &TileOverlaySystem::showThreat);
    schema.Setting("tilePixels", &TileOverlaySystem::tilePixels).Between(1, MaxTilePixels);
    schema.Setting("frameThickness", &TileOverlaySystem::frameThickness).AtLeast(1);
    schema.Setting("fillCorners", &TileOverlaySystem::fillCorners);
    schema.Setting("threatPixelOffset", &TileOverlaySystem::threatPixelOffset)
        .Between(-LevelMap::MaxSide, LevelMap::MaxSide);
    schema.Action("RebuildAll", &TileOverlaySystem::RebuildAll);
}

void TileOverlaySystem::OnCreate() {
    if (!CheckSettings()) {
        // Both overlays stay empty, so RebuildAll does nothing even when it is called as an
        // action.
        SetEnabled(false);
        return;
    }
    light = CreateOverlay(lightRenderer.Get());
    threat = CreateOverlay(threatRenderer.Get());
    RebuildAll();
}

bool TileOverlaySystem::CheckSettings() const {
    if (!levelMap) {
        OverlayLog.Error(Tint::Plain, "LevelMap is not assigned.");
    } else if (!lightRenderer && !threatRenderer) {
        OverlayLog.Error(Tint::Plain, "Assign at least LightRenderer or ThreatRenderer.");
    } else if (levelMap->GridWidth() <= 0 || levelMap->GridHeight() <= 0) {
        OverlayLog.Error(Tint::Plain, "Invalid grid size: {}x{}", levelMap->GridWidth(), levelMap->GridHeight());
    } else {
        return true;
    }
    return false;
}

std::optional<FrameOverlay> TileOverlaySystem::CreateOverlay(engine::MeshRenderer* renderer) const {
    if (!renderer) {
        return std::nullopt;
    }
    // CheckSettings has ruled out a side of 0, which would divide by zero here. A grid 400 cells
    // wide can afford 4096 / 400 = 10 pixels a cell, so a wish for 16 becomes 10; at 100 cells it
    // can afford 40, and 16 stands. The lower bound of the clamp keeps at least one pixel.
    const int affordable = MaxTextureSide / std::max(levelMap->GridWidth(), levelMap->GridHeight());
    return FrameOverlay{
        *renderer, levelMap->Dimensions(), {std::clamp(affordable, 1, tilePixels), frameThickness, fillCorners}};
}

void TileOverlaySystem::RebuildAll() {
    if (light) {
        if (showLight && levelMap) {
            AddLightFrames(*light);
        }
        // Presented even if nothing was added, which is what clears the old frames once showLight
        // goes off.
        light->Present();
    }
    if (threat) {
        if (showThreat && levelMap) {
            AddThreatFrames(*threat);
        }
        threat->Present();
    }
}

void TileOverlaySystem::AddLightFrames(FrameOverlay& overlay) const {
    const auto addShape = [&](const GridLightEmitter& emitter) {
        if (emitter.isOn && emitter.shape) {
            const Cell cell = levelMap->WorldToGrid(emitter.Object().Position());
            for (const Cell offset : emitter.shape->offsets) {
                // An intensity of 0.5 at a global 1.5 gives 0.75. Where shapes overlap, the order
                // of the emitters does not matter, as the strongest frame counts.
                overlay.AddFrame(cell + offset, emitter.intensity * lightGlobalIntensity);
            }
        }
    };
    engine::Scene::Get().ForEach<GridLightEmitter>(addShape, engine::Inactive::Include);
}

void TileOverlaySystem::AddThreatFrames(FrameOverlay& overlay) const {
    const auto addBand = [&](const GridEnemy& enemy) {
        for (const VisionTile& tile : enemy.VisionTiles()) {
            // A tile off the map has no node and gets no frame. The light is asked of the watched
            // cell itself; the offset below shifts only the picture.
            const std::optional<Node> node = levelMap->TryGetNode(tile.localCoord);
            if (node && (!tile.onlyInLight || node->LitCount() > 0)) {
                overlay.AddFrame(tile.localCoord + threatPixelOffset, ThreatStrength * threatGlobalIntensity);
            }
        }
    };
    engine::Scene::Get().ForEach<GridEnemy>(addBand, engine::Inactive::Include);
}

} // namespace game
