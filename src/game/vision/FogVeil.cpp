/*
 * Remembers the layer of each renderer's object, and switches between that layer and the fog's
 * hidden one.
 */
#include "game/vision/FogVeil.h"

#include "engine/graphics/Renderer.h"
#include "game/vision/FogOfWarManager.h"

namespace game {

// Call this while nothing is hidden, or the hidden layer would be noted as the original. Entries
// are added to those already there.
void FogVeil::Collect(engine::SceneObject& object) {
    for (engine::Renderer* renderer : object.GetAllInChildren<engine::Renderer>()) {
        entries.push_back({renderer, renderer->Object().Layer()});
    }
}

void FogVeil::SetVisible(bool visible) {
    const FogOfWarManager* fog = FogOfWarManager::Instance();
    const bool hide = fog && !visible;
    // Layers are touched only when the state changes, so calling this often costs little.
    if (hide == isHidden) {
        return;
    }
    isHidden = hide;
    for (const auto& [renderer, originalLayer] : entries) {
        if (renderer) {
            renderer->Object().SetLayer(hide ? fog->HiddenLayerIndex() : originalLayer);
        }
    }
}

std::optional<engine::Bounds> FogVeil::WorldBounds() const {
    std::optional<engine::Bounds> all;
    for (const Entry& entry : entries) {
        if (entry.renderer) {
            const engine::Bounds bounds = entry.renderer->WorldBounds();
            // The first box starts the union, as an empty one at the origin would stretch it. The
            // result has no value when no renderer is left.
            all = all ? all->Including(bounds) : bounds;
        }
    }
    return all;
}

} // namespace game
