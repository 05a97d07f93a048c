/*
 * Matches OpenAL channels to the mixer's voices, one `Follow` at a time. A new voice is first
 * announced to the clip store, then gets a take once it plays and its buffers are there. Takes
 * that go unrefreshed in a pass are muted, and a moment later erased. `Open` must leave its
 * context current, since the constructor picks it up from there.
 */
#include "backend/VoicePlayer.h"

#include <AL/al.h>

#include "engine/core/Clock.h"
#include "engine/sound/Mixer.h"

namespace backend {

std::unique_ptr<VoicePlayer> VoicePlayer::Open(ALCdevice* device, std::vector<ALCint> attributes,
                                               ClipStore::Work work) {
    if (!device) {
        return nullptr;
    }
    // Twice what can play, because a channel lingers for a moment after its voice.
    constexpr ALCint Sources = 2 * engine::Mixer::MaxPlaying * ALCint{engine::Sound::MaxLayers};
    // The zero ends the list, so the caller's attributes must come without one.
    attributes.insert(attributes.end(), {ALC_MONO_SOURCES, Sources, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // The mixer has allowed for distance already.
    alDistanceModel(AL_NONE);
    return std::make_unique<VoicePlayer>(work);
}

void VoicePlayer::Follow() {
    const double now = engine::Clock::Get().UnscaledTime();
    for (const engine::Voice& voice : engine::Mixer::Get().Voices()) {
        // Relies on rising ids: a voice is announced once, even while its time is still negative.
        if (voice.event.sound && voice.id > newestVoice) {
            newestVoice = voice.id;
            clips.Expect(voice.event.sound);
        }
        if (voice.IsPlaying() && voice.time >= 0.0) {
            Play(voice, now);
        }
    }
    RetireEnded(now);
}

void VoicePlayer::Play(const engine::Voice& voice, double now) {
    auto take = takes.find(voice.take);
    if (take == takes.end()) {
        const auto buffers = clips.BuffersOf(voice.event.sound);
        // No take is made yet, so the next `Follow` asks again.
        if (buffers.empty()) {
            return;
        }
        take = takes.try_emplace(voice.take, voice, buffers, clips.WorksInBackground()).first;
    }
    take->second.channel.Follow(voice);
    take->second.lastPlayed = now;
}

// Stopping a source clicks, whereas a change of gain is smoothed; so a channel is muted first and deleted later.
void VoicePlayer::RetireEnded(double now) {
    constexpr double Linger = 0.1;
    for (auto& [serial, take] : takes) {
        if (take.lastPlayed < now) {
            take.channel.Mute();
        }
    }
    // A take last played at 2.0 is muted at 2.05 and erased once the time passes 2.1.
    std::erase_if(takes, [=](const auto& entry) { return entry.second.lastPlayed + Linger < now; });
}

void VoicePlayer::ContextCloser::operator()(ALCcontext* closing) const {
    // Asked first, because a destroyed context can no longer name its device.
    ALCdevice* device = alcGetContextsDevice(closing);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(closing);
    alcCloseDevice(device);
}

} // namespace backend
