#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace engine {

/// An orthographic view along its object's forward axis. It sees as far behind its object as in front of it,
/// so it can stand right where it looks. Screen points are pixels from the lower left.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The first enabled camera that is marked as the main one.
    static Camera* Main();

    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask mask) { cullingMask = mask; }
    /// A camera of greater depth is drawn over the others.
    int Depth() const { return depth; }
    /// Fills the screen if this camera is the first to draw.
    Color Background() const { return background; }

    /// How much of the world it shows across and upward.
    glm::vec2 ViewSize() const;
    /// From the world to −1 … 1 on every axis.
    glm::mat4 ViewProjection() const;
    glm::vec2 WorldToScreen(glm::vec3 point) const;
    Ray ScreenToRay(glm::vec2 point) const;

private:
    bool main = true;
    int depth = 0;
    LayerMask cullingMask = LayerMask::All();
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
    float viewHeight = 10.0f;
    /// A narrow window shows more than `viewHeight` rather than less than this.
    float minViewWidth = 9.0f;
};

} // namespace engine
