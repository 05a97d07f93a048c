#include "engine/physics/Physics.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

bool Touch(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

} // namespace

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    const glm::vec3 end = ray.origin + ray.direction * maxDistance;
    const Bounds swept{glm::min(ray.origin, end), glm::max(ray.origin, end)};
    std::optional<RayHit> nearest;
    Scene::Get().ForEach<Collider>([&](const Collider& collider) {
        if (!layers.Contains(collider.Object().Layer()) || collider.IsTrigger() || !collider.IsEnabled() ||
            !Touch(collider.WorldBounds(), swept)) {
            return;
        }
        const std::optional<float> distance = collider.Intersect(ray);
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance)) {
            nearest = RayHit{&collider.Object(), ray.origin + ray.direction * *distance, *distance};
        }
    });
    return nearest;
}

// Contacts change only when something has moved, grown or been switched, so an idle frame tests no pair.
void Physics::UpdateTriggers() {
    Scene& scene = Scene::Get();
    const auto retest = [&](Collider& changed) {
        const std::uint32_t stamp = changed.Object().PlacementStamp();
        if (std::exchange(changed.testedStamp, stamp) == stamp) {
            return;
        }
        scene.ForEach<Collider>([&](Collider& other) {
            if (other.IsTrigger() != changed.IsTrigger()) {
                UpdateContact(other.IsTrigger() ? other : changed, other.IsTrigger() ? changed : other);
            }
        });
    };
    scene.ForEach<Collider>(retest, Inactive::Include);
}

void Physics::UpdateContact(Collider& trigger, Collider& solid) {
    const bool isInside = trigger.IsActiveAndEnabled() && solid.IsActiveAndEnabled() && trigger.Overlaps(solid);
    const bool wasInside =
        std::ranges::any_of(trigger.inside, [&](const Ref<Collider>& known) { return known == &solid; });
    if (isInside && !wasInside) {
        trigger.inside.emplace_back(&solid);
        trigger.OnEnter.Raise(solid);
    } else if (wasInside && !isInside) {
        std::erase_if(trigger.inside, [&](const Ref<Collider>& known) { return !known || known == &solid; });
        trigger.OnExit.Raise(solid);
    }
}

} // namespace engine
