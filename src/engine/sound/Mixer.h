#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/sound/Voice.h"

namespace engine {

/// Keeps the buses and every voice, and works out how loud each is and from which side it comes.
/// It makes no sound itself: an output, if there is one, follows `Voices`.
class Mixer : public Service<Mixer> {
public:
    /// Beyond so many playing voices the quietest one-shots are dropped.
    static constexpr int MaxPlaying = 28;

    Event<const Voice&> OnVoiceStarted;

    /// In the order of creation, also those that are not playing.
    std::span<const Voice> Voices() const { return voices; }

    /// The last step of a frame. Sound runs on unscaled time.
    void Advance(float seconds);

private:
    friend class SoundBus;
    friend class SoundInstance;

    struct Bus {
        std::string path;
        std::size_t parent = 0;
        float volume = 1.0f;
    };

    std::uint64_t AddVoice(const SoundEvent& event);
    Voice* FindHeldVoice(std::uint64_t id);
    void Start(Voice& voice);
    void DropQuietestOneShots();

    std::vector<Bus> buses{{"bus:/"}};
    std::vector<Voice> voices;
    std::uint64_t issued = 0;
    /// What had been issued when the last frame ended; a later take has not been heard yet.
    std::uint64_t issuedBeforeFrame = 0;
};

} // namespace engine
