#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/vision/FogVeil.h"

namespace game {

class FogOfWarManager;

/// Hides its object while the player sees none of the cells that it covers.
/// Hiding changes the layer of each renderer's object, so renderers belong on children.
class FogHideable : public engine::Component {
private:
    void OnCreate() override { veil.Collect(Object()); }
    void OnEnable() override { UpdateVisibility(); }
    void OnStart() override { InitializeWhenReady(); }
    void OnAfterFrame() override;
    void OnDisable() override { veil.SetVisible(true); }

    void InitializeWhenReady();
    void UpdateVisibility();
    bool CheckVisibility() const;

    FogVeil veil;
    engine::Ref<FogOfWarManager> fogManager;
    std::uint32_t checkedPlacement = 0;
};

} // namespace game
