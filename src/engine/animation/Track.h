#pragma once

#include <optional>

#include "engine/animation/Curve.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
template <class T>
class Schema;

/// How far a rigid part is from its place of rest. The rotation is in degrees, so that it can go round more than once.
struct PartPose {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};

    PartPose Towards(const PartPose& other, float weight) const;
};

/// The motion of one part.
struct Track {
    static void Describe(Schema<Track>& schema);

    PartPose At(float phase, bool loops) const;

    std::optional<Curve> position;
    std::optional<Curve> rotation;
    std::optional<Curve> scale;
};

/// An object that is being animated, with the placement in which it was found.
class RigidPart {
public:
    explicit RigidPart(SceneObject* target);

    /// Writes only what differs from the pose before, so other code may drive what no track touches.
    void Show(const PartPose& pose);

private:
    Ref<SceneObject> object;
    glm::vec3 restPosition{};
    glm::quat restRotation = NoRotation;
    glm::vec3 restScale{};
    PartPose shown;
};

} // namespace engine
