/*
 * Plays a voice through one OpenAL source for each layer. The constructor prepares the sources,
 * seeks to the voice's time, sets the first gains through Follow and only then starts all of them
 * in a single call, which keeps the layers in step. Later calls to Follow pass on gain and pan,
 * and touch OpenAL only where a value has changed.
 */
#include "backend/SoundChannel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/sound/Voice.h"

namespace backend {
namespace {

/// A voice that is only a frame or two old still plays from its beginning, where its attack is.
constexpr double LateAfter = 0.1;
constexpr double EaseSeconds = 1.5;

void PlaceSource(ALuint source, float pan) {
    // A sound at the very edge of the screen is still a little in the other ear.
    constexpr float WidestAngle = 0.7f;
    // The source stays at distance 1 from the listener, so panning does not change its loudness
    // through distance. A pan of 1 puts it 0.7 radians, about 40 degrees, to the right.
    alSource3f(source, AL_POSITION, std::sin(pan * WidestAngle), 0.0f, -std::cos(pan * WidestAngle));
}

} // namespace

// Gains begin at 1 because that is the gain of a new OpenAL source; SetGain compares against them.
SoundChannel::SoundChannel(const engine::Voice& voice, std::span<const unsigned> buffers, bool easesIn)
    : sources(buffers.size()), gains(buffers.size(), 1.0f) {
    const engine::Sound& sound = *voice.event.sound;
    alGenSources(static_cast<ALsizei>(sources.size()), sources.data());
    for (std::size_t layer = 0; layer < sources.size(); ++layer) {
        const ALuint source = sources[layer];
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers[layer]));
        alSourcei(source, AL_LOOPING, sound.loops ? AL_TRUE : AL_FALSE);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(source, AL_PITCH, voice.pitch);
        PlaceSource(source, pan);
        if (voice.time > LateAfter) {
            // Each layer wraps at its own length: at 7 seconds, a layer of 3 seconds starts 1
            // second in.
            const double offset = std::fmod(voice.time, sound.LengthOf(sound.layers[layer]));
            alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offset));
        }
    }
    if (easesIn && sound.loops && voice.time > LateAfter) {
        easedFrom = voice.time;
    }
    Follow(voice);
    alSourcePlayv(static_cast<ALsizei>(sources.size()), sources.data());
}

SoundChannel::~SoundChannel() {
    alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
}

void SoundChannel::Follow(const engine::Voice& voice) {
    const bool hasMoved = std::exchange(pan, voice.pan) != voice.pan;
    // Eased from 10 seconds, a voice at 10.75 has half its gain and from 11.5 on all of it. The
    // first call comes at the starting time itself, so the loop begins silent.
    const auto ease = static_cast<float>(easedFrom ? std::min((voice.time - *easedFrom) / EaseSeconds, 1.0) : 1.0);
    for (std::size_t layer = 0; layer < sources.size(); ++layer) {
        SetGain(layer, ease * voice.gain * voice.layerGains[layer]);
        if (hasMoved) {
            PlaceSource(sources[layer], pan);
        }
    }
}

// The sources play on unheard, so a later Follow brings them back at the right point.
void SoundChannel::Mute() {
    for (std::size_t layer = 0; layer < sources.size(); ++layer) {
        SetGain(layer, 0.0f);
    }
}

void SoundChannel::SetGain(std::size_t layer, float gain) {
    if (std::exchange(gains[layer], gain) != gain) {
        alSourcef(sources[layer], AL_GAIN, gain);
    }
}

} // namespace backend
