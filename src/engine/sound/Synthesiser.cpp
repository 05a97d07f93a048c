/*
 * Turns a layer's recipe into sixteen-bit samples. Each phrase is rendered by itself into a
 * scratch signal, scaled so that its measured loudness meets its level, and added to the mix; echo
 * and then reverb work on the whole mix. What comes out may run past the layer's length, so it is
 * folded back onto its start for a loop, or cut with a fade, before it is packed into channels.
 * One random generator passes through all the notes in order, so reordering them can change the
 * sound.
 */
#include "engine/sound/Synthesiser.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/sound/Acoustics.h"
#include "engine/sound/Oscillator.h"
#include "engine/sound/SoundBank.h"

namespace engine {
namespace {

/// Of equal power wherever it is.
glm::vec2 PanGains(float pan) {
    // The squares of the two gains add up to 1: the middle gives about 0.707 each. The clamp
    // matters because AddNote spreads copies past the phrase's pan, and beyond ±1 a root would be
    // taken of a negative number.
    const float right = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) / 2.0f;
    return {std::sqrt(1.0f - right), std::sqrt(right)};
}

void AddNote(Signal& signal, const Phrase& phrase, const NotePattern::Note& note, float start, Random& random) {
    constexpr float CopyWidth = 0.8f;
    const std::size_t first = SamplesIn(start);
    for (const Tone& tone : phrase.tones) {
        const auto copies = static_cast<float>(tone.copies);
        for (int copy = 0; copy < tone.copies; ++copy) {
            // Spreads the copies evenly from −1 to 1, so three lie at −1, 0 and 1. A single copy
            // would divide zero by zero.
            const float side = tone.copies == 1 ? 0.0f : 2.0f * static_cast<float>(copy) / (copies - 1.0f) - 1.0f;
            // The detune is in cents, 1200 to the octave, and the outermost copies get all of it,
            // one down and one up.
            Oscillator oscillator{tone, note.frequency * std::exp2(side * tone.detune / 1200.0f),
                                  static_cast<float>(note.heldSteps) * phrase.step, random};
            // Must come before the span is taken, as growing may move the samples.
            signal.resize(std::max(signal.size(), first + SamplesIn(oscillator.Duration())));
            oscillator.AddTo(std::span{signal}.subspan(first),
                             PanGains(phrase.pan + side * CopyWidth) * note.strength / std::sqrt(copies));
        }
    }
}

/// Notes that would begin after `length` are left out.
void AddPhrase(Signal& signal, const Phrase& phrase, float length, Random& random) {
    for (int round = 0; round < phrase.repeat; ++round) {
        for (const NotePattern::Note& note : phrase.notes.notes) {
            // With `at` 1, 16 steps of 0.125 seconds, and step 3 of round 2, the note starts at 1
            // + 35 × 0.125 = 5.375 seconds.
            const float start = phrase.at + static_cast<float>(round * phrase.notes.steps + note.step) * phrase.step;
            if (start < length) {
                AddNote(signal, phrase, note, start, random);
            }
        }
    }
}

/// The mean amplitude of the loudest tenth of a second. Deep bass counts for less, as it does to the ear.
/// A click counts by its peak instead, so that no phrase peaks more than 14 dB above its level.
float Loudness(const Signal& signal) {
    // A share of power, so a fifth in amplitude, which is 14 dB.
    constexpr float PeakShare = 1.0f / 25.0f;
    OnePole<glm::vec2> weighting{120.0f};
    OnePole<float> power{1.6f};
    // Above zero, so that PlayRecipe can divide by the loudness of a silent or empty phrase.
    float loudest = std::numeric_limits<float>::epsilon();
    for (const glm::vec2 sample : signal) {
        const glm::vec2 weighted = weighting.High(sample);
        loudest = std::max({loudest, power.Low(glm::dot(weighted, weighted)), glm::dot(sample, sample) * PeakShare});
    }
    // The dot product summed the power of both channels; half of it is their mean.
    return std::sqrt(loudest / 2.0f);
}

Signal PlayRecipe(const Recipe& recipe, float length) {
    // With room for what rings on, because growing a minute of sound would hold two copies of it.
    constexpr float LongTail = 20.0f;
    Signal mix;
    Signal signal;
    mix.reserve(SamplesIn(length + LongTail));
    signal.reserve(mix.capacity());

    Random random;
    for (const Phrase& phrase : recipe.play) {
        signal.clear();
        AddPhrase(signal, phrase, length, random);
        // Levels are in decibels: −20 asks for a loudness of 0.1.
        const float gain = std::pow(10.0f, phrase.level / 20.0f) / Loudness(signal);
        mix.resize(std::max(mix.size(), signal.size()));
        for (std::size_t index = 0; index < signal.size(); ++index) {
            mix[index] += signal[index] * gain;
        }
    }
    if (recipe.echo) {
        AddEcho(mix, recipe.echo->x, recipe.echo->y);
    }
    if (recipe.reverb) {
        AddReverb(mix, recipe.reverb->x, recipe.reverb->y);
    }
    return mix;
}

void WrapAround(Signal& signal, std::size_t length) {
    for (std::size_t index = length; index < signal.size(); ++index) {
        // The remainder folds a long tail more than once: with a length of 100, sample 250 lands
        // on 50. Only samples before `length` are written and only later ones read, so nothing is
        // added twice.
        signal[index % length] += signal[index];
    }
    signal.resize(length);
}

void CutOffSoftly(Signal& signal, std::size_t length) {
    signal.resize(length);
    const std::size_t fade = length / 5;
    for (std::size_t left = 0; left < fade; ++left) {
        // Counted from the end: of 100 samples the last is multiplied by 0 and sample 80 by 19/20.
        // Below five samples there is no fade, and no division by zero.
        signal[length - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
    }
}

} // namespace

SoundClip Synthesise(const Sound& sound, const SoundLayer& layer) {
    const float length = sound.LengthOf(layer);
    Signal signal = PlayRecipe(layer, length);
    (sound.loops ? WrapAround : CutOffSoftly)(signal, SamplesIn(length));

    SoundClip clip{sound.range ? 1 : 2, {}};
    clip.samples.reserve(signal.size() * clip.channels);
    for (const glm::vec2 sample : signal) {
        if (sound.range) {
            // The mean, unlike the sum, cannot exceed the louder channel.
            clip.samples.push_back(ToSixteenBits((sample.x + sample.y) / 2.0f));
        } else {
            clip.samples.push_back(ToSixteenBits(sample.x));
            clip.samples.push_back(ToSixteenBits(sample.y));
        }
    }
    return clip;
}

} // namespace engine
