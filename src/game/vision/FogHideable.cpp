#include "game/vision/FogHideable.h"

#include "engine/scene/Schema.h"
#include "game/grid/LevelMap.h"
#include "game/vision/FogOfWarManager.h"

namespace game {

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
        ForEachCell(map->Dimensions(), map->WorldToGrid(bounds->min), map->WorldToGrid(bounds->max),
                    [&](Cell cell) { anyVisible |= fog.IsTileVisible(cell); });
    }
    return anyVisible;
}

} // namespace game
