#pragma once

#include <memory>

namespace backend {

class VoicePlayer;

/// The player's speakers. Without a sound device it warns once and stays silent.
class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    /// After each frame.
    void Follow();

private:
    std::unique_ptr<VoicePlayer> player;
};

} // namespace backend
