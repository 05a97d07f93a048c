#pragma once

#include <span>

#include "engine/core/Random.h"
#include "engine/sound/Recipe.h"

namespace engine {

/// Sounds one tone of one note.
class Oscillator {
public:
    /// `hold` is the length of the note. The generator gives the noise, and where a copy's wave begins.
    Oscillator(const Tone& tone, float noteFrequency, float hold, Random& random);

    /// In seconds, to the end of the decay or the release.
    float Duration() const { return duration; }
    /// Adds as much of the tone as fits, with a gain for each side.
    void AddTo(std::span<glm::vec2> signal, glm::vec2 gains);

private:
    /// Sets pitch and filter for the samples that follow.
    void Tune(float time);
    float AmplitudeAt(float time);
    float NextWave();
    float Filter(float input);

    const Tone& tone;
    float noteFrequency;
    float hold;
    float duration;
    Random& random;

    float phase = 0.0f;
    float phaseStep = 0.0f;
    std::uint32_t noise = 1;
    float grainFrom = 0.0f;
    float grainTo = 0.0f;
    float grainEnd = 0.0f;

    float warpedCutoff = 0.0f;
    float damping;
    float feedbackScale = 0.0f;
    float bandState = 0.0f;
    float lowState = 0.0f;
};

} // namespace engine
