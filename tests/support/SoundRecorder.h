#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/Mixer.h"

/// Notes every sound that starts while it exists. The shipped events are named as the entries of the catalogue.
class SoundRecorder : public engine::Tracked {
public:
    SoundRecorder();

    /// Where that event has been started, in order.
    std::vector<glm::vec3> Starts(std::string_view event) const;
    /// The events that have been started since the last call, in order.
    std::vector<std::string> TakeNames();

    /// The events that are playing now.
    static std::vector<std::string> Playing();
    /// The first instance or one-shot of that event. Throws when there is none, which fails the test.
    static const engine::Voice& VoiceOf(std::string_view event);

private:
    std::vector<engine::Voice> started;
};
