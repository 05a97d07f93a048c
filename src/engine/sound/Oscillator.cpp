#include "engine/sound/Oscillator.h"

#include <algorithm>
#include <utility>

#include "engine/sound/Signal.h"

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float HighestFrequency = 0.45f * SynthesisRate;
/// Envelopes, pitch and filter are worked out once for so many samples.
constexpr std::size_t BlockSize = 32;

/// A parabola bent into a sine, within a thousandth.
float Sine(float phase) {
    const float x = 1.0f - 2.0f * phase;
    const float parabola = 4.0f * x * (1.0f - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

/// Its jump is rounded over two samples, or it would alias.
float Saw(float phase, float phaseStep) {
    const float ramp = 2.0f * phase - 1.0f;
    const float edge = std::min(phase, 1.0f - phase);
    if (edge >= phaseStep) {
        return ramp;
    }
    const float nearness = 1.0f - edge / phaseStep;
    return ramp - std::copysign(nearness * nearness, ramp);
}

/// From 0 to 1. One note's rise over another's fall keeps their power constant, which makes a bed of noise seamless.
float Rise(float share) {
    return share >= 1.0f ? 1.0f : std::sin(std::max(share, 0.0f) * Pi / 2.0f);
}

float Wobble(glm::vec2 rateAndDepth, float time) {
    return rateAndDepth.y > 0.0f ? rateAndDepth.y * std::sin(2.0f * Pi * rateAndDepth.x * time) : 0.0f;
}

/// Makes up for what the filter takes from noise, so that a tone's gain means the same at every cutoff.
float MakeUpGain(const Tone& tone, float noteFrequency) {
    if (tone.wave != Waveform::Noise || (tone.pass != FilterPass::Low && tone.pass != FilterPass::Band)) {
        return 1.0f;
    }
    const float width = tone.pass == FilterPass::Low ? tone.resonance : 1.0f / tone.resonance;
    return std::sqrt(SynthesisRate / (Pi * noteFrequency * tone.cutoff * width));
}

} // namespace

Oscillator::Oscillator(const Tone& tone, float noteFrequency, float hold, Random& random)
    : tone(tone), noteFrequency(noteFrequency), hold(hold),
      duration(tone.decay ? tone.attack + *tone.decay : hold + tone.release), random(random),
      phase(tone.copies > 1 ? random.Between(0.0f, 1.0f) : 0.0f), noise(1 + random.Below(1 << 30)),
      damping(1.0f / tone.resonance) {}

void Oscillator::AddTo(std::span<glm::vec2> signal, glm::vec2 gains) {
    gains *= tone.gain * MakeUpGain(tone, noteFrequency);
    const std::size_t count = std::min(signal.size(), SamplesIn(duration));
    float amplitude = 0.0f;
    for (std::size_t begin = 0; begin < count; begin += BlockSize) {
        const float time = static_cast<float>(begin + BlockSize) / SynthesisRate;
        const float slope = (AmplitudeAt(time) - amplitude) / BlockSize;
        Tune(time);
        for (glm::vec2& sample : signal.subspan(begin, std::min(BlockSize, count - begin))) {
            amplitude += slope;
            sample += gains * (Filter(NextWave()) * amplitude);
        }
    }
}

void Oscillator::Tune(float time) {
    const float life = time / duration;
    const float frequency = noteFrequency * std::exp2((tone.bend.At(life) + Wobble(tone.vibrato, time)) / 12.0f);
    phaseStep = std::min(frequency * tone.ratio, HighestFrequency) / SynthesisRate;
    if (tone.pass != FilterPass::All) {
        const float cutoff = std::min(frequency * tone.cutoff * std::exp2(tone.sweep.At(life)), HighestFrequency);
        warpedCutoff = std::tan(Pi * cutoff / SynthesisRate);
        feedbackScale = 1.0f / (1.0f + warpedCutoff * (warpedCutoff + damping));
    }
}

float Oscillator::AmplitudeAt(float time) {
    constexpr float SixtyDecibels = 6.9f;
    const float fall = tone.decay ? std::exp(-SixtyDecibels * std::max(time - tone.attack, 0.0f) / *tone.decay)
                                  : Rise(1.0f - (time - hold) / tone.release);
    float amplitude = Rise(time / tone.attack) * fall * (1.0f + Wobble(tone.tremolo, time));
    if (tone.grain.x > 0.0f) {
        if (time >= grainEnd) {
            grainFrom = std::exchange(grainTo, random.Between(-tone.grain.y, tone.grain.y));
            grainEnd += 1.0f / tone.grain.x;
        }
        amplitude *= 1.0f + std::lerp(grainTo, grainFrom, (grainEnd - time) * tone.grain.x);
    }
    return amplitude;
}

inline float Oscillator::NextWave() {
    if (tone.wave == Waveform::Noise) {
        // A linear congruence is noise enough for the ear, at a fraction of the generator's cost.
        noise = noise * 1664525U + 1013904223U;
        return static_cast<float>(static_cast<std::int32_t>(noise)) / 2147483648.0f;
    }
    phase += phaseStep;
    phase -= phase >= 1.0f ? 1.0f : 0.0f;
    return tone.wave == Waveform::Sine ? Sine(phase) : Saw(phase, phaseStep);
}

// A state-variable filter with trapezoidal integrators: it stays stable however fast its cutoff moves.
inline float Oscillator::Filter(float input) {
    if (tone.pass == FilterPass::All) {
        return input;
    }
    const float band = (bandState + warpedCutoff * (input - lowState)) * feedbackScale;
    const float low = lowState + warpedCutoff * band;
    bandState = 2.0f * band - bandState;
    lowState = 2.0f * low - lowState;
    switch (tone.pass) {
    case FilterPass::Low: return low;
    case FilterPass::Band: return band * damping;
    default: return input - band * damping - low;
    }
}

} // namespace engine
