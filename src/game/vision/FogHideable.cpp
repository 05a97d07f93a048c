#include "game/vision/FogHideable.h"

#include "engine/scene/Schema.h"
#include "game/grid/LevelMap.h"
#include "game/vision/FogOfWarManager.h"

namespace game {
namespace {

/// How far, in cells, a shadow or an arm may reach into a cell without covering it.
constexpr float Overhang = 0.3f;

} // namespace

ENGINE_COMPONENT(FogHideable);

void FogHideable::OnAfterFrame() {
    if (!fogManager) {
        InitializeWhenReady();
    } else if (checkedPlacement != Object().PlacementStamp()) {
        // Crew walk after the fog's recompute, and must not stand unseen in plain sight until the next one.
        UpdateVisibility();
    }
}

void FogHideable::InitializeWhenReady() {
    if (FogOfWarManager* fog = FogOfWarManager::Instance()) {
        fogManager = fog;
        fog->OnVisibilityUpdated.Add(this, &FogHideable::UpdateVisibility);
        UpdateVisibility();
    }
}

void FogHideable::UpdateVisibility() {
    if (fogManager && fogManager->IsInitialized() && IsActiveAndEnabled()) {
        checkedPlacement = Object().PlacementStamp();
        veil.SetVisible(CheckVisibility());
    }
}

bool FogHideable::CheckVisibility() const {
    const FogOfWarManager& fog = *fogManager;
    const LevelMap* map = fog.GetLevelMap();
    if (!map || fog.IsTileVisible(map->WorldToGrid(Object().Position()))) {
        return true;
    }
    bool anyVisible = false;
    if (const std::optional<engine::Bounds> bounds = veil.WorldBounds()) {
        // The map rounds down to a cell's centre, which would count two neighbours of every object as covered.
        const auto cellAt = [&](glm::vec3 point) { return map->WorldToGrid(point + map->GridHalfScale()); };
        const float overhang = Overhang * map->GridScale();
        ForEachCell(map->Dimensions(), cellAt(bounds->min + overhang), cellAt(bounds->max - overhang),
                    [&](Cell cell) { anyVisible |= fog.IsTileVisible(cell); });
    }
    return anyVisible;
}

} // namespace game
