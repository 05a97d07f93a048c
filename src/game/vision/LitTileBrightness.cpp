/*
 * Turns the light level of the object's cell into an emission colour on its renderers. OnStart
 * gathers the targets with their first emission; after that UpdateBrightness runs when the fog
 * reports a change or when the object has moved. It repaints only if the level differs from the
 * last one. At level 0, and on destruction, the first emission is put back.
 */
#include "game/vision/LitTileBrightness.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/vision/FogOfWarManager.h"

namespace game {
namespace {

using engine::Tint;

constexpr std::string_view EmissionColor = "_EmissionColor";
constexpr std::string_view EmissionKeyword = "_EMISSION";

// Alpha is left out, so (0.005, 0.009, 0, 1) is black.
bool IsBlack(engine::Color color) {
    return std::max({color.r, color.g, color.b}) < 0.01f;
}

} // namespace

ENGINE_COMPONENT(LitTileBrightness);

void LitTileBrightness::Describe(engine::Schema<LitTileBrightness>& schema) {
    schema.Setting("enableGlow", &LitTileBrightness::enableGlow);
    schema.Setting("glowIntensityPerLevel", &LitTileBrightness::glowIntensityPerLevel).AtLeast(0.0f);
    schema.Setting("maxGlowIntensity", &LitTileBrightness::maxGlowIntensity).AtLeast(0.0f);
    schema.Setting("glowColor", &LitTileBrightness::glowColor);
    schema.Setting("targetRenderers", &LitTileBrightness::targetRenderers);
    schema.Setting("showDebug", &LitTileBrightness::showDebug);
}

void LitTileBrightness::OnStart() {
    levelMap = LevelManager::GetCurrentMap();
    if (!levelMap) {
        engine::Log::Warning("[LitTileBrightness] {}: No LevelMap found. Disabling.", Object().Name());
        SetEnabled(false);
        return;
    }
    if (targetRenderers.empty()) {
        const std::vector<engine::Renderer*> all = Object().GetAllInChildren<engine::Renderer>();
        targetRenderers.assign(all.begin(), all.end());
    }
    for (const engine::Ref<engine::Renderer>& renderer : targetRenderers) {
        if (renderer) {
            // The emission has to be read before the first glow overwrites it. It stays empty for
            // a material that has none.
            targets.push_back({renderer, renderer->GetMaterial().properties.Find(EmissionColor)});
        }
    }
    if (FogOfWarManager* fog = FogOfWarManager::Instance()) {
        fog->OnVisibilityUpdated.Add(this, &LitTileBrightness::UpdateBrightness);
    }
    UpdateBrightness();
}

void LitTileBrightness::OnAfterFrame() {
    // A move to another cell can change the level without any word from the fog, so a new
    // placement stamp asks for a check.
    if (checkedPlacement != Object().PlacementStamp()) {
        UpdateBrightness();
    }
}

void LitTileBrightness::OnDestroy() {
    for (const Target& target : targets) {
        // A target without a first emission is passed over, as RestoreEmission would set black on
        // it.
        if (target.renderer && target.originalEmission) {
            RestoreEmission(target);
        }
    }
}

void LitTileBrightness::UpdateBrightness() {
    checkedPlacement = Object().PlacementStamp();
    if (!levelMap) {
        return;
    }
    const FogOfWarManager* fog = FogOfWarManager::Instance();
    const Cell cell = levelMap->WorldToGrid(Object().Position());
    const int level = fog ? fog->GetTileLightLevel(cell) : 0;
    // currentLightLevel starts at -1, so the first check gets past this even at level 0.
    if (level == currentLightLevel) {
        return;
    }
    currentLightLevel = level;
    showDebug.Info(Tint::Plain, "{} at {}: LitCount = {}", Object().Name(), cell, level);
    for (const Target& target : targets) {
        ApplyBrightness(target);
    }
}

void LitTileBrightness::ApplyBrightness(const Target& target) const {
    if (!enableGlow || !target.renderer || !target.renderer->GetMaterial().properties.Find(EmissionColor)) {
        return;
    }
    if (currentLightLevel <= 0) {
        RestoreEmission(target);
        return;
    }
    // With the default settings, level 3 gives 0.3 * 3 = 0.9, while level 7 gives 2.1, which is
    // cut to 2.
    const float strength = std::min(glowIntensityPerLevel * static_cast<float>(currentLightLevel), maxGlowIntensity);
    const engine::Color glow = glowColor * strength;
    engine::Material& material = target.renderer->OwnMaterial();
    material.properties.Set(EmissionColor, glow);
    material.SetKeyword(EmissionKeyword, true);
    showDebug.Info(Tint::Plain, "{} glow: intensity={:g}, color=({:g}, {:g}, {:g}, {:g})", Object().Name(), strength,
                   glow.r, glow.g, glow.b, glow.a);
}

void LitTileBrightness::RestoreEmission(const Target& target) {
    const engine::Color original = target.originalEmission.value_or(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    engine::Material& material = target.renderer->OwnMaterial();
    material.properties.Set(EmissionColor, original);
    // A material that glowed by itself keeps its keyword; for one that began black it goes off
    // again.
    if (IsBlack(original)) {
        material.SetKeyword(EmissionKeyword, false);
    }
}

} // namespace game
