#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class WorldText;
}

namespace game {

class SpringTransformChange;

/// A speech bubble that faces the camera. When triggered it pops in, types its text and stays.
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
    engine::Routine TypeText(std::string text);

    std::vector<std::string> itemInfo;
    /// The entry of `itemInfo` that is typed.
    int currentDisplayText = 0;
    float secondsPerCharacter = 0.01f;
    bool trigger = false;
    /// Only a note for the designer: nothing hides a bubble again.
    float duration = 5.0f;
    bool isTyping = false;
    engine::Ref<engine::WorldText> itemInfoText;
};

} // namespace game
