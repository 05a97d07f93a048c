/*
 * Submits a ribbon as one line for each pair of neighbouring points, and reports bounds that
 * enclose its full width.
 */
#include "engine/graphics/LineRenderer.h"

#include <glm/common.hpp>

#include "engine/graphics/CameraPass.h"
#include "engine/scene/Schema.h"

namespace engine {

ENGINE_COMPONENT(LineRenderer);

Bounds LineRenderer::WorldBounds() const {
    // Starting at a real point keeps the world's origin from stretching the box.
    const glm::vec3 start = points.empty() ? Object().Position() : points.front();
    Bounds bounds{start, start};
    for (const glm::vec3 point : points) {
        bounds = bounds.Including({point, point});
    }
    const float margin = glm::max(startWidth, endWidth) * 0.5f;
    return {bounds.min - margin, bounds.max + margin};
}

void LineRenderer::Submit(CameraPass& pass) const {
    const auto pointAt = [&](std::size_t index) {
        // Blended by index, not by distance: of five points, index 1 is a quarter along. The loop
        // below needs two points to call this, so the divisor is never zero.
        const float along = static_cast<float>(index) / static_cast<float>(points.size() - 1);
        return LinePoint{points[index], glm::mix(startWidth, endWidth, along), glm::mix(startColor, endColor, along)};
    };
    for (std::size_t index = 1; index < points.size(); ++index) {
        pass.AddLine(pointAt(index - 1), pointAt(index));
    }
}

} // namespace engine
