#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

/// Glides its object after another across the floor, as a camera's rig does. Its height is its offset's.
class Follow : public Component {
public:
    static void Describe(Schema<Follow>& schema);

private:
    void OnStart() override;
    void OnAfterFrame() override;
    glm::vec3 Goal() const;

    /// When none is set, the first object with the tag.
    Ref<SceneObject> target;
    std::string targetTag;
    glm::vec3 offset{0.0f};
    /// The seconds in which it makes up about two thirds of the way.
    float lag = 0.18f;
    /// A target that is farther away than this is not chased but cut to.
    float cutDistance = 8.0f;

    /// The target may still be put in its place after this has started, so the first frame is a cut too.
    bool hasFollowed = false;
};

} // namespace engine
