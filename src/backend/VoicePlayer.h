#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <AL/alc.h>

#include "backend/ClipStore.h"
#include "backend/SoundChannel.h"

namespace backend {

/// Keeps an OpenAL device sounding the mixer's voices. Only one can exist at a time.
class VoicePlayer {
public:
    /// Takes the device over. None when there is no device, or it refuses the attributes.
    static std::unique_ptr<VoicePlayer> Open(ALCdevice* device, std::vector<ALCint> attributes, ClipStore::Work work);

    /// Takes the current context over.
    explicit VoicePlayer(ClipStore::Work work) : clips(work) {}

    ALCdevice* Device() const { return alcGetContextsDevice(context.get()); }

    /// Starts, adjusts and ends channels to match the voices.
    void Follow();
    /// Ends every channel, so that the next `Follow` takes each voice up where it is then.
    void Reset() { takes.clear(); }

private:
    struct ContextCloser {
        void operator()(ALCcontext* closing) const;
    };
    struct Take {
        Take(const engine::Voice& voice, std::span<const unsigned> buffers, bool easesIn)
            : channel(voice, buffers, easesIn) {}

        SoundChannel channel;
        double lastPlayed = 0.0;
    };

    void Play(const engine::Voice& voice, double now);
    void RetireEnded(double now);

    std::unique_ptr<ALCcontext, ContextCloser> context{alcGetCurrentContext()};
    ClipStore clips;
    std::map<std::uint64_t, Take> takes;
    std::uint64_t newestVoice = 0;
};

} // namespace backend
