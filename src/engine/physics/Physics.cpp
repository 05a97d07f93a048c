/*
 * Casts rays at solid colliders and reports what enters and leaves triggers. A cast first compares
 * bounds, once for the whole bundle of rays and then for the single ray, before it asks the shape
 * itself. UpdateTriggers picks out colliders whose placement stamp is not the one last tested, and
 * UpdateContact compares their overlaps with the trigger's own list, so an event is raised only
 * when a contact changes.
 */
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

Bounds Swept(const Ray& ray, float distance) {
    // The distance has to be finite: infinity times a zero component of the direction is not a
    // number, and the bounds would be useless.
    const glm::vec3 end = ray.origin + ray.direction * distance;
    return {glm::min(ray.origin, end), glm::max(ray.origin, end)};
}

void KeepNearer(std::optional<RayHit>& nearest, const Ray& ray, float maxDistance, const Collider& collider) {
    if (!Touch(collider.WorldBounds(), Swept(ray, maxDistance))) {
        return;
    }
    const std::optional<float> distance = collider.Intersect(ray);
    if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance)) {
        nearest = RayHit{&collider.Object(), ray.origin + ray.direction * *distance, *distance};
    }
}

std::vector<Collider*> AllTriggers() {
    std::vector<Collider*> triggers = Scene::Get().All<Collider>();
    std::erase_if(triggers, [](const Collider* collider) { return !collider->IsTrigger(); });
    return triggers;
}

} // namespace

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    return CastRays({&ray, 1}, maxDistance, layers).front();
}

std::vector<std::optional<RayHit>> Physics::CastRays(std::span<const Ray> rays, float maxDistance, LayerMask layers) {
    // The bundle's bounds start from the first ray, so there has to be one.
    if (rays.empty()) {
        return {};
    }
    Bounds reach = Swept(rays.front(), maxDistance);
    for (const Ray& ray : rays.subspan(1)) {
        reach = reach.Including(Swept(ray, maxDistance));
    }
    std::vector<std::optional<RayHit>> hits(rays.size());
    Scene::Get().ForEach<Collider>([&](const Collider& collider) {
        if (!layers.Contains(collider.Object().Layer()) || collider.IsTrigger() || !collider.IsEnabled() ||
            !Touch(collider.WorldBounds(), reach)) {
            return;
        }
        for (std::size_t index = 0; index < rays.size(); ++index) {
            KeepNearer(hits[index], rays[index], maxDistance, collider);
        }
    });
    return hits;
}

// Contacts change only when something has moved, grown or been switched, so an idle frame tests no pair.
void Physics::UpdateTriggers() {
    Scene& scene = Scene::Get();
    // Many solids move at once, and few colliders are triggers.
    std::optional<std::vector<Collider*>> triggers;
    const auto retest = [&](Collider& changed) {
        const std::uint32_t stamp = changed.Object().PlacementStamp();
        // The stamp is stored before any event is raised. A listener that changes this collider's
        // shape clears it again, and the collider is due for another test.
        if (std::exchange(changed.testedStamp, stamp) == stamp) {
            return;
        }
        if (changed.IsTrigger()) {
            scene.ForEach<Collider>([&](Collider& other) { UpdateContact(changed, other); });
            return;
        }
        if (!triggers) {
            triggers = AllTriggers();
        }
        for (Collider* trigger : *triggers) {
            UpdateContact(*trigger, changed);
        }
    };
    // Colliders that were switched off are visited too, since it is this retest that makes them
    // leave the triggers they were in.
    scene.ForEach<Collider>(retest, Inactive::Include);
}

void Physics::UpdateContact(Collider& trigger, Collider& solid) {
    // A changed trigger is paired with colliders of both sorts, itself among them, so pairs other
    // than a trigger and a solid end here.
    if (!trigger.IsTrigger() || solid.IsTrigger()) {
        return;
    }
    // Being switched off counts as being outside, so it raises OnExit whichever of the two it
    // happens to.
    const bool isInside = trigger.IsActiveAndEnabled() && solid.IsActiveAndEnabled() && trigger.Overlaps(solid);
    const bool wasInside =
        std::ranges::any_of(trigger.inside, [&](const Ref<Collider>& known) { return known == &solid; });
    if (isInside && !wasInside) {
        trigger.inside.emplace_back(&solid);
        trigger.OnEnter.Raise(solid);
    } else if (wasInside && !isInside) {
        // Entries whose collider is gone are swept out along the way.
        std::erase_if(trigger.inside, [&](const Ref<Collider>& known) { return !known || known == &solid; });
        trigger.OnExit.Raise(solid);
    }
}

} // namespace engine
