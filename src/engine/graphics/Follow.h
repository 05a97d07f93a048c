#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// Glides its object after another across the floor, as a camera's rig does. Its height is its offset's. With a camera
/// below it, it frames the target in the middle of the screen's free area, or of the screen while that is empty. Its
/// first picture is framed for the panels of its own scene, as they stand once that has started.
class Follow : public Component {
public:
    static void Describe(Schema<Follow>& schema);

private:
    void OnStart() override;
    void OnAfterFrame() override;
    glm::vec3 Goal() const;
    /// How far the rig stands off the target, along the floor, to show the target at that point of the screen.
    glm::vec3 ShiftToShowAt(glm::vec2 screenPoint) const;

    /// When none is set, the first object with the tag.
    Ref<SceneObject> target;
    std::string targetTag;
    glm::vec3 offset{0.0f};
    Ref<Camera> camera;

    /// The target may still be put in its place after this has started, so the first frame is a cut too.
    bool hasFollowed = false;
};

} // namespace engine
