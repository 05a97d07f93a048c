#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

/// A ribbon through some points that always faces the camera. Width and colour run from its start to its end.
class LineRenderer : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    Bounds WorldBounds() const override;
    void Submit(CameraPass& pass) const override;

    std::vector<glm::vec3> points;
    /// Otherwise the points are in the object's own space.
    bool worldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1.0f};
    Color endColor{1.0f};

private:
    glm::vec3 WorldPoint(std::size_t index) const;
};

} // namespace engine
