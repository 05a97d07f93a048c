/*
 * Samples curves into a `PartPose`, an offset from rest, and applies it to an object. `RigidPart`
 * reads the rest placement once, when it is built, and adds each pose to that, so errors do not
 * pile up from frame to frame.
 */
#include "engine/animation/Track.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Schema.h"

namespace engine {

// Mixes the angles as plain numbers: halfway from 0 to 720 degrees is 360, not the shortest way
// round.
PartPose PartPose::Towards(const PartPose& other, float weight) const {
    const auto mix = [=](glm::vec3 from, glm::vec3 to) { return from + (to - from) * weight; };
    return {mix(position, other.position), mix(rotation, other.rotation), mix(scale, other.scale)};
}

void Track::Describe(Schema<Track>& schema) {
    schema.Setting("position", &Track::position);
    schema.Setting("rotation", &Track::rotation);
    schema.Setting("scale", &Track::scale);
}

PartPose Track::At(float phase, bool loops) const {
    const auto sample = [=](const std::optional<Curve>& curve, float neutral) {
        return curve ? curve->At(phase, loops) : glm::vec3{neutral};
    };
    return {sample(position, 0.0f), sample(rotation, 0.0f), sample(scale, 1.0f)};
}

RigidPart::RigidPart(SceneObject* target) : object(target) {
    if (target) {
        restPosition = target->LocalPosition();
        restRotation = target->LocalRotation();
        restScale = target->LocalScale();
    }
}

void RigidPart::Show(const PartPose& pose) {
    SceneObject* target = object.Get();
    if (!target) {
        return;
    }
    // Compares with the last pose shown, not with the object, so a change made elsewhere stays
    // until this part of the pose changes.
    if (pose.position != shown.position) {
        target->SetLocalPosition(restPosition + pose.position);
    }
    if (pose.rotation != shown.rotation) {
        target->SetLocalRotation(restRotation * FromEulerAngles(pose.rotation));
    }
    if (pose.scale != shown.scale) {
        target->SetLocalScale(restScale * pose.scale);
    }
    shown = pose;
}

} // namespace engine
