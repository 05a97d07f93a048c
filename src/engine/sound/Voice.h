#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/sound/SoundBank.h"
#include "engine/sound/SoundBus.h"
#include "engine/sound/SoundEvent.h"
#include "engine/sound/SoundInstance.h"

namespace engine {

/// The state of one instance or one-shot: all that an output needs in order to sound it.
struct Voice {
    enum class Phase { Stopped, Playing, FadingOut };
    using LayerGains = std::array<float, Sound::MaxLayers>;

    bool IsPlaying() const { return phase != Phase::Stopped; }

    void Start(std::uint64_t newTake);
    void Stop(Fade how);
    void Release();
    void SetParameter(std::string_view name, float value);
    /// Moves the time, the fade and the layers' gains on.
    void Advance(float seconds);

    std::uint64_t id = 0;
    SoundEvent event;
    SoundBus bus;
    glm::vec3 position{};
    /// Only those that were sent.
    SoundParameters parameters;
    bool released = false;

    Phase phase = Phase::Stopped;
    /// Differs for every start of every voice.
    std::uint64_t take = 0;
    /// How far into the sound it is; negative while its start is put off.
    double time = 0.0;
    float pitch = 1.0f;
    float fade = 1.0f;
    LayerGains layerGains{};
    LayerGains layerTargets{};

    /// Buses, fade and distance together.
    float gain = 0.0f;
    /// From −1, the left of the screen, to 1.
    float pan = 0.0f;

private:
    void AimLayers();
};

} // namespace engine
