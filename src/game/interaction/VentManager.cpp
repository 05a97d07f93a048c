/*
 * Switches between the plain view and the view through a vent window, and tells exits from
 * entrances by shifting a vent back by the network's offset. LookThrough stores the window, then
 * aims the cameras, places the marker object and toggles renderers, all from that one choice. A
 * call without a window runs the same steps with the opposite values.
 */
#include "game/interaction/VentManager.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/VentInteractable.h"
#include "game/interaction/VentWindow.h"

namespace game {
namespace {

using engine::LayerMask;

/// Lowering its camera lifts the network on the screen, so that the level seems to lie this far below it.
constexpr glm::vec3 WindowCameraPosition{0.0f, -3.0f, 0.0f};

} // namespace

ENGINE_COMPONENT(VentManager);

void VentManager::Describe(engine::Schema<VentManager>& schema) {
    schema.Setting("offset", &VentManager::offset);
    schema.Setting("ventCamera", &VentManager::ventCamera);
    schema.Setting("normalCamera", &VentManager::normalCamera);
    schema.Setting("ventOffset", &VentManager::ventOffset);
    schema.Setting("ventHider", &VentManager::ventHider);
}

bool VentManager::IsExit(const VentInteractable& vent) const {
    const LevelMap* map = LevelManager::GetCurrentMap();
    // With an offset of (100, 0), a vent at (103, 4) stands for (3, 4) and is an exit if the map
    // holds that cell. Without a map no vent is an exit.
    return map && map->WithinBounds(vent.GetGridPosition() - offset);
}

void VentManager::LookThrough(const VentWindow* window) {
    // AimCameras reads this field, so it has to be set first.
    viewedWindow = window;
    AimCameras();
    if (ventOffset) {
        if (window) {
            ventOffset->SetPosition(LevelManager::GetCurrentMap()->GridToWorld(window->LocalCoord() - offset));
        }
        ventOffset->SetActive(window != nullptr);
    }
    if (ventHider) {
        SetRenderersEnabled(*ventHider, !window);
    }
    // While one window is in use the renderers of the others are off; without one they are all on
    // again.
    engine::Scene::Get().ForEach<VentWindow>(
        [=](const VentWindow& other) { SetRenderersEnabled(other.Object(), !window || &other == window); });
}

void VentManager::AimCameras() const {
    const LayerMask shown = ~LayerMask::Named({"Hidden"});
    if (ventCamera) {
        ventCamera->SetCullingMask(viewedWindow ? shown : LayerMask{});
    }
    if (normalCamera) {
        normalCamera->SetCullingMask(viewedWindow ? ~LayerMask::Named({"Fog", "Hidden"}) : shown);
        normalCamera->Object().SetLocalPosition(viewedWindow ? WindowCameraPosition : glm::vec3{});
    }
}

} // namespace game
