/*
 * Runs one playing sound through its phases. Start draws the random delay and pitch, and Advance
 * then moves time, fade and layer gains on until the sound ends. Parameter changes set only
 * targets, which Advance glides towards.
 */
#include "engine/sound/Voice.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace engine {
namespace {

float Approach(float value, float target, float step) {
    // Never oversteps: from 0.2 towards 1 by 0.1 gives 0.3. When Advance divides a positive time
    // by a fade of zero, the step is infinite and lands on the target at once.
    return std::clamp(target, value - step, value + step);
}

} // namespace

void Voice::Start(std::uint64_t newTake) {
    const Sound& sound = *event.sound;
    phase = Phase::Playing;
    take = newTake;
    time = -Random::Looks().Between(0.0f, sound.delaySpread);
    pitch = 1.0f + Random::Looks().Between(-sound.pitchSpread, sound.pitchSpread);
    fade = sound.fadeIn > 0.0f ? 0.0f : 1.0f;
    AimLayers();
    // Starts on the targets, so that no layer glides in from the gains of an earlier take.
    layerGains = layerTargets;
}

void Voice::Stop(Fade how) {
    if (IsPlaying() && !event.sound->ringsOut) {
        phase = how == Fade::Yes ? Phase::FadingOut : Phase::Stopped;
    }
}

void Voice::Release() {
    released = true;
    if (IsPlaying() && event.sound->loops) {
        // A loop has no end of its own to reach; other sounds play out.
        Stop(Fade::Yes);
    }
}

void Voice::SetParameter(std::string_view name, float value) {
    parameters.insert_or_assign(std::string{name}, value);
    if (IsPlaying()) {
        AimLayers();
    }
}

void Voice::Advance(float seconds) {
    const Sound& sound = *event.sound;
    time += seconds * pitch;
    if (phase == Phase::FadingOut) {
        fade = Approach(fade, 0.0f, seconds / sound.fadeOut);
    } else if (fade < 1.0f) {
        fade = Approach(fade, 1.0f, seconds / sound.fadeIn);
    }
    for (std::size_t index = 0; index < sound.layers.size(); ++index) {
        layerGains[index] = Approach(layerGains[index], layerTargets[index], seconds / sound.layers[index].glide);
    }
    if ((phase == Phase::FadingOut && fade <= 0.0f) || (!sound.loops && time >= sound.length)) {
        phase = Phase::Stopped;
    }
}

void Voice::AimLayers() {
    const Sound& sound = *event.sound;
    std::ranges::transform(sound.layers, layerTargets.begin(),
                           [&](const SoundLayer& layer) { return sound.GainOf(layer, parameters); });
}

} // namespace engine
