/*
 * Gives box and sphere colliders their bounds in the world and tests them against rays and each
 * other. Bounds are kept until the object's placement stamp changes; ShapeChanged forgets that
 * stamp and also the one Physics compares, so a change of shape without a move is noticed too.
 * Rays meet the shape itself, but overlaps are judged from bounds and rounding alone.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/scene/Schema.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(SphereCollider);

void Collider::Describe(Schema<Collider>& schema) {
    schema.Setting("center", &Collider::center);
    schema.Setting("isTrigger", &Collider::isTrigger);
}

void Collider::SetTrigger(bool on) {
    isTrigger = on;
    ShapeChanged();
}

const Bounds& Collider::WorldBounds() const {
    if (const std::uint32_t stamp = Object().PlacementStamp(); boundsStamp != stamp) {
        worldBounds = ComputeWorldBounds();
        boundsStamp = stamp;
    }
    return worldBounds;
}

bool Collider::Overlaps(const Collider& other) const {
    const float rounding = Rounding() + other.Rounding();
    const Bounds& mine = WorldBounds();
    const Bounds& theirs = other.WorldBounds();
    // Adding the rounding gives the gap between the cores of both shapes. Two spheres of radius
    // 0.5 whose centers differ by 0.8 in x and in y have gaps of 0.8, about 1.13 in length, which
    // exceeds the rounding of 1: they miss, although their bounds overlap.
    const glm::vec3 gap = glm::max(mine.min - theirs.max, theirs.min - mine.max) + rounding;
    return glm::length(glm::max(gap, 0.0f)) <= rounding;
}

void Collider::ShapeChanged() {
    boundsStamp.reset();
    testedStamp.reset();
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>();
    schema.Setting("size", &BoxCollider::size).Above(0.0f);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const glm::vec3 origin = Object().ToLocal(ray.origin);
    // The step is not normalized in local space, so the result still counts in lengths of the
    // world ray's direction when the object is scaled.
    const glm::vec3 step = Object().ToLocal(ray.origin + ray.direction) - origin;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = center[axis] - size[axis] * 0.5f - origin[axis];
        const float high = low + size[axis];
        if (step[axis] != 0.0f) {
            // The ray is in the box while it is between the faces on all axes, so the latest entry
            // and the earliest exit count. A negative step swaps the faces, which min and max make
            // up for.
            enter = std::max(enter, std::min(low / step[axis], high / step[axis]));
            leave = std::min(leave, std::max(low / step[axis], high / step[axis]));
        } else if (low > 0.0f || high < 0.0f) {
            return std::nullopt;
        }
    }
    return enter >= 0.0f && enter <= leave ? std::optional{enter} : std::nullopt;
}

Bounds BoxCollider::ComputeWorldBounds() const {
    return Bounds{center - size * 0.5f, center + size * 0.5f}.Transformed(Object().WorldMatrix());
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Extends<Collider>();
    schema.Setting("radius", &SphereCollider::radius).Above(0.0f);
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const glm::vec3 toCenter = Object().ToWorld(center) - ray.origin;
    const float nearest = glm::dot(toCenter, ray.direction);
    // This needs a direction of length 1. With the center 5 ahead and 3 aside and a radius of 5,
    // it is 25 − 9 = 16, so the ray enters at 5 − 4 = 1.
    const float halfChordSquared = Rounding() * Rounding() - (glm::dot(toCenter, toCenter) - nearest * nearest);
    if (halfChordSquared < 0.0f) {
        return std::nullopt;
    }
    const float enter = nearest - std::sqrt(halfChordSquared);
    return enter >= 0.0f ? std::optional{enter} : std::nullopt;
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

Bounds SphereCollider::ComputeWorldBounds() const {
    const glm::vec3 middle = Object().ToWorld(center);
    return {middle - Rounding(), middle + Rounding()};
}

float SphereCollider::Rounding() const {
    const glm::vec3 scale = glm::abs(Object().Scale());
    // An uneven scale still gives a sphere, sized by the largest axis: radius 0.5 at scale (1, −3,
    // 2) becomes 1.5.
    return radius * std::max({scale.x, scale.y, scale.z});
}

} // namespace engine
