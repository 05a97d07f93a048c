/*
 * Ages the playing voices once a frame, works out their gain and side, and then thins them out.
 * One counter, `issued`, numbers both new voices and their starts, so a take can be compared with
 * what had been issued when the last frame ended. Voices are appended with rising ids and erased
 * without reordering, which keeps them sorted for the binary search by id.
 */
#include "engine/sound/Mixer.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/sound/SoundListener.h"

namespace engine {

void Mixer::Advance(float seconds) {
    const SoundListener* listener = Scene::Get().First<SoundListener>();
    for (Voice& voice : voices) {
        if (!voice.IsPlaying()) {
            continue;
        }
        // A take started since the last frame does not age yet, or its beginning would be skipped:
        // if 5 had been issued by then, take 6 waits.
        if (voice.take <= issuedBeforeFrame) {
            voice.Advance(seconds);
        }
        const auto& range = voice.event.sound->range;
        const Hearing hearing = listener && range ? listener->Hear(voice.position, *range) : Hearing{};
        // Squared, a fade is even to the ear.
        voice.gain = voice.bus.Gain() * voice.fade * voice.fade * hearing.gain;
        voice.pan = hearing.pan;
    }
    issuedBeforeFrame = issued;
    // Needs this frame's gains, and comes before the erasure so that a dropped voice goes in the
    // same frame.
    DropQuietestOneShots();
    std::erase_if(voices, [](const Voice& voice) { return voice.released && !voice.IsPlaying(); });
}

std::uint64_t Mixer::AddVoice(const SoundEvent& event) {
    Voice& voice = voices.emplace_back();
    voice.id = ++issued;
    voice.event = event;
    if (event.sound) {
        voice.bus = SoundBus{event.sound->bus};
    }
    return voice.id;
}

Voice* Mixer::FindHeldVoice(std::uint64_t id) {
    const auto found = std::ranges::lower_bound(voices, id, {}, &Voice::id);
    return found != voices.end() && found->id == id && !found->released ? &*found : nullptr;
}

void Mixer::Start(Voice& voice) {
    if (voice.event.sound) {
        voice.Start(++issued);
        OnVoiceStarted.Raise(voice);
    }
}

void Mixer::DropQuietestOneShots() {
    for (auto playing = std::ranges::count_if(voices, &Voice::IsPlaying); playing > MaxPlaying; --playing) {
        Voice* quietest = nullptr;
        for (Voice& voice : voices) {
            if (voice.released && voice.IsPlaying() && (!quietest || voice.gain < quietest->gain)) {
                quietest = &voice;
            }
        }
        // Only released voices may be dropped, so held ones can keep the count above `MaxPlaying`.
        if (!quietest) {
            return;
        }
        quietest->phase = Voice::Phase::Stopped;
    }
}

} // namespace engine
