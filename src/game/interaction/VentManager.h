#pragma once

#include "engine/core/Cell.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Camera;
}

namespace game {

class VentInteractable;
class VentWindow;

/// The vent network: a part of the grid in which each cell stands for the level's cell at minus `offset`.
class VentManager : public engine::Component, public engine::Singleton<VentManager> {
public:
    static void Describe(engine::Schema<VentManager>& schema);

    engine::Cell Offset() const { return offset; }
    /// Draws the level below a window.
    engine::Camera* VentCamera() const { return ventCamera.Get(); }
    engine::Camera* NormalCamera() const { return normalCamera.Get(); }
    /// Stands on the level's cell below the window that is looked through.
    engine::SceneObject* VentOffset() const { return ventOffset.Get(); }

    /// A vent is an exit when the grid has a cell for it to stand for.
    bool IsExit(const VentInteractable& vent) const;

    /// Shows the level below that window, or with none goes back to the plain view.
    void LookThrough(const VentWindow* window);
    const VentWindow* ViewedWindow() const { return viewedWindow.Get(); }

private:
    void OnCreate() override { ClaimInstance(); }
    void AimCameras() const;

    engine::Cell offset;
    engine::Ref<engine::Camera> ventCamera;
    engine::Ref<engine::Camera> normalCamera;
    engine::Ref<engine::SceneObject> ventOffset;
    /// Its renderers are the floors that would block the view.
    engine::Ref<engine::SceneObject> ventHider;
    engine::Ref<const VentWindow> viewedWindow;
};

} // namespace game
