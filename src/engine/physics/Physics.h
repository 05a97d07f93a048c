#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/LayerMask.h"

namespace engine {

class Collider;
class SceneObject;

struct RayHit {
    Ref<SceneObject> object;
    glm::vec3 point{};
    float distance = 0.0f;
};

/// Questions about the colliders of the scene, as they stand at this moment.
class Physics {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::max() / 4.0f;

    /// The nearest solid collider on one of the layers; of equally near ones, the first of the scene.
    static std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = Unlimited,
                                         LayerMask layers = LayerMask::All());

    /// The same for each of the rays. Rays that lie close together cost little more than one.
    static std::vector<std::optional<RayHit>> CastRays(std::span<const Ray> rays, float maxDistance, LayerMask layers);

    /// A step of the frame: tells the trigger volumes what has entered and left them.
    static void UpdateTriggers();

private:
    static void UpdateContact(Collider& trigger, Collider& solid);
};

} // namespace engine
