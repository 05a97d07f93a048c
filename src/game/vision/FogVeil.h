#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
class SceneObject;
} // namespace engine

namespace game {

/// Hides renderers under the fog, by moving their objects to a layer that the camera does not draw.
class FogVeil {
public:
    /// Takes the renderers on the object and its active children, and notes the layers that they are on now.
    void Collect(engine::SceneObject& object);
    /// Without fog in the scene nothing is hidden.
    void SetVisible(bool visible);
    /// The box around the renderers that still exist.
    std::optional<engine::Bounds> WorldBounds() const;

private:
    struct Entry {
        engine::Ref<engine::Renderer> renderer;
        int originalLayer = 0;
    };

    std::vector<Entry> entries;
    bool isHidden = false;
};

} // namespace game
