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

    /// The target may still be put in its place after this has started, so the first frame is a cut too.
    bool hasFollowed = false;
};

} // namespace engine
