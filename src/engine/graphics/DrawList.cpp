/*
 * Gathers a frame in two steps: the world step rewinds the pass count, clears the screen list and
 * fills a pass for each usable camera, and the debug step may then append one more. The debug step
 * must come second, or its shapes would be wiped.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Scene.h"

namespace engine {

void DrawList::CollectWorld() {
    passCount = 0;
    screen.Clear();

    std::vector<Camera*> cameras = Scene::Get().All<Camera>();
    std::erase_if(cameras, [](Camera* camera) { return !camera->IsEnabled() || camera->CullingMask().bits == 0; });
    // Stable, so cameras of equal depth keep their order. The lowest depth comes first and gives
    // the background.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    background = cameras.empty() ? Color{0.0f, 0.0f, 0.0f, 1.0f} : cameras.front()->Background();

    for (const Camera* camera : cameras) {
        CameraPass& pass = BeginPass(*camera);
        pass.AddRenderers();
        pass.Finish();
    }
}

void DrawList::CollectDebugShapes() {
    if (!DebugDraw::IsOn()) {
        return;
    }
    const Camera* camera = Camera::Main();
    // Without a main camera, world shapes land in this local pass and vanish with it, while screen
    // shapes still reach the list.
    CameraPass unseen;
    CameraPass& pass = camera ? BeginPass(*camera) : unseen;
    pass.Use(*Material::Named("Marker"));
    DebugDraw draw{pass, screen};
    DebugDraw::OnDraw.Raise(draw);
    pass.Finish();
}

CameraPass& DrawList::BeginPass(const Camera& camera) {
    // Growing the vector can move the passes, so a reference from an earlier call must not be used
    // after this.
    if (passCount == passes.size()) {
        passes.emplace_back();
    }
    CameraPass& pass = passes[passCount++];
    pass.Begin(camera);
    return pass;
}

} // namespace engine
