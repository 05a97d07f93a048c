#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace game {

class LevelMap;

/// Makes its object glow by the light level of the cell that it stands on, as the fog last saw it.
class LitTileBrightness : public engine::Component {
public:
    static void Describe(engine::Schema<LitTileBrightness>& schema);

private:
    struct Target {
        engine::Ref<engine::Renderer> renderer;
        std::optional<engine::Color> originalEmission;
    };

    void OnStart() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    void UpdateBrightness();
    void ApplyBrightness(const Target& target) const;
    static void RestoreEmission(const Target& target);

    bool enableGlow = true;
    float glowIntensityPerLevel = 0.3f;
    float maxGlowIntensity = 2.0f;
    engine::Color glowColor{1.0f, 0.9f, 0.6f, 1.0f};
    /// When empty, all on the object and its active children.
    std::vector<engine::Ref<engine::Renderer>> targetRenderers;
    engine::LogChannel showDebug{"LitTileBrightness", false};

    engine::Ref<LevelMap> levelMap;
    std::vector<Target> targets;
    int currentLightLevel = -1;
    std::uint32_t checkedPlacement = 0;
};

} // namespace game
