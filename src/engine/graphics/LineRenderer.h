#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

/// A ribbon that always faces the camera, through points of the world that code gives it.
/// Width and colour run from its start to its end.
class LineRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(CameraPass& pass) const override;

    std::vector<glm::vec3> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1.0f};
    Color endColor{1.0f};
};

} // namespace engine
