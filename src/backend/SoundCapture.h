#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace backend {

class VoicePlayer;

/// Renders the real mix to memory instead of a sound device.
class SoundCapture {
public:
    static constexpr int SampleRate = 48000;
    /// Left and right samples. No limiter has touched them, so a mix that is too loud shows beyond ±1.
    using Recording = std::vector<glm::vec2>;

    /// Throws when OpenAL cannot render to memory.
    SoundCapture();
    ~SoundCapture();
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;

    /// After a frame: adds so many seconds to the recording.
    void Record(float seconds);
    /// Ends the recording. Frames may pass unheard before the next one.
    Recording Take();

    /// In 16 bits. Throws when the file cannot be written.
    static void WriteWav(const Recording& recording, const std::string& file);

private:
    std::unique_ptr<VoicePlayer> player;
    Recording recorded;
};

} // namespace backend
