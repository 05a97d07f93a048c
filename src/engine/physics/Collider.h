#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

/// A shape that rays can hit or, as a trigger, a volume that notices solid colliders coming and going.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    Event<Collider&> OnEnter;
    /// Not raised for a collider that is destroyed while inside.
    Event<Collider&> OnExit;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool on);

    const Bounds& WorldBounds() const;
    /// How far along the ray it enters the shape; none when it misses or begins inside.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
    /// A turned box counts as its bounds here.
    bool Overlaps(const Collider& other) const;

protected:
    void ShapeChanged();

    glm::vec3 center{0.0f};

private:
    friend class Physics;

    void OnEnable() override { ShapeChanged(); }
    void OnDisable() override { ShapeChanged(); }

    virtual Bounds ComputeWorldBounds() const = 0;
    /// Every shape is a box, perhaps of no size, grown on all sides by this much.
    virtual float Rounding() const { return 0.0f; }

    bool isTrigger = false;
    std::vector<Ref<Collider>> inside;
    mutable Bounds worldBounds;
    mutable std::optional<std::uint32_t> boundsStamp;
    std::optional<std::uint32_t> testedStamp;
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);
    std::optional<float> Intersect(const Ray& ray) const override;

private:
    Bounds ComputeWorldBounds() const override;

    glm::vec3 size{1.0f};
};

class SphereCollider : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);
    std::optional<float> Intersect(const Ray& ray) const override;

    void SetRadius(float value);

private:
    Bounds ComputeWorldBounds() const override;
    float Rounding() const override;

    float radius = 0.5f;
};

} // namespace engine
