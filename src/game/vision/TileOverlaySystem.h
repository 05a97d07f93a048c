#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/vision/FrameOverlay.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class LevelMap;

/// Frames cells on the floor: in one texture the shapes of light emitters, in another the cells that crew watch.
class TileOverlaySystem : public engine::Component {
public:
    static void Describe(engine::Schema<TileOverlaySystem>& schema);

    /// Runs after every frame. A texture changes only when its picture does.
    void RebuildAll();

private:
    void OnCreate() override;
    void OnAfterFrame() override { RebuildAll(); }

    bool CheckSettings() const;
    std::optional<FrameOverlay> CreateOverlay(engine::MeshRenderer* renderer) const;
    void AddLightFrames(FrameOverlay& overlay) const;
    void AddThreatFrames(FrameOverlay& overlay) const;

    engine::Ref<LevelMap> levelMap;
    // Each is scaled to the grid, and its material gives the colour.
    engine::Ref<engine::MeshRenderer> lightRenderer;
    engine::Ref<engine::MeshRenderer> threatRenderer;
    float lightGlobalIntensity = 1.0f;
    float threatGlobalIntensity = 1.0f;
    bool showLight = true;
    bool showThreat = true;
    int tilePixels = 16;
    int frameThickness = 2;
    bool fillCorners = true;
    /// In cells.
    Cell threatPixelOffset;

    std::optional<FrameOverlay> light;
    std::optional<FrameOverlay> threat;
};

} // namespace game
