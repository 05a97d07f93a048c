#pragma once

#include <optional>
#include <span>
#include <vector>

namespace engine {
struct Voice;
}

namespace backend {

/// The OpenAL sources that sound one take of a voice, one for each layer, in step with one another.
class SoundChannel {
public:
    /// Starts at the point that the voice has come to. A loop that is joined late can be eased in.
    SoundChannel(const engine::Voice& voice, std::span<const unsigned> buffers, bool easesIn);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    void Follow(const engine::Voice& voice);
    void Mute();

private:
    void SetGain(std::size_t layer, float gain);

    std::vector<unsigned> sources;
    std::vector<float> gains;
    float pan = 0.0f;
    /// The voice's time at which the easing began.
    std::optional<double> easedFrom;
};

} // namespace backend
