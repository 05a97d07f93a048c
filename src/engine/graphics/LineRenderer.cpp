#include "engine/graphics/LineRenderer.h"

#include <glm/common.hpp>

#include "engine/graphics/CameraPass.h"
#include "engine/scene/Schema.h"

namespace engine {

ENGINE_COMPONENT(LineRenderer);

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Setting("points", &LineRenderer::points);
    schema.Setting("worldSpace", &LineRenderer::worldSpace);
    schema.Setting("startWidth", &LineRenderer::startWidth).AtLeast(0.0f);
    schema.Setting("endWidth", &LineRenderer::endWidth).AtLeast(0.0f);
    schema.Setting("startColor", &LineRenderer::startColor);
    schema.Setting("endColor", &LineRenderer::endColor);
}

Bounds LineRenderer::WorldBounds() const {
    const glm::vec3 start = points.empty() ? Object().Position() : WorldPoint(0);
    Bounds bounds{start, start};
    for (std::size_t index = 1; index < points.size(); ++index) {
        bounds = bounds.Including({WorldPoint(index), WorldPoint(index)});
    }
    const float margin = glm::max(startWidth, endWidth) * 0.5f;
    return {bounds.min - margin, bounds.max + margin};
}

void LineRenderer::Submit(CameraPass& pass) const {
    const auto pointAt = [&](std::size_t index) {
        const float along = static_cast<float>(index) / static_cast<float>(points.size() - 1);
        return LinePoint{WorldPoint(index), glm::mix(startWidth, endWidth, along),
                         glm::mix(startColor, endColor, along)};
    };
    for (std::size_t index = 1; index < points.size(); ++index) {
        pass.AddLine(pointAt(index - 1), pointAt(index));
    }
}

glm::vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return worldSpace ? points[index] : Object().ToWorld(points[index]);
}

} // namespace engine
