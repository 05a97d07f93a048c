#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {
class WorldText;
}

namespace game {

class SpringTransformChange;

/// A speech bubble that faces the camera and stays whole on the screen. When triggered it pops in, types its text, and
/// pops out again `duration` seconds later.
class Dialogue : public engine::Component {
public:
    static void Describe(engine::Schema<Dialogue>& schema);

    /// Set, it pops the bubble in with the next frame.
    void SetTrigger(bool value) { trigger = value; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    SpringTransformChange& ScaleSpring() const;
    /// Slides it from its place above the speaker as far as it reaches past an edge of the screen.
    void KeepOnScreen();
    engine::Routine TypeText(std::string text);

    std::vector<std::string> itemInfo;
    /// The entry of `itemInfo` that is typed.
    int currentDisplayText = 0;
    float secondsPerCharacter = 0.01f;
    bool trigger = false;
    /// Seconds that the whole text stays up.
    float duration = 5.0f;
    bool isTyping = false;
    /// Until it pops out, once it has been typed.
    std::optional<float> secondsLeft;
    glm::vec3 placeAboveSpeaker{0.0f};
    engine::Ref<engine::WorldText> itemInfoText;
};

} // namespace game
